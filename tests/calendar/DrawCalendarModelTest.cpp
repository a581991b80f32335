// The calendar's date model: month layouts, steps, date parts, selection
// consent and how often OnChange fires.

#include "CalendarTestSupport.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/FormatDateTime.h"
#include "support/ScopedClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class DrawCalendarModel : public ::testing::Test {
protected:
    TScopedClock clock{2024, 3, 5, 10, 30, 0};
    TTestCalendar cal;
    TChangeLog changes;

    void SetUp() override { changes.Attach(cal); }

    void Show(int y, int m, int d) {
        cal.SetDisplayDate(EncodeDate(y, m, d));
        changes = {};
        changes.Attach(cal);
    }
};

TEST_F(DrawCalendarModel, ConstructionGivesTodayAndTheGridShape) {
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-03-05");
    EXPECT_TRUE(cal.UseCurrentDate());
    EXPECT_FALSE(cal.ReadOnly());
    EXPECT_FALSE(cal.Updating());
    EXPECT_TRUE(cal.DateBox());
    EXPECT_FALSE(cal.UseLongDayNames());
    EXPECT_EQ(cal.StartOfWeek(), 0);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(cal.ColumnColor(i), clNone) << i;

    EXPECT_EQ(cal.ColCount(), 7);
    EXPECT_EQ(cal.RowCount(), 7);
    EXPECT_EQ(cal.FixedRows(), 1);
    EXPECT_EQ(cal.FixedCols(), 0);
    EXPECT_EQ(cal.ScrollBars(), ssNone);
    EXPECT_EQ(cal.Options(), TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine |
                                          goHorzLine | goDrawFocusSelected));
    EXPECT_EQ(cal.DefaultColWidth(), 84);
    EXPECT_EQ(cal.DefaultRowHeight(), 50);
    EXPECT_EQ(cal.GridLineWidth(), 1);
    EXPECT_EQ(cal.FixedColor(), clBtnFace);
    EXPECT_EQ(cal.Color(), clWindow);
    EXPECT_EQ(cal.BorderStyle(), bsSingle);
    EXPECT_TRUE(cal.TabStop());

    // 1 March 2024 is a Friday: day 5 sits in column 2 of row 2.
    EXPECT_EQ(cal.MonthOffset(), -4);
    EXPECT_EQ(cal.Col(), 2);
    EXPECT_EQ(cal.Row(), 2);
    EXPECT_EQ(cal.SelCol(), 2);
    EXPECT_EQ(cal.SelRow(), 2);

    TFont platformDefault;
    EXPECT_EQ(cal.HeaderFont()->Name(), "MS Sans Serif");
    EXPECT_EQ(cal.HeaderFont()->Size(), 12);
    EXPECT_EQ(cal.HeaderFont()->Color(), clWindowText);
    EXPECT_EQ(cal.DateFont()->Name(), "Times New Roman");
    EXPECT_EQ(cal.DateFont()->Size(), 8);
    EXPECT_EQ(cal.DateFont()->Color(), clRed);
    EXPECT_EQ(cal.TextFont()->Name(), "MS Sans Serif");
    EXPECT_EQ(cal.TextFont()->Height(), platformDefault.Height());
    EXPECT_EQ(cal.TextFont()->Color(), clBlue);
}

struct LayoutCase {
    const char* name;
    int year, month, day;
    int startOfWeek;
    int monthOffset;
    int firstCol, firstRow; // cell of day 1
    int lastCol, lastRow;   // cell of the month's last day
    int daysInMonth;
};

class MonthLayout : public DrawCalendarModel, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MonthLayout, MapsDaysToCells) {
    const LayoutCase& c = GetParam();
    cal.SetStartOfWeek(static_cast<TDayOfWeek>(c.startOfWeek));
    cal.SetDisplayDate(EncodeDate(c.year, c.month, c.day));

    EXPECT_EQ(cal.MonthOffset(), c.monthOffset);
    EXPECT_EQ(cal.DaysThisMonth(), c.daysInMonth);
    EXPECT_EQ(cal.CellText(c.firstCol, c.firstRow), "1");
    EXPECT_EQ(cal.CellText(c.lastCol, c.lastRow), QString::number(c.daysInMonth));

