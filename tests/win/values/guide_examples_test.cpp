// The guide's table of how stored texts are interpreted, checked row by row against the DLL: the
// table is read from docs/guide.md itself, so the guide and what the grid does cannot drift apart.
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host.h"

namespace {

struct Example {
    std::string text;
    int type;
    double number;
    std::string shown;
    std::string row;  // the table's line, for the failure message
};

// The rows of the table that follows the guide's marker line, each "| `"text"` | type name | number
// | `"shown"` |".
std::vector<Example> ReadGuideExamples() {
    std::ifstream in(BRINTAL_GUIDE, std::ios::binary);
    std::vector<Example> examples;
    const std::regex row(R"re(^\| `"(.*)"` \| ([0-9]+) [a-z ]+ \| ([-+0-9.e]+) \| `"(.*)"` \|$)re");
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find("<!-- interpretation examples") == 0) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.empty() || line[0] != '|') break;  // the table ends
        if (line.find("`\"") == std::string::npos) continue;  // the header and its rule
        std::smatch m;
        if (!std::regex_match(line, m, row)) {
            ADD_FAILURE() << "a row of the guide's table that does not read: " << line;
            continue;
        }
        examples.push_back(
            {m[1], std::atoi(m[2].str().c_str()), std::strtod(m[3].str().c_str(), nullptr), m[4], line});
    }
    return examples;
}

class GuideExamples : public GridTest {};

TEST_F(GuideExamples, EveryRowOfTheInterpretationTableIsWhatTheGridDoes) {
    const std::vector<Example> examples = ReadGuideExamples();
    ASSERT_GE(examples.size(), 30u) << "the table of " << BRINTAL_GUIDE << " was not found";
    // The texts the guide must show at least.
    for (const char* text : {"007", "00123", "03/05/2024", "1e3", " 42 "}) {
        bool found = false;
        for (const Example& e : examples) found = found || e.text == text;
        EXPECT_TRUE(found) << "the guide's table has no row for \"" << text << "\"";
    }
    ASSERT_TRUE(CreateGrid());
    for (const Example& e : examples) {
        // Each text goes into a new cell of a new row, with every interpretation switch on.
        const LRESULT cell = Send(BRM_APPENDROW);
        SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(cell), e.text.c_str());
        double number = -1;
        Send(BRM_GETCELLDOUBLE, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(&number));
        EXPECT_EQ(Send(BRM_GETCELLTYPE, static_cast<WPARAM>(cell)), e.type) << e.row;
        EXPECT_DOUBLE_EQ(number, e.number) << e.row;
        EXPECT_EQ(CellText(static_cast<int>(cell)), e.shown) << e.row;
    }
}

}  // namespace
