#pragma once
// Drives a pop-up menu from inside its own event loop: once TPopupMenu has a
// menu open, hands it to a function that looks at it and then closes it,
// with a key press (as a user would) or by choosing an action.

#include "platform/controls/Menus.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <functional>

// The pop-up menu open now (the one a TPopupMenu shows while it waits for
// the user), else nullptr.
inline QMenu* OpenPopupMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

class TMenuDriver {
public:
    // onOpen gets the open menu; it returns the action to choose, or nullptr
    // to close the menu with Escape.
    explicit TMenuDriver(std::function<QAction*(QMenu*)> onOpen) : onOpen_(std::move(onOpen)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    bool Opened() const { return opened_; }

private:
    void Poll() {
        QMenu* menu = OpenPopupMenu();
        if (!menu || !menu->isVisible()) return;
        timer_.stop();
        opened_ = true;
        if (QAction* action = onOpen_(menu)) {
            menu->setActiveAction(action);
            Press(menu, Qt::Key_Return);
        } else {
            Press(menu, Qt::Key_Escape);
        }
    }
    static void Press(QMenu* menu, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &press);
    }

    std::function<QAction*(QMenu*)> onOpen_;
    QTimer timer_;
    bool opened_ = false;
};