    // Every date cell: the days in order from day 1's cell, empty elsewhere.
    const int first = c.firstCol + 7 * (c.firstRow - 1);
    for (int row = 1; row <= 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            const int n = col + 7 * (row - 1) - first + 1;
            const QString want = n >= 1 && n <= c.daysInMonth ? QString::number(n) : QString();
            EXPECT_EQ(cal.CellText(col, row), want) << "cell " << col << "," << row;
        }
    }
    // The header names the weekday of each column.
    const TFormatSettings& names = SystemFormatSettings();
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(cal.CellText(col, 0), names.ShortDayNames[(col + c.startOfWeek) % 7]) << col;

    // The current cell is the shown day's.
    const int t = c.day - c.monthOffset;
    EXPECT_EQ(cal.Col(), t % 7);
    EXPECT_EQ(cal.Row(), t / 7 + 1);
    EXPECT_EQ(cal.SelCol(), cal.Col());
    EXPECT_EQ(cal.SelRow(), cal.Row());
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), QString::number(c.day));
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthLayout,
    ::testing::Values(
        // 1 June 2024 is a Saturday.
        LayoutCase{"June2024", 2024, 6, 12, 0, -5, 6, 1, 0, 6, 30},
        // 31 August 2020 lands on the last cell any month reaches.
        LayoutCase{"August2020", 2020, 8, 31, 0, -5, 6, 1, 1, 6, 31},
        // 1 February 2015 is a Sunday; four full rows, rows 5 and 6 empty.
        LayoutCase{"February2015", 2015, 2, 14, 0, 1, 0, 1, 6, 4, 28},
        // 1 September 2024 is a Sunday: last column when weeks start on Monday.
        LayoutCase{"September2024Monday", 2024, 9, 1, 1, -5, 6, 1, 0, 6, 30},
        LayoutCase{"September2024Sunday", 2024, 9, 1, 0, 1, 0, 1, 1, 5, 30},
        // A leap February starting on a Thursday.
        LayoutCase{"February2024", 2024, 2, 29, 0, -3, 4, 1, 4, 5, 29}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(DrawCalendarModel, LongDayNamesInTheHeader) {
    cal.SetStartOfWeek(1);
    cal.SetUseLongDayNames(true);
    const TFormatSettings& names = SystemFormatSettings();
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(cal.CellText(col, 0), names.LongDayNames[(col + 1) % 7]) << col;
}

TEST_F(DrawCalendarModel, LeapYearsAndMonthLengths) {
    struct {
        int year;
        bool leap;
    } years[] = {{1900, false}, {2000, true}, {2004, true}, {2100, false},
                 {2023, false}, {2024, true}, {1, false},   {9996, true}};
    for (auto y : years)
        EXPECT_EQ(cal.IsLeapYear(y.year), y.leap) << y.year;

    struct {
        int year, month, days;
    } months[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29},  {2023, 1, 31},
                  {2023, 4, 30}, {2023, 6, 30}, {2023, 9, 30}, {2023, 11, 30}, {2023, 12, 31}};
    for (auto m : months)
        EXPECT_EQ(cal.DaysInMonth(m.year, m.month), m.days) << m.year << "-" << m.month;
    // No month, no days (and no reading beyond the table).
    for (int month : {0, 13, -2})
        EXPECT_EQ(cal.DaysInMonth(2024, month), 0) << month;
}

// A date move: where it starts, what it does, where it ends and how many
// notifications it gives.
struct StepCase {
    const char* name;
    int y, m, d;
    std::function<void(TDrawCalendar&)> step;
    const char* expected;
    int changes;
    bool clearsUseCurrentDate;
};

class DateSteps : public DrawCalendarModel, public ::testing::WithParamInterface<StepCase> {};

