#include "platform/controls/Menus.h"

#include "platform/runtime/ErrorReport.h"

#include <QAction>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    // Each sub-item leaves this list as it goes.
    while (!items_.empty())
        delete items_.back();
    if (parent_) parent_->Remove(this);
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item || item == this) return;
    if (item->parent_) item->parent_->Remove(item);
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
}

int TMenuItem::MenuIndex() const {
    if (!parent_) return -1;
    const auto& siblings = parent_->items_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TMenuItem::Click() {
    if (Enabled && OnClick) OnClick(this);
}

namespace {

using TMenuActions = std::vector<std::pair<QAction*, TMenuItem*>>;

// The visible items as kinds: a line, an item, a submenu with its own shape.
QString ShapeOf(const TMenuItem* parent) {
    QString shape;
    for (int i = 0; i < parent->Count(); ++i) {
        const TMenuItem* item = parent->Items(i);
        if (!item->Visible) continue;
        if (item->IsLine())
            shape += QLatin1Char('-');
        else if (item->Count() > 0)
            shape += QLatin1Char('(') + ShapeOf(item) + QLatin1Char(')');
        else
            shape += QLatin1Char('i');
    }
    return shape;
}

// Shows the item's caption and state on its action.
void ApplyItem(QMenu* menu, QAction* action, const TMenuItem* item) {
    QString caption = item->Caption;
    if (!item->ShowAccelChar) caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (action->text() != caption) action->setText(caption);
    action->setEnabled(item->Enabled);
    if (!action->menu()) {
        action->setCheckable(item->Checked);
        action->setChecked(item->Checked);
    }
    if (action->font().bold() != item->Default) {
        QFont font = action->font();
        font.setBold(item->Default);
        action->setFont(font);
    }
    if (item->Default)
        menu->setDefaultAction(action);
    else if (menu->defaultAction() == action)
        menu->setDefaultAction(nullptr);
}

// Makes the menu show the visible sub-items of the item, recording which
// action stands for which item. A menu filled before for the same shape is
// updated in place (reuse); otherwise the actions are added, and made() hears
// of each new item action.
void Fill(QMenu* menu, const TMenuItem* parent, TMenuActions& actions, bool reuse,
          const std::function<void(QAction*)>& made = {}) {
    const QList<QAction*> existing = reuse ? menu->actions() : QList<QAction*>();
    qsizetype next = 0;
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        if (!item->Visible) continue;
        if (item->IsLine()) {
            if (!reuse) menu->addSeparator();
            ++next;
            continue;
        }
        QAction* action;
        if (item->Count() > 0) {
            QMenu* submenu = reuse ? existing.at(next)->menu() : menu->addMenu(QString());
            // A submenu is a window of its own, which takes no font from its parent.
            submenu->setFont(menu->font());
            Fill(submenu, item, actions, reuse, made);
            action = submenu->menuAction();
        } else {
            action = reuse ? existing.at(next) : menu->addAction(QString());
            actions.emplace_back(action, item);
            if (!reuse && made) made(action);
        }
        ++next;
        ApplyItem(menu, action, item);
    }
}

// A form's menu writes its items in the form's font, as the form's controls
// do; left to Qt it would take the desktop's, beside windows in their own.
void UseOwnersFont(QMenu* menu, const TComponent* owner) {
    if (const auto* form = dynamic_cast<const QWidget*>(owner)) menu->setFont(form->font());
}

TMenuItem* ItemOf(const TMenuActions& actions, const QAction* action) {
    for (const auto& [candidate, item] : actions)
        if (candidate == action) return item;
    return nullptr;
}

// The longest wait for the report that a hidden window's focus is gone.
constexpr int FocusReportWaitMs = 1000;

// A window of the program hidden while it had the keyboard focus keeps it
// until the platform reports it gone, which Qt on X11 does some 100 ms
// later (it waits for a focus-in that may follow). A pop-up menu opened
// before then is closed by that report, the program having no active window
// left: so the menu waits for it (a right click just after the double-click
// that showed and hid the calendar). Input waits meanwhile, in its order.
void WaitForAHiddenWindowsFocusToGo() {
    const QWindow* focus = QGuiApplication::focusWindow();
    if (!focus || focus->isVisible()) return;
    QEventLoop wait;
    QTimer::singleShot(FocusReportWaitMs, &wait, &QEventLoop::quit);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

// KDE Plasma reads a host menu one level at a time, and a sub-menu's items
// only once it shows the sub-menu: the first time, the sub-menu comes up
// empty, is placed for that size, then fills and runs off the screen. A
// change of a sub-menu's items has it read them at once (the menu's
// LayoutUpdated for the sub-menu): so, when the host first shows the menu,
// each sub-menu's last item is taken out and put back, before the user can
// reach the sub-menu. Other hosts read the items again, as they do for any
// change.
void AnnounceSubmenus(QMenu& menu) {
    for (QMenu* submenu : menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        const QList<QAction*> actions = submenu->actions();
        if (actions.isEmpty()) continue;
        submenu->removeAction(actions.last());
        submenu->addAction(actions.last());
    }
}

// How often an open menu looks whether the keyboard focus moved (see
// TCloseWhenTheFocusMoves).
constexpr int FocusLookMs = 100;

// The window the X server gives the keyboard focus to, when the program runs
// on X11 (xcb); none elsewhere.
std::optional<quint32> XFocus() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return std::nullopt;
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!reply) return std::nullopt;
    const quint32 focus = reply->focus;
    free(reply);
    return focus;
#else
    return std::nullopt;
#endif
}

