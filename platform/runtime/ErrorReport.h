#pragma once
// The program's one top-level error report. A failure of a platform operation
// (a registry key that cannot be created, a date that does not exist) travels
// as an exception to the event handler that caused it; the handler hands it
// here, the user sees its text, and the program goes on. Exceptions never
// cross Qt's event loop.
//
// The report itself is pluggable: the running program shows a message box
// (platform/controls/Application.h); tests install a sink that captures the
// texts.

#include <QString>
#include <exception>
#include <functional>

namespace ErrorReport {

// Receives the text of each report.
using Sink = std::function<void(const QString& text)>;

// Installs the sink; an empty one restores the default, which writes the text
// to standard error. Returns the previous sink.
Sink SetSink(Sink sink);

// Reports a text through the sink.
void Report(const QString& text);

// Reports the exception being handled (call it inside a catch block): the
// text of an Exception, what() of any other standard exception, and a generic
// text for anything else.
void ReportCurrentException();

// The text that ReportCurrentException would show for an exception.
QString TextOf(std::exception_ptr error);

// Runs an event handler; whatever it throws is reported, not propagated.
// Returns false when it threw.
template <class Handler> bool Guard(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

} // namespace ErrorReport
