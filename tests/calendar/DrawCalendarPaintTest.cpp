// The calendar's painting and sizing, checked on rendered pixels.

#include "CalendarPixels.h"

#include "platform/runtime/Clock.h"
#include "support/ScopedClock.h"

#include <QDir>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

class DrawCalendarPaint : public CalendarOnScreenTest {
protected:
    // A point well inside a cell, away from its text and its edges.
    QColor Corner(const QImage& image, int col, int row) const {
        const TRect r = cal.CellRect(col, row);
        return host.Pixel(image, r.Right - 4, r.Bottom - 4);
    }
    // The area where a day number is drawn.
    TRect NumberArea(int col, int row) const {
        const TRect r = cal.CellRect(col, row);
        return {r.Left + 3, r.Top, r.Right - 6, r.Top + r.Height() * 2 / 3};
    }
    // The selected cell's colour: the desktop's selection colour, made dark
    // enough for its text where it is not.
    QColor Selection() const {
        const QColor selection =
            ReadableOn(host.Color(clHighlight), host.Color(clHighlightText), MinimumTextContrast);
        EXPECT_GE(ContrastRatio(selection, host.Color(clHighlightText)), MinimumTextContrast);
        return selection;
    }
    // Pixels of the current cell's top edge that are off the highlight colour:
    // the dots of the focus rectangle (with no date box crossing that edge).
    int FocusDots(const QImage& image) const {
        const TRect current = cal.CellRect(cal.Col(), cal.Row());
        int n = 0;
        for (int x = current.Left; x < current.Right; ++x)
            if (!host.Near(host.Pixel(image, x, current.Top), Selection())) ++n;
        return n;
    }
};

TEST_F(DrawCalendarPaint, HostGivesTheCellSizeThePaintTestsUse) {
    ASSERT_EQ(cal.DefaultColWidth(), 40);
    ASSERT_EQ(cal.DefaultRowHeight(), 30);
    ASSERT_EQ(DateText(cal.DisplayDate()), "2024-06-12");
}

TEST_F(DrawCalendarPaint, PlainCellsShowTheGridColours) {
    const QImage image = host.Render();
    const QColor face = host.Color(clBtnFace);
    const QColor window = host.Color(clWindow);
    const QColor highlight = Selection();
    for (int col = 0; col < 7; ++col) {
        EXPECT_TRUE(host.Near(Corner(image, col, 0), face)) << col;
        for (int row = 1; row <= 6; ++row) {
            const bool selected = col == cal.Col() && row == cal.Row();
            EXPECT_TRUE(host.Near(Corner(image, col, row), selected ? highlight : window))
                << col << "," << row << " " << Corner(image, col, row);
        }
    }
    // An empty cell with no column colour is plain window colour throughout.
    const TRect empty = cal.CellRect(0, 1);
    EXPECT_EQ(host.CountNear(image, empty, window, 0), empty.Width() * empty.Height());
}

TEST_F(DrawCalendarPaint, ColumnColoursFillDateCellsButNeverTheHeader) {
    const TColor colours[7] = {RGBColor(200, 40, 40),  RGBColor(40, 160, 40),
                               RGBColor(40, 40, 170),  RGBColor(150, 100, 20),
                               RGBColor(120, 30, 140), RGBColor(20, 130, 140),
                               RGBColor(90, 90, 90)};
    for (int i = 0; i < 7; ++i)
        cal.SetColumnColor(i, colours[i]);
    const QImage image = host.Render();
    const QColor face = host.Color(clBtnFace);
    for (int col = 0; col < 7; ++col) {
        EXPECT_TRUE(host.Near(Corner(image, col, 0), face)) << "header " << col;
        // Day cells, empty cells and the selected day alike.
        for (int row = 1; row <= 6; ++row)
            EXPECT_TRUE(host.Near(Corner(image, col, row), host.Color(colours[col])))
                << col << "," << row << " " << Corner(image, col, row);
    }
    // Empty cells are filled whole.
    const TRect empty = cal.CellRect(2, 1);
    EXPECT_EQ(host.CountNear(image, empty, host.Color(colours[2]), 0),
              empty.Width() * empty.Height());
}

