// The date clock: today's date in UTC and in local time, replaceable so tests fix "today".
#pragma once

#include "dates/serial.h"

struct DateClock {
    CalendarDate (*UtcToday)();
    CalendarDate (*LocalToday)();
};

// The clock in use; the system clock unless a test has set another.
const DateClock& CurrentDateClock();
// Installs a clock (not copied: it must outlive its use); null restores the system clock.
void SetDateClock(const DateClock* clock);

inline CalendarDate UtcToday() { return CurrentDateClock().UtcToday(); }
inline CalendarDate LocalToday() { return CurrentDateClock().LocalToday(); }