// Whether the program is an X client of a Wayland session's X server
// (XWayland).
bool OnXWayland() {
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// On XWayland a pop-up menu's pointer grab holds only over the session's X
// windows: a click on the compositor's own surfaces (GNOME's top bar, its
// desktop, a Wayland program's window) reaches no X client, and Qt, which
// closes a menu on a click outside it, never hears of it. A click on a
// window gives that window the keyboard focus, though, and the X server
// tells where the focus is: the menu closes once the focus has left the
// window that had it when the menu opened. Elsewhere the grab sees every
// click and nothing is watched.
class TCloseWhenTheFocusMoves {
public:
    explicit TCloseWhenTheFocusMoves(QMenu* menu) {
        if (!OnXWayland()) return;
        const std::optional<quint32> opened = XFocus();
        if (!opened) return;
        timer_.setInterval(FocusLookMs);
        QObject::connect(&timer_, &QTimer::timeout, menu, [this, menu, opened] {
            if (!menu->isVisible()) return;
            const std::optional<quint32> now = XFocus();
            if (!now || *now == *opened) return;
            timer_.stop();
            // An open sub-menu closes with it.
            menu->close();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

} // namespace

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) {}

TPopupMenu::~TPopupMenu() {
    // The host's menu goes first: clicks it still has queued name the items.
    host_.Menu.reset();
    delete items_;
}

void TPopupMenu::Popup(int X, int Y) {
    if (popup_.Menu && popup_.Menu->isVisible()) return;
    WaitForAHiddenWindowsFocusToGo();
    if (OnPopup) OnPopup(this);
    Sync(popup_);
    QMenu* const menu = popup_.Menu.get();
    if (menu->actions().isEmpty()) return;
    menu->ensurePolished();
    const QPoint point(X, Y);
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QSize size = menu->sizeHint();
    const QRect area = screen ? screen->geometry() : QRect(point, size);
    const TCloseWhenTheFocusMoves watch(menu);
    QAction* const picked = menu->exec(PopupPosition(Alignment, point, size, area));
    // The command runs once the menu is gone.
    if (TMenuItem* chosen = ItemOf(popup_.Actions, picked)) chosen->Click();
}

QMenu* TPopupMenu::HostMenu() {
    if (host_.Menu) {
        // Handed to a host again (the icon added anew): it reads the
        // sub-menus afresh.
        submenusAnnounced_ = false;
        return host_.Menu.get();
    }
    // OnPopup, then the items as they are: when the menu is made, and each
    // time the host is about to show it.
    const auto refresh = [this] {
        if (OnPopup) OnPopup(this);
        // A host delivers a click inside its own request (a D-Bus call); the
        // command, which may open a modal dialog, runs after it has returned.
        Sync(host_, [this](QAction* action) {
            QMenu* const menu = host_.Menu.get();
            QObject::connect(action, &QAction::triggered, menu, [this, menu, action] {
                hostMenuShown_ = false;
                TMenuItem* item = ItemOf(host_.Actions, action);
                if (!item) return;
                QMetaObject::invokeMethod(
                    menu, [item] { ErrorReport::Guard([item] { item->Click(); }); },
                    Qt::QueuedConnection);
            });
        });
    };
    refresh();
    QMenu* const menu = host_.Menu.get();
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, refresh, menu] {
        hostMenuShown_ = true;
        ErrorReport::Guard(refresh);
        if (!std::exchange(submenusAnnounced_, true)) AnnounceSubmenus(*menu);
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { hostMenuShown_ = false; });
    return menu;
}

void TPopupMenu::Sync(TKeptMenu& kept, const std::function<void(QAction*)>& made) {
    if (!kept.Menu) kept.Menu = std::make_unique<QMenu>();
    QMenu* const menu = kept.Menu.get();
    const QString shape = ShapeOf(items_);
    const bool reuse = shape == kept.Shape;
    if (!reuse) {
        // Submenus are children of the menu, not owned by their actions.
        const QList<QMenu*> submenus = menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        menu->clear();
        qDeleteAll(submenus);
        kept.Shape = shape;
    }
    kept.Actions.clear();
    UseOwnersFont(menu, Owner());
    Fill(menu, items_, kept.Actions, reuse, made);
}

QPoint PopupPosition(TPopupAlignment alignment, QPoint at, QSize size, const QRect& screen) {
    const int w = size.width();
    const int h = size.height();
    int x = at.x();
    if (alignment == paRight) x -= w;
    if (alignment == paCenter) x -= w / 2;
    // Off the right edge: end at the point instead; off the left: start there.
    if (x + w > screen.left() + screen.width()) x = at.x() - w;
    if (x < screen.left()) x = alignment == paRight ? at.x() : std::max(x, screen.left());
    int y = at.y();
    if (y + h > screen.top() + screen.height()) y = at.y() - h;
    // Whatever still does not fit is pushed back onto the screen.
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.left() + screen.width() - w));
    y = std::clamp(y, screen.top(), std::max(screen.top(), screen.top() + screen.height() - h));
    return {x, y};
}
