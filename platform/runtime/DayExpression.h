#pragma once
// A day named in words a person types on a command line or in a key binding:
// a calendar date (2024-02-29) or a day relative to today, read from the
// clock: "today", "tomorrow", "yesterday"; a weekday ("fri", "friday": the
// next one after today; "last fri": the one before; "next fri" as "fri");
// signed offsets of days, weeks, months and years ("+3d", "-2w", "+1m",
// "+1y") and sums of them ("+1m-1d", "fri +1w"). English words, in any case;
// blanks between the parts are allowed. Offsets apply left to right, each to
// the day the parts before it named (today when they named none); a month or
// year offset keeps the day of the month where that month has it and takes
// the month's last day otherwise (31 January +1m is the last of February).

#include <QDate>
#include <QString>

#include <optional>

// The day the text names, or nothing and, in error, one translated line that
// names the text and why it was not taken (not a day in these words, or a
// day outside the years 1 to 9999).
std::optional<QDate> ReadDayExpression(const QString& text, QString* error);
