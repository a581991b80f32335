#include "platform/shell/TrayClicks.h"

TTrayHostClicks HostClicksOf(const QString& hostProgram) {
    return hostProgram == QLatin1String("gnome-shell") ? TTrayHostClicks::DoubleClickOnly
                                                       : TTrayHostClicks::EachClick;
}

std::vector<LPARAM> TTrayClickTranslator::Translate(TTrayActivation activation, std::int64_t nowMs,
                                                    int intervalMs) {
    const bool secondClick = pendingClick_ && nowMs - lastClickMs_ < intervalMs;
    // Any report ends a click's chance of becoming a double-click, except a
    // first click, which opens it.
    pendingClick_ = false;
    switch (activation) {
    case TTrayActivation::Click:
        // Without the click before it: the calendar stays as it is.
        if (host_ == TTrayHostClicks::DoubleClickOnly) return {WM_LBUTTONDBLCLK};
        if (secondClick) return {WM_LBUTTONDBLCLK, WM_LBUTTONUP};
        pendingClick_ = true;
        lastClickMs_ = nowMs;
        return {WM_LBUTTONUP};
    case TTrayActivation::DoubleClick:
        return {WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    case TTrayActivation::MiddleClick:
        return {WM_MBUTTONUP};
    case TTrayActivation::ContextClick:
        return {WM_RBUTTONUP};
    }
    return {};
}
