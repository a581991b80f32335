#pragma once
// Runs the event loop until nothing is pending: posted events first
// (processEvents alone may leave those posted by the handlers it runs), then
// whatever else there is.

#include <QCoreApplication>

inline void RunLoop() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
