// Forms and controls: the design scale, geometry in screen pixels, the close
// query, the modal run and its refusals, and the control behaviours the
// program's windows rely on.

#include "platform/controls/Controls.h"
#include "platform/controls/Desktop.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Icon.h"
#include "platform/controls/Menus.h"
#include "platform/shell/ApplicationObject.h"
#include "platform/shell/MessageWindow.h"
#include "support/ErrorCapture.h"
#include "support/MenuDriver.h"
#include "support/QtPrinters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// sendEvent delivers the key before it returns, so whatever the key sets off has happened by the
// next statement. No release follows, so the controls must act on the press alone.
void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// A dialog with an edit box, an OK (default) and a Cancel button.
struct TDialog : TForm {
    // The dialog is the parent of its three controls and frees them, which is why the members are
    // plain pointers. OK answers Enter as the default button and Cancel answers Escape.
    TDialog() {
        SetBorderStyle(bsDialog);
        SetDesignClientSize(300, 120);
        edit = new TEdit(this);
        SetDesignBounds(edit, 10, 10, 200, 24);
        ok = new TBitBtn(this);
        ok->ModalResult = mrOk;
        ok->SetDefault(true);
        cancel = new TBitBtn(this);
        cancel->ModalResult = mrCancel;
        cancel->SetCancel(true);
    }
    TEdit* edit;
    TBitBtn* ok;
    TBitBtn* cancel;
};

} // namespace

TEST(ScreenTest, DesignPixelsScaleWithTheScreensDensity) {
    // Expected values are worked out from the density of the screen the test runs on, so no fixed
    // density is needed. The design is drawn at 120 pixels per inch: at 96, a design length of 255
    // becomes 255 * 96 / 120 = 204.
    const int ppi = ScreenPixelsPerInch();
    EXPECT_EQ(ScaleFromDesign(120), ppi);
    EXPECT_EQ(ScaleFromDesign(255), qRound(255.0 * ppi / 120));
    // Rounding is symmetric about zero: at 150 pixels per inch 14 becomes 17.5 and rounds to 18,
    // so -14 must give -18.
    EXPECT_EQ(ScaleFromDesign(-14), -qRound(14.0 * ppi / 120));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt gives the geometry in device-independent pixels while the metric counts physical ones,
    // hence the factor: a width of 1280 at a ratio of 1.5 is 1920.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN),
              qRound(screen->geometry().width() * screen->devicePixelRatio()));
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN),
              qRound(screen->geometry().height() * screen->devicePixelRatio()));
    EXPECT_EQ(GetSystemMetrics(99), 0);
    EXPECT_EQ(Screen.PixelsPerInch(),
              qRound(screen->logicalDotsPerInchY() * screen->devicePixelRatio()));
}

TEST(FormTest, GeometryIsTheOuterFrameAndMovesByItsEdges) {
    TForm form;
    form.SetBorderStyle(bsToolWindow);
    // With no border icons the window must also lose its close button, which the last check reads
    // from the window flags.
    form.SetBorderIcons(0);
    form.SetDesignClientSize(255, 226);
    form.Show();
    // Both edges are negative to show that a position off the screen is kept as given, and that
    // moving the top leaves the left edge alone.
    form.SetLeft(-350);
    form.SetTop(-350);
    EXPECT_EQ(form.Left(), -350);
    EXPECT_EQ(form.Top(), -350);
    // Width and Height include the frame, whose thickness depends on the platform, so the scaled
    // client size is only a lower bound.
    EXPECT_GE(form.Width(), ScaleFromDesign(255));
    EXPECT_GE(form.Height(), ScaleFromDesign(226));
    EXPECT_TRUE(form.windowFlags() & Qt::Tool);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(FormTest, CloseAsksTheCloseQueryAndHidesOnlyWhenAllowed) {
    TForm form;
    form.Show();
    // The handler holds this by reference, so changing it later changes the answer without a new
    // handler.
    bool allow = false;
    int asked = 0;
    form.OnCloseQuery = [&](TComponent* sender, bool& canClose) {
        EXPECT_EQ(sender, &form);
        ++asked;
        canClose = allow;
    };
    form.Close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form.Visible());
    // The window manager's close request takes the same road.
    form.close();
    // Each request asks exactly once, and a refusal leaves the form open to being asked again.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(form.Visible());
    allow = true;
    form.close();
    EXPECT_FALSE(form.Visible());
}

