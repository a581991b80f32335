#include "calendar/DrawCalendar.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/FormatDateTime.h"

namespace {

// Clears a flag on every way out of a scope.
class TFlagReset {
public:
    explicit TFlagReset(bool& flag) : flag_(flag) {}
    ~TFlagReset() { flag_ = false; }
    TFlagReset(const TFlagReset&) = delete;
    TFlagReset& operator=(const TFlagReset&) = delete;

private:
    bool& flag_;
};

} // namespace

TDrawCalendar::TDrawCalendar(QWidget* parent) : TCustomGrid(parent) {
    dateBox_ = true;
    useLongDayNames_ = false;
    headerFont_ = std::make_unique<TFont>();
    textFont_ = std::make_unique<TFont>();
    dateFont_ = std::make_unique<TFont>();
    columnColors_.fill(clNone);
    useCurrentDate_ = true;
    headerFont_->SetSize(12);
    dateFont_->SetColor(clRed);
    dateFont_->SetName("Times New Roman");
    textFont_->SetColor(clBlue);
    // The header row must be fixed while the grid still has its first 5 x 5 cells.
    SetFixedCols(0);
    SetFixedRows(1);
    SetColCount(7);
    SetRowCount(7);
    SetScrollBars(ssNone);
    // The cells are sized to fill the control (WMSize); the pixels that the
    // division leaves go to the last column and row.
    SetFillClient(true);
    SetOptions((DefaultGridOptions & ~TGridOptions(goRangeSelect)) | goDrawFocusSelected);
    displayDate_ = Date();
    UpdateLayout();
    SetDefaultColWidth(84);
    SetDefaultRowHeight(50);
}

TDrawCalendar::~TDrawCalendar() = default;

// ---- the date

void TDrawCalendar::SetDisplayDate(TDateTime value) {
    // A value outside the years 1..9999 has no month to show; refuse it
    // before anything changes rather than leave the calendar on it.
    if (DecodeDate(value).Year == 0) RaiseDateEncodeError();
    displayDate_ = value;
    UpdateLayout();
    Change();
}

void TDrawCalendar::StepMonth(std::int32_t Delta) {
    const TDateParts now = DecodeDate(displayDate_);
    const TDateTime anchor =
        Delta < 1 ? EncodeDate(now.Year, now.Month, 1)
                  : EncodeDate(now.Year, now.Month, DaysInMonth(now.Year, now.Month));
    const TDateTime target = anchor + Delta;
    // Before 1 January 1 there is no month to land in, as after the year 9999.
    if (target < MinDateTimeDay || target > MaxDateTimeDay) RaiseDateEncodeError();
    const TDateParts to = DecodeDate(target);
    const int length = DaysInMonth(to.Year, to.Month);
    const int day = now.Day < length ? now.Day : length;
    SetDisplayDate(EncodeDate(to.Year, to.Month, day));
}

void TDrawCalendar::PreviousYear() {
    if (IsLeapYear(Year()) && Month() == 2 && Day() == 29) SetDay(28);
    SetYear(Year() - 1);
}

void TDrawCalendar::NextYear() {
    if (IsLeapYear(Year()) && Month() == 2 && Day() == 29) SetDay(28);
    SetYear(Year() + 1);
}

int TDrawCalendar::GetDatePart(int Index) const {
    const TDateParts parts = DecodeDate(displayDate_);
    switch (Index) {
    case 1:
        return parts.Year;
    case 2:
        return parts.Month;
    case 3:
        return parts.Day;
    default:
        return -1;
    }
}

void TDrawCalendar::SetDatePart(int Index, int Value) {
    if (Value <= 0) return;
    TDateParts parts = DecodeDate(displayDate_);
    switch (Index) {
    case 1:
        if (Value == parts.Year) return;
        parts.Year = Value;
        break;
    case 2:
        if (Value > 12 || Value == parts.Month) return;
        parts.Month = Value;
        break;
    case 3:
        if (Value > DaysThisMonth() || Value == parts.Day) return;
        parts.Day = Value;
        break;
    default:
        return;
    }
    // Not clamped: a day the new month or year lacks fails here, before any change.
    displayDate_ = EncodeDate(parts.Year, parts.Month, parts.Day);
    useCurrentDate_ = false;
    UpdateLayout();
    Change();
}

