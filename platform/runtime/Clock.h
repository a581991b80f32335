#pragma once
// Where "now" comes from. The program reads the system's local clock; tests
// install a clock of their own so that they can stand at 23:59:50.

#include "platform/runtime/DateTime.h"

class TClock {
public:
    virtual ~TClock() = default;
    // The local date and time.
    virtual TDateTime Now() const = 0;
};

// The clock in use: the system's local clock unless one was installed.
const TClock& CurrentClock();
// Installs a clock (not owned); nullptr restores the system clock.
void SetClock(const TClock* clock);

// A clock that stands still at a set instant until moved.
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
