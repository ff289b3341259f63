// Display formats: number text for every width, precision and double; date cells; format setters.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cells/format.h"
#include "cells/store.h"
#include "cells/values.h"

namespace {

// The width is the least length of the number without its percent sign, which is added after the
// padding: 5 at width 5 becomes "  500%", six characters long. Width 0 adds no padding, and a
// longer number is not cut.
struct NumberCase {
    double value;
    int width, precision;
    bool percent;
    const char* text;
};

// Exact halves go to the even digit, so 0.5 gives "0" and 1.5 gives "2". A negative value keeps
// its sign even when it rounds to zero, as -0.001 does.
TEST(FormatNumber, Cases) {
    const NumberCase cases[] = {
        {0.1234, 0, 2, false, "0.12"},
        {0.1234, 0, 2, true, "12.34%"},
        {-3.14159, 8, 1, false, "    -3.1"},
        {2.6, 0, 0, false, "3"},
        {1234.5, 0, 2, false, "1234.50"},
        {7, 0, 0, true, "700%"},
        {-0.0, 0, 2, false, "-0.00"},
        {-0.001, 0, 2, false, "-0.00"},
        {5, 3, 0, true, "500%"},
        {5, 5, 0, true, "  500%"},
        {2.25, 7, 0, true, "    225%"},
        {0.5, 4, 1, true, "50.0%"},
        {-0.5, 8, 2, true, "  -50.00%"},
        {5, 4, 0, true, " 500%"},
        {1e15, 0, 0, false, "1000000000000000"},
        {0.5, 0, 0, false, "0"},
        {1.5, 0, 0, false, "2"},
        {42, 2, 0, false, "42"},
        {std::numeric_limits<double>::infinity(), 0, 2, false, "inf"},
        {-std::numeric_limits<double>::infinity(), 6, 2, false, "  -inf"},
        {std::nan(""), 0, 2, false, "nan"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.width, c.precision, c.percent), c.text) << c.value;
}

TEST(FormatNumber, WholeTextAtTheLimits) {
    const std::string max = FormatNumber(DBL_MAX, 0, 126, false);
    EXPECT_EQ(max.size(), 309u + 1 + 126);
    EXPECT_EQ(max.substr(0, 17), "17976931348623157");
    // Divided by 1000 and then multiplied by 100 for the percent form, the value stays finite and
    // has 308 digits before the point. The undivided value on the next lines becomes infinite and
    // is padded to 126 before the percent sign.
    const std::string negative = FormatNumber(-DBL_MAX / 1000, 126, 126, true);
    EXPECT_EQ(negative.size(), 1u + 308 + 1 + 126 + 1);
    EXPECT_EQ(FormatNumber(-DBL_MAX, 126, 126, true), std::string(122, ' ') + "-inf%");  // x 100 overflows
    const std::string tiny = FormatNumber(DBL_MIN, 0, 126, false);
    EXPECT_EQ(tiny, "0." + std::string(126, '0'));
    EXPECT_EQ(FormatNumber(1, 126, 0, false), std::string(125, ' ') + "1");
    // The digit, the point and 126 decimals make 128 characters, more than the width, and all are
    // kept.
    EXPECT_EQ(FormatNumber(1, 126, 126, false).size(), 128u);
}

// The native C library's "%*.*f" is correctly rounded too: both must agree digit for digit.
TEST(FormatNumber, AgreesWithPrintf) {
    // The seed is fixed, so a failing value comes back when the same build runs again. The longest
    // text, a sign, 309 digits, a point and 126 decimals, fits the buffer with room to spare.
    std::mt19937_64 random(20241222);
    std::vector<char> buffer(2048);
    for (int i = 0; i < 20000; ++i) {
        double value;
        switch (i % 4) {
        case 0:
            // Shifting by 11 leaves 53 random bits, as many as a double holds exactly, and the
            // exponent then spreads them over 2^-100 to 2^99 times that.
            value = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 200) - 100);
            break;
        case 1:
            value = static_cast<double>(static_cast<int64_t>(random() % 2000001) - 1000000) / 1000.0;
            break;
        // Eighths are exact in binary, so few decimals meet true ties here, while the thousandths
        // above are mostly inexact.
        case 2: value = static_cast<double>(static_cast<int64_t>(random() % 200001) - 100000) / 8.0; break;
        default: {
            // Any bit pattern may come up, subnormals included. Infinities and NaNs are replaced
            // because C libraries differ in how they print a NaN.
            uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value)) value = 1.0;
        }
        }
        const int width = static_cast<int>(random() % 127), precision = static_cast<int>(random() % 127);
        std::snprintf(buffer.data(), buffer.size(), "%*.*f", width, precision, value);
        ASSERT_EQ(FormatNumber(value, width, precision, false), buffer.data())
            << value << " " << width << " " << precision;
    }
}

