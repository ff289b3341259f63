// Day serials and the calendar.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include "dates/serial.h"
#include "tests/cases/week_cases.h"

namespace {

// A serial with the date and weekday it must give. Weekdays run from 0 for Friday, so Saturday is
// 1 and Sunday 2: serial 153407 is Sunday, 5 January 2020.
struct Anchor {
    int32_t serial, year, month, day, weekday;
};

// Serials count days from 1 January 1600, which is 1. The first two anchors take apart into dates
// but have no weekday, since they lie before 1 October 1752.
TEST(DaySerial, Anchors) {
    const Anchor anchors[] = {
        {1, 1600, 1, 1, NoWeekday}, {366, 1600, 12, 31, NoWeekday}, {55792, 1752, 10, 1, 2},
        {146098, 2000, 1, 1, 1},    {153407, 2020, 1, 5, 2},        {153462, 2020, 2, 29, 1},
        {153762, 2020, 12, 25, 0},  {3068037, 9999, 12, 31, 0},
    };
    for (const Anchor& a : anchors) {
        int32_t y, m, d;
        DateOfSerial(a.serial, y, m, d);
        EXPECT_EQ(y, a.year) << a.serial;
        EXPECT_EQ(m, a.month) << a.serial;
        EXPECT_EQ(d, a.day) << a.serial;
        EXPECT_EQ(WeekdayOfSerial(a.serial), a.weekday) << a.serial;
        // Taking a serial apart works over a wider range than building one, so the way back is
        // asked of valid serials alone.
        if (IsValidSerial(a.serial)) EXPECT_EQ(SerialOfDate(a.year, a.month, a.day), a.serial);
    }
}

// Walks the calendar day by day from 1 January 1600: every serial takes apart to the walked date.
TEST(DaySerial, EverySerialMatchesTheCalendarWalk) {
    // The walk keeps its own date and month lengths and shares only IsLeapYear with the code it
    // checks.
    int32_t y = 1600, m = 1, d = 1;
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int32_t s = 1; s <= LastValidSerial; ++s) {
        const CalendarDate date = DateOfSerial(s);
        if (date.year != y || date.month != m || date.day != d) {
            // FAIL leaves the test at the first wrong serial; otherwise one slip could print a
            // message for each of the roughly three million days.
            FAIL() << "serial " << s << " gives " << date.year << "/" << date.month << "/" << date.day;
        }
        if (s >= FirstValidSerial && SerialOfDate(y, m, d) != s) FAIL() << "back to serial " << s;
        // The condition adds 1 as a number: February has 28 + 1 = 29 days in a leap year, and
        // other months are left as listed.
        const int length = lengths[m - 1] + (m == 2 && IsLeapYear(y));
        if (++d > length) {
            d = 1;
            if (++m > 12) m = 1, ++y;
        }
    }
    // The last pass has already stepped beyond the last serial, so the walk stands in year 10000
    // and the whole of 9999 was covered.
    EXPECT_EQ(y, 10000);
}

TEST(DaySerial, YearArithmetic) {
    EXPECT_EQ(FirstDayOfYear(1600), 1);
    // 1600 is a leap year of 366 days, so 1601 opens on 367.
    EXPECT_EQ(FirstDayOfYear(1601), 367);
    EXPECT_EQ(FirstDayOfYear(2000), 146098);
    // Years outside 1600 to 9999 give 0, which is no day's serial.
    EXPECT_EQ(FirstDayOfYear(1599), 0);
    EXPECT_EQ(FirstDayOfYear(10000), 0);
    EXPECT_EQ(DayOfYear(2024, 12, 31), 366);
    EXPECT_EQ(DayOfYear(2023, 12, 31), 365);
    // 1700 and 1900 divide by 100 but not by 400 and so are common years; 1600 and 2000 are leap
    // years.
    const std::pair<int, int> leap[] = {{1600, 1}, {1700, 0}, {1752, 1}, {1900, 0},
                                        {2000, 1}, {2023, 0}, {2024, 1}};
    for (const auto& l : leap) EXPECT_EQ(IsLeapYear(l.first), l.second) << l.first;
    int32_t month, day;
    // January and February have 31 + 29 = 60 days in 2024, so day 60 is 29 February; in 2023 they
    // have 59, and the same day is 1 March.
    MonthDayOfDayOfYear(2024, 60, month, day);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(day, 29);
    MonthDayOfDayOfYear(2023, 60, month, day);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(day, 1);
}

TEST(DaySerial, OutOfRangeSerialsTakeApartWithoutFault) {
    // Date cells may hold any number; the arithmetic must stay defined for all of them.
    for (int32_t s : {0, -1, -2147483647 - 1, 3068038, 2147483647}) {
        const CalendarDate date = DateOfSerial(s);
        EXPECT_GE(date.month, 1) << s;
        EXPECT_LE(date.month, 12) << s;
    }
    const CalendarDate beyond = DateOfSerial(3068038);
    EXPECT_EQ(beyond.year, 10000);
    EXPECT_EQ(beyond.month, 1);
    EXPECT_EQ(beyond.day, 1);
    // Serial 0 stays in 1600 and does not step back into 1599.
    EXPECT_EQ(DateOfSerial(0).year, 1600);
    // One below the first and one above the last serial that has a weekday.
    EXPECT_EQ(WeekdayOfSerial(55791), NoWeekday);
    EXPECT_EQ(WeekdayOfSerial(3068038), NoWeekday);
}

TEST(DaySerial, WeekOfYear) {
    for (const WeekCase& c : WeekCases)
        EXPECT_EQ(WeekOfYear(SerialOfDate(c.year, c.month, c.day)), c.week)
            << c.year << "-" << c.month << "-" << c.day;
}

