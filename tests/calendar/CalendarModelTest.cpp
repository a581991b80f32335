// The grid's arithmetic without a display: the first day of the week, where
// a month's first day falls, and the ISO week each row shows, over months
// whose years start on each weekday.

#include "calendar/CalendarModel.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

using namespace CalendarModel;

namespace {

constexpr TDayOfWeek Sunday = 0;
constexpr TDayOfWeek Monday = 1;
constexpr TDayOfWeek Tuesday = 2;
constexpr TDayOfWeek Saturday = 6;

} // namespace

TEST(CalendarModel, AStoredChoiceNamesTheFirstDayAndOddValuesReadAsSunday) {
    const struct {
        std::int32_t choice;
        TDayOfWeek region;
        TDayOfWeek expected;
    } cases[] =
        {
            {0, Monday, Sunday},   {1, Sunday, Monday},   {6, Monday, Saturday},
            {3, Monday, 3},        {7, Monday, Monday},   {7, Saturday, Saturday},
            {7, Sunday, Sunday},   {8, Monday, Sunday},   {-1, Monday, Sunday},
            {255, Monday, Sunday}, {263, Monday, Sunday}, // 263 is 7 in its lowest byte
        };
    for (const auto& c : cases)
        EXPECT_EQ(FirstDayOf(c.choice, c.region), c.expected) << c.choice << " " << int(c.region);
    EXPECT_TRUE(IsFirstDayChoice(0));
    EXPECT_TRUE(IsFirstDayChoice(FirstDayOfRegion));
    EXPECT_FALSE(IsFirstDayChoice(-1));
    EXPECT_FALSE(IsFirstDayChoice(8));
}

TEST(CalendarModel, TheRegionsFirstDayFollowsTheDefaultLocale) {
    const QLocale saved;
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        TDayOfWeek expected;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates, Sunday},
        {QLocale::German, QLocale::Germany, Monday},
        {QLocale::Arabic, QLocale::Egypt, Saturday},
    };
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language, c.territory));
        EXPECT_EQ(RegionFirstDay(), c.expected) << QLocale().name().toStdString();
    }
    QLocale::setDefault(saved);
}

TEST(CalendarModel, MonthOffsetPutsTheFirstInItsWeekdaysColumn) {
    const struct {
        int year, month;
        TDayOfWeek firstDay;
        int offset;
    } cases[] = {
        {2024, 6, Sunday, -5},  // 1 June 2024 is a Saturday: the last column
        {2024, 6, Monday, -4},  //
        {2024, 6, Saturday, 1}, // ... or the first
        {2015, 2, Sunday, 1},   // a Sunday
        {2015, 2, Monday, -5},  //
        {2015, 2, Saturday, 0}, //
        {2024, 9, Monday, -5},  // a Sunday
        {2024, 1, Monday, 1},   // a Monday
        {2024, 1, Tuesday, -5}, //
        {1, 1, Monday, 1},      // the first day of the runtime's range, a Monday
        {9999, 12, Sunday, -2}, // 1 December 9999, a Wednesday
        {2024, 6, 8, -4},       // a first day past Saturday wraps
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthOffset(c.year, c.month, c.firstDay), c.offset)
            << c.year << "-" << c.month << " first " << int(c.firstDay);
}

