/*
 * Turns end signals and the session manager's request into calls on the main form. Little is
 * allowed inside a signal handler, so OnSignal only writes a byte to a socket pair, and the
 * notifier on its other end runs SignalArrived from the event loop. The pair is shared by the
 * whole process, so only one TSessionEnd may live at a time, made after the application object.
 */
#include "platform/session/SessionEnd.h"

#include "platform/controls/Forms.h"
#include "platform/runtime/ErrorReport.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler writes the signal's number here; the event loop reads
// it on the other end, where anything may be done.
int signalPipe[2] = {-1, -1};

void OnSignal(int number) {
    const unsigned char byte = static_cast<unsigned char>(number);
    // The socket does not block, so a full buffer cannot hang the handler; the bytes already
    // waiting wake the loop anyway.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

// Runs an action with the top-level error report going to standard error.
template <class Action> void Unattended(Action&& action) {
    ErrorReport::Sink previous = ErrorReport::SetSink({});
    ErrorReport::Guard(std::forward<Action>(action));
    ErrorReport::SetSink(std::move(previous));
}

constexpr int EndSignals[] = {SIGTERM, SIGHUP, SIGINT};

} // namespace

TSessionEnd::TSessionEnd(TForm& mainForm) : mainForm_(mainForm) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) == 0) {
        notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &TSessionEnd::SignalArrived);
        struct sigaction action {};
        action.sa_handler = &OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int number : EndSignals)
            ::sigaction(number, &action, nullptr);
    }
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Direct, so the close query has finished before Qt goes on with the session manager.
        connect(
            application, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { Unattended([this] { mainForm_.CloseQuery(); }); },
            Qt::DirectConnection);
    }
}

TSessionEnd::~TSessionEnd() {
    // The handlers go first, so no signal writes to a closed descriptor.
    for (int number : EndSignals)
        ::signal(number, SIG_DFL);
    for (int& end : signalPipe) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

void TSessionEnd::SignalArrived() {
    unsigned char bytes[16];
    // Emptied until read would block, so several signals waiting together cause one Close.
    while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
    }
    Unattended([this] { mainForm_.Close(); });
}
