#pragma once
// Where "now" comes from. The program reads the system's local clock; tests
// install a clock of their own (SetClock) so that they can stand at 23:59:50.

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

// Today (no time of day), now, and the time of day, read from the current clock.
TDateTime Date();
TDateTime Now();
TDateTime Time();
