#include "platform/shell/ApplicationObject.h"

#include "platform/shell/MessageWindow.h"

#include <QCoreApplication>
#include <QEventLoop>

TApplicationObject Application;

HWND TApplicationObject::Handle() {
    if (!handle_) {
        handle_ = AllocateHWnd([this](TMessage& message) {
            message.Result = DefWindowProcA(handle_, message.Msg, message.WParam, message.LParam);
        });
    }
    return handle_;
}

void TApplicationObject::ProcessMessages() {
    if (!QCoreApplication::instance()) return;
    // Posted events first (processEvents alone may leave those posted by the
    // handlers it runs), then whatever else is pending.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
