// Interpretation of free date text: the templates, their fields, year completion and rejections.
#include <gtest/gtest.h>

#include <string>

#include "date_clock_fixture.h"
#include "dates/interpret.h"
#include "dates/serial.h"
#include "tests/cases/date_forms.h"

namespace {

// The clock is a member, so gtest builds a new one before each TEST_F body and destroys it after.
// No call below takes a clock, so every text here is read with 2024 as the current year.
class InterpretDate : public ::testing::Test {
protected:
    FixedDateClock clock{{2024, 6, 15}};
};

// Every template has a text in the table; the clock's year 2024 completes the year-less ones.
TEST_F(InterpretDate, AcceptedForms) {
    for (const DateForm& c : AcceptedDateForms) EXPECT_EQ(InterpretDateText(c.text), c.serial) << c.text;
}

// A refused text gives serial 0, not an error. The same result is required for a null pointer, for
// 3,145,728 digits, and for a valid date followed by 1000 spaces.
TEST_F(InterpretDate, Rejections) {
    for (const char* c : RefusedDateForms) EXPECT_EQ(InterpretDateText(c), 0) << c;
    EXPECT_EQ(InterpretDateText(nullptr), 0);
    EXPECT_EQ(InterpretDateText(std::string(3u << 20, '1').c_str()), 0);
    EXPECT_EQ(InterpretDateText((std::string("12/25/2020") + std::string(1000, ' ')).c_str()), 0);
}

// The list the tools read, in its order of trial.
TEST_F(InterpretDate, TemplateListInOrder) {
    // Indexes run from 0 to 97. A wrong count ends the test here, because the positions checked
    // below would then mean nothing.
    ASSERT_EQ(DateTemplateCount(), 98);
    const char* const firsts[] = {"####/##/##",  "##/##/####",      "##/##/##",  "#/#",
                                  "JAN #, ####", "JANUARY #, ####", "#-JAN-####"};
    // Index of the first template in each group. The groups hold 8, 8, 8, 4, 24, 22 and 24
    // templates, 98 in all, so adding or removing one shifts every later start.
    const int groupStart[] = {0, 8, 16, 24, 28, 52, 74};
    for (int g = 0; g < 7; ++g) EXPECT_STREQ(DateTemplateAt(groupStart[g]), firsts[g]);
    EXPECT_STREQ(DateTemplateAt(7), "####-#-#");
    EXPECT_STREQ(DateTemplateAt(97), "##-DEC-####");
    EXPECT_STREQ(DateTemplateAt(57), "MARCH ##, ####");
    EXPECT_EQ(DateTemplateAt(98), nullptr);
}

// Year 0 marks a text that must be refused; month and day are then not used.
struct Completion {
    int currentYear;
    const char* text;
    int year, month, day;
};

TEST(InterpretDateYears, CompletedFromTheUtcYear) {
    // A two-digit year is put in the current century and moved back 100 years when that lies more
    // than 25 years ahead: in 2000, 25 gives 2025 but 26 gives 1926. It isn't moved forward: in
    // 2090, 15 gives 2015.
    const Completion cases[] = {
        {2024, "1/1/49", 2049, 1, 1}, {2024, "1/1/50", 1950, 1, 1},     {2024, "12/5", 2024, 12, 5},
        {2024, "2/29", 2024, 2, 29},  {2024, "01-01-00", 2000, 1, 1},   {2090, "1/1/95", 2095, 1, 1},
        {2090, "1/1/15", 2015, 1, 1}, {2090, "12/31/99", 2099, 12, 31}, {2090, "12/5", 2090, 12, 5},
        {2000, "1/1/25", 2025, 1, 1}, {2000, "1/1/26", 1926, 1, 1},     {2023, "2/29", 0, 0, 0},
        {1760, "1/1/51", 0, 0, 0},    {1760, "10/1/52", 1752, 10, 1},
    };
    for (const Completion& c : cases) {
        FixedDateClock clock{{c.currentYear, 3, 1}};
        const int32_t expected = c.year ? SerialOfDate(c.year, c.month, c.day) : 0;
        EXPECT_EQ(InterpretDateText(c.text), expected) << c.text << " in " << c.currentYear;
        // Without this check a valid date whose own serial came out as 0 would match a refusal,
        // and the case would pass.
        if (c.year) EXPECT_NE(expected, 0);
    }
}

}  // namespace