TEST_P(DateSteps, LandOnTheRightDay) {
    const StepCase& c = GetParam();
    Show(c.y, c.m, c.d);
    ASSERT_TRUE(cal.UseCurrentDate());
    c.step(cal);
    EXPECT_EQ(DateText(cal.DisplayDate()), c.expected);
    EXPECT_EQ(changes.count, c.changes);
    if (c.changes > 0) {
        EXPECT_EQ(changes.lastSender, &cal);
        EXPECT_EQ(changes.lastSeen, cal.DisplayDate());
    }
    EXPECT_EQ(cal.UseCurrentDate(), !c.clearsUseCurrentDate);
    // The layout followed the date.
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), QString::number(cal.Day()));
    EXPECT_FALSE(cal.Updating());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DateSteps,
    ::testing::Values(StepCase{"NextMonthCutsTo28Feb", 2023, 1, 31,
                               [](TDrawCalendar& c) { c.NextMonth(); }, "2023-02-28", 1, false},
                      StepCase{"PreviousMonthCutsTo29Feb", 2024, 3, 31,
                               [](TDrawCalendar& c) { c.PreviousMonth(); }, "2024-02-29", 1, false},
                      StepCase{"NextMonthOverTheYearEnd", 2023, 12, 31,
                               [](TDrawCalendar& c) { c.NextMonth(); }, "2024-01-31", 1, false},
                      StepCase{"PreviousMonthOverTheYearStart", 2024, 1, 15,
                               [](TDrawCalendar& c) { c.PreviousMonth(); }, "2023-12-15", 1, false},
                      StepCase{"StepMonthZeroRedoesTheSameDate", 2024, 5, 10,
                               [](TDrawCalendar& c) { c.StepMonth(0); }, "2024-05-10", 1, false},
                      StepCase{"StepMonth40SkipsAMonth", 2023, 1, 15,
                               [](TDrawCalendar& c) { c.StepMonth(40); }, "2023-03-15", 1, false},
                      StepCase{"StepMonth28IsStillNextMonth", 2023, 1, 15,
                               [](TDrawCalendar& c) { c.StepMonth(28); }, "2023-02-15", 1, false},
                      StepCase{"StepMonthMinus6", 2024, 5, 10,
                               [](TDrawCalendar& c) { c.StepMonth(-6); }, "2024-04-10", 1, false},
                      StepCase{"StepMonthMinus28IsStillPreviousMonth", 2024, 3, 31,
                               [](TDrawCalendar& c) { c.StepMonth(-28); }, "2024-02-29", 1, false},
                      StepCase{"StepMonthMinus36", 2024, 5, 31,
                               [](TDrawCalendar& c) { c.StepMonth(-36); }, "2024-03-31", 1, false},
                      StepCase{"NextYearFrom29FebNotifiesTwice", 2024, 2, 29,
                               [](TDrawCalendar& c) { c.NextYear(); }, "2025-02-28", 2, true},
                      StepCase{"PreviousYearFrom29FebNotifiesTwice", 2024, 2, 29,
                               [](TDrawCalendar& c) { c.PreviousYear(); }, "2023-02-28", 2, true},
                      StepCase{"NextYearFrom28Feb", 2023, 2, 28,
                               [](TDrawCalendar& c) { c.NextYear(); }, "2024-02-28", 1, true},
                      StepCase{"PreviousYearInYear1DoesNothing", 1, 6, 15,
                               [](TDrawCalendar& c) { c.PreviousYear(); }, "0001-06-15", 0, false},
                      StepCase{"SetDisplayDateSameDateStillNotifies", 2024, 7, 4,
                               [](TDrawCalendar& c) { c.SetDisplayDate(EncodeDate(2024, 7, 4)); },
                               "2024-07-04", 1, false},
                      StepCase{"DayToAnotherDay", 2024, 4, 10,
                               [](TDrawCalendar& c) { c.SetDay(30); }, "2024-04-30", 1, true},
                      StepCase{"MonthKeepsADayThatExists", 2024, 1, 30,
                               [](TDrawCalendar& c) { c.SetMonth(3); }, "2024-03-30", 1, true},
                      StepCase{"YearFrom29FebToALeapYear", 2024, 2, 29,
                               [](TDrawCalendar& c) { c.SetYear(2028); }, "2028-02-29", 1, true},
                      // Ignored values: nothing changes and nothing fires.
                      StepCase{"Day31InAprilIgnored", 2024, 4, 10,
                               [](TDrawCalendar& c) { c.SetDay(31); }, "2024-04-10", 0, false},
                      StepCase{"Day0Ignored", 2024, 4, 10, [](TDrawCalendar& c) { c.SetDay(0); },
                               "2024-04-10", 0, false},
                      StepCase{"NegativeDayIgnored", 2024, 4, 10,
                               [](TDrawCalendar& c) { c.SetDay(-3); }, "2024-04-10", 0, false},
                      StepCase{"Month13Ignored", 2024, 4, 10,
                               [](TDrawCalendar& c) { c.SetMonth(13); }, "2024-04-10", 0, false},
                      StepCase{"Year0Ignored", 2024, 4, 10, [](TDrawCalendar& c) { c.SetYear(0); },
                               "2024-04-10", 0, false},
                      StepCase{"SameDayIgnored", 2024, 4, 10,
                               [](TDrawCalendar& c) { c.SetDay(10); }, "2024-04-10", 0, false},
                      StepCase{"SameMonthIgnored", 2024, 4, 10,
                               [](TDrawCalendar& c) { c.SetMonth(4); }, "2024-04-10", 0, false},
                      StepCase{"SameYearIgnored", 2024, 4, 10,
                               [](TDrawCalendar& c) { c.SetYear(2024); }, "2024-04-10", 0, false},
                      StepCase{"UnknownIndexIgnored", 2024, 4, 10,
                               [](TDrawCalendar& c) { c.SetDatePart(4, 2); }, "2024-04-10", 0,
                               false}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(DrawCalendarModel, GetDatePartReadsTheShownDate) {
    Show(2031, 11, 7);
    EXPECT_EQ(cal.GetDatePart(1), 2031);
    EXPECT_EQ(cal.GetDatePart(2), 11);
    EXPECT_EQ(cal.GetDatePart(3), 7);
    EXPECT_EQ(cal.GetDatePart(0), -1);
    EXPECT_EQ(cal.GetDatePart(4), -1);
}

// A failing change: the error text, and nothing changed, nothing fired.
struct FailCase {
    const char* name;
    int y, m, d;
    std::function<void(TDrawCalendar&)> step;
};

class FailingChanges : public DrawCalendarModel, public ::testing::WithParamInterface<FailCase> {};

TEST_P(FailingChanges, ChangeNothing) {
    const FailCase& c = GetParam();
    Show(c.y, c.m, c.d);
    const TDateTime before = cal.DisplayDate();
    const int offset = cal.MonthOffset();
    const int col = cal.Col();
    const int row = cal.Row();
    try {
        c.step(cal);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Invalid argument to date encode");
    }
    EXPECT_EQ(cal.DisplayDate(), before);
    EXPECT_TRUE(cal.UseCurrentDate());
    EXPECT_EQ(cal.MonthOffset(), offset);
    EXPECT_EQ(cal.Col(), col);
    EXPECT_EQ(cal.Row(), row);
    EXPECT_FALSE(cal.Updating());
    EXPECT_EQ(changes.count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailingChanges,
    ::testing::Values(
        FailCase{"MonthLackingTheDay", 2023, 1, 31, [](TDrawCalendar& c) { c.SetMonth(2); }},
        FailCase{"YearFrom29FebToACommonYear", 2024, 2, 29,
                 [](TDrawCalendar& c) { c.SetYear(2023); }},
        FailCase{"YearAbove9999", 2024, 6, 1, [](TDrawCalendar& c) { c.SetYear(10000); }},
        FailCase{"NextYearFrom9999", 9999, 3, 1, [](TDrawCalendar& c) { c.NextYear(); }},
        FailCase{"NextMonthAfter9999", 9999, 12, 5, [](TDrawCalendar& c) { c.NextMonth(); }},
        FailCase{"PreviousMonthBeforeYear1", 1, 1, 20, [](TDrawCalendar& c) { c.PreviousMonth(); }},
        FailCase{"HugeStepBack", 2024, 6, 1,
                 [](TDrawCalendar& c) { c.StepMonth(-2147483647 - 1); }},
        FailCase{"HugeStepAhead", 2024, 6, 1, [](TDrawCalendar& c) { c.StepMonth(2147483647); }},
        FailCase{"DisplayDateOutsideTheYears", 2024, 6, 1,
                 [](TDrawCalendar& c) { c.SetDisplayDate(MaxDateTimeDay + 1); }}),
    [](const ::testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

TEST_F(DrawCalendarModel, StepsReachTheEndsOfTheRange) {
    Show(9999, 11, 30);
    cal.NextMonth();
    EXPECT_EQ(DateText(cal.DisplayDate()), "9999-12-30");
    Show(1, 2, 28);
    cal.PreviousMonth();
    EXPECT_EQ(DateText(cal.DisplayDate()), "0001-01-28");
    EXPECT_EQ(changes.count, 1);
}

TEST_F(DrawCalendarModel, SelectCellRefusesEmptyCellsAndEverythingWhenReadOnly) {
    Show(2024, 6, 12); // June 2024: cells (0..5, 1) and (1..6, 6) are empty
    for (int row = 1; row <= 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            const bool empty = cal.CellText(col, row).isEmpty();
            EXPECT_EQ(cal.SelectCell(col, row), !empty) << col << "," << row;
        }
    }
    cal.SetReadOnly(true);
    for (int row = 0; row <= 6; ++row)
        for (int col = 0; col < 7; ++col)
            EXPECT_FALSE(cal.SelectCell(col, row));
    EXPECT_EQ(changes.count, 0);

    // The program still moves the highlight.
    cal.SetDisplayDate(EncodeDate(2024, 6, 20));
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "20");
    EXPECT_EQ(cal.SelCol(), cal.Col());
    EXPECT_EQ(cal.SelRow(), cal.Row());
}

TEST_F(DrawCalendarModel, AcceptedSelectionIsRemembered) {
    Show(2024, 6, 12);
    ASSERT_TRUE(cal.SelectCell(3, 4)); // day 19
    EXPECT_EQ(cal.SelCol(), 3);
    EXPECT_EQ(cal.SelRow(), 4);
    EXPECT_FALSE(cal.SelectCell(0, 1));
    EXPECT_EQ(cal.SelCol(), 3);
    EXPECT_EQ(cal.SelRow(), 4);
}

TEST_F(DrawCalendarModel, ClickTakesTheDayOfTheCurrentCell) {
    Show(2024, 6, 12);
    int clicks = 0;
    TDateTime seenByOnClick = 0;
    cal.OnClick = [&](TComponent*) {
        ++clicks;
        seenByOnClick = cal.DisplayDate();
    };
    cal.MoveColRow(3, 4, false, false); // day 19
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-06-12");
    cal.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(DateText(seenByOnClick), "2024-06-12");
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-06-19");
    EXPECT_EQ(changes.count, 1);
    EXPECT_FALSE(cal.UseCurrentDate());

    cal.Click(); // the day already shown
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(changes.count, 1);
}

TEST_F(DrawCalendarModel, MoveColRowOutsideTheGridFails) {
    const std::pair<int, int> cells[] = {{-1, 1}, {7, 1}, {0, 7}, {0, -1}};
    for (auto [c, r] : cells) {
        try {
            cal.MoveColRow(c, r, false, false);
            ADD_FAILURE() << c << "," << r;
        } catch (const EInvalidGridOperation& e) {
            EXPECT_EQ(e.Message(), "Grid index out of range");
        }
    }
}

TEST_F(DrawCalendarModel, UseCurrentDate) {
    // Already True: stays on the date moved to.
    cal.NextMonth();
    EXPECT_TRUE(cal.UseCurrentDate());
    changes = {};
    changes.Attach(cal);
    cal.SetUseCurrentDate(true);
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-04-05");

    // A day of the month clears it; setting it again jumps to today quietly.
    cal.SetDay(9);
    EXPECT_FALSE(cal.UseCurrentDate());
    EXPECT_EQ(changes.count, 1);
    clock.Set(2024, 8, 17, 9, 0, 0);
    cal.SetUseCurrentDate(true);
    EXPECT_TRUE(cal.UseCurrentDate());
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-08-17");
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "17");
    EXPECT_EQ(changes.count, 1);

    // Setting it False only stores it.
    cal.SetUseCurrentDate(false);
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-08-17");
    EXPECT_EQ(changes.count, 1);
}

TEST_F(DrawCalendarModel, StartOfWeekMovesTheCellQuietly) {
    Show(2024, 9, 18); // a Wednesday
    EXPECT_EQ(cal.Col(), 3);
    cal.SetStartOfWeek(1);
    EXPECT_EQ(cal.Col(), 2);
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "18");
    EXPECT_EQ(cal.SelCol(), 2);
    cal.SetStartOfWeek(6);
    EXPECT_EQ(cal.Col(), 4);
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "18");
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-09-18");
}