TEST_F(DrawCalendarPaint, SelectedDayIsWrittenInHighlightText) {
    cal.SetColumnColor(cal.Col(), RGBColor(0, 0, 128));
    const QImage image = host.Render();
    const QColor highlightText = host.Color(clHighlightText);
    const QColor red = host.Color(clRed);
    // The selected day: highlight text on its column's colour, no date-font red.
    const TRect selected = NumberArea(cal.Col(), cal.Row());
    EXPECT_GT(host.CountNear(image, selected, highlightText, 40), 3);
    EXPECT_EQ(host.CountNear(image, selected, red, 60), 0);
    EXPECT_TRUE(host.Near(Corner(image, cal.Col(), cal.Row()), QColor(0, 0, 128)));
    // Another day keeps the date font's colour (made just dark enough to
    // read on the window), and the date font itself is untouched.
    const TRect other = NumberArea(cal.Col() + 1, cal.Row());
    const QColor dateRed = ReadableOn(red, host.Color(clWindow), MendedTextContrast);
    EXPECT_GT(host.CountNear(image, other, dateRed, 60), 3);
    EXPECT_EQ(cal.DateFont()->Color(), clRed);
}

TEST_F(DrawCalendarPaint, OnDrawCellSeesEveryCellAfterTheCalendarDrewIt) {
    struct Call {
        int col, row;
        TRect rect;
        TGridDrawState state;
        TFont font;
    };
    std::vector<Call> calls;
    const QColor marker(12, 200, 190);
    const TColor markerColor = RGBColor(12, 200, 190);
    cal.OnDrawCell = [&](TComponent* sender, int col, int row, const TRect& rect,
                         TGridDrawState state) {
        auto* c = dynamic_cast<TDrawCalendar*>(sender);
        ASSERT_EQ(c, &cal);
        calls.push_back({col, row, rect, state, c->Canvas().Font()});
        // Cover the whole cell: whatever the calendar drew must be underneath.
        c->Canvas().Brush().Color = markerColor;
        c->Canvas().Brush().Style = bsSolid;
        c->Canvas().FillRect(rect);
    };
    cal.SetColumnColor(0, clYellow);
    const QImage image = host.Render();

    ASSERT_EQ(calls.size(), 49u);
    bool seen[7][7] = {};
    for (const Call& call : calls) {
        seen[call.col][call.row] = true;
        EXPECT_EQ(call.rect, cal.CellRect(call.col, call.row));
        const bool header = call.row == 0;
        const bool selected = call.col == cal.Col() && call.row == cal.Row();
        EXPECT_EQ((call.state & gdFixed) != 0, header) << call.col << "," << call.row;
        EXPECT_EQ((call.state & gdSelected) != 0, selected) << call.col << "," << call.row;
        if (header || !cal.CellText(call.col, call.row).isEmpty()) {
            EXPECT_EQ(call.font, *cal.TextFont()) << call.col << "," << call.row;
        }
        const TRect r = call.rect;
        EXPECT_TRUE(host.Near(host.Pixel(image, r.Left + 5, r.Top + 5), marker))
            << call.col << "," << call.row;
    }
    for (int col = 0; col < 7; ++col)
        for (int row = 0; row < 7; ++row)
            EXPECT_TRUE(seen[col][row]) << col << "," << row;
}

TEST_F(DrawCalendarPaint, DateBoxDrawsTwoSidesBelowAndRightOfTheNumber) {
    TFont dateFont = *cal.DateFont();
    dateFont.SetHeight(-15);
    cal.SetDateFont(dateFont);
    const QFontMetrics metrics(dateFont.ToQFont());
    const int h = metrics.height();
    const int w = metrics.horizontalAdvance("N");
    ASSERT_LT(2 * w, cal.DefaultColWidth());
    ASSERT_LT(h, cal.DefaultRowHeight());
    const QColor line = host.Color(GridLineColor);
    // Day 5 (one digit), not selected.
    const int col = 3, row = 2;
    ASSERT_EQ(cal.CellText(col, row), "5");
    const TRect r = cal.CellRect(col, row);

    QImage image = host.Render();
    EXPECT_TRUE(host.Near(host.Pixel(image, r.Left, r.Top + h), line));
    EXPECT_TRUE(host.Near(host.Pixel(image, r.Left + 2 * w - 1, r.Top + h), line));
    EXPECT_TRUE(host.Near(host.Pixel(image, r.Left + 2 * w, r.Top + h), line));
    EXPECT_TRUE(host.Near(host.Pixel(image, r.Left + 2 * w, r.Top), line));
    // The lines stop where they should.
    EXPECT_FALSE(host.Near(host.Pixel(image, r.Left + 2 * w + 1, r.Top + h), line));
    EXPECT_FALSE(host.Near(host.Pixel(image, r.Left + 2 * w, r.Top + h + 1), line));
    EXPECT_FALSE(host.Near(host.Pixel(image, r.Left + 2 * w + 1, r.Top + h / 2), line));

    cal.SetDateBox(false);
    image = host.Render();
    EXPECT_TRUE(host.Near(host.Pixel(image, r.Left + w, r.Top + h), host.Color(clWindow)));
    EXPECT_TRUE(host.Near(host.Pixel(image, r.Left + 2 * w, r.Top + h / 2), host.Color(clWindow)));
}

