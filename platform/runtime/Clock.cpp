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

TDateTime Date() {
    return DateOf(CurrentClock().Now());
}
TDateTime Now() {
    return CurrentClock().Now();
}
TDateTime Time() {
    return TimeOf(CurrentClock().Now());
}
