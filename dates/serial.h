// Day serials and the calendar: serial 1 is 1 January 1600, Gregorian rules throughout.
#pragma once

#include <cstdint>
#include <string>

constexpr int32_t FirstValidSerial = 55792;  // 1 October 1752
constexpr int32_t LastValidSerial = 3068037;  // 31 December 9999
constexpr int32_t NoWeekday = 7;

// A serial a date operation may hand out (the argument is wide so no caller truncates first).
inline bool IsValidSerial(int64_t serial) { return serial >= FirstValidSerial && serial <= LastValidSerial; }

struct CalendarDate {
    int32_t year = 0, month = 0, day = 0;
};

int IsLeapYear(int32_t year);
// Serial of 1 January of year; 0 outside 1600..9999.
int32_t FirstDayOfYear(int32_t year);
int32_t DayOfYear(int32_t year, int32_t month, int32_t day);
int32_t YearOfSerial(int32_t serial);
void MonthDayOfDayOfYear(int32_t year, int32_t dayOfYear, int32_t& month, int32_t& day);
void DateOfSerial(int32_t serial, int32_t& year, int32_t& month, int32_t& day);
CalendarDate DateOfSerial(int32_t serial);
// "YYYY/MM/DD" (either separator '-' or '/'): true and the date when the text is a canonical date.
bool ParseCanonicalDate(const char* text, int32_t& year, int32_t& month, int32_t& day);
int32_t SerialFromCanonicalDate(const char* text);
// The serial of a calendar date by the canonical rules; 0 when the date is not one.
int32_t SerialOfDate(int32_t year, int32_t month, int32_t day);
// Writes "%04d/%02d/%02d" (11 bytes with the NUL) for a valid serial and returns 1; else 0, nothing written.
int FormatDateSerial(int32_t serial, char* buffer);
// 0 Friday .. 6 Thursday; NoWeekday outside the valid range.
int32_t WeekdayOfSerial(int32_t serial);
// Week number: weeks run Sunday to Saturday, week 1 holds 1 January.
int32_t WeekOfYear(int32_t serial);

// English names for text output; a month outside 1..12 is "???".
const char* MonthName(int32_t month);
const char* MonthAbbreviation(int32_t month);
// Weekday code 0..6; null for any other code.
const char* WeekdayName(int64_t code);
const char* WeekdayAbbreviation(int64_t code);

// One of the six date layouts of the date format codes and date text styles:
// 0 "%04d/%02d/%02d", 2 "%d/%d/%04d", 3 "Jan 5, 2020", 4 "January 5, 2020", 5 "05-Jan-2020";
// 1 and every other code "%02d/%02d/%04d".
std::string FormatDateLayout(int32_t year, int32_t month, int32_t day, int64_t layout);
