// Interpretation of free date text: the templates, their fields, year completion and rejections.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dates/interpret.h"
#include "dates/serial.h"
#include "date_clock_fixture.h"

namespace {

class InterpretDate : public ::testing::Test {
protected:
    FixedDateClock clock{{2024, 6, 15}};
};

TEST_F(InterpretDate, AcceptedForms) {
    const std::pair<const char*, int32_t> cases[] = {
        {"12/25/2020", 153762},     {"12-25-2020", 153762},       {"2020/12/25", 153762},
        {"2020-12-25", 153762},     {"25-Dec-2020", 153762},      {"25-DEC-2020", 153762},
        {"DEC 25, 2020", 153762},   {"dec 25, 2020", 153762},     {"Dec 25, 2020", 153762},
        {"December 25, 2020", 153762}, {"dEcEmBeR 25, 2020", 153762}, {"2020/1/5", 153407},
        {"1/5/2020", 153407},       {"2/29/2020", 153462},        {"1752-10-01", 55792},
        {"10/1/1752", 55792},       {"9999-12-31", 3068037},      {"05-DEC-2020", 153742},
        {"5-DEC-2020", 153742},     {"May 5, 2020", SerialOfDate(2020, 5, 5)},
        {"SEPTEMBER 30, 2020", SerialOfDate(2020, 9, 30)}, {"Jan 1, 2000", 146098},
    };
    for (const auto& c : cases) EXPECT_EQ(InterpretDateText(c.first), c.second) << c.first;
}

TEST_F(InterpretDate, Rejections) {
    const char* const cases[] = {
        "", "2/29/2021", "1752-09-30", "9/14/1752", "12/31/1751", "10000-01-01", "13/01/2020", "00/10/2020",
        "1/32/2020", "4/31/2020", "Sept 5, 2020", "DEC 25 2020", "25 DEC 2020", " 12/25/2020", "12/25/2020 ",
        "25-DECEMBER-2020", "12-5", "0/5", "2020/12/25x", "12/25/20200", "MAYY 5, 2020", "DEC  5, 2020",
        "DEC 5,2020", "\xC4" "EC 5, 2020", "12/2\xB5/2020", "1.5.2020", "2020_12_25", "12345", "TRUE",
    };
    for (const char* c : cases) EXPECT_EQ(InterpretDateText(c), 0) << c;
    EXPECT_EQ(InterpretDateText(nullptr), 0);
    EXPECT_EQ(InterpretDateText(std::string(3u << 20, '1').c_str()), 0);
    EXPECT_EQ(InterpretDateText((std::string("12/25/2020") + std::string(1000, ' ')).c_str()), 0);
}

// Every template, in its order, with a date whose fields fit its runs of '#'.
TEST_F(InterpretDate, EveryTemplateInOrder) {
    ASSERT_EQ(DateTemplateCount(), 98);
    const char* const firsts[] = {"####/##/##", "##/##/####", "##/##/##", "#/#", "JAN #, ####", "JANUARY #, ####",
                                  "#-JAN-####"};
    const int groupStart[] = {0, 8, 16, 24, 28, 52, 74, 98};
    for (int g = 0; g < 7; ++g) EXPECT_STREQ(DateTemplateAt(groupStart[g]), firsts[g]);
    EXPECT_STREQ(DateTemplateAt(97), "##-DEC-####");
    EXPECT_STREQ(DateTemplateAt(57), "MARCH ##, ####");
    EXPECT_EQ(DateTemplateAt(98), nullptr);

    for (int i = 0; i < 98; ++i) {
        const std::string pattern = DateTemplateAt(i);
        const int group = static_cast<int>(std::upper_bound(groupStart, groupStart + 8, i) - groupStart) - 1;
        // Runs in order; a one-digit run gets a one-digit value.
        std::vector<int> runLengths;
        for (size_t p = 0; p < pattern.size();) {
            if (pattern[p] != '#') { ++p; continue; }
            size_t q = p;
            while (q < pattern.size() && pattern[q] == '#') ++q;
            runLengths.push_back(static_cast<int>(q - p));
            p = q;
        }
        auto monthOf = [](int len) { return len == 1 ? 7 : 11; };
        auto dayOf = [](int len) { return len == 1 ? 8 : 23; };
        std::vector<int> values;
        int32_t year = 0, month = 0, day = 0;
        switch (group) {
            case 0: year = 2019, month = monthOf(runLengths[1]), day = dayOf(runLengths[2]);
                values = {year, month, day}; break;
            case 1: month = monthOf(runLengths[0]), day = dayOf(runLengths[1]), year = 2019;
                values = {month, day, year}; break;
            case 2: month = monthOf(runLengths[0]), day = dayOf(runLengths[1]), year = 2019;
                values = {month, day, 19}; break;
            case 3: month = monthOf(runLengths[0]), day = dayOf(runLengths[1]), year = 2024;
                values = {month, day}; break;
            case 4: month = (i - 28) / 2 + 1, day = dayOf(runLengths[0]), year = 2019;
                values = {day, year}; break;
            case 5: month = (i - 52) / 2 + 1, day = dayOf(runLengths[0]), year = 2019;
                if (month >= 5) ++month;  // no full-name MAY
                values = {day, year}; break;
            default: month = (i - 74) / 2 + 1, day = dayOf(runLengths[0]), year = 2019;
                values = {day, year}; break;
        }
        ASSERT_EQ(values.size(), runLengths.size()) << pattern;
        std::string text;
        size_t run = 0;
        for (size_t p = 0; p < pattern.size();) {
            if (pattern[p] != '#') { text += pattern[p++]; continue; }
            std::string digits = std::to_string(values[run]);
            digits.insert(0, runLengths[run] - digits.size(), '0');
            text += digits;
            p += runLengths[run++];
        }
        EXPECT_EQ(InterpretDateText(text.c_str()), SerialOfDate(year, month, day)) << pattern << " as " << text;
    }
}

struct Completion {
    int currentYear;
    const char* text;
    int year, month, day;
};

TEST(InterpretDateYears, CompletedFromTheUtcYear) {
    const Completion cases[] = {
        {2024, "1/1/49", 2049, 1, 1}, {2024, "1/1/50", 1950, 1, 1}, {2024, "12/5", 2024, 12, 5},
        {2024, "2/29", 2024, 2, 29},  {2024, "01-01-00", 2000, 1, 1}, {2090, "1/1/95", 2095, 1, 1},
        {2090, "1/1/15", 2015, 1, 1}, {2090, "12/31/99", 2099, 12, 31}, {2090, "12/5", 2090, 12, 5},
        {2000, "1/1/25", 2025, 1, 1}, {2000, "1/1/26", 1926, 1, 1},   {2023, "2/29", 0, 0, 0},
        {1760, "1/1/51", 0, 0, 0},    {1760, "10/1/52", 1752, 10, 1},
    };
    for (const Completion& c : cases) {
        FixedDateClock clock{{c.currentYear, 3, 1}};
        const int32_t expected = c.year ? SerialOfDate(c.year, c.month, c.day) : 0;
        EXPECT_EQ(InterpretDateText(c.text), expected) << c.text << " in " << c.currentYear;
        if (c.year) EXPECT_NE(expected, 0);
    }
}

}  // namespace
