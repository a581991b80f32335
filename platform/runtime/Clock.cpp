#include "platform/runtime/Clock.h"

#include <QDateTime>
#include <atomic>

namespace {

class TSystemClock final : public TClock {
public:
    TDateTime Now() const override {
        const QDateTime now = QDateTime::currentDateTime();
        const QDate d = now.date();
        const TDateTime date = EncodeDate(d.year(), d.month(), d.day());
        return ComposeDateTime(date, static_cast<double>(now.time().msecsSinceStartOfDay()) /
                                         static_cast<double>(MSecsPerDay));
    }
};

const TSystemClock systemClock;
std::atomic<const TClock*> installed{nullptr};

} // namespace

const TClock& CurrentClock() {
    const TClock* clock = installed.load(std::memory_order_acquire);
    return clock ? *clock : systemClock;
}

void SetClock(const TClock* clock) {
    installed.store(clock, std::memory_order_release);
}

void TFixedClock::Set(int year, int month, int day, int hour, int min, int sec) {
    now_ = ComposeDateTime(EncodeDate(year, month, day), EncodeTime(hour, min, sec, 0));
}

void TFixedClock::AdvanceSeconds(double seconds) {
    now_ += seconds / static_cast<double>(SecsPerDay);
}

TScopedClock::TScopedClock(TDateTime now) : TFixedClock(now), previous_(&CurrentClock()) {
    SetClock(this);
}

TScopedClock::TScopedClock(int year, int month, int day, int hour, int min, int sec)
    : TScopedClock() {
    Set(year, month, day, hour, min, sec);
}

TScopedClock::~TScopedClock() {
    SetClock(previous_);
}