// One dialog serves all six runs, so each run must leave it hidden and no longer modal; a form
// still visible would be refused by the next ShowModal.
TEST(FormTest, ModalRunEndsWithTheResultOfButtonsKeysAndTheCloseBox) {
    TDialog dialog;
    const struct {
        const char* how;
        TModalResult expected;
    } cases[] = {{"ok", mrOk},         {"cancel", mrCancel}, {"enter", mrOk},
                 {"escape", mrCancel}, {"close", mrCancel},  {"enter-on-cancel", mrCancel}};
    for (const auto& c : cases) {
        const std::string how = c.how;
        int shown = 0;
        dialog.OnShow = [&](TComponent*) { ++shown; };
        // ShowModal blocks, so the action is queued beforehand and runs inside the modal event
        // loop. The captured locals are still alive then, because ShowModal returns before the
        // loop body ends.
        QTimer::singleShot(0, [&] {
            if (how == "ok") dialog.ok->click();
            if (how == "cancel") dialog.cancel->click();
            // Enter in an edit box reaches the dialog: the default button.
            if (how == "enter") Press(dialog.edit, Qt::Key_Return);
            if (how == "escape") Press(dialog.edit, Qt::Key_Escape);
            if (how == "close") dialog.close();
            // Enter on a focused button presses that button.
            if (how == "enter-on-cancel") {
                dialog.cancel->setFocus();
                // If this key went to the default button instead, the run would end with mrOk.
                Press(dialog.cancel, Qt::Key_Return);
            }
        });
        EXPECT_EQ(dialog.ShowModal(), c.expected) << how;
        EXPECT_EQ(shown, 1) << how;
        EXPECT_FALSE(dialog.Visible()) << how;
        EXPECT_FALSE(dialog.Modal()) << how;
    }
}

TEST(FormTest, AVisibleFormCannotRunModally) {
    TDialog dialog;
    dialog.Show();
    try {
        dialog.ShowModal();
        FAIL() << "no refusal";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot make a visible window modal"));
    }
    // The refusal must come before any change of state, so the form stays as it was shown.
    EXPECT_TRUE(dialog.Visible());
}

TEST(ControlsTest, EditFiresOnChangeForEveryChangeButNotForTheSameText) {
    QWidget parent;
    TEdit edit(&parent);
    QStringList seen;
    // The text is read inside the handler, which proves that the new text is already in place when
    // OnChange runs.
    edit.OnChange = [&](TComponent* sender) {
        EXPECT_EQ(sender, &edit);
        seen << edit.Text();
    };
    edit.SetText(QStringLiteral("mmm d"));
    // Setting the same text again must add no entry: four edits leave three.
    edit.SetText(QStringLiteral("mmm d"));
    edit.SetText(QString());
    // This goes through the edit box's own insertion at the cursor rather than SetText, and must
    // report the change too.
    edit.insert(QStringLiteral("y"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("mmm d"), QString(), QStringLiteral("y")}));
}

TEST(ControlsTest, EditCopiesItsSelectionAndAnEmptyOneLeavesNoOlderText) {
    QWidget parent;
    TEdit edit(&parent);
    QClipboard* clipboard = QGuiApplication::clipboard();
    edit.SetText(QStringLiteral("Tuesday, March 5, 2024"));
    // An end of -1 selects through to the end of the text.
    edit.SetSel(0, -1);
    edit.CopyToClipboard();
    EXPECT_EQ(clipboard->text(), QStringLiteral("Tuesday, March 5, 2024"));
    // The start is included and the end is not: "Tuesday, " takes positions 0 to 8, so 9 to 14 is
    // "March".
    edit.SetSel(9, 14);
    edit.CopyToClipboard();
    EXPECT_EQ(clipboard->text(), QStringLiteral("March"));
    edit.SetText(QString());
    edit.SetSel(0, -1);
    // The clipboard still holds "March" here, so copying an empty selection has to replace it
    // rather than do nothing.
    edit.CopyToClipboard();
    EXPECT_EQ(clipboard->text(), QString());
}

TEST(ControlsTest, RadioButtonsOfOneParentFormAGroupThatCanBeCleared) {
    QWidget group;
    TRadioButton a(&group), b(&group), c(&group);
    QWidget other;
    TRadioButton d(&other);
    a.SetChecked(true);
    d.SetChecked(true);
    b.SetChecked(true);
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(b.Checked());
    EXPECT_TRUE(d.Checked()) << "another parent is another group";
    // Qt does not let the checked button of an exclusive group be unchecked directly, so
    // SetChecked has to get round that and still leave the group exclusive for the checks below.
    b.SetChecked(false);
    EXPECT_FALSE(a.Checked() || b.Checked() || c.Checked());
    // Still a group afterwards.
    a.SetChecked(true);
    c.SetChecked(true);
    EXPECT_FALSE(a.Checked());
}

TEST(ControlsTest, ACaptionThatWouldBeCutWidensItsControlAwayFromItsAnchor) {
    QWidget parent;
    parent.resize(400, 100);
    TRadioButton right(&parent);
    right.setGeometry(10, 10, 20, 20);
    // The caption is set after the geometry, since the widening starts from the bounds the control
    // already has.
    right.SetCaption(QStringLiteral("A caption far wider than twenty pixels"));
    EXPECT_EQ(right.x(), 10);
    EXPECT_GE(right.width(), right.sizeHint().width());

    TRadioButton left(&parent);
    left.SetAlignment(taLeftJustify);
    left.setGeometry(300, 10, 20, 20);
    left.SetCaption(QStringLiteral("Bottom Right and more"));
    // QRect counts the last pixel inside the rectangle, so the right edge is 300 + 20 - 1 = 319.
    // The extra width must therefore come from moving the left edge.
    EXPECT_EQ(left.geometry().right(), 319) << "a caption left of its button keeps the right edge";
    EXPECT_GE(left.width(), left.sizeHint().width());

    TCheckBox fits(&parent);
    fits.setGeometry(10, 40, 300, 20);
    fits.SetCaption(QStringLiteral("Short"));
    EXPECT_EQ(fits.width(), 300) << "a caption that fits changes nothing";
}

