#pragma once
// `Application`: the running program's services that components reach through
// the one global application object, beside the QApplication (TApplication)
// that owns the event loop.

#include "platform/shell/WinTypes.h"

class TApplicationObject {
public:
    // The application's own hidden main window, made on first use and kept for
    // the rest of the run. Messages to it get the default handling.
    HWND Handle();
    // Dispatches every event pending on the GUI thread, posted messages among
    // them, and returns when none is left.
    void ProcessMessages();

private:
    HWND handle_ = 0;
};

extern TApplicationObject Application;
