#pragma once
// Text typed into the window that has the keyboard focus, as if from the
// keyboard: the desktop's other service beside the clipboard, for a date put
// where the user is writing without touching the clipboard.
//
// The way is chosen from the session, never from a setting. On a Wayland
// session the compositor's ways come first, since through XWayland XTEST
// reaches X programs only: its virtual keyboard (WaylandTyping.h), else the
// desktop portal's RemoteDesktop (PortalTyping.h), else XTEST while an X
// program has the focus. On an X display (DISPLAY) XTEST (X11Typing.h).
// Nothing here is loaded or connected before the first call.

#include <QString>

enum class TTyped {
    Done,    // every character was sent
    NoWay,   // nothing here can type
    Refused, // the user (or the desktop for the user) would not let it type
    Failed,  // a way was there but the text could not be sent in full (why says so)
};

// Types text into the focused window. Modifier keys still held (those of the
// key binding that ran the command) never combine with it: on X11 they are
// waited for, a bounded time, and otherwise lifted while the text is typed
// and pressed again afterwards; a virtual keyboard has modifiers of its own.
TTyped TypeText(const QString& text, QString* why);
