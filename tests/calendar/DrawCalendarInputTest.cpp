// Picking a day with the mouse and the keyboard on the real widget.

#include "CalendarPixels.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/runtime/Exception.h"
#include "support/ErrorCapture.h"
#include "support/ScopedClock.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>

namespace {

class DrawCalendarInput : public CalendarOnScreenTest {
protected:
    TChangeLog changes;
    int clicks = 0;
    TDateTime seenByOnClick = 0;

    void SetUp() override {
        changes.Attach(cal);
        cal.OnClick = [this](TComponent*) {
            ++clicks;
            seenByOnClick = cal.DisplayDate();
        };
    }

    void Show(int day) {
        cal.SetDisplayDate(EncodeDate(2024, 6, day));
        changes = {};
        changes.Attach(cal);
    }

    QPointF Center(int col, int row) const {
        const TRect r = cal.CellRect(col, row);
        return QPointF(r.Left + r.Width() / 2 + host.Border(),
                       r.Top + r.Height() / 2 + host.Border());
    }

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, cal.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&cal, &event);
    }
    void Press(int col, int row, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, Center(col, row), button, button);
    }
    void DragTo(int col, int row) {
        Mouse(QEvent::MouseMove, Center(col, row), Qt::NoButton, Qt::LeftButton);
    }
    void Release(int col, int row, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonRelease, Center(col, row), button, Qt::NoButton);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&cal, &event);
    }
};

TEST_F(DrawCalendarInput, ClickOnAnotherDayChangesTheDateOnRelease) {
    // Day 20 is column 4 of row 4.
    ASSERT_EQ(cal.CellText(4, 4), "20");
    Press(4, 4);
    EXPECT_EQ(cal.Col(), 4);
    EXPECT_EQ(cal.Row(), 4);
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-06-12");
    EXPECT_EQ(changes.count, 0);

    Release(4, 4);
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-06-20");
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(DateText(seenByOnClick), "2024-06-12"); // OnClick runs before the date moves
    EXPECT_FALSE(cal.UseCurrentDate());
    EXPECT_TRUE(cal.hasFocus() || !cal.window()->isActiveWindow());
}

TEST_F(DrawCalendarInput, ClicksThatChangeNothing) {
    struct {
        const char* name;
        int col, row;
        Qt::MouseButton button;
        int clicks;
    } cases[] = {
        {"empty cell", 2, 1, Qt::LeftButton, 1},
        {"empty cell after the month", 5, 6, Qt::LeftButton, 1},
        {"header", 4, 0, Qt::LeftButton, 0},
        {"the day already shown", 3, 3, Qt::LeftButton, 1},
        {"right button on another day", 4, 4, Qt::RightButton, 0},
    };
    for (auto& c : cases) {
        Show(12);
        clicks = 0;
        Press(c.col, c.row, c.button);
        Release(c.col, c.row, c.button);
        EXPECT_EQ(DateText(cal.DisplayDate()), "2024-06-12") << c.name;
        EXPECT_EQ(cal.Col(), 3) << c.name;
        EXPECT_EQ(cal.Row(), 3) << c.name;
        EXPECT_EQ(changes.count, 0) << c.name;
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_TRUE(cal.UseCurrentDate()) << c.name;
    }
}

TEST_F(DrawCalendarInput, DraggingMovesTheHighlightAndReleaseSetsTheDate) {
    Press(1, 2);  // day 3
    DragTo(2, 2); // day 4
    DragTo(1, 3); // day 10
    DragTo(0, 1); // empty: refused
    DragTo(4, 0); // header: not a move
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "10");
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-06-12");
    EXPECT_EQ(changes.count, 0);
    Release(4, 0);
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-06-10");
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(clicks, 1);

    // Moving without the button held selects nothing.
    Mouse(QEvent::MouseMove, Center(5, 4), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), "10");
}

TEST_F(DrawCalendarInput, ReadOnlyRefusesTheMoveButStillClicks) {
    cal.SetReadOnly(true);
    Press(4, 4);
    Release(4, 4);
    EXPECT_EQ(cal.Col(), 3);
    EXPECT_EQ(DateText(cal.DisplayDate()), "2024-06-12");
    EXPECT_EQ(clicks, 1);
    Key(Qt::Key_Right);
    EXPECT_EQ(cal.Col(), 3);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(changes.count, 0);
}