TEST_F(DrawCalendarModel, StartOfWeekBeyondSaturdayWrapsAround) {
    // Without the wrap, day 1 of some months would land beyond the grid.
    for (const int month : {2, 6, 9, 12}) {
        Show(2024, month, 28);
        for (const int value : {7, 8, 13, 255}) {
            cal.SetStartOfWeek(static_cast<TDayOfWeek>(value));
            EXPECT_EQ(cal.StartOfWeek(), value % 7) << value;
            EXPECT_EQ(cal.CellText(0, 0), SystemFormatSettings().ShortDayNames[value % 7]) << value;
            EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "28") << month << " " << value;
        }
        cal.SetStartOfWeek(0);
    }
    EXPECT_EQ(changes.count, 0);
}

// The week numbers take a header column at the left: the days move one
// column right, the current cell with them, and nothing notifies.
TEST_F(DrawCalendarModel, WeekNumbersTakeTheFirstColumnAndMoveTheDaysQuietly) {
    Show(2024, 9, 18); // 1 September 2024 is a Sunday; the 18th a Wednesday
    cal.SetStartOfWeek(1);
    ASSERT_EQ(cal.Col(), 2);
    cal.SetShowWeekNumbers(true);
    EXPECT_TRUE(cal.ShowWeekNumbers());
    EXPECT_EQ(cal.ColCount(), 8);
    EXPECT_EQ(cal.FixedCols(), 1);
    EXPECT_EQ(cal.Col(), 3);
    EXPECT_EQ(cal.SelCol(), 3);
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "18");
    const TFormatSettings& names = SystemFormatSettings();
    EXPECT_EQ(cal.CellText(0, 0), "");
    EXPECT_EQ(cal.CellText(1, 0), names.ShortDayNames[1]); // Monday
    EXPECT_EQ(cal.CellText(7, 0), names.ShortDayNames[0]); // Sunday
    EXPECT_EQ(cal.CellText(7, 1), "1");
    EXPECT_EQ(cal.CellText(1, 6), "30");
    // Monday 26 August is week 35, Monday 30 September week 40.
    const QStringList weeks = {"35", "36", "37", "38", "39", "40"};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(cal.CellText(0, row), weeks[row - 1]) << row;
    // A week number is no day: it cannot become current.
    for (int row = 0; row <= 6; ++row)
        EXPECT_FALSE(cal.SelectCell(0, row)) << row;
    EXPECT_EQ(changes.count, 0);

    // Another month and another first day keep the column.
    cal.NextMonth();
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "18");
    cal.SetStartOfWeek(0);
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "18");
    EXPECT_EQ(cal.CellText(0, 1), "40"); // Sunday 29 September .. Saturday 5 October

    // Back to seven columns, the day where it was.
    cal.SetShowWeekNumbers(false);
    EXPECT_EQ(cal.ColCount(), 7);
    EXPECT_EQ(cal.FixedCols(), 0);
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "18");
    EXPECT_EQ(cal.Col(), 5); // 18 October 2024 is a Friday
    EXPECT_EQ(changes.count, 1);
}

