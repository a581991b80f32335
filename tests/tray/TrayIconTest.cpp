// TTrayIcon2 against a recording shell: which shell calls its property
// changes make, the record it fills, and how it turns the shell's mouse
// notifications into events and the pop-up menu.

#include "tray/TrayIcon.h"

#include "platform/controls/Desktop.h"
#include "platform/controls/Icon.h"
#include "platform/controls/Menus.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Text.h"
#include "platform/shell/ApplicationObject.h"
#include "platform/shell/MessageWindow.h"
#include "support/ErrorCapture.h"
#include "support/EventLoop.h"
#include "support/MenuDriver.h"
#include "support/RecordingNotifyIconService.h"
#include "support/ScopedDefWindowProc.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

QIcon SolidIcon(QColor color, int size = 16) {
    QPixmap pixmap(size, size);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QString Repeat(QChar c, int n) {
    return QString(n, c);
}

class TrayIconTest : public ::testing::Test {
protected:
    void TearDown() override { RunLoop(); }

    std::vector<DWORD> Ops() const { return shell.Operations(); }
    const NOTIFYICONDATAA& Last() const { return shell.Calls().back().data; }

    TScopedNotifyIconService shell;
};

// --- construction and the record -------------------------------------------

TEST_F(TrayIconTest, ConstructionMakesNoShellCallAndOwnsAWindowAndAnEmptyIcon) {
    TTrayIcon2 tray;
    EXPECT_TRUE(shell.Calls().empty());
    EXPECT_TRUE(IsWindow(tray.WindowHandle()));
    ASSERT_NE(tray.Icon(), nullptr);
    EXPECT_TRUE(tray.Icon()->Empty());
    EXPECT_FALSE(tray.Active());
    EXPECT_FALSE(tray.ShowDesigning());
    EXPECT_TRUE(tray.ToolTip().isEmpty());
    const NOTIFYICONDATAA& data = tray.IconData();
    const auto* bytes = reinterpret_cast<const unsigned char*>(&data);
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof data, [](unsigned char b) { return b == 0; }));
}

TEST_F(TrayIconTest, FillIconDataWritesEveryFieldAtItsOffset) {
    TTrayIcon2 tray;
    TIcon icon;
    icon.SetImage(SolidIcon(Qt::red));
    tray.SetIcon(&icon);
    tray.SetToolTip(QStringLiteral("Tuesday"));
    tray.SetActive(true);
    ASSERT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD}));

    unsigned char raw[280];
    std::memcpy(raw, &Last(), sizeof raw);
    auto u32 = [&](int offset) {
        std::uint32_t v;
        std::memcpy(&v, raw + offset, 4);
        return v;
    };
    EXPECT_EQ(u32(0), 280u);
    EXPECT_EQ(u32(4), tray.WindowHandle());
    EXPECT_EQ(u32(8), 0u);
    EXPECT_EQ(u32(12), 7u);
    EXPECT_EQ(u32(16), 1025u);
    EXPECT_EQ(u32(20), tray.Icon()->Handle());
    EXPECT_NE(u32(20), 0u);
    // The tooltip as UTF-16 units from offset 24.
    char16_t tip[7];
    std::memcpy(tip, raw + 24, sizeof tip);
    EXPECT_EQ(std::u16string(tip, 7), u"Tuesday");
    // The rest of the tooltip field is zero, so no earlier text shows through.
    EXPECT_TRUE(std::all_of(raw + 24 + 2 * 7, raw + 280, [](unsigned char b) { return b == 0; }));
}

TEST_F(TrayIconTest, ShorterTooltipClearsTheEndOfALongerOne) {
    TTrayIcon2 tray;
    tray.SetActive(true);
    tray.SetToolTip(Repeat(QLatin1Char('x'), 62));
    tray.SetToolTip(QStringLiteral("Mon"));
    const NOTIFYICONDATAA& data = Last();
    EXPECT_EQ(TipOf(data), QStringLiteral("Mon"));
    EXPECT_TRUE(
        std::all_of(data.szTip + 3, std::end(data.szTip), [](char16_t c) { return c == 0; }));
}

