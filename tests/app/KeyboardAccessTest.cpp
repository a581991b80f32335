// The windows for the keyboard and assistive technology: accessible names
// for every control, the main window's command keys, and the options dialog
// driven by Tab, arrows, Enter and Esc, on the offscreen platform.

#include "AppTestSupport.h"

#include "app/KeyboardAccess.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Desktop.h"
#include "platform/runtime/FormatDateTime.h"
#include "support/EventLoop.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QTest>

namespace {

// The controls of a window: its children and those of its group boxes.
QList<QWidget*> Controls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        controls << child;
        if (qobject_cast<QGroupBox*>(child))
            controls << child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }
    return controls;
}

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

void Activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    RunLoop();
}

TDateTime Day(int year, int month, int day) {
    return EncodeDate(year, month, day);
}

} // namespace

TEST_F(ProgramTest, EveryControlHasAnAccessibleName) {
    Start();
    // A screen reader says nothing useful of a control without a name: the
    // picture-only speed buttons and the edit boxes beside a label had none.
    for (QWidget* window : {static_cast<QWidget*>(main), static_cast<QWidget*>(&Dialog())})
        for (QWidget* control : Controls(window))
            EXPECT_FALSE(AccessibleName(control).isEmpty())
                << control->metaObject()->className() << " in "
                << window->metaObject()->className();
    // Names are the hints (or captions), the words the mouse shows.
    EXPECT_EQ(AccessibleName(main->BtnCopy), "Copy Selected Date to Clipboard");
    EXPECT_EQ(AccessibleName(main->BtnToIcon), "Hide Calendar");
    EXPECT_EQ(AccessibleName(Dialog().LabelHP), "Web");
    EXPECT_EQ(AccessibleName(Dialog().BtnOK), "OK");
    // A drop-down list's name is its chosen item here, as Qt gives it on
    // Unix; the label reaches the screen reader as the list's label.
    EXPECT_EQ(Dialog().ComboFirstDay->accessibleName(), "First day of week");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Dialog().ComboFirstDay);
    ASSERT_NE(list, nullptr);
    QStringList labels;
    for (const auto& relation : list->relations(QAccessible::Label))
        labels << relation.first->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains("First day of week:")) << labels.join(", ").toStdString();
    EXPECT_EQ(AccessibleName(Dialog().CheckWeekNumbers), "Show week numbers");
}

TEST_F(ProgramTest, EachCommandButtonTellsItsShortcutInItsDescriptionNotItsHint) {
    Start();
    const auto commands = MainFormCommandKeys();
    // At least these commands are reachable without the mouse.
    QList<TSpeedButton*> buttons;
    for (const TCommandKey& command : commands)
        buttons << (*main).*command.button;
    for (TSpeedButton* needed :
         {main->BtnCopy, main->BtnDownMonth, main->BtnUpMonth, main->BtnDownYear, main->BtnUpYear,
          main->BtnCurrent, main->BtnToIcon, main->BtnOptions, main->BtnExit})
        EXPECT_TRUE(buttons.contains(needed)) << needed->Hint().toStdString();
    for (const TCommandKey& command : commands) {
        TSpeedButton* button = (*main).*command.button;
        const QString description = button->accessibleDescription();
        for (const QKeySequence& key : command.keys)
            EXPECT_TRUE(description.contains(key.toString(QKeySequence::NativeText)))
                << description.toStdString();
        EXPECT_FALSE(button->Hint().contains(QStringLiteral("Shortcut")));
        EXPECT_FALSE(button->Hint().contains(QStringLiteral("Ctrl")));
    }
}

TEST_F(ProgramTest, KeysPickADayStepMonthsAndYearsCopyAndHide) {
    Start();
    main->TrayIconClick(main);
    Activate(main);
    ASSERT_TRUE(main->Calendar->hasFocus());
    const QString format = QStringLiteral("yyyy-mm-dd");
    main->CopyFormat = format;

    // The calendar takes the arrows; the window's keys reach the buttons
    // while the calendar has the focus.
    QTest::keyClick(main->Calendar, Qt::Key_Right);
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2024, 3, 6));
    QTest::keyClick(main->Calendar, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "2024-03-06");
    QTest::keyClick(main->Calendar, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2024, 4, 6));
    QTest::keyClick(main->Calendar, Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2023, 4, 6));
    QTest::keyClick(main->Calendar, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(main->Calendar, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2025, 4, 6));
    QTest::keyClick(main->Calendar, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2025, 3, 6));
    QTest::keyClick(main->Calendar, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(main->Calendar->DisplayDate(), Day(2024, 3, 5));
    EXPECT_EQ(main->Title->Caption(), "Mar 2024");
    QTest::keyClick(main->Calendar, Qt::Key_Escape);
    EXPECT_FALSE(main->Visible());
}