TEST(ControlsTest, PanelReportsEveryButtonAndKeepsTheMouseAfterAPress) {
    QWidget window;
    TPanel panel(&window);
    panel.setGeometry(10, 10, 100, 30);
    std::vector<std::string> log;
    panel.OnMouseDown = [&](TComponent*, TMouseButton button, TShiftState, int x, int) {
        log.push_back("down " + std::to_string(button) + " " + std::to_string(x));
    };
    panel.OnMouseMove = [&](TComponent*, TShiftState, int x, int) {
        log.push_back("move " + std::to_string(x));
    };
    panel.OnMouseUp = [&](TComponent*, TMouseButton button, TShiftState, int x, int) {
        log.push_back("up " + std::to_string(button) + " " + std::to_string(x));
    };
    // The held buttons are those down after the event: the middle one during press and move, none
    // at the release.
    auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at) {
        QMouseEvent event(type, at, panel.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &event);
    };
    // A drag with the middle button that leaves the panel on both sides.
    send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {30, 5});
    // A move names no button of its own. The x of -20, like the 150 at the release on a panel 100
    // wide, must arrive unclamped.
    send(QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, {-20, 5});
    send(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, {150, 5});
    // The handlers receive device pixels while the events are sent in Qt's logical ones: at a
    // ratio of 2, 30 is logged as 60 and -20 as -40.
    const int ratio = qRound(panel.devicePixelRatioF());
    auto px = [&](int x) { return std::to_string(x * ratio); };
    EXPECT_EQ(log, (std::vector<std::string>{"down " + std::to_string(mbMiddle) + " " + px(30),
                                             "move " + px(-20),
                                             "up " + std::to_string(mbMiddle) + " " + px(150)}));
}

TEST(ControlsTest, SpeedButtonsTakeNoFocusAndShowTheirHint) {
    QWidget window;
    TSpeedButton button(&window);
    button.SetHint(QStringLiteral("Next Month"));
    int clicks = 0;
    button.OnClick = [&](TComponent* sender) {
        EXPECT_EQ(sender, &button);
        ++clicks;
    };
    button.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button.toolTip(), QStringLiteral("Next Month"));
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
    // Giving the button a caption is what switches its style; without one it shows the icon only.
    button.SetCaption(QStringLiteral("OK"));
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

TEST(ControlsTest, AFailingClickHandlerIsReportedNotThrownThroughQt) {
    // The capture has to be in place before the click, so that it receives the report.
    TErrorCapture errors;
    QWidget window;
    TSpeedButton button(&window);
    // Qt does not support exceptions passing through its signal handling, so the control must
    // catch this one and report its message.
    button.OnClick = [](TComponent*) { throw EInvalidOperation(QStringLiteral("no")); };
    button.click();
    EXPECT_EQ(errors.Texts(), QStringList{QStringLiteral("no")});
}

TEST(ShellTest, TheApplicationWindowHasNothingToShowOrHide) {
    // ShowWindow returns whether the window was visible before the call, so 0 both times means it
    // was hidden each time.
    EXPECT_EQ(ShowWindow(Application.Handle(), SW_HIDE), 0);
    EXPECT_EQ(ShowWindow(Application.Handle(), SW_SHOW), 0);
}

TEST(IconResourceTest, LoadIconReadsOnlyTheProgramsOwnIcons) {
    // An unknown name, another module handle and a null name each give 0, the value for no icon.
    EXPECT_EQ(LoadIconA(HInstance, "NoSuchIcon"), 0u);
    EXPECT_EQ(LoadIconA(HInstance + 1, "N1"), 0u);
    EXPECT_EQ(LoadIconA(HInstance, nullptr), 0u);
}

TEST(MenuCaptionTest, AnAmpersandIsShownAsItselfWhereAccessKeysAreOff) {
    TPopupMenu menu;
    auto* date = new TMenuItem;
    date->Caption = QStringLiteral("5 mars & avril");
    // Qt reads a single "&" as an access key mark, so this caption must reach the action with it
    // doubled, while "E&xit" passes unchanged.
    date->ShowAccelChar = false;
    menu.Items()->Add(date);
    auto* command = new TMenuItem;
    command->Caption = QStringLiteral("E&xit");
    menu.Items()->Add(command);
    QStringList texts;
    // The driver must exist before Popup, which returns only once the menu has closed. Returning
    // nullptr closes it without a choice.
    TMenuDriver driver([&](QMenu* open) -> QAction* {
        for (QAction* action : open->actions())
            texts << action->text();
        return nullptr;
    });
    menu.Popup(50, 50);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("5 mars && avril"), QStringLiteral("E&xit")}));
}
