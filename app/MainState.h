#pragma once
// The main window's state record: what the tray, the calendar, the copy
// commands, the options dialog and the settings read and write. TMainForm
// keeps it by inheriting it, so each field is used by its own name there; the
// options dialog and the settings work on the record alone. The fields of the
// stored settings come from their declarations in app/Settings.def.

#include <QString>

#include <cstdint>
#include <type_traits>

// Placement codes of the window (Location).
enum TLocation : std::int32_t {
    locTopLeft = 1,
    locTopRight = 2,
    locBottomLeft = 3,
    locBottomRight = 4,
    locCenter = 5,
};

// How a stored value is kept (app/Settings.def tells what each kind means).
enum class TStoredKind { Text, Number, Switch, Placement };

// The state's field of a stored value of a kind.
template <TStoredKind Kind>
using TStoredField =
    std::conditional_t<Kind == TStoredKind::Text, QString,
                       std::conditional_t<Kind == TStoredKind::Switch, bool, std::int32_t>>;

struct TMainState {
    bool Parked = false;
    bool DayRolledOver = false;
    bool StartupReshufflePending = false;
    bool SmallFonts = false;
    bool TitleDragging = false;
    std::int32_t TitleDragStartX = 0;
    // Location was read from the settings (an earlier version's, or one
    // chosen) or chosen in the options. Until then it is the corner nearest
    // the panel, worked out anew at each start, and exit stores none: "not
    // chosen yet" is a key without a "Location" value.
    bool LocationChosen = false;
    // The format copies use: the chosen format's text.
    QString CopyFormat;

    // The stored settings, one field each (empty or zero until loaded).
#define SETTINGS_KEY(company, application, version)
#define STORED(field, kind, name, value, valid, read) TStoredField<TStoredKind::kind> field{};
#include "app/Settings.def"
#undef STORED
#undef SETTINGS_KEY

    // The chosen format's code (1..6), 0 when none is.
    int ChosenFormatCode() const;
    // Makes the format of the code (1..6) the chosen one, and its text the
    // format copies use (the custom format's text for 6); any other code
    // changes nothing.
    void ChooseFormat(int code);
};