// Weekday names are centred in their cells; day numbers sit 3 pixels in from
// the left edge, at the top edge. Checked on the ink each cell shows.
TEST_F(DrawCalendarPaint, TextSitsWhereTheCellsPutIt) {
    TFont date = *cal.DateFont();
    date.SetHeight(-15);
    cal.SetDateFont(date);
    cal.SetDateBox(false);
    const QImage image = host.Render();
    // The bounding box of the pixels in a cell that differ from its background.
    auto ink = [&](const TRect& r, const QColor& background) {
        TRect box{r.Right, r.Bottom, r.Left, r.Top};
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (!host.Near(host.Pixel(image, x, y), background, 40)) {
                    box.Left = std::min(box.Left, x);
                    box.Top = std::min(box.Top, y);
                    box.Right = std::max(box.Right, x + 1);
                    box.Bottom = std::max(box.Bottom, y + 1);
                }
        return box;
    };

    for (int col = 0; col < 7; ++col) {
        TRect r = cal.CellRect(col, 0);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}; // inside the raised edge
        const TRect box = ink(r, host.Color(clBtnFace));
        ASSERT_LT(box.Left, box.Right) << "no name in header " << col;
        // Glyph bearings and the rounding of the halving allow a pixel or two.
        EXPECT_NEAR(box.Left - r.Left, r.Right - box.Right, 3) << "header " << col;
        EXPECT_NEAR(box.Top - r.Top, r.Bottom - box.Bottom, 4) << "header " << col;
    }

    TCanvas measure;
    measure.SetFont(date);
    const int lineHeight = measure.TextHeight("8");
    for (int col = 0; col < 7; ++col) {
        const int row = 4; // days 16 to 22, two digits each, none selected
        const TRect r = cal.CellRect(col, row);
        const TRect box = ink(r, host.Color(clWindow));
        ASSERT_LT(box.Left, box.Right) << "no number in " << col << "," << row;
        EXPECT_GE(box.Left, r.Left + 3) << col;
        EXPECT_LE(box.Left, r.Left + 5) << col;
        EXPECT_GE(box.Top, r.Top) << col;
        EXPECT_LE(box.Bottom, r.Top + lineHeight) << col;
        EXPECT_GE(box.Bottom, r.Top + lineHeight / 2) << col;
    }
}

TEST_F(DrawCalendarPaint, LongDayNamesAreClippedToTheirCells) {
    TFont big = *cal.HeaderFont();
    big.SetHeight(-16);
    cal.SetHeaderFont(big);
    cal.SetUseLongDayNames(true);
    TCanvas measure;
    measure.SetFont(big);
    ASSERT_GT(measure.TextWidth(cal.CellText(3, 0)), cal.DefaultColWidth());
    const QImage image = host.Render();
    // The lines between header cells survive the overlong names beside them.
    const QColor line = host.Color(GridLineColor);
    for (int col = 0; col < 6; ++col) {
        const TRect r = cal.CellRect(col, 0);
        for (int y = r.Top; y < r.Bottom; ++y)
            EXPECT_TRUE(host.Near(host.Pixel(image, r.Right, y), line)) << col << " y " << y;
    }
}