// Up to three decimals, the common case, for numbers of every size: ties, values a hair off a
// tie, negative zero and the edge of the magnitudes.
TEST(FormatNumber, FewDecimalsAgreeWithPrintf) {
    std::mt19937_64 random(1222);
    char buffer[512];
    // 0.125 is an exact tie at two decimals and gives 0.12, while its upper neighbour gives 0.13.
    // 2.675 is stored slightly below its decimal value and gives 2.67. 4503599627370495.5 is 2^52
    // - 0.5; from 2^52 on, a double has no fraction left.
    const double edges[] = {0.0,
                            -0.0,
                            0.5,
                            1.5,
                            2.5,
                            -2.5,
                            0.125,
                            0.375,
                            -0.625,
                            2.675,
                            1.005,
                            0.0005,
                            0.0015,
                            999999999999.5,
                            999999999999.9995,
                            1e12,
                            -1e12,
                            1e15 + 0.5,
                            4503599627370495.5,
                            std::nextafter(0.125, 1.0),
                            std::nextafter(0.125, 0.0),
                            5e-324,
                            -5e-324};
    // ASSERT_EQ needs a function returning void, which this lambda is. On a mismatch it leaves the
    // lambda alone, and the loops go on to the next value.
    auto check = [&](double value, int precision) {
        std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
        ASSERT_EQ(FormatNumber(value, 0, precision, false), buffer) << value << " " << precision;
    };
    for (double value : edges)
        for (int precision = 0; precision <= 3; ++precision) check(value, precision);
    for (int i = 0; i < 400000; ++i) {
        double value;
        switch (i % 4) {
        case 0:
            value = static_cast<double>(static_cast<int64_t>(random() % 2000000001) - 1000000000) / 100.0;
            break;
        case 1: value = static_cast<double>(static_cast<int64_t>(random() % 2000001) - 1000000) / 8.0; break;
        case 2:
            value = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 100) - 80);
            break;
        default:
            // One step up or down from an eighth gives a value just off a tie, where rounding from
            // a shortened number would go the wrong way.
            value =
                std::nextafter(static_cast<double>(random() % 100000) / 8.0, (random() & 1) ? 1e300 : -1e300);
        }
        check(value, static_cast<int>(random() % 4));
    }
}

class FormatCells : public ::testing::Test {
protected:
    CGrid g;
    const int cell = 6;  // a data cell of row 1 (4 columns)
    // Storing the number marks the table as modified; clearing the flag lets a test see what the
    // format setters do to it.
    void MakeNumber(double value) {
        SetCellDouble(g, cell, value);
        g.Table.Modified = 0;
    }
    std::string Text() const { return CellText(g, cell); }
};

TEST_F(FormatCells, FormatCodesOfNumbers) {
    MakeNumber(0.1234);
    EXPECT_EQ(Text(), "0.12");
    SetCellFormat(g, cell, 0);
    EXPECT_EQ(Text(), "0.12");
    // The text is the same, yet the flag is set: the cell did not hold code 0 before, since
    // setting a code again leaves the flag alone, as the second call with 1 shows.
    EXPECT_EQ(g.Table.Modified, 1);
    SetCellFormat(g, cell, 1);
    EXPECT_EQ(Text(), "12.34%");
    g.Table.Modified = 0;
    SetCellFormat(g, cell, 1);
    EXPECT_EQ(g.Table.Modified, 0);  // same code again: nothing happens
    // 127 is refused without a trace: the code stays 1 and the table unmodified.
    SetCellFormat(g, cell, 127);
    EXPECT_EQ(g.Table.Cells[cell].CELLFORMAT, 1);
    EXPECT_EQ(g.Table.Modified, 0);
}

