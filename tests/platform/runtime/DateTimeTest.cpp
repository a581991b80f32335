// The date runtime: encode, decode and day of week over the whole range
// 1..9999, values before day 0, rounding, and the injectable clock.
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Exception.h"
#include "support/ScopedClock.h"

#include <QDate>
#include <QDateTime>
#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// Day number of a date by an independent route: the standard library's civil
// calendar, shifted from 1 January 1970 to 30 December 1899.
long long ReferenceDay(int y, int m, int d) {
    return sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}}
               .time_since_epoch()
               .count() +
           25569;
}

TEST(DateRuntime, AgreesWithIndependentCalendarOverWholeRange) {
    // Every day from 1 January 1 to 31 December 9999, checked against
    // std::chrono for the day number and against QDate for the weekday.
    long long expectedDay = ReferenceDay(1, 1, 1);
    ASSERT_EQ(expectedDay, MinDateTimeDay);
    int failures = 0;
    for (int y = 1; y <= 9999 && failures < 5; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int days = QDate(y, m, 1).daysInMonth();
            ASSERT_EQ(MonthDays(y, m), days) << y << "-" << m;
            for (int d = 1; d <= days; ++d, ++expectedDay) {
                const TDateTime v = EncodeDate(y, m, d);
                const TDateParts p = DecodeDate(v);
                const int qtWeekday =
                    QDate(y, m, d).dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
                if (v != static_cast<double>(expectedDay) || p.Year != y || p.Month != m ||
                    p.Day != d || DayOfWeek(v) != qtWeekday) {
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": encoded " << v << ", expected "
                                  << expectedDay << ", decoded " << p.Year << "-" << p.Month << "-"
                                  << p.Day << ", weekday " << DayOfWeek(v) << " vs " << qtWeekday;
                    ++failures;
                }
            }
        }
    }
    EXPECT_EQ(expectedDay - 1, MaxDateTimeDay);
}

TEST(DateRuntime, KnownDays) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2024, 3, 5), 45356.0);
    EXPECT_EQ(DayOfWeek(0), 7);                      // Saturday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 5)), 3); // Tuesday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 5) + 0.99), 3);
}

