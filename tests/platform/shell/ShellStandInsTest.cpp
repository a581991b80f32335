// The messages-and-shell stand-ins under the tray icon: message windows, the
// application object's window and queue, the click translation of Qt's tray
// reports, and Qt's tray service where there is no tray.

#include "platform/controls/Desktop.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/runtime/Exception.h"
#include "platform/shell/ApplicationObject.h"
#include "platform/shell/MessageWindow.h"
#include "platform/shell/QtNotifyIconService.h"
#include "platform/shell/ShellNotify.h"
#include "platform/shell/TrayClicks.h"
#include "support/ErrorCapture.h"
#include "support/EventLoop.h"
#include "support/RecordingNotifyIconService.h"
#include "support/ScopedDefWindowProc.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// --- message windows ----------------------------------------------------------

struct Received {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const Received&, const Received&) = default;
};

TEST(MessageWindowTest, PostedMessagesArriveLaterInOrder) {
    std::vector<Received> got;
    const HWND window = AllocateHWnd([&](TMessage& m) {
        got.push_back({m.Msg, m.WParam, m.LParam});
    });
    EXPECT_EQ(PostMessageA(window, WM_USER + 1, 1, 2), 1);
    EXPECT_EQ(PostMessageA(window, WM_USER + 2, 3, 4), 1);
    EXPECT_TRUE(got.empty());
    RunLoop();
    EXPECT_EQ(got, (std::vector<Received>{{WM_USER + 1, 1, 2}, {WM_USER + 2, 3, 4}}));
    DeallocateHWnd(window);
}

TEST(MessageWindowTest, MessagesQueuedForAWindowThatGoesAreDropped) {
    int handled = 0;
    const HWND first = AllocateHWnd([&](TMessage&) { ++handled; });
    PostMessageA(first, WM_USER, 0, 0);
    DeallocateHWnd(first);
    const HWND second = AllocateHWnd([&](TMessage&) { ++handled; });
    RunLoop();
    EXPECT_EQ(handled, 0);
    // A handle is never given out again, so nothing meant for the old window
    // can reach a new one.
    EXPECT_NE(second, first);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(PostMessageA(first, WM_USER, 0, 0), 0);
    EXPECT_EQ(SendMessageA(first, WM_USER, 0, 0), 0);
    DeallocateHWnd(second);
}

TEST(MessageWindowTest, SendReturnsTheHandlersResultAndSurvivesItsOwnRelease) {
    HWND window = 0;
    window = AllocateHWnd([&](TMessage& m) {
        if (m.Msg == WM_CLOSE) DeallocateHWnd(window);
        m.Result = static_cast<LRESULT>(m.WParam + 1);
    });
    EXPECT_EQ(SendMessageA(window, WM_USER, 41, 0), 42);
    EXPECT_EQ(SendMessageA(window, WM_CLOSE, 6, 0), 7);
    EXPECT_FALSE(IsWindow(window));
}

TEST(MessageWindowTest, AThrowingHandlerIsReportedAndGivesZero) {
    TErrorCapture capture;
    const HWND window = AllocateHWnd([](TMessage& m) {
        m.Result = 5;
        throw Exception(QStringLiteral("Failed to create key X"));
    });
    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 0);
    PostMessageA(window, WM_USER, 0, 0);
    RunLoop();
    EXPECT_EQ(capture.Texts(), QStringList(2, QStringLiteral("Failed to create key X")));
    DeallocateHWnd(window);
}

TEST(MessageWindowTest, DefaultProcedureGivesZeroUnlessReplaced) {
    EXPECT_EQ(DefWindowProcA(1, WM_QUERYENDSESSION, 0, 0), 0);
    {
        TScopedDefWindowProc procedure([](HWND, UINT m, WPARAM, LPARAM) -> LRESULT { return m; });
        EXPECT_EQ(DefWindowProcA(1, WM_CLOSE, 0, 0), static_cast<LRESULT>(WM_CLOSE));
    }
    EXPECT_EQ(DefWindowProcA(1, WM_CLOSE, 0, 0), 0);
}

TEST(MessageWindowTest, ProcessMessagesDispatchesWhatIsQueued) {
    std::vector<UINT> got;
    HWND window = 0;
    window = AllocateHWnd([&](TMessage& m) {
        got.push_back(m.Msg);
        // Posted while the queue is being emptied: handled in the same call.
        if (m.Msg == WM_USER) PostMessageA(window, WM_USER + 9, 0, 0);
    });
    PostMessageA(window, WM_USER, 0, 0);
    PostMessageA(window, WM_USER + 5, 0, 0);
    Application.ProcessMessages();
    EXPECT_EQ(got, (std::vector<UINT>{WM_USER, WM_USER + 5, WM_USER + 9}));
    DeallocateHWnd(window);
}