struct KeyCase {
    const char* name;
    int startDay;
    int key;
    Qt::KeyboardModifiers modifiers;
    int endDay;
    int clicks; // 0 when the key names the current cell itself
    int changes;
};

class DrawCalendarKeys : public DrawCalendarInput, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DrawCalendarKeys, MoveTheSelection) {
    const KeyCase& c = GetParam();
    Show(c.startDay);
    Key(c.key, c.modifiers);
    EXPECT_EQ(cal.Day(), c.endDay);
    EXPECT_EQ(cal.CellText(cal.Col(), cal.Row()), QString::number(c.endDay));
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(changes.count, c.changes);
}

// June 2024 with Sunday first: day 1 at (6, 1), day 12 at (3, 3), day 30 at (0, 6).
INSTANTIATE_TEST_SUITE_P(
    Keys, DrawCalendarKeys,
    ::testing::Values(
        KeyCase{"Right", 12, Qt::Key_Right, Qt::NoModifier, 13, 1, 1},
        KeyCase{"Left", 12, Qt::Key_Left, Qt::NoModifier, 11, 1, 1},
        KeyCase{"Down", 12, Qt::Key_Down, Qt::NoModifier, 19, 1, 1},
        KeyCase{"Up", 12, Qt::Key_Up, Qt::NoModifier, 5, 1, 1},
        KeyCase{"Home", 12, Qt::Key_Home, Qt::NoModifier, 9, 1, 1},
        KeyCase{"End", 12, Qt::Key_End, Qt::NoModifier, 15, 1, 1},
        KeyCase{"PageUp", 15, Qt::Key_PageUp, Qt::NoModifier, 1, 1, 1},
        KeyCase{"PageDownToAnEmptyCell", 24, Qt::Key_PageDown, Qt::NoModifier, 24, 1, 0},
        KeyCase{"PageDownOnTheLastRow", 30, Qt::Key_PageDown, Qt::NoModifier, 30, 0, 0},
        KeyCase{"UpNeverReachesTheHeader", 1, Qt::Key_Up, Qt::NoModifier, 1, 0, 0},
        KeyCase{"LeftIntoAnEmptyCell", 1, Qt::Key_Left, Qt::NoModifier, 1, 1, 0},
        KeyCase{"RightIntoAnEmptyCell", 30, Qt::Key_Right, Qt::NoModifier, 30, 1, 0},
        KeyCase{"RightAtTheLastColumn", 15, Qt::Key_Right, Qt::NoModifier, 15, 0, 0},
        KeyCase{"CtrlHome", 12, Qt::Key_Home, Qt::ControlModifier, 12, 1, 0},
        KeyCase{"CtrlEnd", 12, Qt::Key_End, Qt::ControlModifier, 12, 1, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// With the week numbers at the left, the keys and the mouse keep to the days.
TEST_F(DrawCalendarInput, TheWeekColumnIsNeverPicked) {
    cal.SetShowWeekNumbers(true);
    Show(9); // a Sunday: the first day column
    ASSERT_EQ(cal.Col(), 1);
    Key(Qt::Key_Left);
    EXPECT_EQ(cal.Col(), 1);
    EXPECT_EQ(clicks, 0);
    Show(12);
    Key(Qt::Key_Home);
    EXPECT_EQ(cal.Day(), 9);
    EXPECT_EQ(cal.Col(), 1);
    Key(Qt::Key_End);
    EXPECT_EQ(cal.Day(), 15);
    Show(12);
    Press(0, 3);
    Release(0, 3);
    EXPECT_EQ(cal.Day(), 12);
    EXPECT_EQ(changes.count, 0);
    // A drag from a day across the week column keeps the last day reached.
    Press(2, 3);
    DragTo(0, 3);
    Release(0, 3);
    EXPECT_EQ(cal.Day(), 10);
}

TEST_F(DrawCalendarInput, AFailingChangeHandlerIsReportedNotThrownIntoTheEventLoop) {
    TErrorCapture capture;
    cal.OnChange = [](TComponent*) { throw Exception("handler failed"); };
    Press(4, 4);
    Release(4, 4);
    Key(Qt::Key_Right);
    EXPECT_EQ(capture.Texts(), QStringList({"handler failed", "handler failed"}));
}

} // namespace
