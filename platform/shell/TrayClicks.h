#pragma once
// Turns the tray's activation reports into the mouse messages a notify-icon
// callback carries: a click is a left-button release; a double-click is a
// double-click message and the release that ends it. Where the tray reports
// a double-click as two clicks (the StatusNotifierItem path), a click that
// follows a click within the double-click interval counts as the double-click.

#include "platform/shell/WinTypes.h"

#include <cstdint>
#include <vector>

enum class TTrayActivation { Click, DoubleClick, MiddleClick, ContextClick };

class TTrayClickTranslator {
public:
    // The mouse messages for one report, in order. nowMs is any monotonic
    // clock in milliseconds; intervalMs the platform's double-click interval.
    std::vector<LPARAM> Translate(TTrayActivation activation, std::int64_t nowMs, int intervalMs);

private:
    bool pendingClick_ = false;
    std::int64_t lastClickMs_ = 0;
};
