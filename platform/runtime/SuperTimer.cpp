#include "platform/runtime/SuperTimer.h"

#include "platform/runtime/ErrorReport.h"

#include <QTimer>

// The QTimer behind the component, kept out of the header.
class TSuperTimer::Driver {
public:
    explicit Driver(TSuperTimer* owner) {
        // A coarse timer may be joined with other wake-ups of the process
        // (within 5 % of the interval), which is all a periodic refresh needs.
        timer.setTimerType(Qt::CoarseTimer);
        QObject::connect(&timer, &QTimer::timeout, [owner] { owner->Tick(); });
    }
    QTimer timer;
};

TSuperTimer::TSuperTimer(TComponent* owner)
    : TComponent(owner), driver_(std::make_unique<Driver>(this)) {}

TSuperTimer::~TSuperTimer() = default;

void TSuperTimer::SetInterval(std::uint16_t value) {
    if (value == interval_) return;
    interval_ = value;
    Restart();
}

void TSuperTimer::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    Restart();
}

void TSuperTimer::Restart() {
    driver_->timer.stop();
    // An interval of 0 never ticks, as a timer with nothing to wait for.
    if (enabled_ && interval_ > 0) driver_->timer.start(interval_);
}

void TSuperTimer::Tick() {
    if (ticking_ || !OnTimer) return;
    ticking_ = true;
    ErrorReport::Guard([this] { OnTimer(this); });
    ticking_ = false;
}
