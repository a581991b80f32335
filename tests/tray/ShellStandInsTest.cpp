// The shell stand-ins under the tray icon: message windows, the click
// translation of Qt's tray reports, icons, pop-up menus, and Qt's tray
// service where there is no tray.

#include "MenuDriver.h"
#include "platform/shell/ApplicationObject.h"
#include "platform/controls/Desktop.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/runtime/Exception.h"
#include "platform/controls/Icon.h"
#include "platform/controls/Menus.h"
#include "platform/shell/MessageWindow.h"
#include "platform/shell/QtNotifyIconService.h"
#include "platform/shell/ShellNotify.h"
#include "platform/shell/TrayClicks.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void RunLoop() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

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

// --- icons ----------------------------------------------------------------------------

QIcon TwoSizes() {
    QIcon icon;
    QPixmap small(16, 16), large(32, 32);
    small.fill(Qt::red);
    large.fill(Qt::blue);
    icon.addPixmap(small);
    icon.addPixmap(large);
    return icon;
}

TEST(IconTest, AnEmptyIconHasNoHandle) {
    TIcon icon;
    EXPECT_TRUE(icon.Empty());
    EXPECT_EQ(icon.Handle(), 0u);
    EXPECT_EQ(icon.Width(), 0);
    EXPECT_EQ(CreateIconHandle(QIcon()), 0u);
    EXPECT_TRUE(IconOfHandle(0).isNull());
}

TEST(IconTest, AssignCopiesEverySizeAndOutlivesTheSource) {
    TIcon copy;
    {
        TIcon source;
        source.SetImage(TwoSizes());
        copy.Assign(&source);
        EXPECT_NE(copy.Handle(), source.Handle());
    }
    EXPECT_EQ(copy.Image().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    EXPECT_EQ(copy.Width(), 32);
    EXPECT_EQ(copy.Height(), 32);
    EXPECT_EQ(IconOfHandle(copy.Handle()).pixmap(32, 32).toImage().pixelColor(0, 0),
              QColor(Qt::blue));
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
}

TEST(IconTest, AHandleLastsUntilTheImageChangesOrTheIconGoes) {
    HICON handle;
    {
        TIcon icon;
        icon.SetImage(TwoSizes());
        handle = icon.Handle();
        EXPECT_EQ(icon.Handle(), handle);
        EXPECT_FALSE(IconOfHandle(handle).isNull());
        icon.SetImage(TwoSizes());
        EXPECT_TRUE(IconOfHandle(handle).isNull());
        handle = icon.Handle();
    }
    EXPECT_TRUE(IconOfHandle(handle).isNull());
    EXPECT_EQ(DestroyIcon(handle), 0);
}

TEST(IconTest, SetHandleTakesTheHandleOver) {
    const HICON handle = CreateIconHandle(TwoSizes());
    {
        TIcon icon;
        icon.SetHandle(handle);
        EXPECT_EQ(icon.Handle(), handle);
        EXPECT_EQ(icon.Width(), 32);
    }
    EXPECT_TRUE(IconOfHandle(handle).isNull());
}

TEST(IconTest, LoadFromFileReadsAPictureAndFailsOnNonsense) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("n5.png"));
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(png));
    TIcon icon;
    EXPECT_TRUE(icon.LoadFromFile(png));
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_FALSE(icon.LoadFromFile(dir.filePath(QStringLiteral("missing.ico"))));
    EXPECT_TRUE(icon.Empty());
}

// --- pop-up menus --------------------------------------------------------------------------

TMenuItem* Item(TMenuItem* parent, const QString& caption,
                std::vector<std::string>* log = nullptr) {
    auto* item = new TMenuItem;
    item->Caption = caption;
    if (log)
        item->OnClick = [log, item](TComponent* sender) {
            EXPECT_EQ(sender, item);
            log->push_back("click " + item->Caption.toStdString());
        };
    parent->Add(item);
    return item;
}

TEST(PopupMenuTest, OnPopupRunsFirstAndTheMenuShowsTheItemsAsTheyAreThen) {
    std::vector<std::string> log;
    TPopupMenu menu;
    TMenuItem* first = Item(menu.Items(), QStringLiteral("Show Calendar"), &log);
    first->Default = true;
    Item(menu.Items(), QStringLiteral("-"));
    TMenuItem* other = Item(menu.Items(), QStringLiteral("Copy With Other Format"));
    Item(other, QStringLiteral("3/5/24"), &log);
    TMenuItem* hidden = Item(menu.Items(), QStringLiteral("Hidden"));
    hidden->Visible = false;
    TMenuItem* disabled = Item(menu.Items(), QStringLiteral("Disabled"));
    disabled->Enabled = false;
    menu.OnPopup = [&](TComponent* sender) {
        EXPECT_EQ(sender, &menu);
        EXPECT_EQ(TPopupMenu::OpenMenu(), nullptr);
        log.push_back("popup");
        first->Caption = QStringLiteral("Hide Calendar");
    };

    QStringList shown;
    bool bold = false, separator = false, submenu = false, enabled = true;
    TMenuDriver driver([&](QMenu* open) -> QAction* {
        log.push_back("shown");
        for (QAction* a : open->actions()) {
            shown << a->text();
            if (a->isSeparator()) separator = true;
            if (a->menu())
                submenu = a->menu()->actions().value(0)->text() == QStringLiteral("3/5/24");
            if (a->text() == QStringLiteral("Disabled")) enabled = a->isEnabled();
        }
        bold = open->defaultAction() == open->actions().value(0) &&
               open->actions().value(0)->font().bold();
        return open->actions().value(0);
    });
    menu.Popup(100, 100);
    log.push_back("returned");

    EXPECT_EQ(log, (std::vector<std::string>{"popup", "shown", "click Hide Calendar", "returned"}));
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Hide Calendar"), QString(),
                           QStringLiteral("Copy With Other Format"), QStringLiteral("Disabled")}));
    EXPECT_TRUE(bold);
    EXPECT_TRUE(separator);
    EXPECT_TRUE(submenu);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(TPopupMenu::OpenMenu(), nullptr);
}

