#include "platform/controls/Menus.h"

#include "platform/runtime/ErrorReport.h"

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QScreen>

#include <algorithm>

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

// Fills the menu with the visible sub-items of the item, recording which
// action stands for which item.
void Build(QMenu* menu, const TMenuItem* parent, QHash<QAction*, TMenuItem*>& actions) {
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        if (!item->Visible) continue;
        if (item->IsLine()) {
            menu->addSeparator();
            continue;
        }
        QString caption = item->Caption;
        if (!item->ShowAccelChar) caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action;
        if (item->Count() > 0) {
            QMenu* submenu = menu->addMenu(caption);
            Build(submenu, item, actions);
            action = submenu->menuAction();
        } else {
            action = menu->addAction(caption);
            actions.insert(action, item);
            if (item->Checked) {
                action->setCheckable(true);
                action->setChecked(true);
            }
        }
        action->setEnabled(item->Enabled);
        if (item->Default) {
            QFont font = action->font();
            font.setBold(true);
            action->setFont(font);
            menu->setDefaultAction(action);
        }
    }
}

} // namespace

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) {}

TPopupMenu::~TPopupMenu() {
    delete items_;
}

void TPopupMenu::Popup(int X, int Y) {
    if (OnPopup) OnPopup(this);

    TMenuItem* chosen = nullptr;
    {
        QMenu menu;
        QHash<QAction*, TMenuItem*> actions;
        Build(&menu, items_, actions);
        if (menu.actions().isEmpty()) return;

        menu.ensurePolished();
        const QPoint point(X, Y);
        QScreen* screen = QGuiApplication::screenAt(point);
        if (!screen) screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(point, menu.sizeHint());
        const QPoint at = PopupPosition(Alignment, point, menu.sizeHint(), area);

        QAction* action = menu.exec(at);
        chosen = actions.value(action, nullptr);
    }
    // The command runs once the menu is gone.
    if (chosen) chosen->Click();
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
