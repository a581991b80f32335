#pragma once
// The main window's state record: what the tray, the calendar, the copy
// commands, the options dialog and the settings read and write. TMainForm
// keeps it by inheriting it, so each field is used by its own name there; the
// options dialog and the settings work on the record alone.

#include <QString>

#include <cstdint>

// Placement codes of the window (Location).
enum TLocation : std::int32_t {
    locTopLeft = 1,
    locTopRight = 2,
    locBottomLeft = 3,
    locBottomRight = 4,
    locCenter = 5,
};

struct TMainState {
    bool Parked = false;
    bool DayRolledOver = false;
    std::int32_t Reshuffle = 0;
    bool StartupReshufflePending = false;
    bool SmallFonts = false;
    bool TitleDragging = false;
    std::int32_t TitleDragStartX = 0;
    std::int32_t Location = 0;
    // Location was read from the settings (an earlier version's, or one
    // chosen) or chosen in the options. Until then it is the corner nearest
    // the panel, worked out anew at each start, and exit stores none: "not
    // chosen yet" is a key without a "Location" value.
    bool LocationChosen = false;
    QString CopyFormat;
    QString CustomFormat;
    bool UseShortDate = false;
    bool UseStandardDate = false;
    bool UseLongDate = false;
    bool UseIntlShort = false;
    bool UseIntlLong = false;
    bool UseCustomDate = false;
    // The calendar's first day of the week as stored: 0 Sunday ... 6
    // Saturday, or 7 for the first day of the user's region.
    std::int32_t FirstDayOfWeek = 0;
    // A column of ISO week numbers beside the calendar's days.
    bool WeekNumbers = false;

    // The flag of a format code 1..6; nullptr for any other code.
    bool* FormatFlag(int code);
    const bool* FormatFlag(int code) const;
    // The code of the first format flag set (1..6), 0 when none is.
    int ChosenFormatCode() const;
    // Makes the format of the code (1..6) the chosen one: its flag alone, and
    // the format copies use (the custom format's text for 6).
    void ChooseFormat(int code);
};
