// The date messages: interpreting, storing and formatting dates, today, and the date register.
#include <cstring>

#include "cells/values.h"
#include "dates/interpret.h"
#include "dates/register.h"
#include "dates/serial.h"
#include "module/shell.h"

namespace {

const char* TextArg(LPARAM lParam) { return reinterpret_cast<const char*>(lParam); }
char* BufferArg(LPARAM lParam) { return reinterpret_cast<char*>(lParam); }

// Stores the serial as the cell's integer and then gives the cell type 4. Nothing is checked here:
// both callers make sure of the serial first. The index is reinterpreted as signed, so a wParam
// with all bits set means -1.
void StoreDate(CGrid& g, WPARAM index, int32_t serial) {
    SetCellInteger(g, static_cast<int64_t>(index), serial);
    SetCellType(g, static_cast<int64_t>(index), 4);
}

// Answers 1 when the name was copied and 0 when there is no name or no buffer, in which case
// nothing is written. The buffer's size is not known here: the sender must provide room for the
// name and its terminating zero, 7 bytes for a name of six letters.
LRESULT CopyName(const char* name, LPARAM lParam) {
    char* buffer = BufferArg(lParam);
    if (!name || !buffer) return 0;
    std::memcpy(buffer, name, std::strlen(name) + 1);
    return 1;
}

LRESULT RegisterValue(const CGrid& g, DateRegisterSlot slot) { return DateRegisterValue(g.DateRegister, slot); }

}  // namespace

// A serial of 0 stands for text that gave no date: the cell then keeps its value and type, and the
// sender gets the 0.
LRESULT OnSetCellDate(CGrid& g, WPARAM wParam, LPARAM lParam) {
    const int32_t serial = InterpretDateText(TextArg(lParam));
    if (serial) StoreDate(g, wParam, serial);
    return serial;
}

LRESULT OnSetCellDateSerial(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // The whole lParam is checked before it is narrowed to 32 bits, because the cast would turn
    // 4294967297 into 1.
    if (!IsValidSerial(lParam)) return 0;
    StoreDate(g, wParam, static_cast<int32_t>(lParam));
    return 1;
}

LRESULT OnGetDateSerial(CGrid&, WPARAM, LPARAM lParam) { return InterpretDateText(TextArg(lParam)); }

// Same work as OnGetDateSerial: the reply is the serial itself, not 1, and the grid is not
// touched.
LRESULT OnTestDate(CGrid&, WPARAM, LPARAM lParam) { return InterpretDateText(TextArg(lParam)); }

LRESULT OnFormatDateSerial(CGrid&, WPARAM wParam, LPARAM lParam) {
    const int64_t serial = static_cast<int64_t>(wParam);
    // The buffer is left unwritten for an invalid serial.
    if (!IsValidSerial(serial)) return 0;
    return FormatDateSerial(static_cast<int32_t>(serial), BufferArg(lParam));
}

LRESULT OnGetToday(CGrid&, WPARAM, LPARAM lParam) { return TodayText(BufferArg(lParam)); }

// The interpreted serial goes on even when it is 0; LoadDateRegister decides what that does to the
// register and what is answered.
LRESULT OnSetDate(CGrid& g, WPARAM, LPARAM lParam) {
    return LoadDateRegister(g.DateRegister, InterpretDateText(TextArg(lParam)));
}

LRESULT OnSetDateSerial(CGrid& g, WPARAM, LPARAM lParam) { return LoadDateRegister(g.DateRegister, lParam); }

LRESULT OnGetDateText(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // The style is a signed number: negative values take the default layout.
    return DateRegisterText(g.DateRegister, static_cast<int64_t>(wParam), BufferArg(lParam)) ? 1 : 0;
}

LRESULT OnGetYear(CGrid& g, WPARAM, LPARAM) { return RegisterValue(g, RegisterYear); }
LRESULT OnGetMonth(CGrid& g, WPARAM, LPARAM) { return RegisterValue(g, RegisterMonth); }
LRESULT OnGetDay(CGrid& g, WPARAM, LPARAM) { return RegisterValue(g, RegisterDay); }
LRESULT OnGetWeekday(CGrid& g, WPARAM, LPARAM) { return RegisterValue(g, RegisterWeekday); }
LRESULT OnGetDayOfYear(CGrid& g, WPARAM, LPARAM) { return RegisterValue(g, RegisterDayOfYear); }
LRESULT OnGetWeek(CGrid& g, WPARAM, LPARAM) { return RegisterValue(g, RegisterWeek); }

LRESULT OnSerialWeekday(CGrid&, WPARAM wParam, LPARAM) {
    const int64_t serial = static_cast<int64_t>(wParam);
    // An invalid serial gives -1 here, where the storing and formatting messages answer 0.
    return IsValidSerial(serial) ? WeekdayOfSerial(static_cast<int32_t>(serial)) : -1;
}

LRESULT OnGetWeekdayName(CGrid&, WPARAM wParam, LPARAM lParam) {
    return CopyName(WeekdayName(static_cast<int64_t>(wParam)), lParam);
}

LRESULT OnGetWeekdayAbbr(CGrid&, WPARAM wParam, LPARAM lParam) {
    return CopyName(WeekdayAbbreviation(static_cast<int64_t>(wParam)), lParam);
}

// Takes its serial from lParam, unlike OnSerialWeekday, and passes it on at full width without a
// check of its own.
LRESULT OnSerialDayOfYear(CGrid&, WPARAM, LPARAM lParam) { return DayOfYearOfSerial(lParam); }

LRESULT OnSerialWeek(CGrid&, WPARAM, LPARAM lParam) { return WeekOfSerial(lParam); }
