// The interpreting text store, types, integers, doubles, comparison and the range sum.
#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "cells/store.h"
#include "cells/values.h"
#include "date_clock_fixture.h"
#include "tests/cases/interpretation_cases.h"

namespace {

// A grid of 4 columns: cells 1..4 are the column titles, row 1 is 5..8.
class Values : public ::testing::Test {
protected:
    CGrid g;
    FixedDateClock clock{{2024, 6, 15}};
    // CellText can give null, which must not reach the std::string constructor, so it becomes a
    // text that the checks can tell from an empty cell.
    std::string Text(int64_t i) const { return CellText(g, i) ? CellText(g, i) : "<none>"; }
    const GridCell& Cell(int64_t i) const { return g.Table.Cells[i]; }
};

// The clock's year 2024 completes the year-less date.
TEST_F(Values, InterpretationOfStoredText) {
    // Cell 5 is row 1, column 1. Steps of 4 stay in column 1, so the same column switches apply to
    // all cases, and ROWS ends up equal to the number of cases.
    int64_t cell = 5;
    for (const InterpretationCase& c : InterpretationCases) {
        SetCellText(g, cell, c.text);
        EXPECT_EQ(Cell(cell).CELLTYPE, c.type) << c.text;
        EXPECT_EQ(Text(cell), c.shown) << c.text;
        EXPECT_EQ(Cell(cell).CELLJUSTIFY, c.justify) << c.text;
        EXPECT_EQ(Cell(cell).CELLDNUM, c.number) << c.text;
        cell += 4;  // one new row each: a fresh cell
    }
    EXPECT_EQ(g.Table.ROWS, static_cast<int32_t>(std::size(InterpretationCases)));
    EXPECT_EQ(g.Table.Modified, 1);
}

TEST_F(Values, SwitchesOfTheColumnDecide) {
    // The flags are indexed by column. Cells 6, 7 and 8 are columns 2, 3 and 4 of row 1, so each
    // cell below meets one switch that is off.
    g.Table.ColumnFlags[2].Numeric = 0;
    g.Table.ColumnFlags[3].Boolean = 0;
    g.Table.ColumnFlags[4].Dates = 0;
    ASSERT_TRUE(EnsureCell(g, 8));
    // A number set beforehand shows that a text kept as text leaves CELLDNUM alone: it stays 5 and
    // does not become 42.
    g.Table.Cells[6].CELLDNUM = 5;
    SetCellText(g, 6, "42");
    EXPECT_EQ(Cell(6).CELLTYPE, 2);
    EXPECT_EQ(Cell(6).CELLDNUM, 5);
    // Storing a text also copies its column's switches into the grid's settings. They therefore
    // show the column written last: the numeric switch reads 0 after column 2 and 1 again after
    // column 3.
    EXPECT_EQ(g.Settings.INTERPRETNUMERIC, 0);
    SetCellText(g, 7, "TRUE");
    EXPECT_EQ(Cell(7).CELLTYPE, 2);
    EXPECT_EQ(g.Settings.INTERPRETNUMERIC, 1);
    EXPECT_EQ(g.Settings.INTERPRETBOOL, 0);
    SetCellText(g, 8, "2020-12-25");
    EXPECT_EQ(Cell(8).CELLTYPE, 2);
    EXPECT_EQ(g.Settings.INTERPRETDATES, 0);
    EXPECT_EQ(g.Settings.INTERPRETBOOL, 1);
    // The grid title belongs to no column: never interpreted.
    SetCellText(g, 0, "2020");
    EXPECT_EQ(Text(0), "2020");
    EXPECT_EQ(Cell(0).CELLTYPE, 2);
}

TEST_F(Values, TitlesAndEmptyTexts) {
    // An emptied column title becomes a single blank, not a missing text, and this does not mark
    // the grid as modified.
    SetCellText(g, 3, "");
    EXPECT_EQ(Text(3), " ");
    EXPECT_EQ(Cell(3).CELLTYPE, 2);
    EXPECT_EQ(g.Table.Modified, 0);
    g.Table.Cells[2].CELLJUSTIFY = 10;
    SetCellText(g, 2, "2020");
    // Titles are interpreted like data, so a year is shown as a number with two decimals. The
    // title's own justification survives numbers and plain text, but not a date.
    EXPECT_EQ(Text(2), "2020.00");
    EXPECT_EQ(Cell(2).CELLTYPE, 3);
    EXPECT_EQ(Cell(2).CELLJUSTIFY, 10);
    SetCellText(g, 2, "Name");
    EXPECT_EQ(Cell(2).CELLJUSTIFY, 10);
    SetCellText(g, 2, "1/5/2020");
    EXPECT_EQ(Cell(2).CELLJUSTIFY, 7);  // dates right-align titles too

    SetCellText(g, 9, "12.5");
    g.Table.Modified = 0;
    // Emptying a data cell releases only the text. The type and the number of the earlier 12.5
    // stay, so an empty cell can still carry a number.
    SetCellText(g, 9, "");
    EXPECT_EQ(g.Table.Cells[9].CELLTEXT, nullptr);
    EXPECT_EQ(Text(9), "");
    EXPECT_EQ(Cell(9).CELLTYPE, 3);
    EXPECT_EQ(Cell(9).CELLDNUM, 12.5);
    EXPECT_EQ(g.Table.Modified, 1);
    SetCellText(g, 10, nullptr);
    EXPECT_EQ(g.Table.Cells[10].CELLTEXT, nullptr);
    const int32_t rows = g.Table.ROWS, capacity = g.Table.Capacity;
    // A negative index is ignored without growing the store or adding rows.
    SetCellText(g, -1, "x");
    EXPECT_EQ(g.Table.ROWS, rows);
    EXPECT_EQ(g.Table.Capacity, capacity);
}

TEST_F(Values, TextsOfAnyLengthStoreWhole) {
    for (size_t n : {size_t(1), size_t(4096), size_t(5) << 20}) {
        std::string text(n, 'x');
        // A distinct last character would reveal a text cut short or padded at its end.
        text.back() = 'y';
        SetCellText(g, 5, text.c_str());
        EXPECT_EQ(Text(5), text);
    }
    // Three million digits are far beyond the largest double, about 1.8e308. The cell is still a
    // number cell, and both its value and its text are infinite.
    std::string digits(3u << 20, '7');
    SetCellText(g, 6, digits.c_str());
    EXPECT_EQ(Cell(6).CELLTYPE, 3);
    EXPECT_TRUE(std::isinf(Cell(6).CELLDNUM));
    EXPECT_EQ(Text(6), "inf");
    // A cell's own text stored again survives its release.
    SetCellText(g, 5, "hello");
    SetCellText(g, 5, g.Table.Cells[5].CELLTEXT);
    EXPECT_EQ(Text(5), "hello");
}

TEST_F(Values, NumberOfText) {
    const std::pair<const char*, double> cases[] = {
        {"+7", 7},    {"-0.25", -0.25},
        {".5", 0.5},  {"5.", 5},
        {"-", 0},     {"+", 0},
        {".", 0},     {"-.", 0},
        {"0.1", 0.1}, {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    // A sign or a point without digits reads as 0 and is no error.
    for (const auto& c : cases) EXPECT_EQ(NumberOfText(c.first), c.second) << c.first;
    // A one followed by 400 zeros overflows to infinity with its sign kept, while the same run of
    // zeros behind the point underflows to 0.
    EXPECT_EQ(NumberOfText(("1" + std::string(400, '0')).c_str()), std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumberOfText(("-1" + std::string(400, '0')).c_str()), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumberOfText(("0." + std::string(400, '0') + "1").c_str()), 0.0);
}

// Every decimal text a host may give, written out digit by digit, reads as the C library's
// correctly rounded conversion reads it: short and long digit runs, leading and trailing zeros,
// the limits of exact doubles, many decimals, signs; also under another rounding mode.
TEST(NumberOfText, DecimalTextsReadAsTheCLibraryReadsThem) {
    std::mt19937_64 random(4711);
    auto check = [](const std::string& text) {
        const char* p = text.c_str() + (text[0] == '+' ? 1 : 0);
        const double got = NumberOfText(text.c_str()), want = std::strtod(p, nullptr);
        // ASSERT in a lambda leaves only the lambda, so one failing text does not stop the loops
        // that call it.
        ASSERT_EQ(got, want) << text;
        // Zero and minus zero compare equal, so the sign is checked separately.
        ASSERT_EQ(std::signbit(got), std::signbit(want)) << text;
    };
    // 9007199254740992 is 2^53, the end of the range where doubles hold each integer exactly. The
    // next integer lies halfway between two doubles and rounds to the even one, back to 2^53. The
    // last three texts fix how an exponent and trailing characters are read.
    const char* edges[] = {"0",
                           "-0",
                           "-0.0",
                           "+0.",
                           "9007199254740992",
                           "9007199254740993",
                           "9007199254740991.5",
                           "900719925474099.25",
                           "-9007199254740992",
                           "0.1",
                           "0.3",
                           "2.675",
                           "1.005",
                           "0.0000000000000000000001",
                           "0.00000000000000000000001",
                           "1234567890123456.7",
                           "0.9999999999999999999999",
                           "00000000000000000000000000012.50",
                           "123.4500000000000000000000",
                           "4503599627370497.5",
                           "1e5",
                           "12a",
                           "1.2.3"};
    for (const char* e : edges) check(e);
    for (int i = 0; i < 300000; ++i) {
        std::string text = i % 7 == 0 ? "-" : i % 11 == 0 ? "+" : "";
        const int whole = static_cast<int>(random() % 21), decimals = static_cast<int>(random() % 26);
        for (int d = 0; d < whole; ++d) text += static_cast<char>('0' + random() % 10);
        // One text in four gets no point. Its second run of digits then lengthens the whole part,
        // to as many as 20 + 25 = 45 digits.
        if (random() % 4 != 0) text += '.';
        // In each third text these digits are only 0 and 1, which makes long runs of zeros and
        // trailing zeros common.
        for (int d = 0; d < decimals; ++d) text += static_cast<char>('0' + random() % (i % 3 ? 10 : 2));
        // Both runs can be empty, leaving just a sign or a point; a digit is added so that there
        // is a number to read.
        if (text.find_first_of("0123456789") == std::string::npos) text += '7';
        check(text);
    }
    // Under another rounding mode the text reads as the library's conversion reads it there.
    const int mode = std::fegetround();
    for (int other : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(other);
        for (const char* text : {"0.3", "-0.3", "2.675", "0.1", "123456.78"}) {
            double want = 0;
            // The expected value is converted inside the changed mode too, since rounding upward
            // can give a different last bit than rounding to nearest.
            std::from_chars(text, text + std::strlen(text), want);
            const double got = NumberOfText(text);
            // The normal mode is back before the check, so the test library does not compare or
            // print under the changed one. It is set again afterwards for the next text.
            std::fesetround(mode);
            EXPECT_EQ(got, want) << text << " in mode " << other;
            std::fesetround(other);
        }
    }
    // The rounding mode outlives the test, so it must be restored for the tests that run after
    // this one.
    std::fesetround(mode);
}

TEST_F(Values, TypeSetterRendersTheNumber) {
    SetCellText(g, 5, "abc");
    // The setter renders the cell's number, not its text: "abc" left the number at 0, so type 3
    // shows 0.00. The date types 4 and 5 find no valid date in that number.
    SetCellType(g, 5, 3);
    EXPECT_EQ(Text(5), "0.00");
    SetCellType(g, 5, 4);
    EXPECT_EQ(Text(5), "Invalid Date");
    SetCellType(g, 5, 5);
    EXPECT_EQ(Text(5), "Invalid Date");
    EXPECT_EQ(Cell(5).CELLTYPE, 5);
    g.Table.Modified = 0;
    SetCellType(g, 10000, 127);
    EXPECT_EQ(g.Table.Modified, 0);
    EXPECT_GT(g.Table.Capacity, 10000);  // the store grows even though the type is refused
    EXPECT_EQ(Cell(10000).CELLTYPE, 127);
}

TEST_F(Values, IntegersAndDoubles) {
    ASSERT_TRUE(EnsureCell(g, 8));
    g.Table.Cells[5].CELLFORMAT = 1;
    // Format 1 shows the value as a percentage, so 7 becomes 700%. The setter also puts the
    // precision to 0, which is why no decimals appear.
    SetCellInteger(g, 5, 7);
    EXPECT_EQ(Text(5), "700%");
    EXPECT_EQ(Cell(5).CELLPRECISION, 0);
    EXPECT_EQ(Cell(5).CELLTYPE, 3);
    // A field width still gives a number cell; the width shows in the rendering.
    g.Table.Cells[6].CELLWIDTH = 6;
    SetCellInteger(g, 6, -42);
    EXPECT_EQ(Cell(6).CELLTYPE, 3);
    // Width 6 pads the three characters of -42 with three blanks on the left.
    EXPECT_EQ(Text(6), "   -42");
    g.Table.ColumnFlags[3].Numeric = 0;
    // With the numeric switch off the cell becomes a text cell, but the number is still kept and
    // the cell is still right-aligned.
    SetCellInteger(g, 7, 9);
    EXPECT_EQ(Cell(7).CELLTYPE, 2);
    EXPECT_EQ(Cell(7).CELLDNUM, 9);
    EXPECT_EQ(Cell(7).CELLJUSTIFY, 7);
    SetCellDouble(g, 8, 1.0 / 3);
    EXPECT_EQ(Text(8), "0.33");
    EXPECT_EQ(Cell(8).CELLJUSTIFY, 7);
}

// The fraction is dropped toward zero before the range counts, so 2147483647.9 still fits. Values
// outside the range on either side, and NaN, give the smallest int32, which therefore cannot be
// told from a real -2147483648.
TEST(TruncateToInt32, Table) {
    const std::pair<double, int32_t> cases[] = {
        {-2.7, -2},
        {2.7, 2},
        {-0.5, 0},
        {2147483647.9, 2147483647},
        {-2147483648.9, -2147483647 - 1},
        {2147483648.0, -2147483647 - 1},
        {-2147483649.0, -2147483647 - 1},
        {1e300, -2147483647 - 1},
        {std::nan(""), -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(TruncateToInt32(c.first), c.second) << c.first;
}

TEST(CompareTexts, Table) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    // Null counts as the empty text. Bytes compare as unsigned, so 0x80 comes after "a", and case
    // matters: "B" (66) comes before "a" (97).
    const Case cases[] = {
        {"abc", nullptr, 1}, {nullptr, nullptr, 0}, {"", nullptr, 0}, {"abc", "abd", -1},
        {"ab", "abc", -1},   {"\x80", "a", 1},      {"B", "a", -1},   {"same", "same", 0},
    };
    // The message needs its own null check, because streaming a null char pointer is undefined.
    for (const Case& c : cases) EXPECT_EQ(CompareTexts(c.a, c.b), c.result) << (c.a ? c.a : "null");
}

TEST_F(Values, SumRangeAddsNumberCellsOnly) {
    SetCellText(g, 5, "1.5");
    SetCellText(g, 6, "2020-12-25");
    g.Table.ColumnFlags[3].Numeric = 0;
    SetCellText(g, 11, "99");  // row 2, column 3: a text cell
    SetCellText(g, 12, "4");  // row 2, column 4: outside the rectangle below
    // Cells 5 and 11 are row 1, column 1 and row 2, column 3. The two indexes are corners of a
    // rectangle, not the ends of a run, so cell 12 in column 4 is left out. The date and the text
    // "99" add nothing.
    SumRange(g, 5, 11);
    EXPECT_EQ(g.Registers.RangeSum, 1.5);
    // The corners may come in either order.
    SumRange(g, 11, 5);
    EXPECT_EQ(g.Registers.RangeSum, 1.5);
    SumRange(g, 0, 12);  // from the title: rows 0..2, columns 1..4
    EXPECT_EQ(g.Registers.RangeSum, 5.5);
    SetCellText(g, 2, "10");
    // Row 0, column 2 and row 1, column 1 span columns 1 and 2 of both rows: 10 + 1.5 = 11.5.
    SumRange(g, 2, 5);
    EXPECT_EQ(g.Registers.RangeSum, 11.5);  // the title row counts
    // The far corner falls in column 4, since (2147483644 - 1) % 4 + 1 = 4. The sum takes in only
    // cells that exist, 1.5 + 4, and the title's 10 lies above the range.
    SumRange(g, 5, 2147483644);  // rows 1 to far beyond the store, columns 1..4
    EXPECT_EQ(g.Registers.RangeSum, 5.5);
    // A range wholly before the store sets the sum to 0 and does not leave the previous result
    // standing.
    SumRange(g, -7, -1);
    EXPECT_EQ(g.Registers.RangeSum, 0.0);
}

}  // namespace
