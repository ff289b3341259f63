// A date clock fixed at a chosen date, installed for the length of one test.
#pragma once

#include <gtest/gtest.h>

#include "dates/clock.h"

class FixedDateClock {
public:
    explicit FixedDateClock(CalendarDate utc, CalendarDate local = {}) {
        Utc() = utc;
        Local() = local.year ? local : utc;
        SetDateClock(&clock_);
    }
    ~FixedDateClock() { SetDateClock(nullptr); }
    FixedDateClock(const FixedDateClock&) = delete;
    FixedDateClock& operator=(const FixedDateClock&) = delete;

private:
    static CalendarDate& Utc() {
        static CalendarDate d;
        return d;
    }
    static CalendarDate& Local() {
        static CalendarDate d;
        return d;
    }
    static CalendarDate UtcNow() { return Utc(); }
    static CalendarDate LocalNow() { return Local(); }
    DateClock clock_{UtcNow, LocalNow};
};