TEST_F(ProgramTest, OptionsDialogOpensOnTheChosenFormatAndTakesArrowsEnterAndEsc) {
    Start();
    main->TrayIconClick(main);
    Activate(main);
    // First run: the standard date is chosen and has the focus. Down moves
    // the choice on, Space keeps it, Enter confirms.
    bool focusedFirst = false;
    TModalResult result = RunOptions([&](TOptionsForm& dialog) {
        QTimer::singleShot(0, [&] {
            // The offscreen platform activates a window only on request.
            Activate(&dialog);
            focusedFirst = QApplication::focusWidget() == dialog.BtnStandardDate;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    });
    EXPECT_TRUE(focusedFirst);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(main->ChosenFormatCode(), 3);
    EXPECT_EQ(main->CopyFormat, "dddd, mmmm d, yyyy");

    // Opened again it starts on the chosen format, where an arrow moves the
    // choice too; Esc drops the change.
    bool focusedChosen = false;
    result = RunOptions([&](TOptionsForm& dialog) {
        QTimer::singleShot(0, [&] {
            // The offscreen platform activates a window only on request.
            Activate(&dialog);
            focusedChosen = QApplication::focusWidget() == dialog.BtnLongDate;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            EXPECT_TRUE(dialog.BtnStandardDate->Checked());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
    });
    EXPECT_TRUE(focusedChosen);
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(main->CopyFormat, "dddd, mmmm d, yyyy");
    EXPECT_TRUE(Dialog().BtnLongDate->Checked());

    // The custom format by keys alone: down to "Custom:", Tab into its text,
    // type, Enter from inside the edit box confirms the dialog.
    result = RunOptions([&](TOptionsForm& dialog) {
        QTimer::singleShot(0, [&] {
            // The offscreen platform activates a window only on request.
            Activate(&dialog);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_TRUE(dialog.BtnCustomDate->Checked());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), dialog.CustomString);
            QTest::keyClick(dialog.CustomString, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog.CustomString, QStringLiteral("yyyy/mm/dd"));
            QTest::keyClick(dialog.CustomString, Qt::Key_Return);
        });
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(main->CopyFormat, "yyyy/mm/dd");

    // Tab goes round the whole dialog and leaves the format key (a memo
    // would otherwise keep the Tab for itself) for the calendar's group: an
    // arrow picks the first day of the week, Space the week numbers, Tab
    // passes the group's other controls, and Enter on OK confirms.
    QWidget* afterMemo = nullptr;
    QWidget* afterList = nullptr;
    QWidget* afterGroup = nullptr;
    result = RunOptions([&](TOptionsForm& dialog) {
        QTimer::singleShot(0, [&] {
            // The offscreen platform activates a window only on request.
            Activate(&dialog);
            dialog.Memo1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(dialog.Memo1, Qt::Key_Tab);
            afterMemo = QApplication::focusWidget();
            QTest::keyClick(afterMemo, Qt::Key_Down);
            QTest::keyClick(afterMemo, Qt::Key_Tab);
            afterList = QApplication::focusWidget();
            QTest::keyClick(afterList, Qt::Key_Space);
            afterGroup = afterList;
            for (int tabs = 0; tabs < 10 && dialog.CalendarGroup->isAncestorOf(afterGroup);
                 ++tabs) {
                QTest::keyClick(afterGroup, Qt::Key_Tab);
                afterGroup = QApplication::focusWidget();
            }
            QTest::keyClick(afterGroup, Qt::Key_Return);
        });
    });
    EXPECT_EQ(afterMemo, Dialog().ComboFirstDay);
    EXPECT_EQ(afterList, Dialog().CheckWeekNumbers);
    EXPECT_EQ(afterGroup, Dialog().BtnOK);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(main->FirstDayOfWeek, 1);
    EXPECT_TRUE(main->WeekNumbers);
}

// The calendar shown in the middle (a start with no tray host) is centred
// until it is hidden, whichever way: the next show is at its placement
// (before: hidden with OK or Esc, it came back centred every time, and only
// a click of the icon ended that).
TEST_F(ProgramTest, HidingTheCentredCalendarEndsItsCentring) {
    const struct {
        const char* way;
        void (*hide)(TMainForm&);
    } cases[] = {
        {"OK", [](TMainForm& m) { m.BtnToIcon->click(); }},
        {"Esc", [](TMainForm& m) { QTest::keyClick(m.Calendar, Qt::Key_Escape); }},
        {"the icon", [](TMainForm& m) { m.TrayIconClick(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        Start();
        main->Location = locTopLeft;
        main->ShowCentred();
        ASSERT_TRUE(main->Visible());
        const QSize size(main->Width(), main->Height());
        const QRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        EXPECT_EQ(main->Left(), (screen.width() - size.width()) / 2);
        Activate(main);
        c.hide(*main);
        ASSERT_FALSE(main->Visible());
        main->TrayIconClick(nullptr);
        ASSERT_TRUE(main->Visible());
        EXPECT_EQ(QPoint(main->Left(), main->Top()), QPoint(10, 10));
        Stop();
    }
}
