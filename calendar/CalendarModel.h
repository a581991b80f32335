#pragma once
// The month grid's arithmetic, with nothing to display: where a month's first
// day falls for the chosen first day of the week, and the ISO 8601 week number
// each row of the grid shows. Pure functions of the proleptic Gregorian
// calendar, so that they can be checked against tables of months.

#include <cstdint>

// 0 = Sunday ... 6 = Saturday.
using TDayOfWeek = std::uint8_t;

namespace CalendarModel {

// The stored choice of the first day of the week: 0 Sunday ... 6 Saturday,
// or this one, the first day of the user's region.
inline constexpr std::int32_t FirstDayOfRegion = 7;

// Whether a stored value is a choice (0..7); any other reads as Sunday.
bool IsFirstDayChoice(std::int32_t value);
// The first day of the week a choice means: 0..6 itself, the region's first
// day for FirstDayOfRegion, Sunday for anything else.
TDayOfWeek FirstDayOf(std::int32_t choice, TDayOfWeek regionFirstDay);
// The first day of the week of the default locale.
TDayOfWeek RegionFirstDay();

// The weekday of a date, 0 = Sunday ... 6 = Saturday.
TDayOfWeek WeekdayOf(int year, int month, int day);

// 1 minus the column (0..6) of the month's first day when the weeks start on
// firstDay: the day number in the first column of the first date row, -5..1.
int MonthOffset(int year, int month, TDayOfWeek firstDay);

struct TIsoWeek {
    int Year = 0; // the year the week belongs to, which may be the date's
                  // year before or after
    int Week = 0; // 1..53
    bool operator==(const TIsoWeek&) const = default;
};
// The ISO 8601 week of a date: weeks run Monday to Sunday, and a year's
// week 1 is the one that holds its first Thursday.
TIsoWeek IsoWeekOf(int year, int month, int day);

// The week number a date row (1..6) of the grid shows: the ISO week that
// holds most of the row's seven days, which is the week of the row's
// Thursday (with Sunday, Monday or Saturday first, the week of the row's
// Monday). 0 for a row that holds no day of the month.
int RowWeekNumber(int year, int month, TDayOfWeek firstDay, int row);

} // namespace CalendarModel
