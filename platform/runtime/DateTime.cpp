#include "platform/runtime/DateTime.h"

#include "platform/runtime/Exception.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Days from 1 January 1970 to 30 December 1899, day 0 of TDateTime.
constexpr std::int64_t UnixEpochDay = 25569;

constexpr int DaysInMonthTable[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's
// era-based algorithm: exact for every year, no loops, no tables).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr TDateParts CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

static_assert(DaysFromCivil(1899, 12, 30) == -UnixEpochDay);
static_assert(DaysFromCivil(1, 1, 1) + UnixEpochDay == MinDateTimeDay);
static_assert(DaysFromCivil(9999, 12, 31) + UnixEpochDay == MaxDateTimeDay);

// The value split into its day and the milliseconds into that day, the time
// of day rounded to the millisecond. The integral part is the day on both sides
// of day 0 and the fraction's magnitude its time, so a time that rounds up to
// 24:00 is the start of the following day: day + 1 whatever the sign (-0.9999999999
// is 30 December 1899 at 23:59:59.99999, so 31 December at 0:00). False for a
// value outside 1..9999 (or NaN).
bool SplitMilliseconds(TDateTime value, std::int64_t& day, std::int64_t& msOfDay) {
    if (!(std::fabs(value) < MaxDateTimeDay + 2.0)) return false;
    const double whole = std::trunc(value);
    day = static_cast<std::int64_t>(whole);
    // value - whole is exact, so the time of day loses nothing to the day's size.
    msOfDay = std::llround(std::fabs(value - whole) * static_cast<double>(MSecsPerDay));
    if (msOfDay == MSecsPerDay) {
        ++day;
        msOfDay = 0;
    }
    return day >= MinDateTimeDay && day <= MaxDateTimeDay;
}

TTimeParts TimeFromMilliseconds(std::int64_t ms) {
    TTimeParts t;
    t.MSec = static_cast<int>(ms % 1000);
    ms /= 1000;
    t.Sec = static_cast<int>(ms % 60);
    ms /= 60;
    t.Min = static_cast<int>(ms % 60);
    t.Hour = static_cast<int>(ms / 60);
    return t;
}

} // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int MonthDays(int year, int month) {
    if (month < 1 || month > 12) return 0;
    return DaysInMonthTable[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= MonthDays(year, month);
}

TDateTime EncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day)) RaiseDateEncodeError();
    return static_cast<TDateTime>(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        UnixEpochDay);
}

void RaiseDateEncodeError() {
    throw EConvertError(QCoreApplication::translate("DateTime", "Invalid argument to date encode"));
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 ||
        msec > 999)
        throw EConvertError(
            QCoreApplication::translate("DateTime", "Invalid argument to time encode"));
    const std::int64_t ms = ((hour * 60LL + min) * 60 + sec) * 1000 + msec;
    return static_cast<double>(ms) / static_cast<double>(MSecsPerDay);
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
    return date < 0 ? date - time : date + time;
}

void DecodeDateTime(TDateTime value, TDateParts& date, TTimeParts& time) {
    std::int64_t day = 0, ms = 0;
    if (!SplitMilliseconds(value, day, ms)) {
        date = {};
        time = {};
        return;
    }
    date = CivilFromDays(day - UnixEpochDay);
    time = TimeFromMilliseconds(ms);
}

TDateParts DecodeDate(TDateTime value) {
    TDateParts d;
    TTimeParts t;
    DecodeDateTime(value, d, t);
    return d;
}

TTimeParts DecodeTime(TDateTime value) {
    TDateParts d;
    TTimeParts t;
    DecodeDateTime(value, d, t);
    return t;
}

int DayOfWeek(TDateTime value) {
    std::int64_t day = 0, ms = 0;
    if (!SplitMilliseconds(value, day, ms)) return 0;
    // Day 0, 30 December 1899, was a Saturday (7).
    return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
}

TDateTime DateOf(TDateTime value) {
    std::int64_t day = 0, ms = 0;
    if (!SplitMilliseconds(value, day, ms)) return std::trunc(value);
    return static_cast<TDateTime>(day);
}

TDateTime TimeOf(TDateTime value) {
    std::int64_t day = 0, ms = 0;
    if (!SplitMilliseconds(value, day, ms)) return 0;
    return static_cast<double>(ms) / static_cast<double>(MSecsPerDay);
}