TEST_F(DrawCalendarModel, RowsWithoutADayShowNoWeekNumber) {
    Show(2015, 2, 10); // 28 days from a Sunday: rows 5 and 6 are empty
    cal.SetShowWeekNumbers(true);
    EXPECT_EQ(cal.CellText(0, 4), "9");
    EXPECT_EQ(cal.CellText(0, 5), "");
    EXPECT_EQ(cal.CellText(0, 6), "");
}

// Overrides that answer otherwise than the calendar would, so that what the
// calendar does shows that its own operations went through them.
class TOverridingCalendar : public TDrawCalendar {
public:
    bool noLeapYears = false;   // IsLeapYear: no year is a leap year
    bool shortFebruary = false; // DaysInMonth: February has 28 days
    int daysThisMonth = 0;      // DaysThisMonth: this many days, when set
    bool frozenLayout = false;  // UpdateLayout: the layout stays as it is

    bool IsLeapYear(int y) const override { return !noLeapYears && TDrawCalendar::IsLeapYear(y); }
    int DaysInMonth(int y, int m) const override {
        return shortFebruary && m == 2 ? 28 : TDrawCalendar::DaysInMonth(y, m);
    }
    int DaysThisMonth() const override {
        return daysThisMonth ? daysThisMonth : TDrawCalendar::DaysThisMonth();
    }
    void UpdateLayout() override {
        if (!frozenLayout) TDrawCalendar::UpdateLayout();
    }
};