TEST(CalendarModel, IsoWeeksAtTheTurnOfTheYear) {
    const struct {
        int year, month, day;
        TIsoWeek week;
    } cases[] = {
        {2024, 1, 1, {2024, 1}},    // a Monday: week 1 starts with the year
        {2019, 1, 1, {2019, 1}},    // Tuesday
        {2020, 1, 1, {2020, 1}},    // Wednesday
        {2015, 1, 1, {2015, 1}},    // Thursday: the last that starts week 1
        {2021, 1, 1, {2020, 53}},   // Friday: still the year before's, its week 53
        {2022, 1, 1, {2021, 52}},   // Saturday
        {2023, 1, 1, {2022, 52}},   // Sunday
        {2023, 1, 2, {2023, 1}},    //
        {2015, 12, 31, {2015, 53}}, // a year that starts on Thursday has 53 weeks
        {2016, 1, 3, {2015, 53}},   //
        {2020, 12, 31, {2020, 53}}, // a leap year starting on Wednesday too
        {2026, 12, 31, {2026, 53}}, //
        {2027, 1, 1, {2026, 53}},   //
        {2018, 12, 31, {2019, 1}},  // a Monday at the end of December: next year's week 1
        {2024, 12, 30, {2025, 1}},  //
        {2024, 12, 29, {2024, 52}}, //
        {1, 1, 1, {1, 1}},          // the ends of the range
        {9999, 12, 31, {9999, 52}}, //
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsoWeekOf(c.year, c.month, c.day), c.week)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(CalendarModel, IsoWeeksAgreeWithQtsOverTwoCenturies) {
    int failures = 0;
    for (QDate d(1900, 1, 1); d <= QDate(2100, 12, 31) && failures < 5; d = d.addDays(1)) {
        int qtYear = 0;
        const int qtWeek = d.weekNumber(&qtYear);
        const TIsoWeek week = IsoWeekOf(d.year(), d.month(), d.day());
        if (week != TIsoWeek{qtYear, qtWeek}) {
            ++failures;
            ADD_FAILURE() << d.toString(Qt::ISODate).toStdString() << ": " << week.Year << "-W"
                          << week.Week << ", Qt says " << qtYear << "-W" << qtWeek;
        }
    }
}

// The week numbers of rows 1..6 of a month's grid.
TEST(CalendarModel, RowWeekNumbersOverMonthsOfYearsStartingOnEachWeekday) {
    struct Case {
        int year, month;
        TDayOfWeek firstDay;
        std::array<int, 6> weeks;
    };
    const Case cases[] = {
        // January of years starting Monday .. Sunday, Monday first: the
        // first row is week 1 from Monday to Thursday, the year before's
        // last week from Friday to Sunday.
        {2024, 1, Monday, {1, 2, 3, 4, 5, 0}},
        {2019, 1, Monday, {1, 2, 3, 4, 5, 0}},
        {2020, 1, Monday, {1, 2, 3, 4, 5, 0}},
        {2015, 1, Monday, {1, 2, 3, 4, 5, 0}},
        {2021, 1, Monday, {53, 1, 2, 3, 4, 0}},
        {2022, 1, Monday, {52, 1, 2, 3, 4, 5}},
        {2023, 1, Monday, {52, 1, 2, 3, 4, 5}},
        // Sunday first: a row is labelled with the week of its Monday, which
        // holds six of its seven days.
        {2023, 1, Sunday, {1, 2, 3, 4, 5, 0}},
        {2021, 1, Sunday, {53, 1, 2, 3, 4, 5}},
        {2022, 1, Sunday, {52, 1, 2, 3, 4, 5}},
        {2024, 1, Sunday, {1, 2, 3, 4, 5, 0}},
        // Saturday first: the row's Monday holds five of its days.
        {2022, 1, Saturday, {1, 2, 3, 4, 5, 0}},
        {2021, 1, Saturday, {53, 1, 2, 3, 4, 5}},
        {2024, 1, Saturday, {1, 2, 3, 4, 5, 0}},
        // Week 53 at the end of December, and next year's week 1.
        {2026, 12, Monday, {49, 50, 51, 52, 53, 0}},
        {2020, 12, Monday, {49, 50, 51, 52, 53, 0}},
        {2024, 12, Monday, {48, 49, 50, 51, 52, 1}},
        {2024, 12, Sunday, {49, 50, 51, 52, 1, 0}},
        {2024, 12, Saturday, {49, 50, 51, 52, 1, 0}},
        // February 2015, 28 days from a Sunday: four rows and two empty ones.
        {2015, 2, Sunday, {6, 7, 8, 9, 0, 0}},
        // A first day of Tuesday: the row's Thursday still picks the week
        // that holds most of it (Tuesday 26 December 2023 to Monday 1
        // January 2024 is mostly the year before's week 52).
        {2024, 1, Tuesday, {52, 1, 2, 3, 4, 5}},
        // The first month of the range reaches back before the year 1.
        {1, 1, Tuesday, {52, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases)
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(RowWeekNumber(c.year, c.month, c.firstDay, row), c.weeks[row - 1])
                << c.year << "-" << c.month << " first " << int(c.firstDay) << " row " << row;
    EXPECT_EQ(RowWeekNumber(2024, 1, Monday, 0), 0);
    EXPECT_EQ(RowWeekNumber(2024, 1, Monday, 7), 0);
}

// With Monday first a row is exactly one ISO week; with Sunday or Saturday
// first it is labelled with the week of its Monday. Qt's week numbers are
// the judge, over every month of sixty years.
TEST(CalendarModel, RowWeekNumbersAreTheWeeksOfTheRowsMondays) {
    int failures = 0;
    for (int year = 1990; year < 2050; ++year)
        for (int month = 1; month <= 12; ++month)
            for (TDayOfWeek firstDay : {Sunday, Monday, Saturday})
                for (int row = 1; row <= 6 && failures < 5; ++row) {
                    const int first = MonthOffset(year, month, firstDay) + 7 * (row - 1);
                    const QDate rowStart = QDate(year, month, 1).addDays(first - 1);
                    const bool holdsADay =
                        first <= QDate(year, month, 1).daysInMonth() && first + 6 >= 1;
                    const QDate monday = rowStart.addDays((Monday - firstDay + 7) % 7);
                    const int expected = holdsADay ? monday.weekNumber() : 0;
                    const int got = RowWeekNumber(year, month, firstDay, row);
                    if (got != expected) {
                        ++failures;
                        ADD_FAILURE() << year << "-" << month << " first " << int(firstDay)
                                      << " row " << row << ": " << got << ", not " << expected;
                    }
                }
}
