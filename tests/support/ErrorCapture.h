#pragma once
// Captures the error reports made during its life instead of showing them.

#include "platform/runtime/ErrorReport.h"

#include <QStringList>

class TErrorCapture {
public:
    TErrorCapture();
    ~TErrorCapture();
    TErrorCapture(const TErrorCapture&) = delete;
    TErrorCapture& operator=(const TErrorCapture&) = delete;

    const QStringList& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

private:
    QStringList texts_;
    ErrorReport::Sink previous_;
};
