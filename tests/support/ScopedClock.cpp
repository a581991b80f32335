#include "support/ScopedClock.h"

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
