#include "calendar/CalendarModel.h"

#include "platform/runtime/DateTime.h"

#include <QLocale>

namespace {

// Days since 1 January 1970 of a proleptic Gregorian date, for any year:
// a row of the grid may reach into the year before the first one the
// runtime's dates hold.
std::int64_t DaysOf(std::int64_t year, int month, int day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The year of a day counted as DaysOf counts.
std::int64_t YearOf(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = static_cast<int>((5 * dayOfYear + 2) / 153); // 0 = March
    return yearOfEra + era * 400 + (shiftedMonth >= 10);
}

// 0 = Sunday ... 6 = Saturday; 1 January 1970 was a Thursday.
int WeekdayOfDays(std::int64_t days) {
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

constexpr int Thursday = 4;

// The ISO week of a Thursday: its year is the Thursday's own.
CalendarModel::TIsoWeek IsoWeekOfThursday(std::int64_t thursday) {
    const std::int64_t year = YearOf(thursday);
    return {static_cast<int>(year), static_cast<int>((thursday - DaysOf(year, 1, 1)) / 7 + 1)};
}

} // namespace

namespace CalendarModel {

bool IsFirstDayChoice(std::int32_t value) {
    return value >= 0 && value <= FirstDayOfRegion;
}

TDayOfWeek FirstDayOf(std::int32_t choice, TDayOfWeek regionFirstDay) {
    if (choice == FirstDayOfRegion) return regionFirstDay % 7;
    return IsFirstDayChoice(choice) ? static_cast<TDayOfWeek>(choice) : 0;
}

TDayOfWeek RegionFirstDay() {
    // Qt counts Monday 1 ... Sunday 7.
    return static_cast<TDayOfWeek>(QLocale().firstDayOfWeek() % 7);
}

TDayOfWeek WeekdayOf(int year, int month, int day) {
    return static_cast<TDayOfWeek>(WeekdayOfDays(DaysOf(year, month, day)));
}

int MonthOffset(int year, int month, TDayOfWeek firstDay) {
    const int column = (WeekdayOf(year, month, 1) - firstDay % 7 + 7) % 7;
    return 1 - column;
}

TIsoWeek IsoWeekOf(int year, int month, int day) {
    const std::int64_t days = DaysOf(year, month, day);
    const int sinceMonday = (WeekdayOfDays(days) + 6) % 7;
    return IsoWeekOfThursday(days - sinceMonday + (Thursday - 1));
}

int RowWeekNumber(int year, int month, TDayOfWeek firstDay, int row) {
    const int first = MonthOffset(year, month, firstDay) + 7 * (row - 1);
    if (row < 1 || first > MonthDays(year, month) || first + 6 < 1) return 0;
    const int toThursday = (Thursday - firstDay % 7 + 7) % 7;
    return IsoWeekOfThursday(DaysOf(year, month, 1) + first - 1 + toThursday).Week;
}

} // namespace CalendarModel
