// The date clock: today's date in UTC and in local time, replaceable so tests fix "today".
#include "dates/clock.h"

#include <ctime>

namespace {

CalendarDate DateOf(const std::tm* t) {
    CalendarDate date;
    if (t) {
        date.year = t->tm_year + 1900;
        date.month = t->tm_mon + 1;
        date.day = t->tm_mday;
    }
    return date;
}

// The grid runs on one thread, so the shared result of gmtime and localtime is safe here.
CalendarDate SystemUtcToday() {
    const std::time_t now = std::time(nullptr);
    return DateOf(std::gmtime(&now));
}

CalendarDate SystemLocalToday() {
    const std::time_t now = std::time(nullptr);
    return DateOf(std::localtime(&now));
}

const DateClock SystemClock = {SystemUtcToday, SystemLocalToday};
const DateClock* InstalledClock = &SystemClock;

}  // namespace

const DateClock& CurrentDateClock() { return *InstalledClock; }

void SetDateClock(const DateClock* clock) { InstalledClock = clock ? clock : &SystemClock; }