bool TDrawCalendar::IsLeapYear(int AYear) const {
    return ::IsLeapYear(AYear);
}

int TDrawCalendar::DaysInMonth(int AYear, int AMonth) const {
    // The runtime's lengths, with February's leap day decided by IsLeapYear,
    // which a descendant may override: year 1 is a common year.
    const int days = MonthDays(1, AMonth);
    return AMonth == 2 && IsLeapYear(AYear) ? days + 1 : days;
}

int TDrawCalendar::DaysThisMonth() const {
    // One decode for both parts: every date cell's text asks for this.
    const TDateParts parts = DecodeDate(displayDate_);
    return DaysInMonth(parts.Year, parts.Month);
}

void TDrawCalendar::UpdateLayout() {
    updating_ = true;
    TFlagReset reset(updating_);
    const TDateParts parts = DecodeDate(displayDate_);
    monthOffset_ = CalendarModel::MonthOffset(parts.Year, parts.Month, startOfWeek_);
    const int t = parts.Day - monthOffset_;
    MoveColRow(t % 7 + FixedCols(), t / 7 + 1, false, false);
    Invalidate();
}

QString TDrawCalendar::CellText(int ACol, int ARow) const {
    if (ACol < FixedCols()) {
        // A row with no day of this month (by DaysThisMonth, which a
        // descendant may override) has no week to show.
        const int first = monthOffset_ + 7 * (ARow - 1);
        if (ARow == 0 || first > DaysThisMonth() || first + 6 < 1) return QString();
        const TDateParts parts = DecodeDate(displayDate_);
        const int week = CalendarModel::RowWeekNumber(parts.Year, parts.Month, startOfWeek_, ARow);
        return week ? QString::number(week) : QString();
    }
    ACol -= FixedCols();
    if (ARow != 0) {
        const int n = ACol + monthOffset_ + 7 * (ARow - 1);
        if (n < 1 || n > DaysThisMonth()) return QString();
        return QString::number(n);
    }
    const int weekday = ((ACol + startOfWeek_) % 7 + 7) % 7;
    const TFormatSettings& names = SystemFormatSettings();
    return useLongDayNames_ ? names.LongDayNames[weekday] : names.ShortDayNames[weekday];
}

void TDrawCalendar::Change() {
    if (OnChange) OnChange(this);
}

// ---- settings

void TDrawCalendar::SetStartOfWeek(TDayOfWeek value) {
    value %= 7;
    if (value == startOfWeek_) return;
    startOfWeek_ = value;
    UpdateLayout();
}

void TDrawCalendar::SetUseCurrentDate(bool value) {
    if (value == useCurrentDate_) return;
    useCurrentDate_ = value;
    if (value) {
        displayDate_ = Date();
        UpdateLayout();
    }
}

void TDrawCalendar::SetShowWeekNumbers(bool value) {
    if (value == ShowWeekNumbers()) return;
    // The grid keeps a header column only beside at least one other.
    if (value) {
        SetColCount(8);
        SetFixedCols(1);
    } else {
        SetFixedCols(0);
        SetColCount(7);
    }
    UpdateLayout();
}

void TDrawCalendar::SetDateBox(bool value) {
    if (value == dateBox_) return;
    dateBox_ = value;
    Invalidate();
}

void TDrawCalendar::SetUseLongDayNames(bool value) {
    if (value == useLongDayNames_) return;
    useLongDayNames_ = value;
    Invalidate();
}

void TDrawCalendar::SetHeaderFont(const TFont& font) {
    headerFont_->Assign(font);
    Invalidate();
}

