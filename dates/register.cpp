// The date register: one date taken apart into year, month, day, weekday, week and day of year.
#include "dates/register.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "dates/clock.h"
#include "dates/serial.h"

// Takes a day serial apart into a fixed array of parts that the readers then serve. The serial
// slot doubles as the loaded flag: a failed load zeroes that slot alone and leaves older values in
// the others, so the readers test it before they use any slot. The last three functions need no
// register and work straight from the clock or a serial.
int32_t LoadDateRegister(DateRegisterRecord& reg, int64_t serial) {
    reg[RegisterSerial] = 0;
    if (!IsValidSerial(serial)) return 0;
    const int32_t s = static_cast<int32_t>(serial);
    const CalendarDate date = DateOfSerial(s);
    reg[RegisterSerial] = s;
    reg[RegisterYear] = date.year;
    reg[RegisterMonth] = date.month;
    reg[RegisterDay] = date.day;
    reg[RegisterWeekday] = WeekdayOfSerial(s);
    reg[RegisterDayOfYear] = DayOfYear(date.year, date.month, date.day);
    reg[RegisterWeek] = WeekOfYear(s);
    return s;
}

bool DateRegisterLoaded(const DateRegisterRecord& reg) { return reg[RegisterSerial] >= FirstValidSerial; }

int32_t DateRegisterValue(const DateRegisterRecord& reg, DateRegisterSlot slot) {
    // Code 0 is a real weekday, Friday, so an empty register needs -1 there.
    if (!DateRegisterLoaded(reg)) return slot == RegisterWeekday ? -1 : 0;
    return reg[slot];
}

bool DateRegisterText(const DateRegisterRecord& reg, int64_t style, char* buffer) {
    if (!DateRegisterLoaded(reg) || !buffer) return false;
    const std::string text = FormatDateLayout(reg[RegisterYear], reg[RegisterMonth], reg[RegisterDay], style);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

int32_t TodayText(char* buffer) {
    const CalendarDate today = LocalToday();
    const int32_t serial = SerialOfDate(today.year, today.month, today.day);
    // The text is written even when the serial is 0; 11 bytes hold ten characters and the NUL.
    if (buffer) std::snprintf(buffer, 11, "%04d/%02d/%02d", today.year, today.month, today.day);
    return serial;
}

int32_t DayOfYearOfSerial(int64_t serial) {
    if (!IsValidSerial(serial)) return 0;
    const CalendarDate date = DateOfSerial(static_cast<int32_t>(serial));
    return DayOfYear(date.year, date.month, date.day);
}

int32_t WeekOfSerial(int64_t serial) {
    return IsValidSerial(serial) ? WeekOfYear(static_cast<int32_t>(serial)) : 0;
}
