// Day serials and the calendar: serial 1 is 1 January 1600, Gregorian rules throughout.
#include "dates/serial.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Days before each month; the last entry is the length of the year.
constexpr int32_t DaysBefore[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char* const MonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The order follows serial % 7, which is used as the index: serial 1 is a Saturday, serial 7 a
// Friday.
const char* const WeekdayNames[] = {"Friday",  "Saturday",  "Sunday",  "Monday",
                                    "Tuesday", "Wednesday", "Thursday"};
const char* const WeekdayAbbreviations[] = {"Fri", "Sat", "Sun", "Mon", "Tue", "Wed", "Thu"};

int YearLength(int64_t year) { return IsLeapYear(static_cast<int32_t>(year)) ? 366 : 365; }

// 1 January of any year from 1600 on, without the 9999 limit: rendering out-of-range serials needs it.
int64_t FirstDayOfAnyYear(int64_t year) {
    if (year <= 1600) return 1;
    const int64_t k = year - 1601;
    // Counts 365 days a year plus the leap days since 1601. The 2 is made of the first serial, 1,
    // and the leap day of 1600. For 1752, k is 151: 55480 + 37 - 1 + 0 + 2 = 55518.
    return (year - 1600) * 365 + k / 4 - k / 100 + k / 400 + 2;
}

// Reads exactly count digits, with no sign or blank allowed. The caller makes sure that the text
// is long enough; on false, value may hold the digits read so far.
bool DigitsAt(const char* text, int from, int count, int32_t& value) {
    value = 0;
    for (int i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool IsDateSeparator(char c) { return c == '-' || c == '/'; }

// The month must already be in 1..12, because it indexes the table on both sides of the
// subtraction.
int32_t MonthLength(int32_t year, int32_t month) {
    const int leap = IsLeapYear(year);
    return DaysBefore[leap][month] - DaysBefore[leap][month - 1];
}

}  // namespace

int IsLeapYear(int32_t year) { return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 1 : 0; }

int32_t FirstDayOfYear(int32_t year) {
    if (year < 1600 || year > 9999) return 0;
    return static_cast<int32_t>(FirstDayOfAnyYear(year));
}

int32_t DayOfYear(int32_t year, int32_t month, int32_t day) {
    if (month < 1 || month > 12) month = month < 1 ? 1 : 12;  // callers pass 1..12; never index outside
    return day + DaysBefore[IsLeapYear(year)][month - 1];
}

int32_t YearOfSerial(int32_t serial) {
    // Zero and negative serials also end here, so the estimate below starts from positive values.
    if (serial <= 366) return 1600;
    // The division cuts off the fraction, so the estimate can fall a year short: 367 gives 1600,
    // and the first loop then moves on to 1601, whose 1 January it is.
    int64_t y = 1599 + static_cast<int64_t>(serial / 365.2425);
    // The estimate is exact in the valid range; beyond it, correct in either direction.
    while (serial - FirstDayOfAnyYear(y) + 1 > YearLength(y)) ++y;
    while (y > 1600 && serial < FirstDayOfAnyYear(y)) --y;
    return static_cast<int32_t>(y);
}

// Finds the first month whose end is not before day d. Day 60 is 29 February in a leap year, where
// 60 < 60 fails, and 1 March otherwise, where 59 < 60 moves on. The search stops at December, so a
// d past the year's end gives a December day above 31.
void MonthDayOfDayOfYear(int32_t year, int32_t d, int32_t& month, int32_t& day) {
    const int32_t* before = DaysBefore[IsLeapYear(year)];
    int32_t m = 1;
    while (m < 12 && before[m] < d) ++m;
    month = m;
    day = d - before[m - 1];
}

void DateOfSerial(int32_t serial, int32_t& year, int32_t& month, int32_t& day) {
    year = YearOfSerial(serial);
    // Day of the year counted from 1. A serial below 1 is placed in 1600 and gives a day of 0 or
    // less in January.
    const int64_t d = static_cast<int64_t>(serial) - FirstDayOfAnyYear(year) + 1;
    MonthDayOfDayOfYear(year, static_cast<int32_t>(d), month, day);
}

CalendarDate DateOfSerial(int32_t serial) {
    CalendarDate date;
    DateOfSerial(serial, date.year, date.month, date.day);
    return date;
}

// The results are assigned only after every check has passed, so the caller's variables stay
// untouched on false. The two separators are checked one by one and may differ.
bool ParseCanonicalDate(const char* text, int32_t& year, int32_t& month, int32_t& day) {
    if (!text || std::strlen(text) != 10) return false;
    if (!IsDateSeparator(text[4]) || !IsDateSeparator(text[7])) return false;
    int32_t y = 0, m = 0, d = 0;
    if (!DigitsAt(text, 0, 4, y) || y < 1600) return false;
    // The month range must be settled before MonthLength uses it as an index below.
    if (!DigitsAt(text, 5, 2, m) || m < 1 || m > 12) return false;
    // Refuses dates before 1 October 1752, the date of FirstValidSerial.
    if (y <= 1752 && (y != 1752 || m < 10)) return false;
    if (!DigitsAt(text, 8, 2, d) || d < 1 || d > MonthLength(y, m)) return false;
    year = y;
    month = m;
    day = d;
    return true;
}

int32_t SerialOfDate(int32_t year, int32_t month, int32_t day) {
    if (year < 1752 || year > 9999 || month < 1 || month > 12) return 0;
    if (year == 1752 && month < 10) return 0;
    if (day < 1 || day > MonthLength(year, month)) return 0;
    // Both parts count from 1, hence the - 1. For 5 January 2020 this is 153403 + 5 - 1 = 153407.
    const int32_t serial = FirstDayOfYear(year) + DayOfYear(year, month, day) - 1;
    return serial < FirstValidSerial ? 0 : serial;
}

int32_t SerialFromCanonicalDate(const char* text) {
    int32_t y, m, d;
    if (!ParseCanonicalDate(text, y, m, d)) return 0;
    return SerialOfDate(y, m, d);
}

int FormatDateSerial(int32_t serial, char* buffer) {
    if (!IsValidSerial(serial) || !buffer) return 0;
    const CalendarDate date = DateOfSerial(serial);
    // A valid serial has a four-digit year, so the text fills the 11 bytes exactly.
    std::snprintf(buffer, 11, "%04d/%02d/%02d", static_cast<int>(date.year), static_cast<int>(date.month),
                  static_cast<int>(date.day));
    return 1;
}

int32_t WeekdayOfSerial(int32_t serial) { return IsValidSerial(serial) ? serial % 7 : NoWeekday; }

int32_t WeekOfYear(int32_t serial) {
    const CalendarDate date = DateOfSerial(serial);
    // 1 January of 1752 lies below the valid range; its weekday still comes from its serial.
    static constexpr int32_t SundayOffset[7] = {5, 6, 0, 1, 2, 3, 4};
    // The number of days from Sunday to 1 January's weekday. 1 January 2020 has serial 153403,
    // code 5 (Wednesday), so the offset is 3.
    const int32_t offset = SundayOffset[FirstDayOfYear(date.year) % 7];
    const int32_t d = DayOfYear(date.year, date.month, date.day);
    // The offset fills up the first week from its Sunday. With offset 3, day 4 gives 6 / 7 + 1 =
    // week 1 and day 5, a Sunday, gives 7 / 7 + 1 = week 2.
    return (offset + d - 1) / 7 + 1;
}

const char* MonthName(int32_t month) { return month >= 1 && month <= 12 ? MonthNames[month - 1] : "???"; }

const char* MonthAbbreviation(int32_t month) {
    return month >= 1 && month <= 12 ? MonthAbbreviations[month - 1] : "???";
}

// NoWeekday also gives null, so a caller has to test the result before using it as text.
const char* WeekdayName(int64_t code) { return code >= 0 && code <= 6 ? WeekdayNames[code] : nullptr; }

const char* WeekdayAbbreviation(int64_t code) {
    return code >= 0 && code <= 6 ? WeekdayAbbreviations[code] : nullptr;
}

namespace {

// What "%0*d" writes for value with the given width ("%d" for width 0).
char* PutDecimal(char* at, int32_t value, int width) {
    // Digits are collected from the lowest up and copied out backwards; a 32-bit value has at most
    // ten.
    char digits[12];
    int n = 0;
    // The magnitude is taken in unsigned arithmetic because negating the smallest int32_t would
    // overflow.
    uint32_t rest = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // The body runs at least once, so that 0 still yields a digit.
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0) {
        *at++ = '-';
        // The sign counts towards the width, as in printf: -5 with width 4 becomes "-005".
        --width;
    }
    for (int i = n; i < width; ++i) *at++ = '0';
    while (n > 0) *at++ = digits[--n];
    return at;
}

// Copies without the NUL and returns the place for the next piece, as PutDecimal does.
char* PutText(char* at, const char* text) {
    const size_t n = std::strlen(text);
    std::memcpy(at, text, n);
    return at + n;
}

}  // namespace

std::string FormatDateLayout(int32_t year, int32_t month, int32_t day, int64_t layout) {
    // Every field is a 32-bit int and every name at most nine letters: 64 bytes always suffice.
    // The layouts are those of "%04d/%02d/%02d", "%d/%d/%04d", "%s %d, %04d" and so on, put
    // together by hand: a date cell is rendered at every store and load.
    char text[64];
    char* at = text;
    switch (layout) {
    case 0:
        at = PutDecimal(at, year, 4);
        *at++ = '/';
        at = PutDecimal(at, month, 2);
        *at++ = '/';
        at = PutDecimal(at, day, 2);
        break;
    case 2:
        at = PutDecimal(at, month, 0);
        *at++ = '/';
        at = PutDecimal(at, day, 0);
        *at++ = '/';
        at = PutDecimal(at, year, 4);
        break;
    case 3:
    case 4:
        at = PutText(at, layout == 3 ? MonthAbbreviation(month) : MonthName(month));
        *at++ = ' ';
        at = PutDecimal(at, day, 0);
        *at++ = ',';
        *at++ = ' ';
        at = PutDecimal(at, year, 4);
        break;
    case 5:
        at = PutDecimal(at, day, 2);
        *at++ = '-';
        at = PutText(at, MonthAbbreviation(month));
        *at++ = '-';
        at = PutDecimal(at, year, 4);
        break;
    // Code 1 lands here together with every unknown code, so no layout value fails.
    default:
        at = PutDecimal(at, month, 2);
        *at++ = '/';
        at = PutDecimal(at, day, 2);
        *at++ = '/';
        at = PutDecimal(at, year, 4);
        break;
    }
    // The text has no NUL; its length comes from the end pointer.
    return std::string(text, at);
}
