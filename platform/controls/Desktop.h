#pragma once
// The desktop as components see it: the mouse cursor and the foreground window.

#include "platform/shell/WinTypes.h"

// System metrics: the full size of the primary screen in pixels.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
// The metric's value; 0 for one this platform does not know.
int GetSystemMetrics(int index);

// The cursor position in screen coordinates.
BOOL GetCursorPos(TPoint* point);

// Makes the window the one that receives input. Hidden message windows
// (AllocateHWnd, Application.Handle) have nothing to show, so this records
// the choice; Qt's pop-up menus take the input they need themselves.
// False for a handle that names no window.
BOOL SetForegroundWindow(HWND window);
// The window last made the foreground window; 0 when none (or it is gone).
HWND GetForegroundWindow();
