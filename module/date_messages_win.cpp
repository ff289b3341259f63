// The date messages: interpreting, storing and formatting dates, today, and the date register.
#include <cstring>

#include "cells/values.h"
#include "dates/interpret.h"
#include "dates/register.h"
#include "dates/serial.h"
#include "window/handlers_win.h"

namespace {

// Callers must have ruled out serial 0 before coming here, as the value and type 4 are written
// unconditionally.
void StoreDate(CGrid& g, int64_t index, int32_t serial) {
    SetCellInteger(g, index, serial);
    SetCellType(g, index, 4);
}

// A null name, which the name lookups may hand over, or a null buffer gives 0 and writes nothing.
// Otherwise strlen + 1 bytes are copied, so the terminating zero goes along and the buffer has to
// be at least that long.
int64_t CopyName(const char* name, char* buffer) {
    if (!name || !buffer) return 0;
    std::memcpy(buffer, name, std::strlen(name) + 1);
    return 1;
}

// Common path of the six register getters below; they read the register that OnSetDate and
// OnSetDateSerial load, not a cell.
int64_t RegisterValue(const CGrid& g, DateRegisterSlot slot) {
    return DateRegisterValue(g.Registers.DateRegister, slot);
}

}  // namespace

// Serial arguments arrive decoded: a valid day serial, or 0 for anything else.

int64_t OnSetCellDate(CGrid& g, int64_t index, const char* text) {
    // The serial doubles as the success flag: 0 leaves the cell alone, anything else is stored and
    // returned.
    const int32_t serial = InterpretDateText(text);
    if (serial) StoreDate(g, index, serial);
    return serial;
}

int64_t OnSetCellDateSerial(CGrid& g, int64_t index, int32_t serial) {
    // Testing for 0 is enough, because the decoding has already turned an invalid serial into 0.
    if (!serial) return 0;
    StoreDate(g, index, serial);
    return 1;
}

int64_t OnGetDateSerial(CGrid&, Unused, const char* text) { return InterpretDateText(text); }

int64_t OnTestDate(CGrid&, Unused, const char* text) { return InterpretDateText(text); }

int64_t OnFormatDateSerial(CGrid&, int32_t serial, char* buffer) {
    // With serial 0 the buffer stays as the sender left it.
    if (!serial) return 0;
    return FormatDateSerial(serial, buffer);
}

int64_t OnGetToday(CGrid&, Unused, char* buffer) { return TodayText(buffer); }

int64_t OnSetDate(CGrid& g, Unused, const char* text) {
    // No test for 0 here: text that gives no date reaches LoadDateRegister as serial 0.
    return LoadDateRegister(g.Registers.DateRegister, InterpretDateText(text));
}

int64_t OnSetDateSerial(CGrid& g, Unused, int32_t serial) {
    // An invalid argument arrives as 0 too, so both ways of loading the register present a bad
    // date alike.
    return LoadDateRegister(g.Registers.DateRegister, serial);
}

// The style is a signed number: negative values take the default layout.
int64_t OnGetDateText(CGrid& g, int64_t style, char* buffer) {
    return DateRegisterText(g.Registers.DateRegister, style, buffer) ? 1 : 0;
}

int64_t OnGetYear(CGrid& g, Unused, Unused) { return RegisterValue(g, RegisterYear); }
int64_t OnGetMonth(CGrid& g, Unused, Unused) { return RegisterValue(g, RegisterMonth); }
int64_t OnGetDay(CGrid& g, Unused, Unused) { return RegisterValue(g, RegisterDay); }
int64_t OnGetWeekday(CGrid& g, Unused, Unused) { return RegisterValue(g, RegisterWeekday); }
int64_t OnGetDayOfYear(CGrid& g, Unused, Unused) { return RegisterValue(g, RegisterDayOfYear); }
int64_t OnGetWeek(CGrid& g, Unused, Unused) { return RegisterValue(g, RegisterWeek); }

// Serial 0 is answered with -1 without asking WeekdayOfSerial.
int64_t OnSerialWeekday(CGrid&, int32_t serial, Unused) { return serial ? WeekdayOfSerial(serial) : -1; }

int64_t OnGetWeekdayName(CGrid&, int64_t weekday, char* buffer) {
    return CopyName(WeekdayName(weekday), buffer);
}

int64_t OnGetWeekdayAbbr(CGrid&, int64_t weekday, char* buffer) {
    return CopyName(WeekdayAbbreviation(weekday), buffer);
}

// Here and in OnSerialWeek a serial of 0 is passed on, so the answer for an invalid date comes
// from the called function.
int64_t OnSerialDayOfYear(CGrid&, Unused, int32_t serial) { return DayOfYearOfSerial(serial); }

int64_t OnSerialWeek(CGrid&, Unused, int32_t serial) { return WeekOfSerial(serial); }
