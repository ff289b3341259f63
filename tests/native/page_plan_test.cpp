// Page arithmetic of printing: page metrics, rows per page, pages down, column bands and labels.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "render/page_plan.h"

namespace {

// An A4 sheet at 300 dots per inch (2479 x 3508), 10 points, indents 5 and 5.
PrinterGeometry A4() {
    PrinterGeometry p;
    p.dotsPerInchX = p.dotsPerInchY = 300;
    p.physicalWidth = 2479;
    p.physicalHeight = 3508;
    p.pointSize = 10;
    p.leftIndent = p.rightIndent = 5;
    return p;
}

TEST(PageMetrics, ComeFromTheSheetTheResolutionAndTheSettings) {
    struct Case {
        const char* name;
        PrinterGeometry printer;
        PageMetrics expected;
    };
    PrinterGeometry letter600 = A4();
    letter600.dotsPerInchX = letter600.dotsPerInchY = 600;
    letter600.physicalWidth = 5100;
    letter600.physicalHeight = 6600;
    letter600.pointSize = 12;
    letter600.rightIndent = 3;
    PrinterGeometry tiny = A4();
    tiny.pointSize = 0;  // a size out of range prints as the smallest
    PrinterGeometry negativeIndent = A4();
    negativeIndent.leftIndent = -7;
    // At 300 dpi the margins take one inch in all: 2479 - 300 = 2179, with half of it, 150, on the
    // left. A point is 300 / 72 = 4 whole dots, so 10 points give a font height of 40, an indent
    // of 5 gives 20, and a row is the font height plus 3 points, 52. At 600 dpi a point is 8 dots:
    // 12 points give 96 and 120. Size 0 counts as 1, and a negative indent as 0.
    const Case cases[] = {
        // width, height, x0, top, indents, font height, row height
        {"A4 at 300 dpi", A4(), {2179, 3208, 150, 160, 20, 20, 40, 52}},
        {"Letter at 600 dpi", letter600, {4500, 6000, 300, 310, 40, 24, 96, 120}},
        {"point size 0", tiny, {2179, 3208, 150, 160, 20, 20, 4, 16}},
        {"negative indent", negativeIndent, {2179, 3208, 150, 160, 0, 20, 40, 52}},
    };
    for (const Case& c : cases) {
        const PageMetrics m = MetricsOfPage(c.printer);
        EXPECT_EQ(m.pageWidth, c.expected.pageWidth) << c.name;
        EXPECT_EQ(m.pageHeight, c.expected.pageHeight) << c.name;
        EXPECT_EQ(m.left, c.expected.left) << c.name;
        EXPECT_EQ(m.top, c.expected.top) << c.name;
        EXPECT_EQ(m.leftIndent, c.expected.leftIndent) << c.name;
        EXPECT_EQ(m.rightIndent, c.expected.rightIndent) << c.name;
        EXPECT_EQ(m.fontHeight, c.expected.fontHeight) << c.name;
        EXPECT_EQ(m.rowHeight, c.expected.rowHeight) << c.name;
    }
}

TEST(PageMetrics, AnyDeviceOrSettingGivesUsableMeasures) {
    PrinterGeometry odd = A4();
    odd.physicalWidth = 10;  // smaller than the margins
    odd.physicalHeight = -5;
    // 50 / 72 is 0 in whole dots, which would make every height that depends on it 0.
    odd.dotsPerInchY = 50;  // below one dot per point
    odd.pointSize = INT_MAX;
    // Multiplied by the dots per point, this would overflow 32 bits; the measure must not turn
    // negative.
    odd.leftIndent = INT_MAX;
    // Only lower bounds are checked for such a printer. The point is that later page arithmetic
    // never meets a zero row height or a negative width.
    const PageMetrics m = MetricsOfPage(odd);
    EXPECT_GE(m.pageWidth, 1);
    EXPECT_GE(m.pageHeight, 1);
    EXPECT_GE(m.rowHeight, 1);
    EXPECT_GE(m.leftIndent, 0);
    EXPECT_EQ(RowsPerPage(m, 100, 100), 1);
}

TEST(RowsPerPage, FillTheHeightBelowTheTitlesAndAreAtLeastOne) {
    const PageMetrics m = MetricsOfPage(A4());
    // (3208 - 66 - 46 - 10) / 52 = 59.3, less the one row kept free: 58.
    EXPECT_EQ(RowsPerPage(m, 66, 46), 58);
    // 3208 - 68 - 10 = 3130 = 60 x 52 + 10: 59.
    EXPECT_EQ(RowsPerPage(m, 34, 34), 59);
    // 3208 - 2996 - 46 - 10 = 156 = 3 x 52, less the row kept free: 2. Four pixels more of title
    // leave 152, room for two rows, and so 1.
    EXPECT_EQ(RowsPerPage(m, 2996, 46), 2);  // room for 3 rows exactly
    EXPECT_EQ(RowsPerPage(m, 3000, 46), 1);
    EXPECT_EQ(RowsPerPage(m, 3200, 46), 1);  // no room at all: still one row
    // The sum of the two heights doesn't fit in 32 bits; if it wrapped to a negative number, the
    // page would seem to have extra room.
    EXPECT_EQ(RowsPerPage(m, INT_MAX, INT_MAX), 1);
}

TEST(PagesDown, CoverEveryRowAndAGridWithoutRowsHasOnePage) {
    struct Case {
        int64_t rows;
        int32_t perPage, pages;
    };
    // The division rounds up: 116 rows fill two pages of 58, and row 117 needs a third. Zero or
    // negative counts still give one page. With INT_MAX rows at one per page the result is the
    // largest 32-bit value.
    const Case cases[] = {{0, 58, 1},   {-3, 58, 1},  {1, 58, 1},  {58, 58, 1},
                          {116, 58, 2}, {117, 58, 3}, {10, 1, 10}, {INT_MAX, 1, INT_MAX}};
    for (const Case& c : cases) EXPECT_EQ(PagesDown(c.rows, c.perPage), c.pages) << c.rows << " rows";
}

TEST(RowsOfPage, RunFromTheFirstRowOfThePageToItsLastOrTheGridsLast) {
    struct Case {
        int32_t page, perPage;
        int64_t rows, first, last;
    };
    // Page 2 starts at 1 x 58 + 1 = 59, and page 3 of 130 rows ends at 130 instead of 174. A grid
    // without rows gives 1 to 0, so a loop from first to last does nothing.
    const Case cases[] = {{1, 58, 116, 1, 58},
                          {2, 58, 116, 59, 116},
                          {3, 58, 130, 117, 130},
                          {1, 58, 5, 1, 5},
                          {1, 58, 0, 1, 0}};
    for (const Case& c : cases) {
        const PageRows r = RowsOfPage(c.page, c.perPage, c.rows);
        EXPECT_EQ(r.first, c.first) << "page " << c.page << " of " << c.rows << " rows";
        EXPECT_EQ(r.last, c.last) << "page " << c.page << " of " << c.rows << " rows";
    }
}

// A band written as its columns with their x and width.
using Expected = std::vector<std::vector<PlacedColumn>>;

void ExpectBands(const std::vector<Band>& bands, const Expected& expected, const char* name) {
    // The sizes are compared first, so the indexes below stay in range. A failed ASSERT leaves
    // only this helper, and the remaining cases still run.
    ASSERT_EQ(bands.size(), expected.size()) << name;
    for (size_t b = 0; b < bands.size(); ++b) {
        ASSERT_EQ(bands[b].size(), expected[b].size()) << name << ", band " << b + 1;
        for (size_t i = 0; i < bands[b].size(); ++i) {
            EXPECT_EQ(bands[b][i].column, expected[b][i].column) << name << ", band " << b + 1;
            EXPECT_EQ(bands[b][i].x, expected[b][i].x) << name << ", band " << b + 1;
            EXPECT_EQ(bands[b][i].width, expected[b][i].width) << name << ", band " << b + 1;
        }
    }
}

// Each column to place is a number and a width, in display order. The expected bands list column,
// x and width.
struct BandCase {
    const char* name;
    std::vector<PaperColumn> columns;
    Expected bands;
};

// Bands on the 2179-pixel page width of A4 at 300 dpi.
void ExpectBandCases(const std::vector<BandCase>& cases) {
    for (const BandCase& c : cases) ExpectBands(PlanBands(c.columns, 2179), c.bands, c.name);
}

// A column goes on the current band while the sum of widths stays within 2179; otherwise it starts
// a new band at x 0. 1000 + 1179 fits exactly, 1000 + 1180 doesn't. Zero and negative widths are
// skipped. If no column is left, the plan is one empty band, not an empty list.
TEST(PlanBands, PutAsManyColumnsOnABandAsFitThePageWidth) {
    ExpectBandCases({
        {"any two of three fit",
         {{1, 900}, {2, 900}, {3, 900}},
         {{{1, 0, 900}, {2, 900, 900}}, {{3, 0, 900}}}},
        {"exactly the page width", {{1, 1000}, {2, 1179}}, {{{1, 0, 1000}, {2, 1000, 1179}}}},
        {"one pixel more", {{1, 1000}, {2, 1180}}, {{{1, 0, 1000}}, {{2, 0, 1180}}}},
        {"hidden columns take no place", {{4, 900}, {2, 0}, {3, 900}}, {{{4, 0, 900}, {3, 900, 900}}}},
        {"display order is kept",
         {{3, 100}, {1, 200}, {2, 300}},
         {{{3, 0, 100}, {1, 100, 200}, {2, 300, 300}}}},
        {"no columns", {}, {{}}},
        {"only empty columns", {{1, 0}, {2, -4}}, {{}}},
    });
}

// The cut column fills its band, so the next one always starts another. In the last case 100 +
// INT_MAX would overflow a 32-bit sum and could look as if it fitted.
TEST(PlanBands, AColumnWiderThanThePageGetsABandOfItsOwnCutAtThePageWidth) {
    ExpectBandCases({
        {"first", {{1, 5000}, {2, 100}, {3, 200}}, {{{1, 0, 2179}}, {{2, 0, 100}, {3, 100, 200}}}},
        {"between two", {{1, 100}, {2, 5000}, {3, 200}}, {{{1, 0, 100}}, {{2, 0, 2179}}, {{3, 0, 200}}}},
        {"two in a row", {{1, 3000}, {2, 3000}}, {{{1, 0, 2179}}, {{2, 0, 2179}}}},
        {"last", {{1, 100}, {2, INT_MAX}}, {{{1, 0, 100}}, {{2, 0, 2179}}}},
    });
}

// The arguments are page, band, number of pages and number of bands. The band part appears when
// there are two bands, not when there is one. The last case gives the longest label for positive
// numbers, 51 characters.
TEST(PageLabel, NamesThePageAndWithSeveralBandsTheBand) {
    EXPECT_EQ(PageLabel(1, 1, 1, 1), "Page 1 of 1");
    EXPECT_EQ(PageLabel(2, 1, 3, 1), "Page 2 of 3");
    EXPECT_EQ(PageLabel(1, 2, 1, 2), "Page 1:2 of 1:2");
    EXPECT_EQ(PageLabel(3, 2, 3, 2), "Page 3:2 of 3:2");
    EXPECT_EQ(PageLabel(INT_MAX, INT_MAX, INT_MAX, INT_MAX),
              "Page 2147483647:2147483647 of 2147483647:2147483647");
}

TEST(PlaceOnPage, StacksTitleColumnTitlesRowsAndTheLabelBelowTheLastRow) {
    const PageMetrics m = MetricsOfPage(A4());
    // 58 is the number of rows that RowsPerPage gives for the same title heights, 66 and 46, so
    // this is a full page. The label then ends at 3318 + 52 = 3370, within the sheet's 3508.
    const PagePlaces p = PlaceOnPage(m, 66, 46, 58);
    EXPECT_EQ(p.titleTop, 150);
    EXPECT_EQ(p.columnTitleTop, 246);  // 160 + 20 + 66
    EXPECT_EQ(p.firstRowTop, 302);  // 246 + 46 + 10
    EXPECT_EQ(p.labelTop, 3318);  // 302 + 58 x 52
    EXPECT_LE(p.labelTop + m.rowHeight, 3508);  // the label stays on the sheet
}

}  // namespace