// --- ToolTip ---------------------------------------------------------------

TEST_F(TrayIconTest, ToolTipKeepsAtMost62Characters) {
    struct Case {
        int length;
        int kept;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{61, 61}, Case{62, 62}, Case{63, 62}, Case{64, 62},
                   Case{200, 62}}) {
        SCOPED_TRACE(c.length);
        shell.Clear();
        TTrayIcon2 tray;
        tray.SetActive(true);
        QString text;
        for (int i = 0; i < c.length; ++i)
            text += QChar('a' + i % 26);
        tray.SetToolTip(text);
        EXPECT_EQ(tray.ToolTip(), text.left(c.kept));
        EXPECT_EQ(TipOf(Last()), text.left(c.kept));
        EXPECT_EQ(Last().szTip[c.kept], 0);
    }
}

TEST_F(TrayIconTest, SettingTheSameToolTipAgainStillSendsIt) {
    TTrayIcon2 tray;
    tray.SetToolTip(QStringLiteral("Friday"));
    tray.SetActive(true);
    tray.SetToolTip(QStringLiteral("Friday"));
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY}));
    EXPECT_EQ(TipOf(Last()), QStringLiteral("Friday"));
}

TEST_F(TrayIconTest, TheRecordHolds62CharactersOfAnyScript) {
    // Cyrillic (two UTF-8 bytes each), CJK (three), and characters beyond the
    // Basic Multilingual Plane (four bytes, two UTF-16 units): 62 of each reach
    // the shell whole, and a 63rd is cut off.
    struct Case {
        const char* script;
        QString character;
    };
    const Case cases[] = {
        {"Cyrillic", QString(QChar(0x0436))},                     // ж
        {"CJK", QString(QChar(0x65E5))},                          // 日
        {"Hangul", QString(QChar(0xD55C))},                       // 한
        {"Adlam", QString::fromUcs4(U"\U0001E900")},              // 𞤀
        {"CJK Extension B", QString::fromUcs4(U"\U00020000")},    // 𠀀
        {"mixed", QString::fromUcs4(U"a\u0436\u65E5\U0001F600")}, // four characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const int perRepeat = static_cast<int>(c.character.toUcs4().size());
        const QString text = c.character.repeated(70 / perRepeat + 2);
        const QString kept = text.left(UnitsOfFirstCharacters(text, 62));
        ASSERT_EQ(kept.toUcs4().size(), 62);
        TTrayIcon2 tray;
        tray.SetActive(true);
        tray.SetToolTip(text);
        EXPECT_EQ(tray.ToolTip(), kept);
        EXPECT_EQ(TipOf(Last()), kept);
        EXPECT_EQ(Last().szTip[kept.size()], 0);
        EXPECT_EQ(TipOf(tray.IconData()), kept);
    }
}

TEST_F(TrayIconTest, ToolTipCountsACharacterOfTwoUnitsAsOneAndNeverSplitsIt) {
    // U+1F600 takes two UTF-16 units; it is one character of the 62.
    const QString wide = QString::fromUcs4(U"\U0001F600");
    struct Case {
        QString text;
        QString kept;
    };
    const QString a61 = Repeat(QLatin1Char('a'), 61);
    const Case cases[] = {
        {a61 + wide, a61 + wide},
        {a61 + wide + QStringLiteral("b"), a61 + wide},
        {Repeat(QLatin1Char('a'), 62) + wide, Repeat(QLatin1Char('a'), 62)},
        {QString(wide).repeated(70), QString(wide).repeated(62)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TTrayIcon2 tray;
        tray.SetToolTip(c.text);
        EXPECT_EQ(tray.ToolTip().toStdString(), c.kept.toStdString());
        // The record holds whole characters only: a prefix of the kept text,
        // which fits whole.
        const QString tip = TipOf(tray.IconData());
        EXPECT_TRUE(c.kept.startsWith(tip)) << tip.toStdString();
        EXPECT_FALSE(tip.contains(QChar::ReplacementCharacter));
        EXPECT_EQ(tip, c.kept);
    }
}

// --- Active ----------------------------------------------------------------

TEST_F(TrayIconTest, ActiveAddsOnceAndDeletesOnceWithTheLastFilledRecord) {
    TTrayIcon2 tray;
    tray.SetToolTip(QStringLiteral("Monday"));
    tray.SetActive(false);
    EXPECT_TRUE(shell.Calls().empty());

    tray.SetActive(true);
    tray.SetActive(true);
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD}));
    EXPECT_TRUE(tray.Active());

    tray.SetActive(false);
    tray.SetActive(false);
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
    EXPECT_EQ(std::memcmp(&shell.Calls()[0].data, &shell.Calls()[1].data, 88), 0);
}

