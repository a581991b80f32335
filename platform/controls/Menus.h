#pragma once
// Pop-up menus: TMenuItem (a caption, a click event, sub-items) and
// TPopupMenu, which fires its OnPopup event and then shows its items as a
// QMenu at a screen point until the user closes it.

#include "platform/runtime/Component.h"
#include "platform/runtime/Events.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner = nullptr);
    // Frees the sub-items and leaves the parent item.
    ~TMenuItem() override;

    // "-" makes the item a separator line. "&" marks the access key.
    QString Caption;
    // The menu's default item, drawn bold.
    bool Default = false;
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    // False shows an "&" in the caption as itself, not as the mark of an
    // access key: for captions made from data, such as a formatted date.
    bool ShowAccelChar = true;
    TNotifyEvent OnClick;

    // Sub-items: an item that has any opens a submenu.
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const;
    bool IsLine() const { return Caption == QStringLiteral("-"); }

    // What choosing the item does: OnClick, when the item is enabled.
    virtual void Click();

private:
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
};

// Where the pop-up point lies on the menu: its left edge, right edge or middle.
enum TPopupAlignment { paLeft, paRight, paCenter };

class QAction;
class QMenu;

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner = nullptr);
    ~TPopupMenu() override;

    // The root item; the menu shows its sub-items.
    TMenuItem* Items() const { return items_; }
    TPopupAlignment Alignment = paLeft;
    // Runs each time the menu opens, before it shows.
    TNotifyEvent OnPopup;

    // Fires OnPopup, shows the menu at screen point (X, Y) placed by Alignment
    // (moved where it would leave the screen), and returns when the menu is
    // closed, after the chosen item's Click. One menu at a time: asked again
    // while it is open (a click queued behind it), it shows nothing.
    virtual void Popup(int X, int Y);

    // The menu as a tray host that draws it itself reads it (StatusNotifierItem
    // hosts read it over D-Bus, before any click reaches the program): one
    // QMenu for the whole run, made on first use. Each time the host is about
    // to show it, OnPopup runs and the menu takes the items as they then are;
    // the chosen item's Click runs once the host's request has returned.
    QMenu* HostMenu();
    // Whether such a host may be showing the menu now: from its notice that it
    // is about to show it until an item is chosen or the host says it closed.
    // Some hosts (waybar) never say so: a menu dismissed there counts as shown
    // until the next choice.
    bool HostMenuShown() const { return hostMenuShown_; }

private:
    // A QMenu kept for the whole run (the pop-up's and the host's): the items
    // its actions stand for, and the shape (the visible items and their kinds)
    // it was built for. Captions and states change in place, so a host keeps
    // the item ids it holds and a style its cached pictures; only a new shape
    // rebuilds.
    struct TKeptMenu {
        std::unique_ptr<QMenu> Menu;
        std::vector<std::pair<QAction*, TMenuItem*>> Actions;
        QString Shape;
    };

    // Brings a kept menu up to date with the items, making it on first use;
    // made() hears of each new item action.
    void Sync(TKeptMenu& kept, const std::function<void(QAction*)>& made = {});

    TMenuItem* items_;
    TKeptMenu popup_;
    TKeptMenu host_;
    bool hostMenuShown_ = false;
    // Whether the host's menu has been shown since it was last handed to a
    // host (HostMenu).
    bool submenusAnnounced_ = false;
};

// Where a menu of the given size opens for the point (X, Y) on a screen:
// placed by the alignment, then, where it would leave the screen, turned to
// the other side of the point (above it, or left of it), and kept on the
// screen when it fits neither way.
QPoint PopupPosition(TPopupAlignment alignment, QPoint at, QSize size, const QRect& screen);