TEST(DrawCalendarOverrides, MonthLengthsComeFromTheVirtualOperations) {
    TScopedClock clock(2024, 3, 5);
    TOverridingCalendar cal;
    cal.SetDisplayDate(EncodeDate(2024, 3, 31));

    cal.shortFebruary = true;
    cal.PreviousMonth(); // the overridden length cuts the day
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-02-28");
    EXPECT_TRUE(cal.CellText(4, 5).isEmpty()); // day 29's cell
    cal.shortFebruary = false;
    EXPECT_EQ(cal.CellText(4, 5), "29");

    // The cells and the day's limit ask DaysThisMonth, not DaysInMonth.
    cal.daysThisMonth = 20;
    EXPECT_EQ(cal.DaysInMonth(2024, 2), 29);
    EXPECT_EQ(cal.CellText(2, 4), "20");
    EXPECT_TRUE(cal.CellText(3, 4).isEmpty()); // day 21's cell
    cal.SetDay(21);
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-02-28");
    cal.daysThisMonth = 0;
}

TEST(DrawCalendarOverrides, TheLeapDayRuleComesFromIsLeapYear) {
    TScopedClock clock(2024, 3, 5);
    TOverridingCalendar cal;
    cal.noLeapYears = true;
    EXPECT_EQ(cal.DaysInMonth(2024, 2), 28);
    EXPECT_EQ(cal.DaysInMonth(2024, 3), 31);
    cal.noLeapYears = false;
    EXPECT_EQ(cal.DaysInMonth(2024, 2), 29);

    // NextYear moves 29 February to the 28th first only when IsLeapYear says
    // the year is a leap year; without that the next year lacks the day.
    cal.SetDisplayDate(EncodeDate(2024, 2, 29));
    cal.noLeapYears = true;
    EXPECT_THROW(cal.NextYear(), EConvertError);
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-02-29");
    cal.noLeapYears = false;
    cal.NextYear();
    EXPECT_EQ(DateText(cal.DisplayDate()), "2025-02-28");
}

