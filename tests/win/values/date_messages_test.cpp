// The date messages and the date register as a host drives them.
#include <cstring>
#include <string>

#include "host.h"
#include "tests/cases/date_forms.h"
#include "tests/cases/week_cases.h"

namespace {

// Sends the date messages to a fresh grid and follows one date through its three places: as a
// serial number computed from text, as the content of a cell, and in the grid's single date
// register, which is set once and then queried field by field. The serial links them, since it can
// be read from a text, stored, formatted or taken apart. Refusals are checked beside successes,
// mostly at the ends of the accepted range, 55792 to 3068037. The accepted, refused and week cases
// come from shared tables.
class DateMessages : public GridTest {
protected:
    void SetUp() override {
        // The base fixture goes first because CreateGrid builds on what it prepares. A failed
        // assertion in SetUp keeps the test body from running without a grid.
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid());
    }
    LRESULT SetDate(const char* text) const { return SendText(BRM_SETDATE, 0, text); }
    std::string DateText(WPARAM style) const {
        char buffer[32];
        std::memset(buffer, 'x', sizeof buffer);
        buffer[31] = '\0';
        return Send(BRM_GETDATETEXT, style, reinterpret_cast<LPARAM>(buffer)) ? buffer : "<none>";
    }
};

// The year-less forms take the clock's year; the core tests them with a fixed clock.
TEST_F(DateMessages, InterpretingMessages) {
    // Reading the flag also clears it, so the check at the end sees only what the messages in
    // between did.
    Send(BRM_GETMODIFIED);
    for (const DateForm& c : AcceptedDateForms) {
        if (c.yearFromClock) continue;
        EXPECT_EQ(SendText(BRM_GETDATESERIAL, 0, c.text), c.serial) << c.text;
        EXPECT_EQ(SendText(BRM_TESTDATE, 0, c.text), c.serial) << c.text;
    }
    for (const char* text : RefusedDateForms) {
        EXPECT_EQ(SendText(BRM_GETDATESERIAL, 0, text), 0) << text;
        EXPECT_EQ(SendText(BRM_TESTDATE, 0, text), 0) << text;
    }
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0);  // nothing is stored
}

TEST_F(DateMessages, StoringDatesIntoCells) {
    // Cell 6 is row 1, column 1 of the five-column grid. The message returns the serial it stored,
    // or 0 for a refused text.
    EXPECT_EQ(SendText(BRM_SETCELLDATE, 6, "1/5/2020"), 153407);
    EXPECT_EQ(Send(BRM_GETCELLTYPE, 6), 4);
    EXPECT_EQ(CellText(6), "January 5, 2020");
    EXPECT_EQ(Send(BRM_GETCELLINTVALUE, 6), 153407);
    EXPECT_EQ(Send(BRM_GETCELLJUSTIFY, 6), 7);
    // There is no month 13, and the text is not retried as day/month. The cell keeps its earlier
    // date.
    EXPECT_EQ(SendText(BRM_SETCELLDATE, 6, "13/01/2020"), 0);
    EXPECT_EQ(CellText(6), "January 5, 2020");

    Send(BRM_SETCOLUMNINTERPRETNUMERIC, 2, 0);  // the store does not rely on interpretation
    // Unlike the text form this returns 1, not the serial. 153762 is 355 days after January 5,
    // which is day 360 of the leap year 2020, December 25.
    EXPECT_EQ(Send(BRM_SETCELLDATESERIAL, 7, 153762), 1);
    EXPECT_EQ(Send(BRM_GETCELLTYPE, 7), 4);
    EXPECT_EQ(CellText(7), "December 25, 2020");
    Send(BRM_SETCELLFORMAT, 7, 5);
    EXPECT_EQ(CellText(7), "25-Dec-2020");
    // One below the lowest and one above the highest accepted serial.
    EXPECT_EQ(Send(BRM_SETCELLDATESERIAL, 7, 55791), 0);
    EXPECT_EQ(Send(BRM_SETCELLDATESERIAL, 7, 3068038), 0);
    // Cut to 32 bits this would be the valid 153407, so the refusal shows that the whole lParam is
    // checked.
    EXPECT_EQ(Send(BRM_SETCELLDATESERIAL, 7, (LPARAM(1) << 32) + 153407), 0);
    EXPECT_EQ(CellText(7), "25-Dec-2020");
}

