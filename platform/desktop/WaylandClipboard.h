#pragma once
// The clipboard natively on Wayland, for copies made without the focus.
//
// A Wayland compositor hands the clipboard only to the program whose window
// has the keyboard focus, and a tray program copies from its icon and its
// menu, with none of its windows focused. Compositors that offer the wlroots
// data-control protocol (zwlr_data_control_manager_v1: sway and the other
// wlroots desktops, KDE Plasma) let a program set the clipboard without the
// focus, as clipboard managers do. This writer speaks that protocol on a
// connection of its own to the compositor (Qt 6.4 does not share its own).
//
// Programs on XWayland use it too: wlroots' X window manager passes an X
// program's copy on to the compositor only while one of its windows has the
// focus.
//
// It costs nothing until the first copy in a Wayland session: the Wayland
// client library is loaded then (Qt's Wayland platform has it loaded
// already), and never on an X server of its own.

#include <QByteArray>
#include <QString>

#include <memory>

class TWaylandClipboard {
public:
    TWaylandClipboard();
    ~TWaylandClipboard();
    TWaylandClipboard(const TWaylandClipboard&) = delete;
    TWaylandClipboard& operator=(const TWaylandClipboard&) = delete;

    // Connects at the first call. False when there is no compositor, no
    // Wayland client library, or no data-control protocol on offer.
    bool Available();

    // Sets the clipboard to text (an empty text empties it) and serves it
    // until another program's copy replaces it. True when the compositor took
    // it: a round trip after the request saw the new selection and did not
    // see ours cancelled.
    bool Copy(const QString& text);

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

// Writes all of data to fd (the pipe of a program that pastes), then closes
// fd. False when the reader went away first; that ends only this transfer,
// never the program (no SIGPIPE).
bool SendClipboardData(int fd, const QByteArray& data);
