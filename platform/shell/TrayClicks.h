#pragma once
// Turns the tray's activation reports into the mouse messages a notify-icon
// callback carries: a click is a left-button release; a double-click is a
// double-click message and the release that ends it. Where the tray reports
// a double-click as two clicks (the StatusNotifierItem path), a click that
// follows a click within the double-click interval counts as the double-click.
// GNOME Shell's AppIndicator extension keeps the single click for the item's
// menu and reports only a double-click, as one activation: that report is the
// double-click alone.

#include "platform/shell/WinTypes.h"

#include <cstdint>
#include <vector>

#include <QString>

enum class TTrayActivation { Click, DoubleClick, MiddleClick, ContextClick };

// What a click report of the tray host stands for: a click of the left button
// (XEmbed trays, and the StatusNotifierItem hosts of KDE Plasma, xfce4-panel
// and waybar), or a double-click (GNOME Shell's extension, whose click opens
// the menu instead).
enum class TTrayHostClicks { EachClick, DoubleClickOnly };

// The click reports of the StatusNotifierItem host run by the named program
// (its process name, e.g. "gnome-shell").
TTrayHostClicks HostClicksOf(const QString& hostProgram);

class TTrayClickTranslator {
public:
    explicit TTrayClickTranslator(TTrayHostClicks host = TTrayHostClicks::EachClick)
        : host_(host) {}

    // The mouse messages for one report, in order. nowMs is any monotonic
    // clock in milliseconds; intervalMs the platform's double-click interval.
    std::vector<LPARAM> Translate(TTrayActivation activation, std::int64_t nowMs, int intervalMs);

private:
    TTrayHostClicks host_;
    bool pendingClick_ = false;
    std::int64_t lastClickMs_ = 0;
};