// Accepted are four, two and two digits with a slash or hyphen in either place, even mixed.
// Anything else gives 0, and so does a real date before 1 October 1752 or a day the month lacks,
// such as 29 February 2021.
TEST(DaySerial, CanonicalText) {
    const std::pair<const char*, int32_t> cases[] = {
        {"2020/01/05", 153407},  {"2020-01-05", 153407}, {"2020-01/05", 153407}, {"1752/10/01", 55792},
        {"9999/12/31", 3068037}, {"2020/02/29", 153462}, {"2021/02/29", 0},      {"2020/04/31", 0},
        {"2020/13/01", 0},       {"2020/00/10", 0},      {"2020/01/00", 0},      {"2020/01/32", 0},
        {"1752/09/30", 0},       {"1751/12/31", 0},      {"1600/01/01", 0},      {"2020.01.05", 0},
        {"2020/1/05", 0},        {"2020/01/05 ", 0},     {"20x0/01/05", 0},      {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SerialFromCanonicalDate(c.first), c.second) << c.first;
    int32_t y = 0, m = 0, d = 0;
    EXPECT_TRUE(ParseCanonicalDate("2021/02/28", y, m, d));
    // Packs the three fields into one number, so a single comparison covers all of them: 2021 x
    // 10000 + 2 x 100 + 28.
    EXPECT_EQ(y * 10000 + m * 100 + d, 20210228);
    EXPECT_FALSE(ParseCanonicalDate("1700/01/01", y, m, d));
}

TEST(DaySerial, FormatDateSerial) {
    char buffer[16];
    for (int32_t bad : {55791, 3068038, 0, -5}) {
        // The fill shows that a refused serial leaves the start of the buffer as it was, so a
        // caller must look at the return value before using the text.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(FormatDateSerial(bad, buffer), 0);
        EXPECT_EQ(buffer[0], 'x');
    }
    EXPECT_EQ(FormatDateSerial(153407, buffer), 1);
    EXPECT_STREQ(buffer, "2020/01/05");
    EXPECT_EQ(FormatDateSerial(3068037, buffer), 1);
    EXPECT_STREQ(buffer, "9999/12/31");
}

TEST(DaySerial, Names) {
    EXPECT_STREQ(MonthName(9), "September");
    EXPECT_STREQ(MonthAbbreviation(1), "Jan");
    EXPECT_STREQ(MonthName(0), "???");
    EXPECT_STREQ(MonthAbbreviation(13), "???");
    EXPECT_STREQ(WeekdayName(5), "Wednesday");
    EXPECT_STREQ(WeekdayAbbreviation(2), "Sun");
    EXPECT_EQ(WeekdayName(7), nullptr);
    EXPECT_EQ(WeekdayName(-1), nullptr);
}

TEST(DaySerial, DateLayouts) {
    const char* const expected[] = {"2020/01/05",      "01/05/2020",  "1/5/2020",  "Jan 5, 2020",
                                    "January 5, 2020", "05-Jan-2020", "01/05/2020"};
    // Unknown codes such as 9 and -1 fall back to the layout of code 1. The fields are not checked
    // as a date, so month 13 still prints.
    const int codes[] = {0, 1, 2, 3, 4, 5, 9};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(FormatDateLayout(2020, 1, 5, codes[i]), expected[i]) << codes[i];
    EXPECT_EQ(FormatDateLayout(2020, 9, 30, 4), "September 30, 2020");
    EXPECT_EQ(FormatDateLayout(2020, 13, 30, 3), "??? 30, 2020");
    EXPECT_EQ(FormatDateLayout(2020, 1, 5, -1), "01/05/2020");
}

// The layouts are those of the C library's formats, for every field, in range or not.
TEST(DaySerial, DateLayoutsAgreeWithPrintf) {
    // The values sit on both sides of each change in width, where padding can slip. A minus sign
    // uses up one of the padded places: -5 in four places is "-005". INT32_MIN has no positive
    // counterpart in 32 bits.
    const int32_t values[] = {0,   1,   5,    9,    10,    12,      13,        31,       99,
                              100, 999, 1000, 1600, 2024,  9999,    10000,     123456,   -1,
                              -5,  -10, -99,  -999, -1000, -123456, INT32_MAX, INT32_MIN};
    char expected[96];
    for (int32_t y : values)
        for (int32_t m : {1, 9, 12, 0, 13, -1, INT32_MIN})
            for (int32_t d : values)
                for (int64_t layout = -1; layout <= 6; ++layout) {
                    switch (layout) {
                    case 0: std::snprintf(expected, sizeof expected, "%04d/%02d/%02d", y, m, d); break;
                    case 2: std::snprintf(expected, sizeof expected, "%d/%d/%04d", m, d, y); break;
                    case 3:
                        std::snprintf(expected, sizeof expected, "%s %d, %04d", MonthAbbreviation(m), d, y);
                        break;
                    case 4:
                        std::snprintf(expected, sizeof expected, "%s %d, %04d", MonthName(m), d, y);
                        break;
                    case 5:
                        std::snprintf(expected, sizeof expected, "%02d-%s-%04d", d, MonthAbbreviation(m), y);
                        break;
                    // Takes layouts -1, 1 and 6, so the unknown codes are held to the same form as
                    // code 1.
                    default: std::snprintf(expected, sizeof expected, "%02d/%02d/%04d", m, d, y); break;
                    }
                    ASSERT_EQ(FormatDateLayout(y, m, d, layout), expected)
                        << y << " " << m << " " << d << " " << layout;
                }
}

}  // namespace