TEST_F(TrayIconTest, ActiveFalseThenTrueRemovesAndAddsAnew) {
    TTrayIcon2 tray;
    tray.SetToolTip(QStringLiteral("Sunday"));
    tray.SetActive(true);
    tray.SetActive(false);
    tray.SetActive(true);
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE, NIM_ADD}));
}

// Hosts that draw the menu themselves get the pop-up menu with each add, as
// long as the icon is there.
TEST_F(TrayIconTest, EachAddHandsThePopupMenuToHostsThatDrawItAndADeleteTakesItBack) {
    TTrayIcon2 tray;
    const HWND window = tray.WindowHandle();
    tray.SetActive(true);
    EXPECT_EQ(shell.HostMenu(window, 0), nullptr) << "no menu assigned";
    tray.SetActive(false);

    TPopupMenu menu;
    auto* item = new TMenuItem;
    item->Caption = QStringLiteral("Exit");
    menu.Items()->Add(item);
    tray.PopupMenu = &menu;
    tray.SetActive(true);
    QMenu* shown = shell.HostMenu(window, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, menu.HostMenu());
    EXPECT_EQ(shown->actions().value(0)->text(), QStringLiteral("Exit"));

    tray.SetActive(false);
    EXPECT_EQ(shell.HostMenu(window, 0), nullptr);
    // A re-shuffle adds it again.
    tray.SetActive(true);
    EXPECT_EQ(shell.HostMenu(window, 0), shown);
    tray.SetActive(false);
    tray.PopupMenu = nullptr;
}

TEST_F(TrayIconTest, ARefusedAddStillLeavesActiveTrueAndNothingRetries) {
    shell.Result = false;
    TTrayIcon2 tray;
    tray.SetToolTip(QStringLiteral("Monday"));
    tray.SetActive(true);
    RunLoop();
    EXPECT_TRUE(tray.Active());
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD}));
}

TEST_F(TrayIconTest, ChangesWhileInactiveMakeNoCallAndTheNextAddCarriesThem) {
    TTrayIcon2 tray;
    TIcon icon;
    icon.SetImage(SolidIcon(Qt::green));
    tray.SetToolTip(QStringLiteral("Wednesday"));
    tray.SetIcon(&icon);
    EXPECT_TRUE(shell.Calls().empty());

    tray.SetActive(true);
    ASSERT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD}));
    EXPECT_EQ(TipOf(Last()), QStringLiteral("Wednesday"));
    EXPECT_EQ(IconOfHandle(Last().hIcon).cacheKey(), icon.Image().cacheKey());
}

// --- Icon ------------------------------------------------------------------

TEST_F(TrayIconTest, IconCopiesTheGivenImageAndSendsItWhileActive) {
    TTrayIcon2 tray;
    tray.SetToolTip(QStringLiteral("Thursday"));
    tray.SetActive(true);
    QIcon image = SolidIcon(Qt::blue, 32);
    image.addPixmap(QPixmap(16, 16));
    {
        TIcon caller;
        caller.SetImage(image);
        tray.SetIcon(&caller);
        EXPECT_NE(tray.Icon(), &caller);
    } // the caller frees its own icon at once
    ASSERT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY}));
    const QIcon shown = IconOfHandle(Last().hIcon);
    EXPECT_EQ(shown.cacheKey(), image.cacheKey());
    EXPECT_EQ(shown.availableSizes().size(), 2);
    EXPECT_EQ(TipOf(Last()), QStringLiteral("Thursday"));
}