TEST(DateRuntime, EncodeRefusesDaysThatDoNotExist) {
    const struct {
        int y, m, d;
    } cases[] = {{2023, 2, 29}, {2024, 2, 30}, {1900, 2, 29}, {2024, 4, 31},
                 {2024, 13, 1}, {2024, 0, 1},  {2024, 1, 0},  {2024, 1, 32},
                 {0, 1, 1},     {10000, 1, 1}, {-1, 1, 1}};
    for (const auto& c : cases) {
        try {
            EncodeDate(c.y, c.m, c.d);
            ADD_FAILURE() << "no exception for " << c.y << "-" << c.m << "-" << c.d;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Invalid argument to date encode"));
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
    EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
    EXPECT_NO_THROW(EncodeDate(9999, 12, 31));
    EXPECT_NO_THROW(EncodeDate(1, 1, 1));
}

TEST(DateRuntime, LeapYears) {
    const struct {
        int year;
        bool leap;
    } cases[] = {{2024, true}, {2023, false}, {1900, false}, {2000, true}, {2100, false},
                 {1600, true}, {4, true},     {1, false},    {9996, true}, {9999, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(MonthDays(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
}

TEST(DateRuntime, TimeOfDayBeforeAndAfterDayZero) {
    // Before day 0 the integral part is the date and the fraction's magnitude
    // the time of day: -1.25 is 29 December 1899 at 06:00.
    const struct {
        TDateTime value;
        int y, m, d, h, n, s, ms;
    } cases[] = {
        {-1.25, 1899, 12, 29, 6, 0, 0, 0},
        {-0.25, 1899, 12, 30, 6, 0, 0, 0},
        {0.5, 1899, 12, 30, 12, 0, 0, 0},
        {-693593.75, 1, 1, 1, 18, 0, 0, 0},
        {2958465.5, 9999, 12, 31, 12, 0, 0, 0},
        {45356.0 + 13.0 / 24 + 7.0 / 1440 + 9.0 / 86400, 2024, 3, 5, 13, 7, 9, 0},
        // The time of day rounds to the millisecond, never to hour 24: a time
        // just short of midnight is the start of the following day, on both
        // sides of day 0.
        {45356.0 + 0.99999999999, 2024, 3, 6, 0, 0, 0, 0},
        {-2.0 - 0.99999999999, 1899, 12, 29, 0, 0, 0, 0},
        {-0.9999999999, 1899, 12, 31, 0, 0, 0, 0},
        {-1.0000000001, 1899, 12, 29, 0, 0, 0, 0},
        {-0.0000000001, 1899, 12, 30, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const TDateParts d = DecodeDate(c.value);
        const TTimeParts t = DecodeTime(c.value);
        EXPECT_EQ((std::array{d.Year, d.Month, d.Day, t.Hour, t.Min, t.Sec, t.MSec}),
                  (std::array{c.y, c.m, c.d, c.h, c.n, c.s, c.ms}))
            << c.value;
    }
    EXPECT_EQ(ComposeDateTime(EncodeDate(1899, 12, 29), 0.25), -1.25);
    EXPECT_EQ(ComposeDateTime(EncodeDate(2024, 3, 5), 0.25), 45356.25);
    EXPECT_EQ(TimeOf(-1.25), 0.25);
    EXPECT_EQ(DateOf(-1.25), -1.0);
}

// Decoding rounds the time of day to the nearest millisecond, for days across
// the whole range on both sides of day 0; a time that rounds to 24:00 is the
// following day at 0:00. Checked against QDate for the day.
TEST(DateRuntime, RoundsToTheMillisecondAcrossTheWholeRange) {
    const std::int64_t days[] = {
        MinDateTimeDay, MinDateTimeDay + 1, -400000, -36524, -367, -2, -1, 0, 1, 2, 45356, 1000000,
        2958000,        MaxDateTimeDay - 1};
    const std::int64_t times[] = {0,        1,        499,      500,      999,     1000,
                                  43200000, 86398999, 86399000, 86399998, 86399999};
    // A fraction of a millisecond above the time: 0.3 rounds down, 0.7 up.
    // Large days keep about 0.06 ms of a double's precision.
    const double offsets[] = {0.3, 0.7};
    const QDate dayZero(1899, 12, 30);
    for (const std::int64_t day : days)
        for (const std::int64_t ms : times)
            for (const double offset : offsets) {
                const TDateTime time = (static_cast<double>(ms) + offset) / MSecsPerDay;
                const TDateTime value = ComposeDateTime(static_cast<double>(day), time);
                std::int64_t expectedDay = day;
                std::int64_t expectedMs = ms + (offset > 0.5 ? 1 : 0);
                if (expectedMs == MSecsPerDay) {
                    ++expectedDay;
                    expectedMs = 0;
                }
                const QDate date = dayZero.addDays(expectedDay);
                TDateParts d;
                TTimeParts t;
                DecodeDateTime(value, d, t);
                const std::int64_t gotMs = ((t.Hour * 60LL + t.Min) * 60 + t.Sec) * 1000 + t.MSec;
                EXPECT_EQ((std::array{d.Year, d.Month, d.Day}),
                          (std::array{date.year(), date.month(), date.day()}))
                    << "day " << day << " ms " << ms << " + " << offset;
                EXPECT_EQ(gotMs, expectedMs) << "day " << day << " ms " << ms << " + " << offset;
                EXPECT_EQ(DateOf(value), static_cast<double>(expectedDay)) << day << " " << ms;
                EXPECT_EQ(TimeOf(value), static_cast<double>(expectedMs) / MSecsPerDay)
                    << day << " " << ms;
                EXPECT_EQ(DayOfWeek(value), date.dayOfWeek() % 7 + 1) << day << " " << ms;
            }
}

TEST(DateRuntime, ValuesOutsideTheRangeDecodeToZero) {
    for (TDateTime v : {MinDateTimeDay - 1.0, MaxDateTimeDay + 1.0, 1e300, -1e300,
                        std::numeric_limits<double>::quiet_NaN()}) {
        const TDateParts d = DecodeDate(v);
        EXPECT_EQ(d.Year, 0) << v;
        EXPECT_EQ(d.Month, 0) << v;
        EXPECT_EQ(d.Day, 0) << v;
        EXPECT_EQ(DayOfWeek(v), 0) << v;
    }
}

TEST(DateRuntime, EncodeTime) {
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    const TTimeParts t = DecodeTime(EncodeTime(23, 59, 59, 999));
    EXPECT_EQ((std::array{t.Hour, t.Min, t.Sec, t.MSec}), (std::array{23, 59, 59, 999}));
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 60, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(Clock, TestsCanStandAtAnyInstant) {
    {
        TScopedClock clock(2026, 12, 14, 23, 59, 50);
        EXPECT_EQ(Date(), EncodeDate(2026, 12, 14));
        EXPECT_DOUBLE_EQ(Time(), EncodeTime(23, 59, 50, 0));
        EXPECT_DOUBLE_EQ(Now(), EncodeDate(2026, 12, 14) + EncodeTime(23, 59, 50, 0));
        clock.AdvanceSeconds(10);
        EXPECT_EQ(Date(), EncodeDate(2026, 12, 15));
        EXPECT_EQ(Time(), 0.0);
        {
            TScopedClock inner(2024, 3, 5, 8, 19, 50);
            EXPECT_EQ(Date(), EncodeDate(2024, 3, 5));
        }
        EXPECT_EQ(Date(), EncodeDate(2026, 12, 15)); // the outer clock is back
    }
    // Without an installed clock, the system's local clock.
    const QDate before = QDate::currentDate();
    const TDateParts today = DecodeDate(Date());
    const QDate after = QDate::currentDate();
    const QDate read(today.Year, today.Month, today.Day);
    EXPECT_TRUE(read == before || read == after);
    EXPECT_EQ(Date(), DateOf(Date()));
    const double gap = (Now() - Date() - Time()) * SecsPerDay;
    EXPECT_LT(std::abs(gap), 2.0);
}

} // namespace
