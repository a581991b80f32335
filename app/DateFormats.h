#pragma once
// The date formats a copy can take, by code: 1 to 5 the fixed formats, 6 the
// user's custom format. The tray menu, the options dialog, the copy commands,
// the settings and the benchmark all read this one table.

#include "app/MainState.h"

#include <QString>

#include <iterator>

struct TDateFormat {
    int Code;
    // The format text; nullptr for the custom format, whose text is the user's.
    const char* Text;
    // The state's flag that marks the format as the chosen one.
    bool TMainState::*Flag;
};

inline constexpr int FixedFormatCount = 5;
inline constexpr int CustomFormatCode = 6;

inline constexpr TDateFormat DateFormats[] = {
    {1, "m/d/yy", &TMainState::UseShortDate},
    {2, "mmmm d, yyyy", &TMainState::UseStandardDate},
    {3, "dddd, mmmm d, yyyy", &TMainState::UseLongDate},
    {4, "d-mmm-yy", &TMainState::UseIntlShort},
    {5, "dddd, d mmmm, yyyy", &TMainState::UseIntlLong},
    {CustomFormatCode, nullptr, &TMainState::UseCustomDate},
};
static_assert(std::size(DateFormats) == FixedFormatCount + 1);

// The date format used until the user chooses one (the standard date), and
// stored for a key that names none.
inline constexpr int DefaultDateFormat = 2;

// The entry of a code 1..6; nullptr for any other code.
constexpr const TDateFormat* DateFormatOf(int code) {
    return code >= 1 && code <= CustomFormatCode ? &DateFormats[code - 1] : nullptr;
}

// The format text of a fixed format, code 1..5.
inline QString FixedFormat(int code) {
    return QString::fromLatin1(DateFormats[code - 1].Text);
}