TEST_F(TrayIconTest, AssigningTheHeldIconItselfDoesNothing) {
    TTrayIcon2 tray;
    tray.SetActive(true);
    RunLoop();
    shell.Clear();
    tray.SetIcon(tray.Icon());
    EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(TrayIconTest, EachNewImageGetsAHandleThatShowsIt) {
    TTrayIcon2 tray;
    tray.SetToolTip(QStringLiteral("x"));
    tray.SetActive(true);
    TIcon red, green;
    red.SetImage(SolidIcon(Qt::red));
    green.SetImage(SolidIcon(Qt::green));
    tray.SetIcon(&red);
    const HICON first = Last().hIcon;
    tray.SetIcon(&green);
    const HICON second = Last().hIcon;
    EXPECT_NE(first, second);
    EXPECT_EQ(IconOfHandle(second).cacheKey(), green.Image().cacheKey());
    // The replaced image's handle is released with it.
    EXPECT_TRUE(IconOfHandle(first).isNull());
}

// --- the tooltip sent again after an add ------------------------------------

TEST_F(TrayIconTest, AddWithEmptyToolTipSendsOneModifyOnceTheLoopRuns) {
    TTrayIcon2 tray;
    tray.SetActive(true);
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD}));
    // Removed and added again before the loop runs: a second message is posted.
    tray.SetActive(false);
    tray.SetActive(true);
    shell.Clear();
    RunLoop();
    // Two adds with an empty tooltip, two messages; each sends once.
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_MODIFY, NIM_MODIFY}));
    RunLoop();
    EXPECT_EQ(shell.Calls().size(), 2u);
}

TEST_F(TrayIconTest, TheModifyAfterAnAddCarriesTheToolTipOfThatMoment) {
    TTrayIcon2 tray;
    tray.SetActive(true);
    tray.SetToolTip(QStringLiteral("Saturday"));
    RunLoop();
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY, NIM_MODIFY}));
    EXPECT_EQ(TipOf(Last()), QStringLiteral("Saturday"));
}

TEST_F(TrayIconTest, AddWithAToolTipSendsTheAddAlone) {
    TTrayIcon2 tray;
    tray.SetToolTip(QStringLiteral("Tuesday"));
    tray.SetActive(true);
    RunLoop();
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD}));
}

TEST_F(TrayIconTest, NoModifyWhenInactiveOrGoneBeforeTheLoopRuns) {
    {
        TTrayIcon2 tray;
        tray.SetActive(true);
        tray.SetActive(false);
        RunLoop();
        EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
    }
    shell.Clear();
    {
        TTrayIcon2 tray;
        tray.SetActive(true);
    }
    RunLoop();
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
}

// --- destruction ------------------------------------------------------------

TEST_F(TrayIconTest, DestructionRemovesAnActiveIconAndReleasesTheWindow) {
    HWND window;
    {
        TTrayIcon2 tray;
        tray.SetToolTip(QStringLiteral("Monday"));
        tray.SetActive(true);
        window = tray.WindowHandle();
    }
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
    EXPECT_EQ(Last().hWnd, window);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(TrayIconTest, DestructionOfAnInactiveIconMakesNoCall) {
    {
        TTrayIcon2 tray;
        tray.SetToolTip(QStringLiteral("Monday"));
    }
    {
        TTrayIcon2 tray;
        tray.SetToolTip(QStringLiteral("Monday"));
        tray.SetActive(true);
        tray.SetActive(false);
        shell.Clear();
    }
    EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(TrayIconTest, TheOwnerFreesTheComponentAndItsIcon) {
    auto owner = std::make_unique<TComponent>();
    auto* tray = new TTrayIcon2(owner.get());
    tray->SetToolTip(QStringLiteral("Monday"));
    tray->SetActive(true);
    const HWND window = tray->WindowHandle();
    owner.reset();
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
    EXPECT_FALSE(IsWindow(window));
}

// --- design mode -------------------------------------------------------------

TEST_F(TrayIconTest, ShowDesigningIsIgnoredWhenTheProgramRuns) {
    TTrayIcon2 tray;
    tray.SetShowDesigning(true);
    EXPECT_FALSE(tray.ShowDesigning());
    EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(TrayIconTest, InDesignModeShowDesigningDrivesTheIconAndActiveOnlyRecords) {
    TComponent form;
    form.SetDesigning(true);
    auto* tray = new TTrayIcon2(&form);
    ASSERT_TRUE(tray->Designing());
    tray->SetToolTip(QStringLiteral("Design"));

    tray->SetActive(true);
    EXPECT_TRUE(tray->Active());
    EXPECT_TRUE(shell.Calls().empty());

    tray->SetShowDesigning(true);
    tray->SetShowDesigning(true);
    EXPECT_TRUE(tray->ShowDesigning());
    tray->SetShowDesigning(false);
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
}

TEST_F(TrayIconTest, InDesignModeModifyFollowsActiveAlone) {
    TComponent form;
    form.SetDesigning(true);
    auto* tray = new TTrayIcon2(&form);
    tray->SetShowDesigning(true);
    shell.Clear();
    tray->SetToolTip(QStringLiteral("shown but not Active"));
    EXPECT_TRUE(shell.Calls().empty());
    tray->SetActive(true);
    tray->SetToolTip(QStringLiteral("Active"));
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_MODIFY}));
}

