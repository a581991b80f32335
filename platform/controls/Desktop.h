#pragma once
// The desktop as components see it: the mouse cursor and the foreground window.

#include "platform/shell/WinTypes.h"

// The cursor position in screen coordinates.
BOOL GetCursorPos(TPoint* point);

// Makes the window the one that receives input. Hidden message windows
// (AllocateHWnd, Application.Handle) have nothing to show, so this records
// the choice; Qt's pop-up menus take the input they need themselves.
// False for a handle that names no window.
BOOL SetForegroundWindow(HWND window);
// The window last made the foreground window; 0 when none (or it is gone).
HWND GetForegroundWindow();