TEST_F(DateMessages, FormatAndToday) {
    char buffer[16];
    for (WPARAM bad : {WPARAM(55791), WPARAM(3068038), WPARAM(0), WPARAM(-1)}) {
        // The buffer is refilled for each bad serial, so a write by any one of them would be
        // noticed.
        std::strcpy(buffer, "unchanged");
        EXPECT_EQ(Send(BRM_FORMATDATESERIAL, bad, reinterpret_cast<LPARAM>(buffer)), 0);
        EXPECT_STREQ(buffer, "unchanged");
    }
    EXPECT_EQ(Send(BRM_FORMATDATESERIAL, 153407, reinterpret_cast<LPARAM>(buffer)), 1);
    EXPECT_STREQ(buffer, "2020/01/05");

    // Today agrees with the local clock (read around the message, in case midnight passes).
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    char today[16] = {};
    const LRESULT serial = Send(BRM_GETTODAY, 0, reinterpret_cast<LPARAM>(today));
    GetLocalTime(&after);
    char expected[2][16];
    wsprintfA(expected[0], "%04d/%02d/%02d", before.wYear, before.wMonth, before.wDay);
    wsprintfA(expected[1], "%04d/%02d/%02d", after.wYear, after.wMonth, after.wDay);
    EXPECT_TRUE(std::strcmp(today, expected[0]) == 0 || std::strcmp(today, expected[1]) == 0) << today;
    // Formatting the returned serial must give the same text, which ties the two results of
    // BRM_GETTODAY together.
    char back[16] = {};
    Send(BRM_FORMATDATESERIAL, static_cast<WPARAM>(serial), reinterpret_cast<LPARAM>(back));
    EXPECT_STREQ(back, today);
}

TEST_F(DateMessages, RegisterTakesADateApart) {
    // An empty register answers -1 here because 0 is a real weekday, Friday; the other fields use
    // 0.
    EXPECT_EQ(Send(BRM_GETWEEKDAY), -1);  // empty at creation
    EXPECT_EQ(Send(BRM_GETYEAR), 0);
    EXPECT_EQ(SetDate("1/5/2020"), 153407);
    // January 5, 2020 is a Sunday, weekday 2. It already counts as week 2, where ISO numbering
    // would still say week 1.
    const std::pair<UINT, LRESULT> fields[] = {
        {BRM_GETYEAR, 2020}, {BRM_GETMONTH, 1},     {BRM_GETDAY, 5},
        {BRM_GETWEEKDAY, 2}, {BRM_GETDAYOFYEAR, 5}, {BRM_GETWEEK, 2},
    };
    for (const auto& f : fields) EXPECT_EQ(Send(f.first), f.second) << f.first;
    // Styles 7 and -1 are answered in the form of style 1 and are not refused.
    const std::pair<WPARAM, const char*> styles[] = {
        {0, "2020/01/05"},      {1, "01/05/2020"},  {2, "1/5/2020"},   {3, "Jan 5, 2020"},
        {4, "January 5, 2020"}, {5, "05-Jan-2020"}, {7, "01/05/2020"}, {WPARAM(-1), "01/05/2020"},
    };
    for (const auto& s : styles) EXPECT_EQ(DateText(s.first), s.second) << INT_PTR(s.first);

    const LRESULT sep30 = SendText(BRM_GETDATESERIAL, 0, "9/30/2020");
    // Taking 5 from January 5 gives day 0 of the year; September 30 is day 274 of a leap year, so
    // the serial is 153676.
    EXPECT_EQ(sep30, 153407 - 5 + 274);
    EXPECT_EQ(Send(BRM_SETDATESERIAL, 0, sep30), sep30);
    EXPECT_EQ(DateText(4), "September 30, 2020");

    // A text that is no date empties the register, whatever it held.
    EXPECT_EQ(SetDate("Sept 30, 2020"), 0);
    for (UINT m : {BRM_GETYEAR, BRM_GETMONTH, BRM_GETDAY, BRM_GETDAYOFYEAR, BRM_GETWEEK})
        EXPECT_EQ(Send(m), 0) << m;
    EXPECT_EQ(Send(BRM_GETWEEKDAY), -1);
    EXPECT_EQ(DateText(0), "<none>");
    // The highest serial is December 31, 9999. The refused serial after it empties the register
    // and does not leave 9999 behind.
    EXPECT_EQ(Send(BRM_SETDATESERIAL, 0, 3068037), 3068037);
    EXPECT_EQ(Send(BRM_GETYEAR), 9999);
    EXPECT_EQ(Send(BRM_SETDATESERIAL, 0, 55791), 0);
    EXPECT_EQ(Send(BRM_GETYEAR), 0);
}

