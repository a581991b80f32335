#pragma once
// TDrawCalendar: a month calendar on the grid base. It holds one date,
// DisplayDate, shows its month as a 7 x 7 grid (a header row of weekday names
// above six rows of day numbers), keeps the current cell on that date's day,
// lets the user pick another day of the month, and reports every change of
// the date through OnChange.
//
// Cell (ACol, ARow), ARow >= 1, stands for day ACol + MonthOffset + 7 * (ARow - 1);
// a number outside 1..DaysThisMonth() leaves the cell empty. With week numbers
// shown, a header column at the left holds each row's ISO week and the day
// columns count from 1 instead of 0.

#include "calendar/CalendarModel.h"
#include "platform/controls/Graphics.h"
#include "platform/controls/Grid.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Events.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// The week numbers' text: a system colour that reads as secondary beside the
// day numbers, and follows the desktop's palette.
inline constexpr TColor WeekNumberColor = clGrayText;

class TDrawCalendar : public TCustomGrid {
    Q_OBJECT
public:
    explicit TDrawCalendar(QWidget* parent = nullptr);
    ~TDrawCalendar() override;

    // ---- the date
    TDateTime DisplayDate() const { return displayDate_; }
    // Shows the date (a whole day) and fires OnChange, even for the same date.
    // UseCurrentDate stays as it is. A date outside the years 1..9999 fails
    // with "Invalid argument to date encode" and changes nothing.
    void SetDisplayDate(TDateTime value);
    // Another month, keeping the day of month or cutting it to the new
    // month's length: -28..-1 reach the previous month, 1..28 the next.
    void StepMonth(std::int32_t Delta);
    void PreviousMonth() { StepMonth(-1); }
    void NextMonth() { StepMonth(1); }
    // One year back or ahead; 29 February first becomes the 28th.
    void PreviousYear();
    void NextYear();

    // 1 = year, 2 = month, 3 = day of DisplayDate; -1 for any other index.
    int GetDatePart(int Index) const;
    // Changes one part of the date; ignores a value <= 0, a month above 12,
    // a day beyond this month and the value already shown. Fails with
    // "Invalid argument to date encode" (changing nothing) for a day the new
    // month or year lacks.
    void SetDatePart(int Index, int Value);
    int Year() const { return GetDatePart(1); }
    void SetYear(int value) { SetDatePart(1, value); }
    int Month() const { return GetDatePart(2); }
    void SetMonth(int value) { SetDatePart(2, value); }
    int Day() const { return GetDatePart(3); }
    void SetDay(int value) { SetDatePart(3, value); }

    // Days of a month, 29 for February of a leap year; 0 for a month outside 1..12.
    virtual int DaysInMonth(int AYear, int AMonth) const;
    virtual int DaysThisMonth() const;
    virtual bool IsLeapYear(int AYear) const;
    // Recomputes MonthOffset and moves the current cell to DisplayDate's day.
    virtual void UpdateLayout();
    // Weekday name for row 0, day number or "" for the other rows; in the
    // week column, the row's week number ("" for the header and rows that
    // hold no day of the month).
    QString CellText(int ACol, int ARow) const;

    int MonthOffset() const { return monthOffset_; }
    bool Updating() const { return updating_; }
    int SelCol() const { return selCol_; }
    int SelRow() const { return selRow_; }

    // ---- settings
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    TDayOfWeek StartOfWeek() const { return startOfWeek_; }
    // Values above 6 are taken modulo 7.
    void SetStartOfWeek(TDayOfWeek value);
    bool UseCurrentDate() const { return useCurrentDate_; }
    // True (from False) jumps to today, without OnChange.
    void SetUseCurrentDate(bool value);
    bool DateBox() const { return dateBox_; }
    void SetDateBox(bool value);
    bool UseLongDayNames() const { return useLongDayNames_; }
    void SetUseLongDayNames(bool value);
    // A column of ISO week numbers at the left, which the user cannot select;
    // the day columns move one to the right and the current cell with them.
    bool ShowWeekNumbers() const { return FixedCols() > 0; }
    void SetShowWeekNumbers(bool value);

    // The fonts are owned by the calendar. Assigning copies the attributes
    // and repaints; changing an attribute in place does not repaint.
    TFont* HeaderFont() const { return headerFont_.get(); }
    void SetHeaderFont(const TFont& font);
    TFont* TextFont() const { return textFont_.get(); }
    void SetTextFont(const TFont& font);
    TFont* DateFont() const { return dateFont_.get(); }
    void SetDateFont(const TFont& font);

    // Background of the date cells of a day column (0..6, counted without the
    // week column), clNone for none.
    TColor ColumnColor(int index) const;
    void SetColumnColor(int index, TColor value);
    TColor ColumnColor0() const { return ColumnColor(0); }
    TColor ColumnColor1() const { return ColumnColor(1); }
    TColor ColumnColor2() const { return ColumnColor(2); }
    TColor ColumnColor3() const { return ColumnColor(3); }
    TColor ColumnColor4() const { return ColumnColor(4); }
    TColor ColumnColor5() const { return ColumnColor(5); }
    TColor ColumnColor6() const { return ColumnColor(6); }
    void SetColumnColor0(TColor value) { SetColumnColor(0, value); }
    void SetColumnColor1(TColor value) { SetColumnColor(1, value); }
    void SetColumnColor2(TColor value) { SetColumnColor(2, value); }
    void SetColumnColor3(TColor value) { SetColumnColor(3, value); }
    void SetColumnColor4(TColor value) { SetColumnColor(4, value); }
    void SetColumnColor5(TColor value) { SetColumnColor(5, value); }
    void SetColumnColor6(TColor value) { SetColumnColor(6, value); }

    TNotifyEvent OnChange;
    TDrawCellEvent OnDrawCell;

    // Grid hooks, public so that a host can drive them directly.
    bool SelectCell(int ACol, int ARow) override;
    void Click() override;
    virtual void Change();

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    // Sizes the cells so that the columns (seven, or eight with the week
    // numbers) and seven rows fill the client area.
    void WMSize(std::uint16_t clientWidth, std::uint16_t clientHeight) override;

private:
    TDateTime displayDate_;
    int monthOffset_ = 0;
    bool readOnly_ = false;
    TDayOfWeek startOfWeek_ = 0;
    bool updating_ = false;
    bool useCurrentDate_ = true;
    bool dateBox_ = true;
    bool useLongDayNames_ = false;
    std::unique_ptr<TFont> headerFont_;
    std::unique_ptr<TFont> textFont_;
    std::unique_ptr<TFont> dateFont_;
    std::array<TColor, 7> columnColors_;
    int selCol_ = 0;
    int selRow_ = 0;
};
