// The date register and today's date through the replaceable clock.
#include <gtest/gtest.h>

#include <cstring>

#include "date_clock_fixture.h"
#include "dates/interpret.h"
#include "dates/register.h"
#include "dates/serial.h"

namespace {

TEST(DateRegister, LoadsAndEmpties) {
    // A zeroed record counts as empty. Empty fields do not share one answer: the weekday gives -1,
    // the year 0.
    DateRegisterRecord reg = {};
    EXPECT_FALSE(DateRegisterLoaded(reg));
    EXPECT_EQ(DateRegisterValue(reg, RegisterWeekday), -1);
    EXPECT_EQ(LoadDateRegister(reg, 153407), 153407);
    const std::pair<DateRegisterSlot, int32_t> fields[] = {
        {RegisterYear, 2020}, {RegisterMonth, 1}, {RegisterDay, 5},
        {RegisterWeekday, 2}, {RegisterWeek, 2},  {RegisterDayOfYear, 5},
    };
    for (const auto& f : fields) EXPECT_EQ(DateRegisterValue(reg, f.first), f.second) << f.first;
    // A failed load empties the serial only; every reader then answers empty.
    EXPECT_EQ(LoadDateRegister(reg, 55791), 0);
    // The old fields stay in the record after a failed load, so code must read them through
    // DateRegisterValue, which looks at the serial first. Reading the slot directly would still
    // give 2020.
    EXPECT_EQ(reg[RegisterYear], 2020);
    EXPECT_EQ(DateRegisterValue(reg, RegisterYear), 0);
    EXPECT_EQ(DateRegisterValue(reg, RegisterWeekday), -1);
    char buffer[19];
    std::strcpy(buffer, "kept");
    EXPECT_FALSE(DateRegisterText(reg, 0, buffer));
    EXPECT_STREQ(buffer, "kept");
    // Cut down to 32 bits this number would be the valid serial 153407, so the range check must
    // come before any narrowing.
    EXPECT_EQ(LoadDateRegister(reg, (int64_t(1) << 32) + 153407), 0);
}

TEST(DateRegister, TextStylesFitTheirBuffer) {
    DateRegisterRecord reg = {};
    LoadDateRegister(reg, SerialOfDate(2020, 9, 30));
    char buffer[19];
    ASSERT_TRUE(DateRegisterText(reg, 4, buffer));
    EXPECT_STREQ(buffer, "September 30, 2020");  // the longest: 18 characters
    // Style 1 is the month/day/year form, and style numbers without a form of their own, here 7
    // and -1, fall back to it.
    for (int64_t style : {1, 7, -1}) {
        ASSERT_TRUE(DateRegisterText(reg, style, buffer));
        EXPECT_STREQ(buffer, "09/30/2020");
    }
}

TEST(DateRegister, SerialQueries) {
    EXPECT_EQ(DayOfYearOfSerial(SerialOfDate(2024, 12, 31)), 366);
    EXPECT_EQ(DayOfYearOfSerial(SerialOfDate(2023, 12, 31)), 365);
    EXPECT_EQ(WeekOfSerial(3068038), 0);
    EXPECT_EQ(DayOfYearOfSerial(55791), 0);
}

// "Today" is local, year completion is UTC: with the two on different dates each uses its own.
TEST(DateClock, TodayIsLocalAndCompletionIsUtc) {
    // The years lie far apart so that a mix-up shows: with the local clock, "12/5" would be
    // completed to 2090 instead of 2024.
    FixedDateClock clock{{2024, 12, 31}, {2090, 1, 1}};
    char buffer[11];
    EXPECT_EQ(TodayText(buffer), SerialOfDate(2090, 1, 1));
    EXPECT_STREQ(buffer, "2090/01/01");
    EXPECT_EQ(InterpretDateText("12/5"), SerialOfDate(2024, 12, 5));
    EXPECT_EQ(InterpretDateText("1/1/60"), SerialOfDate(1960, 1, 1));
}

TEST(DateClock, RestoredAfterATest) {
    const DateClock* system = &CurrentDateClock();
    {
        // With one date given, the local date follows the UTC one. The inner block matters,
        // because the fixture's destructor puts the system clock back and must run before the last
        // check.
        FixedDateClock clock{{1999, 1, 1}};
        EXPECT_NE(&CurrentDateClock(), system);
    }
    EXPECT_EQ(&CurrentDateClock(), system);
}

}  // namespace
