#include "support/ErrorCapture.h"

TErrorCapture::TErrorCapture()
    : previous_(ErrorReport::SetSink([this](const QString& text) { texts_.append(text); })) {}

TErrorCapture::~TErrorCapture() {
    ErrorReport::SetSink(std::move(previous_));
}
