#pragma once
// TSuperTimer: a periodic timer component. Once enabled, it fires OnTimer
// every Interval milliseconds, the first time one interval after enabling.
// Every tick runs on the GUI thread, and never while another tick's handler
// is still running (a tick that falls due then, say while the handler shows
// a message box, is skipped rather than nested).
//
// The ticks come from the GUI thread's own event loop, which sleeps between
// them: the timer adds no thread and no wake-ups of its own. ThreadPriority is
// kept for the components that set it; with no thread of its own the timer
// has nothing to apply it to.

#include "platform/runtime/Component.h"
#include "platform/runtime/Events.h"

#include <cstdint>
#include <memory>

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

class TSuperTimer : public TComponent {
public:
    explicit TSuperTimer(TComponent* owner = nullptr);
    ~TSuperTimer() override;

    // Milliseconds between ticks (default 1000). Changing it while enabled
    // starts the count again.
    std::uint16_t Interval() const { return interval_; }
    void SetInterval(std::uint16_t value);
    TThreadPriority ThreadPriority() const { return priority_; }
    void SetThreadPriority(TThreadPriority value) { priority_ = value; }
    // False by default; true starts counting, false stops it.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    TNotifyEvent OnTimer;

    // Runs one tick now, as the timer does when the interval has passed:
    // OnTimer under the error report's guard, unless a tick is running.
    void Tick();

private:
    void Restart();

    class Driver;
    std::unique_ptr<Driver> driver_;
    std::uint16_t interval_ = 1000;
    TThreadPriority priority_ = tpNormal;
    bool enabled_ = false;
    bool ticking_ = false;
};