TEST_F(FormatCells, WidthAndPrecision) {
    MakeNumber(-3.14159);
    SetCellNumWidth(g, cell, 8);
    SetCellNumPrecision(g, cell, 1);
    EXPECT_EQ(Text(), "    -3.1");
    SetCellNumPrecision(g, cell, 127);  // refused, but the cell still re-renders and is modified
    EXPECT_EQ(g.Table.Cells[cell].CELLPRECISION, 1);
    EXPECT_EQ(Text(), "    -3.1");
    SetCellNumPrecision(g, cell, 0);
    SetCellNumWidth(g, cell, 0);
    // Width and precision belong to the cell and apply to the next number stored in it. Only the
    // text is rounded, to "3"; CELLDNUM keeps 2.6.
    MakeNumber(2.6);
    EXPECT_EQ(Text(), "3");
    EXPECT_EQ(g.Table.Cells[cell].CELLDNUM, 2.6);
}

TEST_F(FormatCells, WidthOfATextCellChangesTheByteOnly) {
    SetCellText(g, cell, "abc");
    SetCellNumWidth(g, cell, 9);
    SetCellNumPrecision(g, cell, 4);
    EXPECT_EQ(Text(), "abc");
    EXPECT_EQ(g.Table.Cells[cell].CELLWIDTH, 9);
    EXPECT_EQ(g.Table.Cells[cell].CELLPRECISION, 4);
}

TEST_F(FormatCells, DateCodes) {
    // Serial 153407 is 5 January 2020 when 1 January 1600 counts as 1.
    SetCellInteger(g, cell, 153407);
    SetCellType(g, cell, 4);
    // The index is the format code. A code without a form of its own, such as 9 below, gives the
    // same text as code 1.
    const char* const expected[] = {"2020/01/05",  "01/05/2020",      "1/5/2020",
                                    "Jan 5, 2020", "January 5, 2020", "05-Jan-2020"};
    for (int code = 5; code >= 0; --code) {
        SetCellFormat(g, cell, code);
        EXPECT_EQ(Text(), expected[code]) << code;
    }
    SetCellFormat(g, cell, 9);
    EXPECT_EQ(Text(), "01/05/2020");
    SetCellNumWidth(g, cell, 20);  // widths never re-render dates
    EXPECT_EQ(Text(), "01/05/2020");
}

TEST_F(FormatCells, InvalidDateOnlyThroughTheType) {
    // The cell holds no date yet, and setting the type writes the message. Setting a format
    // afterwards renders the number as a date without that check, hence a year 1600.
    SetCellType(g, cell, 4);
    EXPECT_EQ(Text(), "Invalid Date");
    EXPECT_EQ(g.Table.Cells[cell].CELLJUSTIFY, 7);
    SetCellFormat(g, cell, 0);
    EXPECT_EQ(Text().substr(0, 5), "1600/");
    // Serials beyond 9999 and huge numbers are no dates either, and render without fault.
    for (double n : {3068038.0, 1e300, -1e300, std::nan("")}) {
        // The number is written straight into the cell, so SetCellType has to render it again even
        // though the type is already 4. 3068038 is the day after 31 December 9999.
        g.Table.Cells[cell].CELLDNUM = n;
        SetCellType(g, cell, 4);
        EXPECT_EQ(Text(), "Invalid Date") << n;
        // The code alternates between 3 and 4, because setting the code the cell already has would
        // do nothing and leave the rendering untested.
        SetCellFormat(g, cell, g.Table.Cells[cell].CELLFORMAT == 3 ? 4 : 3);
        EXPECT_FALSE(Text().empty());
    }
}

}  // namespace
