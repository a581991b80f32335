#include "platform/runtime/ErrorReport.h"

#include <QCoreApplication>

#include "platform/runtime/Exception.h"

#include <QMutex>
#include <cstdio>

namespace ErrorReport {
namespace {

QMutex sinkMutex;
Sink currentSink;

void WriteToStandardError(const QString& text) {
    std::fprintf(stderr, "Tesserin: %s\n", text.toLocal8Bit().constData());
}

} // namespace

Sink SetSink(Sink sink) {
    QMutexLocker lock(&sinkMutex);
    Sink previous = std::move(currentSink);
    currentSink = std::move(sink);
    return previous;
}

void Report(const QString& text) {
    Sink sink;
    {
        QMutexLocker lock(&sinkMutex);
        sink = currentSink;
    }
    if (sink)
        sink(text);
    else
        WriteToStandardError(text);
}

QString TextOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorReport", "An unexpected error occurred.");
    }
}

void ReportCurrentException() {
    Report(TextOf(std::current_exception()));
}

} // namespace ErrorReport