TEST_F(DateMessages, SerialQueriesAndNames) {
    for (const WeekCase& c : WeekCases) {
        const std::string text =
            std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + std::to_string(c.year);
        // The serial goes in lParam for the week and day-of-year queries, but in wParam for the
        // weekday query below.
        EXPECT_EQ(Send(BRM_SERIALWEEK, 0, SendText(BRM_GETDATESERIAL, 0, text.c_str())), c.week) << text;
    }
    const LRESULT dec31of2024 = SendText(BRM_GETDATESERIAL, 0, "12/31/2024");
    const LRESULT dec31of2023 = SendText(BRM_GETDATESERIAL, 0, "12/31/2023");
    EXPECT_EQ(Send(BRM_SERIALDAYOFYEAR, 0, dec31of2024), 366);
    EXPECT_EQ(Send(BRM_SERIALDAYOFYEAR, 0, dec31of2023), 365);
    EXPECT_EQ(Send(BRM_SERIALWEEK, 0, 55791), 0);
    EXPECT_EQ(Send(BRM_SERIALDAYOFYEAR, 0, 3068038), 0);
    // These weekdays equal the serial modulo 7: 55792 leaves 2, 3068037 leaves 0 and 146098 leaves
    // 1. Outside the range the answer is -1.
    EXPECT_EQ(Send(BRM_SERIALWEEKDAY, 55792), 2);
    EXPECT_EQ(Send(BRM_SERIALWEEKDAY, 3068037), 0);
    EXPECT_EQ(Send(BRM_SERIALWEEKDAY, 146098), 1);
    EXPECT_EQ(Send(BRM_SERIALWEEKDAY, 55791), -1);
    EXPECT_EQ(Send(BRM_SERIALWEEKDAY, WPARAM(-1)), -1);

    char name[16];
    // The index counts from Friday as 0, so 5 is Wednesday and 1 is Saturday; 7 is the first index
    // refused.
    EXPECT_EQ(Send(BRM_GETWEEKDAYNAME, 5, reinterpret_cast<LPARAM>(name)), 1);
    EXPECT_STREQ(name, "Wednesday");
    EXPECT_EQ(Send(BRM_GETWEEKDAYABBR, 1, reinterpret_cast<LPARAM>(name)), 1);
    EXPECT_STREQ(name, "Sat");
    for (WPARAM bad : {WPARAM(7), WPARAM(-1)}) {
        std::strcpy(name, "kept");
        EXPECT_EQ(Send(BRM_GETWEEKDAYNAME, bad, reinterpret_cast<LPARAM>(name)), 0);
        EXPECT_EQ(Send(BRM_GETWEEKDAYABBR, bad, reinterpret_cast<LPARAM>(name)), 0);
        EXPECT_STREQ(name, "kept");
    }
}

}  // namespace
