#pragma once
// Clocks for tests: one that stands still at a set instant until moved, and
// one that is installed as the current clock for the life of the object.

#include "platform/runtime/Clock.h"

class TFixedClock : public TClock {
public:
    explicit TFixedClock(TDateTime now = 0) : now_(now) {}
    TDateTime Now() const override { return now_; }
    void Set(TDateTime now) { now_ = now; }
    void Set(int year, int month, int day, int hour = 0, int min = 0, int sec = 0);
    void AdvanceSeconds(double seconds);

private:
    TDateTime now_;
};

// Installs a fixed clock for the life of the object, then restores the previous one.
class TScopedClock : public TFixedClock {
public:
    explicit TScopedClock(TDateTime now = 0);
    TScopedClock(int year, int month, int day, int hour = 0, int min = 0, int sec = 0);
    ~TScopedClock() override;
    TScopedClock(const TScopedClock&) = delete;
    TScopedClock& operator=(const TScopedClock&) = delete;

private:
    const TClock* previous_;
};
