// The search's case rule, the first hit at or after a cell, marking the hits and stepping to marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/structure.h"
#include "exchange/search.h"
#include "tests/native/grid_fixture.h"

namespace {

struct ContainsCase {
    const char* text;
    const char* needle;
    bool hit;
};

TEST(SearchCaseRule, HitsFollowAsciiCaseAndPosition) {
    const std::string longText = std::string(100000, 'x') + "NeEdLe" + std::string(50000, 'y');
    const std::string longNeedle = std::string(5000, 'q') + "z";
    const std::string longHay = std::string(20000, 'Q') + "Y";
    // Texts of one repeated letter: a restart at every byte would cost the product of the lengths.
    const std::string repeated = std::string(300000, 'a') + "c";
    const std::string repeatedNeedle = std::string(150000, 'A') + "B";
    const std::string repeatedHit = std::string(300000, 'a') + "b";
    const std::string longMatch = std::string(5000, 'Q') + "Z";
    const ContainsCase cases[] = {
        {"AB", "ab", true},
        {"cab", "ab", true},
        {"xAbx", "ab", true},
        {"a b", "ab", false},
        {"ba", "ab", false},
        {"a", "ab", false},
        {"abc", "ABC", true},
        {"ABC", "abc", true},
        {"aBc", "AbC", true},
        {"start here", "start", true},
        {"at the end", "end", true},
        {"in the middle", "the mid", true},
        {"", "", true},
        {"anything", "", true},
        {"", "a", false},
        {"Gr\xC4\xF6\xDF"
         "e",
         "gr\xC4", true},  // bytes above 127 compare exactly
        {"\xC4", "\xE4", false},  // only A to Z fold
        {"[@]", "[@]", true},
        {"@", "`", false},  // neighbours of the letters stay apart
        {"Z[", "z[", true},
        {"aaab", "aab", true},
        {"aaa", "aaaa", false},
        {longText.c_str(), "needle", true},
        {repeated.c_str(), repeatedNeedle.c_str(), false},
        {repeatedHit.c_str(), repeatedNeedle.c_str(), true},
        {longText.c_str(), "needlex", false},
        {longHay.c_str(), longNeedle.c_str(), false},
        {longMatch.c_str(), longNeedle.c_str(), true},
    };
    for (const ContainsCase& c : cases)
        EXPECT_EQ(ContainsIgnoringCase(c.text, c.needle), c.hit)
            << "text of " << std::string(c.text).size() << " bytes starting \""
            << std::string(c.text).substr(0, 12) << "\", needle starting \""
            << std::string(c.needle).substr(0, 12) << "\"";
}

TEST(SearchCaseRule, NullTextIsEmpty) {
    EXPECT_TRUE(ContainsIgnoringCase(nullptr, ""));
    EXPECT_FALSE(ContainsIgnoringCase(nullptr, "a"));
    EXPECT_TRUE(ContainsIgnoringCase("a", nullptr));
}

// Four columns and three rows of texts "r<row>c<column>"; cell (r, c) is r x 4 + c.
struct SearchGrid : NewGrid {
    SearchGrid() : NewGrid(4) {
        Fill(3);
        g.Table.ROWS = 3;
    }
    void Put(int row, int column, const char* text) { StoreCellText(g, Index(row, column), text); }
    int Mark(int row, int column) const { return g.Table.Cells[Index(row, column)].CELLMARK; }
};

TEST(FindCellText, FirstHitAtOrAfterStartInAnyOrOneColumn) {
    SearchGrid s;
    s.Put(1, 3, "Apple");
    s.Put(2, 2, "apple pie");
    s.Put(3, 3, "APPLE");
    struct Case {
        int64_t start, column;
        const char* text;
        int32_t expected;
    } cases[] = {
        {0, 0, "apple", 7},   {7, 0, "apple", 7}, {8, 0, "apple", 10}, {11, 0, "apple", 15},
        {16, 0, "apple", 0},  {0, 3, "apple", 7}, {8, 3, "apple", 15}, {0, 2, "apple", 10},
        {0, 1, "apple", 0},   {0, 4, "r3c4", 16}, {0, 5, "apple", 0},  {17, 0, "", 0},
        {0, 0, "", 5},        {0, -3, "r2", 9},   {0, 0, "c1", 5},     {6, 4, "c4", 8},
        {-100, 0, "r1c2", 6}, {0, 0, "title", 0},  // the column titles are never searched
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindCellText(s.g, c.start, c.column, c.text), c.expected)
            << "start " << c.start << ", column " << c.column << ", text \"" << c.text << "\"";
}

TEST(FindCellText, EmptyCellsAndLongTextsAndAGridWithoutRows) {
    SearchGrid s;
    s.Put(2, 1, "");
    const std::string huge = std::string(300000, 'k') + "Hidden";
    s.Put(3, 2, huge.c_str());
    EXPECT_EQ(FindCellText(s.g, 0, 0, "hidden"), 14);
    EXPECT_EQ(FindCellText(s.g, 9, 1, ""), 9);  // an empty cell holds the empty text
    EXPECT_EQ(FindCellText(s.g, 0, 0, (std::string(400000, 'k')).c_str()), 0);
    NewGrid empty(4);
    EXPECT_EQ(FindCellText(empty.g, 0, 0, ""), 0);
}

TEST(MarkMatches, MarksShownColumnsWithFixedOnesApart) {
    SearchGrid s;
    s.g.Table.FIXEDCOLUMNS = 1;
    s.g.Table.COLUMNWIDTH[3] = 0;  // column 3 hidden
    EXPECT_EQ(MarkMatches(s.g, "R2"), 3);
    EXPECT_EQ(s.g.Search.FirstMatch, 9);
    EXPECT_EQ(s.Mark(2, 1), 2);
    EXPECT_EQ(s.Mark(2, 2), 1);
    EXPECT_EQ(s.Mark(2, 3), 0);
    EXPECT_EQ(s.Mark(2, 4), 1);
    EXPECT_EQ(s.Mark(1, 2), 0);
    EXPECT_EQ(s.g.Table.Modified, 1);
    // A second search adds to the marks of the first.
    EXPECT_EQ(MarkMatches(s.g, "r1c4"), 1);
    EXPECT_EQ(s.Mark(1, 4), 1);
    EXPECT_EQ(s.Mark(2, 2), 1);
    EXPECT_EQ(MarkMatches(s.g, "nowhere"), 0);
    EXPECT_EQ(s.g.Search.FirstMatch, 8);  // kept from the last search with a hit
}

TEST(MarkMatches, SelectedColumnOnlyAndColumnsBeyondTheShownOnes) {
    SearchGrid s;
    s.g.Selection.SelectedColumn = 2;
    EXPECT_EQ(MarkMatches(s.g, "c"), 3);
    EXPECT_EQ(s.Mark(1, 1), 0);
    EXPECT_EQ(s.Mark(3, 2), 1);
    s.g.Selection.SelectedColumn = 0;
    ClearAllMarks(s.g);

    // Three of four columns shown: the fourth is neither marked nor counted.
    s.g.Table.VISIBLECOLUMNS = 3;
    EXPECT_EQ(MarkMatches(s.g, "r1"), 3);
    EXPECT_EQ(s.Mark(1, 4), 0);
    ClearAllMarks(s.g);

    // Column 4 moved to position 2 pushes column 3 beyond the shown positions: hits in column 3
    // stay unmarked (it is not on screen), and column 4 keeps the rule for numbers above the
    // shown count.
    const int32_t order[] = {1, 4, 2};
    ASSERT_TRUE(SetColumnOrder(s.g, order, 3));
    EXPECT_EQ(MarkMatches(s.g, "r1"), 2);
    EXPECT_EQ(s.Mark(1, 1), 1);
    EXPECT_EQ(s.Mark(1, 2), 1);
    EXPECT_EQ(s.Mark(1, 3), 0);
    EXPECT_EQ(s.Mark(1, 4), 0);
}

TEST(MarkMatches, ClearAllMarksLeavesModifiedAlone) {
    SearchGrid s;
    MarkMatches(s.g, "r");
    s.g.Table.Modified = 0;
    ClearAllMarks(s.g);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.Mark(r, c), 0);
    EXPECT_EQ(s.g.Table.Modified, 0);
}

TEST(NearestMark, StepsOverMarkTwoAndStopsAtTheEnds) {
    SearchGrid s;
    s.g.Table.Cells[6].CELLMARK = 1;
    s.g.Table.Cells[8].CELLMARK = 2;
    s.g.Table.Cells[11].CELLMARK = 1;
    const struct {
        int64_t from;
        int direction;
        int32_t expected;
    } cases[] = {
        {0, 1, 6},    {6, 1, 11},  {7, 1, 11}, {11, 1, 0}, {16, 1, 0}, {1000, 1, 0},
        {16, -1, 11}, {11, -1, 6}, {9, -1, 6}, {6, -1, 0}, {0, -1, 0}, {1000, -1, 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestMark(s.g, c.from, c.direction), c.expected)
            << "from " << c.from << " direction " << c.direction;
}

}  // namespace
