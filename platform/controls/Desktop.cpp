#include "platform/controls/Desktop.h"

#include "platform/controls/Forms.h"

#include "platform/shell/MessageWindow.h"

#include <QCursor>

namespace {
HWND foreground = 0;
}

BOOL GetCursorPos(TPoint* point) {
    if (!point) return 0;
    const QPoint position = QCursor::pos();
    *point = {position.x(), position.y()};
    return 1;
}

BOOL SetForegroundWindow(HWND window) {
    if (!IsWindow(window)) return 0;
    foreground = window;
    return 1;
}

HWND GetForegroundWindow() {
    return IsWindow(foreground) ? foreground : 0;
}

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return Screen.Width();
    case SM_CYSCREEN:
        return Screen.Height();
    default:
        return 0;
    }
}
