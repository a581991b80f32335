#pragma once
// Hidden message windows: a handle that stands for a handler, messages sent to
// it at once or posted to the GUI thread's event queue, and the default result
// for messages a handler does not know.
//
// Handles are never reused, so a message posted to a window that is gone is
// dropped instead of reaching a newer window. Posting and the handle table are
// safe from any thread; handlers always run on the GUI thread (the thread of
// the QCoreApplication).

#include "platform/shell/WinTypes.h"

#include <functional>

// Receives every message of one window.
using TWndMethod = std::function<void(TMessage& message)>;

// Creates a hidden window whose messages all go to the handler; returns its handle.
HWND AllocateHWnd(TWndMethod handler);
// Destroys the window; messages still queued for it are dropped.
void DeallocateHWnd(HWND window);
// Whether the handle names a live window.
bool IsWindow(HWND window);

// Queues the message for the window; it is handled later, on the GUI thread,
// when the event loop runs. False when there is no such window or no
// application object to run the loop.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Hands the message to the window's handler at once and returns its result; 0
// when there is no such window. Call it on the GUI thread. An exception thrown
// by the handler is reported (ErrorReport) and the result is 0.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// Shows or hides a window; returns whether it was visible before. Hidden
// message windows (the application's among them, which would carry a
// taskbar button) are never visible, so there is nothing to change: the
// program has no taskbar button but the ones its own windows ask for.
BOOL ShowWindow(HWND window, int command);

// The default handling of a message no handler claims: nothing happens and the
// result is 0.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// What DefWindowProcA hands its calls to, when set.
using TDefWindowProc = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
// Installs the default window procedure (tests watch which messages a
// component leaves to the default handling); an empty one restores the
// built-in "nothing happens, 0". Returns the previous one.
TDefWindowProc SetDefWindowProc(TDefWindowProc procedure);
