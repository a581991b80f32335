#pragma once
// Text typed into the window that has the keyboard focus, as if from the
// keyboard: the desktop's other service beside the clipboard, for a date put
// where the user is writing without touching the clipboard.
//
// The way is chosen from the session, never from a setting: on a Wayland
// session first the compositor's virtual keyboard (WaylandTyping.h), since
// through XWayland XTEST reaches X programs only; on an X display (DISPLAY)
// the XTEST extension (X11Typing.h). Nothing here is loaded or connected
// before the first call.

#include <QString>

enum class TTyped {
    Done,   // every character was sent
    NoWay,  // nothing here can type
    Failed, // a way was there but the text could not be sent in full (why says so)
};

// Types text into the focused window. Modifier keys still held (those of the
// key binding that ran the command) are waited for, a bounded time, and
// otherwise lifted while the text is typed and pressed again afterwards, so
// that they never combine with it.
TTyped TypeText(const QString& text, QString* why);
