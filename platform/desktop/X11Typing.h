#pragma once
// Typing on an X display through the XTEST extension (Typing.h).

#include "platform/desktop/Typing.h"

enum class TX11Target {
    FocusedWindow,   // whatever has the focus: an X server of its own
    FocusedXProgram, // only while an X window has it: XWayland, where a
                     // Wayland program's focus leaves the X focus on none
};

// Types text on the display named by DISPLAY. NoWay without a display,
// without XTEST on it, or with no X window focused when one is wanted.
TTyped TypeOnX11(const QString& text, QString* why, TX11Target target);