void TDrawCalendar::SetTextFont(const TFont& font) {
    textFont_->Assign(font);
    Invalidate();
}

void TDrawCalendar::SetDateFont(const TFont& font) {
    dateFont_->Assign(font);
    Invalidate();
}

TColor TDrawCalendar::ColumnColor(int index) const {
    return index >= 0 && index < 7 ? columnColors_[index] : clNone;
}

void TDrawCalendar::SetColumnColor(int index, TColor value) {
    if (index < 0 || index >= 7) return;
    columnColors_[index] = value;
    Invalidate();
}

// ---- grid hooks

bool TDrawCalendar::SelectCell(int ACol, int ARow) {
    if (!updating_ && readOnly_) return false;
    // A week number is no day to pick.
    if (ACol < FixedCols()) return false;
    if (CellText(ACol, ARow).isEmpty()) return false;
    if (!TCustomGrid::SelectCell(ACol, ARow)) return false;
    selCol_ = ACol;
    selRow_ = ARow;
    return true;
}

void TDrawCalendar::Click() {
    TCustomGrid::Click();
    const QString s = CellText(Col(), Row());
    if (!s.isEmpty()) SetDay(s.toInt());
}

QColor WeekNumberInk(const QColor& face, const QColor& text) {
    auto toward = [](int from, int to) { return from + (to - from) * 2 / 3; };
    return QColor(toward(face.red(), text.red()), toward(face.green(), text.green()),
                  toward(face.blue(), text.blue()));
}

void TDrawCalendar::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    TCanvas& canvas = Canvas();
    const bool weekColumn = ACol < FixedCols();
    const TColor columnColor = weekColumn ? clNone : ColumnColor(ACol - FixedCols());
    if (ARow != 0 && columnColor != clNone) canvas.Brush().Color = columnColor;
    const QString s = CellText(ACol, ARow);
    if (weekColumn || ARow == 0) {
        // Headers and week numbers, centred in the header's font; a week
        // number is muted: a label of the row, not a day.
        canvas.SetFont(*headerFont_);
        if (weekColumn && ARow != 0)
            canvas.Font().SetColor(QColorToColor(WeekNumberInk(
                canvas.ToQColor(canvas.Brush().Color), canvas.ToQColor(WeekNumberColor))));
        const int x = ARect.Left + (ARect.Right - ARect.Left - canvas.TextWidth(s)) / 2;
        const int y = ARect.Top + (ARect.Bottom - ARect.Top - canvas.TextHeight(s)) / 2;
        canvas.TextRect(ARect, x, y, s);
        canvas.SetFont(*textFont_);
    } else if (!s.isEmpty()) {
        canvas.SetFont(*dateFont_);
        if (ACol == selCol_ && ARow == selRow_) canvas.Font().SetColor(clHighlightText);
        canvas.TextRect(ARect, ARect.Left + 3, ARect.Top, s);
        if (dateBox_) {
            // The right and bottom sides of a box in the cell's top-left
            // corner; the grid lines above and to the left close it.
            const int h = canvas.TextHeight("N");
            const int w = canvas.TextWidth("N");
            canvas.MoveTo(ARect.Left, ARect.Top + h);
            canvas.LineTo(ARect.Left + 2 * w, ARect.Top + h);
            canvas.LineTo(ARect.Left + 2 * w, ARect.Top - 1);
        }
        canvas.SetFont(*textFont_);
    } else if (columnColor != clNone) {
        canvas.Brush().Color = columnColor;
        canvas.TextRect(ARect, ARect.Left + 3, ARect.Top, QString());
    }
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

void TDrawCalendar::WMSize(std::uint16_t clientWidth, std::uint16_t clientHeight) {
    const int L = GridLineWidth();
    const int columns = ColCount();
    SetDefaultColWidth((clientWidth - (columns - 1) * L) / columns);
    SetDefaultRowHeight((clientHeight - 6 * L) / 7);
}