TEST(DrawCalendarOverrides, EveryChangeOfDateOrWeekLaysOutThroughUpdateLayout) {
    TScopedClock clock(2024, 3, 5);
    struct Step {
        const char* name;
        std::function<void(TDrawCalendar&)> run;
    };
    const Step steps[] = {
        {"SetDisplayDate", [](TDrawCalendar& c) { c.SetDisplayDate(EncodeDate(2024, 5, 15)); }},
        {"PreviousMonth", [](TDrawCalendar& c) { c.PreviousMonth(); }},
        {"NextYear", [](TDrawCalendar& c) { c.NextYear(); }},
        {"SetDay", [](TDrawCalendar& c) { c.SetDay(1); }},
        {"SetStartOfWeek", [](TDrawCalendar& c) { c.SetStartOfWeek(2); }},
        {"SetUseCurrentDate", [](TDrawCalendar& c) { c.SetUseCurrentDate(true); }},
    };
    const auto layoutOf = [](const TDrawCalendar& c) {
        return std::vector<int>{c.MonthOffset(), c.Col(), c.Row()};
    };
    // Both take each step; the frozen one's UpdateLayout does nothing.
    TOverridingCalendar frozen;
    TOverridingCalendar normal;
    frozen.frozenLayout = true;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::vector<int> before = layoutOf(normal);
        ASSERT_EQ(layoutOf(frozen), before);
        step.run(frozen);
        step.run(normal);
        EXPECT_EQ(DateText(frozen.DisplayDate()), DateText(normal.DisplayDate()));
        EXPECT_EQ(frozen.StartOfWeek(), normal.StartOfWeek());
        EXPECT_NE(layoutOf(normal), before); // the step moves the layout,
        EXPECT_EQ(layoutOf(frozen), before); // and only through UpdateLayout
        frozen.frozenLayout = false;
        frozen.UpdateLayout();
        frozen.frozenLayout = true;
    }
}

// A failure while the current cell moves still ends the update.
class TFailingSelectCalendar : public TDrawCalendar {
public:
    bool fail = false;
    bool SelectCell(int c, int r) override {
        if (fail) throw Exception("select failed");
        return TDrawCalendar::SelectCell(c, r);
    }
};

TEST(DrawCalendarOverrides, UpdatingIsResetWhenTheLayoutFails) {
    TScopedClock clock(2024, 3, 5);
    TFailingSelectCalendar cal;
    int changes = 0;
    cal.OnChange = [&](TComponent*) { ++changes; };
    cal.fail = true;
    EXPECT_THROW(cal.UpdateLayout(), Exception);
    EXPECT_FALSE(cal.Updating());
    EXPECT_THROW(cal.SetDisplayDate(EncodeDate(2024, 4, 1)), Exception);
    EXPECT_FALSE(cal.Updating());
    EXPECT_EQ(changes, 0);
}

} // namespace