TEST_F(TrayIconTest, DestructionInDesignModeFollowsShowDesigning) {
    {
        TComponent form;
        form.SetDesigning(true);
        auto* tray = new TTrayIcon2(&form);
        tray->SetToolTip(QStringLiteral("x"));
        tray->SetActive(true); // records only
    }
    EXPECT_TRUE(shell.Calls().empty());
    {
        TComponent form;
        form.SetDesigning(true);
        auto* tray = new TTrayIcon2(&form);
        tray->SetToolTip(QStringLiteral("x"));
        tray->SetShowDesigning(true);
    }
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
}

// --- messages ------------------------------------------------------------------

class TrayMessageTest : public TrayIconTest {
protected:
    TrayMessageTest() {
        tray.SetToolTip(QStringLiteral("Monday"));
        tray.SetActive(true);
        tray.OnClick = [this](TComponent* sender) { Log("click", sender); };
        tray.OnDblClick = [this](TComponent* sender) { Log("dblclick", sender); };
        tray.OnMidClick = [this](TComponent* sender, TMouseButton button, TShiftState shift, int x,
                                 int y) { LogMouse("mid", sender, button, shift, x, y); };
        tray.OnRightClick = [this](TComponent* sender, TMouseButton button, TShiftState shift,
                                   int x,
                                   int y) { LogMouse("right", sender, button, shift, x, y); };
    }

    LRESULT Notify(LPARAM mouseMessage) {
        return SendMessageA(tray.WindowHandle(), WM_TRAYICON, 0, mouseMessage);
    }
    void Log(const std::string& what, TComponent* sender) {
        EXPECT_EQ(sender, &tray);
        events.push_back(what);
    }
    void LogMouse(const std::string& what, TComponent* sender, TMouseButton button,
                  TShiftState shift, int x, int y) {
        EXPECT_EQ(sender, &tray);
        EXPECT_EQ(shift, TShiftState{});
        EXPECT_EQ(button, what == "mid" ? mbMiddle : mbRight);
        events.push_back(what + " " + std::to_string(x) + "," + std::to_string(y));
    }

    TTrayIcon2 tray;
    std::vector<std::string> events;
};