TEST(MessageWindowTest, ApplicationHandleIsOneLiveWindowAndCanBeForeground) {
    const HWND handle = Application.Handle();
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(Application.Handle(), handle);
    EXPECT_TRUE(IsWindow(handle));
    EXPECT_EQ(SendMessageA(handle, WM_USER, 0, 0), 0);
    EXPECT_EQ(SetForegroundWindow(handle), 1);
    EXPECT_EQ(GetForegroundWindow(), handle);
    EXPECT_EQ(SetForegroundWindow(0), 0);
    EXPECT_EQ(GetForegroundWindow(), handle);
}

// --- the tray's clicks as mouse messages -------------------------------------------

TEST(TrayClickTest, ReportsBecomeMouseMessages) {
    using A = TTrayActivation;
    struct Step {
        A activation;
        std::int64_t at;
        std::vector<LPARAM> messages;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<LPARAM> up{WM_LBUTTONUP};
    const std::vector<LPARAM> dbl{WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    const Case cases[] = {
        {"click", {{A::Click, 0, up}}},
        {"middle", {{A::MiddleClick, 0, {WM_MBUTTONUP}}}},
        {"right", {{A::ContextClick, 0, {WM_RBUTTONUP}}}},
        // XEmbed: one click report, then the double-click report.
        {"reported double-click", {{A::Click, 0, up}, {A::DoubleClick, 100, dbl}}},
        // StatusNotifierItem: two click reports.
        {"two quick clicks", {{A::Click, 0, up}, {A::Click, 399, dbl}}},
        {"two slow clicks", {{A::Click, 0, up}, {A::Click, 400, up}}},
        {"third quick click starts anew",
         {{A::Click, 0, up}, {A::Click, 100, dbl}, {A::Click, 200, up}}},
        {"click after a reported double-click",
         {{A::Click, 0, up}, {A::DoubleClick, 100, dbl}, {A::Click, 200, up}}},
        {"other button between clicks",
         {{A::Click, 0, up}, {A::MiddleClick, 50, {WM_MBUTTONUP}}, {A::Click, 100, up}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTrayClickTranslator translator;
        for (const Step& step : c.steps)
            EXPECT_EQ(translator.Translate(step.activation, step.at, 400), step.messages);
    }
}

// GNOME Shell's extension opens the menu on a click and reports a
// double-click as one activation: that copies, and leaves the calendar as it
// is, however quickly two of them follow each other.
TEST(TrayClickTest, WhereTheHostReportsOnlyDoubleClicksEachReportIsOne) {
    using A = TTrayActivation;
    const std::vector<LPARAM> dblOnly{WM_LBUTTONDBLCLK};
    TTrayClickTranslator translator(TTrayHostClicks::DoubleClickOnly);
    EXPECT_EQ(translator.Translate(A::Click, 0, 400), dblOnly);
    EXPECT_EQ(translator.Translate(A::Click, 100, 400), dblOnly);
    EXPECT_EQ(translator.Translate(A::MiddleClick, 200, 400), std::vector<LPARAM>{WM_MBUTTONUP});
    EXPECT_EQ(translator.Translate(A::ContextClick, 300, 400), std::vector<LPARAM>{WM_RBUTTONUP});
}

TEST(TrayClickTest, OnlyGnomeShellReportsOnlyDoubleClicks) {
    const std::pair<const char*, TTrayHostClicks> hosts[] = {
        {"gnome-shell", TTrayHostClicks::DoubleClickOnly},
        {"plasmashell", TTrayHostClicks::EachClick},
        {"kded5", TTrayHostClicks::EachClick},
        {"xfce4-panel", TTrayHostClicks::EachClick},
        {"waybar", TTrayHostClicks::EachClick},
        {"gnome-shell-x", TTrayHostClicks::EachClick},
        {"", TTrayHostClicks::EachClick},
    };
    for (const auto& [program, clicks] : hosts)
        EXPECT_EQ(HostClicksOf(QString::fromLatin1(program)), clicks) << program;
}

// --- the notification area --------------------------------------------------------------------

NOTIFYICONDATAA Record(HWND window) {
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = WM_USER + 1;
    return data;
}

TEST(NotifyIconTest, WithoutATrayQtsServiceRefusesEveryOperation) {
    ASSERT_EQ(InstalledNotifyIconService(), nullptr);
    NOTIFYICONDATAA data = Record(77);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_MODIFY, &data), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, nullptr), 0);
    ASSERT_NE(TQtNotifyIconService::Instance(), nullptr);
    EXPECT_EQ(TQtNotifyIconService::Instance()->TrayIcon(77, 0), nullptr);
}

TEST(NotifyIconTest, AnInstalledServiceTakesTheCallsUntilItGoes) {
    NOTIFYICONDATAA data = Record(78);
    std::char_traits<char16_t>::copy(data.szTip, u"Tuesday", 8);
    {
        TScopedNotifyIconService shell;
        EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, &data), 1);
        shell.Result = false;
        EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, &data), 0);
        ASSERT_EQ(shell.Operations(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
        EXPECT_EQ(TipOf(shell.Calls()[0].data), QStringLiteral("Tuesday"));
    }
    EXPECT_EQ(InstalledNotifyIconService(), nullptr);
}

} // namespace