TEST(PopupMenuTest, ClosingWithoutAChoiceClicksNothing) {
    std::vector<std::string> log;
    TPopupMenu menu;
    Item(menu.Items(), QStringLiteral("Exit"), &log);
    TMenuDriver driver([](QMenu*) { return nullptr; });
    menu.Popup(10, 10);
    EXPECT_TRUE(driver.Opened());
    EXPECT_TRUE(log.empty());
}

TEST(PopupMenuTest, AlignmentPlacesTheMenuAroundThePoint) {
    for (TPopupAlignment alignment : {paLeft, paRight, paCenter}) {
        SCOPED_TRACE(alignment);
        TPopupMenu menu;
        menu.Alignment = alignment;
        Item(menu.Items(), QStringLiteral("Copy Current Date"));
        QRect at;
        TMenuDriver driver([&](QMenu* open) {
            at = open->geometry();
            return nullptr;
        });
        menu.Popup(400, 100);
        EXPECT_EQ(at.top(), 100);
        const int expectedLeft = alignment == paLeft    ? 400
                                 : alignment == paRight ? 400 - at.width()
                                                        : 400 - at.width() / 2;
        EXPECT_EQ(at.left(), expectedLeft);
    }
}

TEST(PopupPositionTest, TheMenuTurnsToTheOtherSideOfThePointAtTheScreenEdge) {
    const QRect screen(0, 0, 1280, 800);
    const QSize size(200, 90);
    struct Case {
        TPopupAlignment alignment;
        QPoint at;
        QPoint expected;
    };
    const Case cases[] = {
        {paLeft, {100, 100}, {100, 100}},
        {paRight, {500, 100}, {300, 100}},
        {paCenter, {500, 100}, {400, 100}},
        // A tray at the bottom right: the menu ends at the point, above it.
        {paRight, {1268, 784}, {1068, 694}},
        {paLeft, {1268, 784}, {1068, 694}},
        {paLeft, {1080, 711}, {1080, 621}},
        {paLeft, {1080, 710}, {1080, 710}},
        // At the top left, a right-aligned menu starts at the point.
        {paRight, {10, 5}, {10, 5}},
        {paCenter, {30, 5}, {0, 5}},
        // No room on either side: kept on the screen.
        {paLeft, {100, 50}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alignment << " " << c.at.x() << "," << c.at.y());
        EXPECT_EQ(PopupPosition(c.alignment, c.at, size, screen), c.expected);
    }
    EXPECT_EQ(PopupPosition(paLeft, {5, 5}, QSize(2000, 900), screen), QPoint(0, 0));
    EXPECT_EQ(PopupPosition(paLeft, {1400, 900}, size, QRect(1280, 0, 1024, 768)),
              QPoint(1400, 768 - 90));
}

TEST(MenuItemTest, ItemsKeepTheirOrderAndFreeTheirSubItems) {
    auto* root = new TMenuItem;
    TMenuItem* a = Item(root, QStringLiteral("A"));
    TMenuItem* c = Item(root, QStringLiteral("C"));
    auto* b = new TMenuItem;
    b->Caption = QStringLiteral("B");
    root->Insert(1, b);
    EXPECT_EQ(root->Count(), 3);
    EXPECT_EQ(root->Items(1), b);
    EXPECT_EQ(c->MenuIndex(), 2);
    EXPECT_EQ(b->Parent(), root);
    delete b;
    EXPECT_EQ(root->Count(), 2);
    EXPECT_EQ(root->Items(1), c);
    EXPECT_EQ(a->MenuIndex(), 0);
    delete root; // frees a and c
}

TEST(MenuItemTest, AnOwnerAndAParentItemMayBothLetGo) {
    for (bool parentFirst : {true, false}) {
        auto* form = new TComponent;
        auto* parent = new TMenuItem(form);
        auto* child = new TMenuItem(form);
        parent->Add(child);
        if (parentFirst) {
            delete parent;
            delete form;
        } else {
            delete form;
        }
    }
}

TEST(MenuItemTest, ClickRunsOnClickOnlyWhenEnabled) {
    int clicks = 0;
    TMenuItem item;
    item.Click();
    item.OnClick = [&](TComponent*) { ++clicks; };
    item.Click();
    item.Enabled = false;
    item.Click();
    EXPECT_EQ(clicks, 1);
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
