#pragma once
// Typing on an X display through the XTEST extension (Typing.h).

#include "platform/controls/Typing.h"

// Types text on the display named by DISPLAY. NoWay without a display or
// without XTEST on it.
TTyped TypeOnX11(const QString& text, QString* why);
