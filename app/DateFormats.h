#pragma once
// The date formats a copy can take, by code: 1 to 5 the fixed formats, 6 the
// user's custom format. The tray menu, the options dialog, the copy commands,
// the settings and the benchmark all read this one table.

#include <QString>

#include <iterator>

struct TDateFormat {
    int Code;
    // The format text; nullptr for the custom format, whose text is the user's.
    const char* Text;
};

inline constexpr int FixedFormatCount = 5;
inline constexpr int CustomFormatCode = 6;

inline constexpr TDateFormat DateFormats[] = {
    {1, "m/d/yy"},             // the short date
    {2, "mmmm d, yyyy"},       // the standard date
    {3, "dddd, mmmm d, yyyy"}, // the long date
    {4, "d-mmm-yy"},           // the international short date
    {5, "dddd, d mmmm, yyyy"}, // the international long date
    {CustomFormatCode, nullptr},
};
static_assert(std::size(DateFormats) == FixedFormatCount + 1);

// The entry of a code 1..6; nullptr for any other code.
constexpr const TDateFormat* DateFormatOf(int code) {
    return code >= 1 && code <= CustomFormatCode ? &DateFormats[code - 1] : nullptr;
}

// The format text of a fixed format, code 1..5.
inline QString FixedFormat(int code) {
    return QString::fromLatin1(DateFormats[code - 1].Text);
}
