// The date register: one date taken apart into year, month, day, weekday, week and day of year.
#pragma once

#include <cstdint>

// Slots of GridRegisters::DateRegister.
enum DateRegisterSlot {
    RegisterSerial,
    RegisterYear,
    RegisterMonth,
    RegisterDay,
    RegisterWeekday,
    RegisterWeek,
    RegisterDayOfYear,
    DateRegisterSize
};

using DateRegisterRecord = int32_t[DateRegisterSize];

// Empties the register's serial, then loads it from serial when that is valid: the serial or 0.
int32_t LoadDateRegister(DateRegisterRecord& reg, int64_t serial);
bool DateRegisterLoaded(const DateRegisterRecord& reg);
// A slot's value; 0 while the register is empty (-1 for the weekday).
int32_t DateRegisterValue(const DateRegisterRecord& reg, DateRegisterSlot slot);
// The loaded date in one of the six layouts (at most 19 bytes with the NUL); false when empty.
bool DateRegisterText(const DateRegisterRecord& reg, int64_t style, char* buffer);
// Today's local date as "%04d/%02d/%02d" (11 bytes, when buffer is not null): its serial.
int32_t TodayText(char* buffer);
// Day of year and week of a serial; 0 for an invalid serial.
int32_t DayOfYearOfSerial(int64_t serial);
int32_t WeekOfSerial(int64_t serial);