TEST_F(DrawCalendarPaint, FontAssignmentRepaintsButAnAttributeChangeDoesNot) {
    int painted = 0;
    cal.OnDrawCell = [&](TComponent*, int, int, const TRect&, TGridDrawState) { ++painted; };
    QApplication::processEvents();
    painted = 0;

    cal.HeaderFont()->SetColor(clRed);
    QApplication::processEvents();
    EXPECT_EQ(painted, 0);

    cal.SetHeaderFont(*cal.HeaderFont());
    QApplication::processEvents();
    EXPECT_EQ(painted, 49);

    struct {
        const char* name;
        std::function<void()> write;
        int cells;
    } writes[] = {
        {"DateBox changed", [&] { cal.SetDateBox(false); }, 49},
        {"DateBox same", [&] { cal.SetDateBox(false); }, 0},
        {"UseLongDayNames changed", [&] { cal.SetUseLongDayNames(true); }, 49},
        {"UseLongDayNames same", [&] { cal.SetUseLongDayNames(true); }, 0},
        {"ColumnColor same value", [&] { cal.SetColumnColor(2, cal.ColumnColor(2)); }, 49},
        {"TextFont", [&] { cal.SetTextFont(*cal.TextFont()); }, 49},
        {"DateFont", [&] { cal.SetDateFont(*cal.DateFont()); }, 49},
        {"StartOfWeek same", [&] { cal.SetStartOfWeek(0); }, 0},
        {"StartOfWeek changed", [&] { cal.SetStartOfWeek(1); }, 49},
        {"GridLineWidth", [&] { cal.SetGridLineWidth(1); }, 49},
        {"ReadOnly", [&] { cal.SetReadOnly(true); }, 0},
    };
    for (auto& w : writes) {
        painted = 0;
        w.write();
        QApplication::processEvents();
        EXPECT_EQ(painted, w.cells) << w.name;
    }
}

TEST_F(DrawCalendarPaint, MovingTheCurrentCellRepaintsTheOldAndNewCellsOnly) {
    std::vector<std::pair<int, int>> painted;
    cal.OnDrawCell = [&](TComponent*, int c, int r, const TRect&, TGridDrawState) {
        painted.emplace_back(c, r);
    };
    QApplication::processEvents();
    painted.clear();
    const int oldCol = cal.Col(), oldRow = cal.Row();
    cal.MoveColRow(oldCol + 1, oldRow, false, false);
    QApplication::processEvents();
    std::sort(painted.begin(), painted.end());
    std::vector<std::pair<int, int>> want = {{oldCol, oldRow}, {oldCol + 1, oldRow}};
    EXPECT_EQ(painted, want);
}

TEST_F(DrawCalendarPaint, HeaderEdgesAndTheFocusRectangle) {
    const QColor light = host.Color(clBtnHighlight);
    const QColor shadow = host.Color(clBtnShadow);
    const QColor highlight = Selection();
    const TRect header = cal.CellRect(2, 0);
    const TRect current = cal.CellRect(cal.Col(), cal.Row());

    cal.SetDateBox(false); // its line would cross the top edge of the current cell
    cal.setFocus();
    QApplication::processEvents();
    if (!cal.hasFocus()) GTEST_SKIP() << "the offscreen window did not take the focus";
    QImage image = host.Render();
    EXPECT_TRUE(host.Near(host.Pixel(image, header.Left, header.Top), light));
    EXPECT_TRUE(host.Near(host.Pixel(image, header.Right - 1, header.Bottom - 1), shadow));
    // Focused: still highlighted (goDrawFocusSelected), with a dotted frame.
    EXPECT_TRUE(host.Near(Corner(image, cal.Col(), cal.Row()), highlight));
    EXPECT_GE(FocusDots(image), current.Width() / 2 - 1);

    cal.clearFocus();
    QApplication::processEvents();
    cal.SetCtl3D(false);
    image = host.Render();
    EXPECT_EQ(FocusDots(image), 0);
    const QColor face = host.Color(clBtnFace);
    EXPECT_TRUE(host.Near(host.Pixel(image, header.Left, header.Top), face));
    EXPECT_TRUE(host.Near(host.Pixel(image, header.Right - 1, header.Bottom - 1), face));
}

// The focus look follows the control being its window's active control, not
// the window being the active one: another window in front keeps it.
TEST_F(DrawCalendarPaint, FocusLookStaysWhileAnotherWindowIsActive) {
    cal.SetDateBox(false);
    cal.setFocus();
    QApplication::processEvents();
    if (!cal.hasFocus()) GTEST_SKIP() << "the offscreen window did not take the focus";
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    if (cal.hasFocus()) GTEST_SKIP() << "the other window did not become active";
    ASSERT_EQ(cal.window()->focusWidget(), &cal);

    TGridDrawState currentState = 0;
    cal.OnDrawCell = [&](TComponent*, int c, int r, const TRect&, TGridDrawState state) {
        if (c == cal.Col() && r == cal.Row()) currentState = state;
    };
    const QImage image = host.Render();
    EXPECT_EQ(currentState, TGridDrawState(gdSelected | gdFocused));
    EXPECT_GE(FocusDots(image), cal.DefaultColWidth() / 2 - 1);

    // Another control of the same window taking the focus ends it.
    auto* edit = new QWidget(&host.window);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setGeometry(0, 0, 5, 5);
    edit->show();
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_NE(cal.window()->focusWidget(), &cal);
    host.Render();
    EXPECT_EQ(currentState, TGridDrawState(gdSelected));
}