TEST_F(TrayMessageTest, MouseMessagesBecomeEvents) {
    QCursor::setPos(40, 30);
    struct Case {
        LPARAM message;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {WM_LBUTTONUP, {"click"}},
        {WM_LBUTTONDBLCLK, {"dblclick"}},
        {WM_MBUTTONUP, {"mid 40,30"}},
        {WM_RBUTTONUP, {"right 40,30"}},
        {WM_MOUSEMOVE, {}},
        {WM_LBUTTONDOWN, {}},
        {WM_RBUTTONDOWN, {}},
        {WM_RBUTTONDBLCLK, {}},
        {WM_MBUTTONDOWN, {}},
        {WM_MBUTTONDBLCLK, {}},
        {0, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        events.clear();
        EXPECT_EQ(Notify(c.message), 0);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(TrayMessageTest, EveryLeftReleaseOfADoubleClickFiresOnClick) {
    for (LPARAM m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        Notify(m);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "dblclick", "click"}));
}

TEST_F(TrayMessageTest, UnassignedEventsAreSkipped) {
    TTrayIcon2 bare;
    for (LPARAM m : {WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP, WM_MBUTTONUP})
        EXPECT_EQ(SendMessageA(bare.WindowHandle(), WM_TRAYICON, 0, m), 0);
}

TEST_F(TrayMessageTest, NotificationsComeThroughTheQueue) {
    PostMessageA(tray.WindowHandle(), WM_TRAYICON, 0, WM_LBUTTONUP);
    EXPECT_TRUE(events.empty());
    RunLoop();
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
}

TEST_F(TrayMessageTest, OtherMessagesGoToTheDefaultProcedureAndReturnItsResult) {
    struct Seen {
        HWND window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Seen> seen;
    TScopedDefWindowProc procedure([&](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        seen.push_back({w, m, wp, lp});
        return 42 + static_cast<LRESULT>(m);
    });
    EXPECT_EQ(SendMessageA(tray.WindowHandle(), WM_QUERYENDSESSION, 7, 9),
              42 + static_cast<LRESULT>(WM_QUERYENDSESSION));
    EXPECT_EQ(SendMessageA(tray.WindowHandle(), WM_USER + 3, 1, 2), 42 + WM_USER + 3);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].window, tray.WindowHandle());
    EXPECT_EQ(seen[0].message, WM_QUERYENDSESSION);
    EXPECT_EQ(seen[0].wParam, 7u);
    EXPECT_EQ(seen[0].lParam, 9);

    // The component's own two messages never reach it and leave the result at 0.
    seen.clear();
    EXPECT_EQ(SendMessageA(tray.WindowHandle(), WM_TRAYICON, 0, WM_LBUTTONUP), 0);
    EXPECT_EQ(SendMessageA(tray.WindowHandle(), WM_RESETTOOLTIP, 0, 0), 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TrayMessageTest, ResetToolTipSendsTheToolTipAgain) {
    shell.Clear();
    SendMessageA(tray.WindowHandle(), WM_RESETTOOLTIP, 0, 0);
    EXPECT_EQ(Ops(), (std::vector<DWORD>{NIM_MODIFY}));
    EXPECT_EQ(TipOf(Last()), QStringLiteral("Monday"));
}

// --- right and middle clicks -------------------------------------------------

TEST_F(TrayMessageTest, RightClickReadsTheCursorThenShowsTheMenuThenFiresTheEvent) {
    TPopupMenu menu;
    menu.Alignment = paRight;
    auto* item = new TMenuItem;
    item->Caption = QStringLiteral("Show Calendar");
    menu.Items()->Add(item);
    tray.PopupMenu = &menu;

    // A notification queued before the right click is handled before the menu.
    PostMessageA(tray.WindowHandle(), WM_TRAYICON, 0, WM_LBUTTONUP);
    QCursor::setPos(300, 200);
    menu.OnPopup = [&](TComponent* sender) {
        EXPECT_EQ(sender, &menu);
        EXPECT_EQ(GetForegroundWindow(), Application.Handle());
        events.push_back("popup");
        // The cursor moves on; the menu and the event keep the position read first.
        QCursor::setPos(10, 10);
    };
    QRect shownAt;
    TMenuDriver driver([&](QMenu* open) {
        events.push_back("menu");
        shownAt = open->geometry();
        return nullptr;
    });
    Notify(WM_RBUTTONUP);

    EXPECT_TRUE(driver.Opened());
    EXPECT_EQ(events, (std::vector<std::string>{"click", "popup", "menu", "right 300,200"}));
    EXPECT_EQ(shownAt.right() + 1, 300);
    EXPECT_EQ(shownAt.top(), 200);
}

// On GNOME's Wayland session an XEmbed icon's click is forwarded, and the
// pointer is where XWayland last saw it: the menu goes to the icon, the event
// still tells where the pointer was.
TEST_F(TrayMessageTest, RightClickAwayFromTheIconOpensTheMenuAtTheIcon) {
    TPopupMenu menu;
    menu.Alignment = paRight;
    auto* item = new TMenuItem;
    item->Caption = QStringLiteral("Show Calendar");
    menu.Items()->Add(item);
    tray.PopupMenu = &menu;
    shell.Rect = QRect(700, 8, 22, 22);
    for (const QPoint cursor : {QPoint(300, 200), QPoint(710, 20)}) {
        SCOPED_TRACE(cursor.x());
        events.clear();
        QCursor::setPos(cursor);
        QRect shownAt;
        TMenuDriver driver([&](QMenu* open) {
            shownAt = open->geometry();
            return nullptr;
        });
        Notify(WM_RBUTTONUP);
        ASSERT_TRUE(driver.Opened());
        const bool onTheIcon = cursor.x() == 710;
        EXPECT_EQ(shownAt.right() + 1, onTheIcon ? 710 : 722);
        EXPECT_EQ(shownAt.top(), onTheIcon ? 20 : 30);
        EXPECT_EQ(events, (std::vector<std::string>{"right " + std::to_string(cursor.x()) + "," +
                                                    std::to_string(cursor.y())}));
    }
}

TEST(TrayMenuPointTest, AtThePointerOnTheIconElseBesideTheIcon) {
    const QRect screen(0, 0, 1280, 800);
    const struct {
        const char* what;
        TPoint cursor;
        QRect icon;
        TPoint at;
    } cases[] = {
        {"pointer on the icon", {710, 20}, QRect(700, 8, 22, 22), {710, 20}},
        {"pointer on its edge", {724, 31}, QRect(700, 8, 22, 22), {724, 31}},
        {"top panel, pointer elsewhere", {640, 400}, QRect(700, 8, 22, 22), {722, 30}},
        {"bottom panel, pointer elsewhere", {640, 400}, QRect(1250, 770, 22, 22), {1272, 770}},
        {"the tray does not say", {640, 400}, QRect(), {640, 400}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuPointFor(c.cursor, c.icon, screen), c.at) << c.what;
}

TEST_F(TrayMessageTest, RightClickWithoutMenuFiresTheEventAlone) {
    QCursor::setPos(120, 80);
    Notify(WM_RBUTTONUP);
    EXPECT_EQ(events, (std::vector<std::string>{"right 120,80"}));
    EXPECT_EQ(OpenPopupMenu(), nullptr);
}

TEST_F(TrayMessageTest, RightClickWithNeitherMenuNorEventDoesNothingElse) {
    tray.OnRightClick = nullptr;
    shell.Clear();
    Notify(WM_RBUTTONUP);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(TrayMessageTest, MiddleClickNeverShowsTheMenu) {
    TPopupMenu menu;
    auto* item = new TMenuItem;
    item->Caption = QStringLiteral("Exit");
    menu.Items()->Add(item);
    menu.OnPopup = [&](TComponent*) { events.push_back("popup"); };
    tray.PopupMenu = &menu;
    QCursor::setPos(55, 66);
    Notify(WM_MBUTTONUP);
    EXPECT_EQ(events, (std::vector<std::string>{"mid 55,66"}));
}

TEST_F(TrayMessageTest, AHandlerThatThrowsIsReportedAndTheNextMessageStillArrives) {
    TErrorCapture capture;
    tray.OnClick = [](TComponent*) { throw Exception(QStringLiteral("handler failed")); };
    PostMessageA(tray.WindowHandle(), WM_TRAYICON, 0, WM_LBUTTONUP);
    PostMessageA(tray.WindowHandle(), WM_TRAYICON, 0, WM_LBUTTONDBLCLK);
    RunLoop();
    EXPECT_EQ(capture.Texts(), QStringList{QStringLiteral("handler failed")});
    EXPECT_EQ(events, (std::vector<std::string>{"dblclick"}));
}

} // namespace
