// What one tick of Tesserin's timer costs the processor, told apart from
// what waking an idle process costs on the machine. It runs the program's
// two windows as the program body does, on the report's display with its
// icon docked, and lets the timer tick once a second instead of every 30
// seconds; for each tick it prints, as one line of JSON:
//   handler_ms  the processor time of the tick handler itself (this thread);
//   cycle_ms    the processor time of the whole process from one tick to
//               the next: the handler, the way back to sleep, the wake-up
//               and Qt's dispatch, with nothing else happening between.
// With "empty" after the count, the same timer ticks with an empty handler:
// the floor of a tick, what the wake-up and Qt's dispatch cost alone.
// Usage: tick_bench [ticks [empty]] (default 20; the first two are left out).

#include "app/ProgramWindows.h"
#include "app/TesserinUnit.h"
#include "platform/controls/Application.h"
#include "platform/controls/LayoutStyle.h"
#include "platform/runtime/SuperTimer.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

double CpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 20;
    const bool empty = argc > 2 && std::strcmp(argv[2], "empty") == 0;
    TApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new TLayoutStyle);

    auto windows = std::make_unique<TProgramWindows>();
    TMainForm* mainForm = &windows->Main();

    // The re-shuffle 30 s after start-up is no tick's everyday work.
    mainForm->StartupReshufflePending = false;
    struct TFigures {
        double handler;
        double cycle;
    };
    std::vector<TFigures> figures;
    int seen = 0;
    double lastEntry = 0;
    const TNotifyEvent handler =
        empty ? TNotifyEvent([](TComponent*) {}) : mainForm->Timer->OnTimer;
    mainForm->Timer->OnTimer = [&](TComponent* sender) {
        const double entry = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double begin = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        handler(sender);
        const double handled = CpuMs(CLOCK_THREAD_CPUTIME_ID) - begin;
        // The first ticks still meet start-up's work (docking, the X
        // server's replies); the figures start at the third.
        if (++seen > 2) figures.push_back({handled, entry - lastEntry});
        lastEntry = entry;
        if (seen >= ticks + 2) QCoreApplication::quit();
    };
    mainForm->Timer->SetInterval(1000);

    const int result = application.exec();
    for (const TFigures& f : figures)
        std::printf("{\"handler_ms\": %.4f, \"cycle_ms\": %.4f}\n", f.handler, f.cycle);
    windows.reset();
    return result;
}