// The size rule: seven columns and rows, six lines between them, fill the client area.
TEST(DrawCalendarSize, CellsFollowTheClientArea) {
    TScopedClock clock(2024, 6, 12);
    TCalendarHost host(246, 142); // the main window's calendar: client area 242 x 138
    TTestCalendar& cal = *host.cal;
    EXPECT_EQ(cal.ClientWidth(), 242);
    EXPECT_EQ(cal.ClientHeight(), 138);
    EXPECT_EQ(cal.DefaultColWidth(), 33);
    EXPECT_EQ(cal.DefaultRowHeight(), 18);

    // A new line width alone keeps the size until the next resize.
    cal.SetGridLineWidth(2);
    EXPECT_EQ(cal.DefaultColWidth(), 33);
    cal.resize(245, 141);
    cal.resize(246, 142);
    EXPECT_EQ(cal.DefaultColWidth(), 32);
    EXPECT_EQ(cal.DefaultRowHeight(), 18);

    // The rule by itself, with the client size as the resize message gives it.
    struct {
        int w, h, lines, colWidth, rowHeight;
    } cases[] = {{242, 138, 1, 33, 18}, {242, 138, 2, 32, 18}, {290, 220, 1, 40, 30},
                 {6, 6, 1, 0, 0},       {0, 0, 1, 0, 0},       {20, 10, 3, 0, 0}};
    for (auto c : cases) {
        cal.SetGridLineWidth(c.lines);
        cal.WMSize(c.w, c.h);
        EXPECT_EQ(cal.DefaultColWidth(), c.colWidth) << c.w << "x" << c.h << " L" << c.lines;
        EXPECT_EQ(cal.DefaultRowHeight(), c.rowHeight) << c.w << "x" << c.h << " L" << c.lines;
    }

    // A control too small for any cell still paints and finds no cell.
    cal.SetGridLineWidth(1);
    cal.resize(4, 4);
    EXPECT_EQ(cal.DefaultColWidth(), 0);
    EXPECT_FALSE(host.Render().isNull());
    int col, row;
    EXPECT_FALSE(cal.MouseToCell(0, 0, col, row));

    // Without a border the client area is the whole control.
    cal.resize(246, 142);
    cal.SetBorderStyle(bsNone);
    EXPECT_EQ(cal.DefaultColWidth(), 34);
    EXPECT_EQ(cal.DefaultRowHeight(), 19);
}

// The week numbers: muted text on the header colour in a column as wide as
// the others, which the size rule counts; the column colours stay with
// their days.
TEST_F(DrawCalendarPaint, WeekNumbersAreMutedInAColumnOfTheirOwn) {
    const TColor dayColour = RGBColor(40, 160, 40);
    cal.SetColumnColor(0, dayColour);
    cal.SetShowWeekNumbers(true);
    cal.resize(cal.width() + 1, cal.height());
    cal.resize(cal.width() - 1, cal.height());
    EXPECT_EQ(cal.DefaultColWidth(), (cal.ClientWidth() - 7) / 8);
    const QImage image = host.Render();
    const QColor muted = WeekNumberInk(host.Color(clBtnFace), host.Color(WeekNumberColor));
    const QColor face = host.Color(clBtnFace);
    for (int row = 1; row <= 6; ++row) {
        const TRect r = cal.CellRect(0, row);
        EXPECT_TRUE(host.Near(Corner(image, 0, row), face)) << row;
        EXPECT_GT(host.CountNear(image, r, muted, 40), 3) << row;
        // The date font's red is for days.
        EXPECT_EQ(host.CountNear(image, r, host.Color(clRed), 60), 0) << row;
        EXPECT_TRUE(host.Near(Corner(image, 1, row), host.Color(dayColour))) << row;
    }
}

