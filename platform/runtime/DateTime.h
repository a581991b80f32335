#pragma once
// Date and time values: a double count of days, day 0 being 30 December 1899,
// whose fraction is the time of day (noon is 0.5). Years run from 1 to 9999 in
// the proleptic Gregorian calendar. Before day 0 the integral part still names
// the date and the magnitude of the fraction its time of day, so -1.25 is
// 29 December 1899 at 06:00.

#include <cstdint>

using TDateTime = double;

inline constexpr double HoursPerDay = 24;
inline constexpr std::int64_t SecsPerDay = 86400;
inline constexpr std::int64_t MSecsPerDay = SecsPerDay * 1000;

// The first and last days this runtime handles: 1 January 1 and 31 December 9999.
inline constexpr std::int32_t MinDateTimeDay = -693593;
inline constexpr std::int32_t MaxDateTimeDay = 2958465;

struct TDateParts {
    int Year = 0; // 0 (with month and day 0) for a value outside 1..9999
    int Month = 0;
    int Day = 0;
};

struct TTimeParts {
    int Hour = 0;
    int Min = 0;
    int Sec = 0;
    int MSec = 0;
};

bool IsLeapYear(int year);
// Days of a month 1..12 of a year; 0 for any other month.
int MonthDays(int year, int month);
// Whether (year, month, day) is a day that exists within 1..9999.
bool IsValidDate(int year, int month, int day);

// Throws EConvertError "Invalid argument to date encode" for a day that does
// not exist or a year outside 1..9999.
TDateTime EncodeDate(int year, int month, int day);
// Throws the EConvertError that EncodeDate throws, for any operation that
// would need such a day.
[[noreturn]] void RaiseDateEncodeError();
// Throws EConvertError "Invalid argument to time encode" for hour > 23,
// minute or second > 59, or millisecond > 999.
TDateTime EncodeTime(int hour, int min, int sec, int msec);
// A date (no fraction) and a time of day (0 <= time < 1) joined so that the
// time keeps meaning the time of day before day 0 too.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);

// Both round the time of day to the millisecond first, so 23:59:59.9996 is the
// next day at 00:00:00.000 and never hour 24; before day 0 too (-0.9999999999
// is 31 December 1899 at 00:00).
TDateParts DecodeDate(TDateTime value);
TTimeParts DecodeTime(TDateTime value);
// Decodes date and time with one rounding.
void DecodeDateTime(TDateTime value, TDateParts& date, TTimeParts& time);

// 1 = Sunday ... 7 = Saturday; 0 for a value outside 1..9999.
int DayOfWeek(TDateTime value);

// The integral day of the value (its date, time dropped).
TDateTime DateOf(TDateTime value);
// The time of day of the value, 0 <= result < 1.
TDateTime TimeOf(TDateTime value);

// Today and now are read from the clock: platform/runtime/Clock.h.
