#pragma once
// Shared helpers of the calendar tests.

#include "calendar/DrawCalendar.h"
#include "platform/runtime/DateTime.h"
#include "support/QtPrinters.h"
#include "support/ScopedClock.h"

#include <QString>

// A calendar whose protected hooks the tests can reach.
class TTestCalendar : public TDrawCalendar {
public:
    using TDrawCalendar::DrawCell;
    using TDrawCalendar::TDrawCalendar;
    using TDrawCalendar::WMSize;
};

// Counts OnChange and remembers the date each notification saw.
struct TChangeLog {
    int count = 0;
    TDateTime lastSeen = 0;
    TComponent* lastSender = nullptr;

    void Attach(TDrawCalendar& calendar) {
        calendar.OnChange = [this, &calendar](TComponent* sender) {
            ++count;
            lastSender = sender;
            lastSeen = calendar.DisplayDate();
        };
    }
};

inline QString DateText(TDateTime value) {
    const TDateParts p = DecodeDate(value);
    return QString("%1-%2-%3")
        .arg(p.Year, 4, 10, QChar('0'))
        .arg(p.Month, 2, 10, QChar('0'))
        .arg(p.Day, 2, 10, QChar('0'));
}