TEST(DrawCalendarSize, TheWeekColumnTakesTheWidthOfADay) {
    TScopedClock clock(2024, 6, 12);
    TCalendarHost host(246 + 34, 142); // the main window's calendar and one column
    TTestCalendar& cal = *host.cal;
    cal.SetShowWeekNumbers(true);
    cal.resize(246, 142);
    cal.resize(246 + 34, 142);
    EXPECT_EQ(cal.DefaultColWidth(), 33);
    EXPECT_EQ(cal.DefaultRowHeight(), 18);
    cal.SetShowWeekNumbers(false);
    cal.resize(246, 142);
    EXPECT_EQ(cal.DefaultColWidth(), 33);
}

// What the division leaves of the client area goes to the last column and
// row: they reach the right and bottom edges, with no strip of background
// and no grid line beyond them, and a click there hits them; the other cells
// keep the uniform size.
TEST(DrawCalendarSize, TheLastColumnAndRowReachTheEdges) {
    TScopedClock clock(2024, 6, 12);
    TCalendarHost host(246, 142); // client area 242 x 138: 5 and 5 pixels left over
    TTestCalendar& cal = *host.cal;
    for (const int lines : {1, 2}) {
        cal.SetGridLineWidth(lines);
        cal.resize(245, 141);
        cal.resize(246, 142);
        const int w = cal.DefaultColWidth(), h = cal.DefaultRowHeight(), l = lines;
        EXPECT_EQ(cal.CellRect(5, 5),
                  (TRect{5 * (w + l), 5 * (h + l), 5 * (w + l) + w, 5 * (h + l) + h}));
        EXPECT_EQ(cal.CellRect(6, 6), (TRect{6 * (w + l), 6 * (h + l), 242, 138}));
        int col = -1, row = -1;
        EXPECT_TRUE(cal.MouseToCell(241, 137, col, row));
        EXPECT_EQ(col, 6);
        EXPECT_EQ(row, 6);

        const QImage image = host.Render();
        // The header's last cell, face-coloured up to its edge.
        EXPECT_TRUE(host.Near(host.Pixel(image, 240, 2), host.Color(clBtnFace)))
            << "L" << lines << " " << host.Pixel(image, 240, 2);
        // Down the empty Friday of the last row: window colour to the bottom.
        const TRect friday = cal.CellRect(5, 6);
        const TRect below{friday.Left + 2, friday.Top, friday.Left + 3, 138};
        EXPECT_EQ(host.CountNear(image, below, host.Color(clWindow), 4), below.Height())
            << "L" << lines;
    }
}

// The calendar as the main window shows it; written to a PNG for a look when
// TESSERIN_RENDER_DIR names a folder.
TEST(DrawCalendarLook, MainWindowCalendar) {
    TScopedClock clock(2024, 6, 12);
    TCalendarHost host(246, 142);
    TTestCalendar& cal = *host.cal;
    TFont header = *cal.HeaderFont();
    header.SetName("MS Sans Serif");
    header.SetHeight(-11);
    header.SetColor(clMenuText);
    TFont text = header;
    text.SetColor(clBlue);
    TFont date = header;
    date.SetName("Times New Roman");
    date.SetHeight(-15);
    date.SetColor(clBlack);
    cal.SetStartOfWeek(0);
    cal.SetDefaultColWidth(33);
    cal.SetDefaultRowHeight(18);
    cal.SetHeaderFont(header);
    cal.SetTextFont(text);
    cal.SetDateFont(date);
    cal.SetDateBox(false);
    for (int i = 0; i < 7; ++i)
        cal.SetColumnColor(i, clNone);
    const QImage image = host.Render();
    ASSERT_EQ(image.size(), QSize(246, 142));

    // Every weekday name fits its cell, and every name and number is drawn.
    TCanvas measure;
    measure.SetFont(header);
    for (int col = 0; col < 7; ++col) {
        EXPECT_LE(measure.TextWidth(cal.CellText(col, 0)), 33) << col;
        const TRect r = cal.CellRect(col, 0);
        EXPECT_GT(host.CountNear(image, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1},
                                 host.Color(clMenuText), 80),
                  0)
            << col;
    }
    for (int row = 1; row <= 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            if (cal.CellText(col, row).isEmpty()) continue;
            const bool selected = col == cal.Col() && row == cal.Row();
            const QColor ink = host.Color(selected ? clHighlightText : clBlack);
            EXPECT_GT(host.CountNear(image, cal.CellRect(col, row), ink, 80), 3)
                << col << "," << row;
        }
    }

    const QString dir = qEnvironmentVariable("TESSERIN_RENDER_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        image.save(dir + "/main-window-calendar.png");
        image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(dir + "/main-window-calendar-x4.png");
    }
}

} // namespace
