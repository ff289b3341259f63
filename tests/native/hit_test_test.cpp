// Hit testing and scrolling arithmetic over tables of geometries: columns under x, rows under
// y, the home column that shows a column, and the vertical scroll steps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "interact/hit_test.h"
#include "interact/scrolling.h"
#include "tests/native/grid_fixture.h"

namespace {

// A column geometry: widths by column number, the order of display positions, the fixed and
// visible counts, row numbers and the home column.
struct Columns {
    std::vector<int> widths;  // per column number 1..C
    std::vector<int> order = {};  // per display position; empty = identity
    int fixed = 0, visible = 0;  // visible 0 = all
    int rowNumbers = 0;  // width of the row-number column; 0 = off
    int home = 0;  // 0 = first scrolling position
};

// A grid record shaped by a geometry (held by pointer: the record cannot be copied).
struct Shaped {
    std::unique_ptr<NewGrid> grid;
    // Refers into the record that grid owns. Moving a Shaped moves only the pointer and leaves the
    // record in place on the heap, so g stays valid while the Shaped that ends up with grid lives.
    CGrid& g;
};

Shaped Make(const Columns& c) {
    auto n = std::make_unique<NewGrid>(static_cast<int>(c.widths.size()), c.visible, c.fixed);
    CGrid& g = n->g;
    for (size_t k = 0; k < c.widths.size(); ++k) g.Table.COLUMNWIDTH[k + 1] = c.widths[k];
    for (size_t k = 0; k < c.order.size(); ++k) g.Table.COLUMNORDER[k + 1] = c.order[k];
    g.Settings.ROWNUMBERS = c.rowNumbers > 0;
    // The width is 40 even with row numbers off, so the plain cases also prove that the flag
    // counts: by width alone, x 1 would land in the row-number column.
    g.Settings.ROWNUMBERSWIDTH = c.rowNumbers > 0 ? c.rowNumbers : 40;
    if (c.home) g.View.HOMECOLUMN = c.home;
    return Shaped{std::move(n), g};
}

struct XCase {
    const char* what;
    Columns columns;
    // For column, -1 means no column and 0 the row-number column; real columns start at 1.
    int x, column, gap;  // gap -99: not checked
};

TEST(HitTest, ColumnAtXWalksFixedThenScrollingPositionsAndMeasuresTheBorderGap) {
    const Columns plain{{60, 60, 60, 60, 60}};
    // With 40 pixels of row numbers the first column covers 41 to 99, one pixel less than its
    // width, so the gap at x 41 is 99 - 41 = 58. The second covers 100 to 159 and has its full 60
    // pixels.
    const Columns numbered{{60, 60, 60}, {}, 0, 0, 40};
    const Columns fixedAndScrolled{{50, 60, 60, 60, 60}, {}, 1, 0, 0, 3};
    const Columns hiddenMiddle{{60, 0, 0, 60}};
    // The positions show columns 3, 1, 2 with widths 80, 60, 70. x 81 is the first pixel of
    // position 2, whose border is at 80 + 60 = 140, hence column 1 with gap 59.
    const Columns reordered{{60, 70, 80}, {3, 1, 2}};
    const Columns allHidden{{0, 0, 0}};
    const Columns twoOfFour{{60, 60, 60, 60}, {}, 0, 2};
    // HOMECOLUMN 1 lies among the two fixed columns, which already take 1 to 120. The scrolling
    // walk has to go on at position 3, or column 1 would appear again under x 121.
    const Columns homeInsideFixed{{60, 60, 60, 60}, {}, 2, 0, 0, 1};
    const XCase cases[] = {
        {"x 0 is never a column", plain, 0, -1, -99},
        {"x 1 is the first column", plain, 1, 1, 59},
        {"the right border pixel belongs to the column", plain, 60, 1, 0},
        {"one pixel further is the next column", plain, 61, 2, 59},
        {"8 pixels left of the border", plain, 52, 1, 8},
        {"7 pixels left of the border", plain, 53, 1, 7},
        {"the last column's border", plain, 300, 5, 0},
        {"right of the last column", plain, 301, -1, -1},
        {"negative x without row numbers", plain, -5, -1, -99},
        {"row-number column up to its width", numbered, 40, 0, -99},
        {"row-number column takes negative x", numbered, -3, 0, -99},
        {"first column right of the row numbers", numbered, 41, 1, 58},
        {"first column ends at 40 + width - 1", numbered, 99, 1, 0},
        {"second column after the row numbers", numbered, 100, 2, 59},
        {"fixed column border", fixedAndScrolled, 50, 1, 0},
        {"scrolling walk starts at HOMECOLUMN", fixedAndScrolled, 51, 3, 59},
        {"HOMECOLUMN's border", fixedAndScrolled, 110, 3, 0},
        {"after HOMECOLUMN", fixedAndScrolled, 111, 4, 59},
        {"a border followed by hidden columns", hiddenMiddle, 60, 1, 0},
        {"hidden columns take no pixels", hiddenMiddle, 61, 4, 59},
        {"the column shown at position 1", reordered, 1, 3, 79},
        {"the column shown at position 2", reordered, 81, 1, 59},
        {"every column hidden", allHidden, 1, -1, -99},
        {"positions beyond VISIBLECOLUMNS are not hit", twoOfFour, 121, -1, -1},
        {"a HOMECOLUMN inside the fixed ones does not repeat them", homeInsideFixed, 121, 3, 59},
    };
    for (const XCase& c : cases) {
        Shaped n = Make(c.columns);
        // If ColumnAtX left BorderGap untouched, a case that names a gap would find -99 here and
        // fail.
        n.g.Mouse.BorderGap = -99;
        EXPECT_EQ(ColumnAtX(n.g, c.x), c.column) << c.what;
        if (c.gap != -99) EXPECT_EQ(n.g.Mouse.BorderGap, c.gap) << c.what;
    }
}

TEST(HitTest, BorderGapCountsDownToTheBorderOverTheLastEightPixels) {
    Shaped n = Make(Columns{{60, 60}});
    for (int gap = 0; gap <= 7; ++gap) {
        EXPECT_EQ(ColumnAtX(n.g, 120 - gap), 2);
        EXPECT_EQ(n.g.Mouse.BorderGap, gap);
    }
}

TEST(HitTest, ClampedColumnAtXKeepsToTheFirstAndLastColumns) {
    Shaped n = Make(Columns{{60, 60, 60, 60}, {2, 1, 3, 4}, 0, 0, 40});
    // This is the right-hand limit for clamping. It is one less than the number of columns, so the
    // result for x 5000 tells the limit apart from the last column.
    n.g.View.LastVisiblePosition = 3;
    EXPECT_EQ(ClampedColumnAtX(n.g, 0), 2) << "left of everything: the column at position 1";
    EXPECT_EQ(ClampedColumnAtX(n.g, -50), 2);
    EXPECT_EQ(ClampedColumnAtX(n.g, 20), 2) << "inside the row-number column";
    EXPECT_EQ(ClampedColumnAtX(n.g, 110), 1);
    EXPECT_EQ(ClampedColumnAtX(n.g, 5000), 3) << "right of the columns: the last visible position";
}

struct YCase {
    const char* what;
    // The two tests measure y differently: RowAtY takes it from the top of the column title row,
    // ClampedRowAtY in the coordinates of DataTop. The first data row begins at 20 in one and at
    // 50 in the other.
    int home, rows, extra, y, row;
};

// Column titles 20 high (data top 50 below 30 pixels of panels), rows 22 + 1, 10 rows fit.
void ShapeRows(CGrid& g, const YCase& c) {
    g.Settings.COLUMNTITLEHEIGHT = 20;
    g.View.TitleExtraHeight = c.extra;
    g.View.DataTop = 50;
    g.Settings.ROWHEIGHT = 22;
    g.View.VisibleRows = 10;
    g.View.HOMEROW = c.home;
    g.Table.ROWS = c.rows;
}

// The first data row covers 20 to 43, one pixel more than the pitch of 23; later rows cover 23
// each, so row 5 ends at 43 + 4 * 23 = 135. Below that the answer is -1, either because ROWS is
// used up or, with 50 rows, because only 10 fit.
TEST(HitTest, RowAtYCountsFromTheColumnTitleRow) {
    const YCase cases[] = {
        {"above the grid", 1, 5, 0, -1, -1},
        {"title row top", 1, 5, 0, 0, 0},
        {"title row bottom", 1, 5, 0, 19, 0},
        {"top of the first data row", 1, 5, 0, 20, 1},
        {"one pitch lower is still the first row", 1, 5, 0, 43, 1},
        {"the second row starts one pixel later", 1, 5, 0, 44, 2},
        {"last filled row", 1, 5, 0, 135, 5},
        {"below the last filled row", 1, 5, 0, 136, -1},
        {"below the rows that fit", 1, 50, 0, 20 + 10 * 23 + 1, -1},
        {"rows count from HOMEROW", 3, 50, 0, 20, 3},
        {"title extra height belongs to the title", 1, 5, 7, 26, 0},
        {"after the extra height", 1, 5, 7, 27, 1},
    };
    for (const YCase& c : cases) {
        NewGrid n;
        ShapeRows(n.g, c);
        EXPECT_EQ(RowAtY(n.g, c.y), c.row) << c.what;
    }
}

// No case gives -1, as y is pulled to the nearest row shown. The lower limit is the smaller of
// ROWS and HOMEROW + VisibleRows - 1: home 4 gives 4 + 10 - 1 = 13 out of 30 rows.
TEST(HitTest, ClampedRowAtYKeepsToTheRowsShown) {
    const YCase cases[] = {
        {"above the data", 1, 5, 0, 10, 1},
        {"data top", 1, 5, 0, 50, 1},
        {"one pitch lower", 1, 5, 0, 73, 1},
        {"second row", 1, 5, 0, 74, 2},
        {"below the last filled row", 1, 5, 0, 200, 5},
        {"far below", 1, 5, 0, 1000, 5},
        {"far below, many rows", 4, 30, 0, 1000, 13},
        {"above the data from a scrolled home", 4, 30, 0, -20, 4},
    };
    for (const YCase& c : cases) {
        NewGrid n;
        ShapeRows(n.g, c);
        EXPECT_EQ(ClampedRowAtY(n.g, c.y), c.row) << c.what;
    }
}

TEST(HitTest, LocatePointerMeasuresFromBelowThePanels) {
    NewGrid n;
    n.g.Settings.SHOWTITLE = 1;
    n.g.Settings.GRIDTITLEHEIGHT = 20;
    n.g.Settings.SHOWTOOLBAR = 1;
    n.g.Settings.TOOLBARHEIGHT = 30;
    LocatePointer(n.g, 17, 49);
    EXPECT_EQ(n.g.Mouse.MouseX, 17);
    EXPECT_EQ(n.g.Mouse.MouseGridY, -1) << "over a panel";
    LocatePointer(n.g, 3, 50);
    EXPECT_EQ(n.g.Mouse.MouseGridY, 0);
    // The toolbar keeps its height of 30 but is switched off, so only the title's 20 is subtracted
    // and y 50 becomes 30.
    n.g.Settings.SHOWTOOLBAR = 0;
    LocatePointer(n.g, 3, 50);
    EXPECT_EQ(n.g.Mouse.MouseGridY, 30);
}

TEST(HitTest, ColumnPositionLooksOnlyAtVisiblePositions) {
    Shaped n = Make(Columns{{60, 60, 60, 60}, {2, 3, 1, 4}, 0, 3});
    EXPECT_EQ(ColumnPosition(n.g, 1), 3);
    EXPECT_EQ(ColumnPosition(n.g, 2), 1);
    EXPECT_EQ(ColumnPosition(n.g, 0), 0);
    EXPECT_EQ(ColumnPosition(n.g, -7), 0);
    EXPECT_EQ(ColumnPosition(n.g, 4), 0) << "a column number above VISIBLECOLUMNS";
    // Column 1 sits at position 4, behind three visible ones, and the answer is 4, not 0. A caller
    // has to compare the result with VISIBLECOLUMNS, since a nonzero position can still be one
    // that is not shown.
    Shaped moved = Make(Columns{{60, 60, 60, 60}, {4, 2, 3, 1}, 0, 3});
    EXPECT_EQ(ColumnPosition(moved.g, 1), 4) << "shown at no visible position";
}

// Fixed column 1 of width 50, scrolling columns 2..6 of width 60, 200 pixels of grid.
Shaped ScrollingGeometry(int home = 2) {
    Shaped n = Make(Columns{{50, 60, 60, 60, 60, 60}, {}, 1, 0, 0, home});
    // After the fixed 50 pixels, two scrolling columns reach 170 and a third would reach 230.
    n.g.View.GridRight = 200;
    return n;
}

// To show column 4, a view from home 2 would end at 50 + 3 * 60 = 230, past the 200 available;
// from home 3 it ends at 170, so 3 is enough.
TEST(Scrolling, HomeColumnToShowScrollsRightOnlyAsFarAsNeeded) {
    struct Case {
        const char* what;
        int home, column, expected;
    } cases[] = {
        {"already shown", 2, 2, 2},
        {"two columns to the right", 2, 4, 3},
        {"the last column", 2, 6, 5},
        {"never scrolls left", 5, 3, 5},
        {"a fixed column leaves the view", 4, 1, 4},
        {"no such column", 3, 9, 3},
    };
    for (const Case& c : cases) {
        Shaped n = ScrollingGeometry(c.home);
        EXPECT_EQ(HomeColumnToShow(n.g, c.column), c.expected) << c.what;
    }
    Shaped wide = ScrollingGeometry();
    wide.g.Table.COLUMNWIDTH[4] = 500;
    EXPECT_EQ(HomeColumnToShow(wide.g, 4), 4) << "a column wider than the room starts the view";
}

TEST(Scrolling, HomeColumnForEndIsTheSmallestThatStillShowsTheColumn) {
    Shaped n = ScrollingGeometry(2);
    EXPECT_EQ(HomeColumnForEnd(n.g, 6), 5);
    EXPECT_EQ(HomeColumnForEnd(n.g, 2), 2) << "the first scrolling position";
    EXPECT_EQ(HomeColumnForEnd(n.g, 3), 2) << "everything up to it fits";
    Shaped wideFixed = ScrollingGeometry(2);
    // 250 is already past GridRight, so no home can make column 5 fit. The answer is then the
    // column itself, not 0 or the first scrolling position.
    wideFixed.g.Table.COLUMNWIDTH[1] = 250;
    EXPECT_EQ(HomeColumnForEnd(wideFixed.g, 5), 5) << "the fixed columns alone overflow";
}

TEST(Scrolling, NextAndPreviousScrollColumnsSkipHiddenOnes) {
    Shaped n = ScrollingGeometry(2);
    n.g.Table.COLUMNWIDTH[3] = 0;
    EXPECT_EQ(NextScrollColumn(n.g), 4);
    EXPECT_EQ(PreviousScrollColumn(n.g), 0) << "nothing before the first scrolling position";
    n.g.View.HOMECOLUMN = 4;
    EXPECT_EQ(PreviousScrollColumn(n.g), 2);
    n.g.View.HOMECOLUMN = 6;
    EXPECT_EQ(NextScrollColumn(n.g), 0);
}

TEST(Scrolling, ThumbIndexCountsVisibleScrollingPositions) {
    struct Case {
        long long n;
        int home;
    } cases[] = {{1, 2}, {2, 4}, {3, 5}, {5, 7}, {6, 7}, {0, 7}, {-3, 7}, {1LL << 40, 7}};
    for (const Case& c : cases) {
        // The visible scrolling columns are 2, 4, 5, 6 and 7, so thumb 2 means column 4 and thumb
        // 5 means column 7. HOMECOLUMN starts at 7, so the 7 expected for thumbs 0 and -3 means it
        // stays where it was.
        Shaped n = Make(Columns{{50, 60, 60, 60, 60, 60, 60}, {}, 1, 0, 0, 7});
        n.g.Table.COLUMNWIDTH[3] = 0;
        ScrollColumnFromThumb(n.g, c.n);
        EXPECT_EQ(n.g.View.HOMECOLUMN, c.home) << c.n;
    }
    // Column 2 is hidden, yet thumb 1 goes to it and not to column 3, unlike the counting of
    // higher thumb values, which passes over hidden columns.
    Shaped firstHidden = Make(Columns{{50, 0, 60, 60}, {}, 1, 0, 0, 4});
    ScrollColumnFromThumb(firstHidden.g, 1);
    EXPECT_EQ(firstHidden.g.View.HOMECOLUMN, 2) << "thumb 1 is always the first scrolling position";
}

TEST(Scrolling, FirstAndLastScrollColumnsStayWithinTheVisibleColumns) {
    Shaped n = Make(Columns{{50, 0, 60, 60, 60, 0}, {}, 1});
    EXPECT_EQ(FirstScrollColumn(n.g), 3);
    EXPECT_EQ(LastScrollColumn(n.g), 5);
    // With every scrolling column hidden both functions give 0, which callers must not use as a
    // column position.
    Shaped none = Make(Columns{{50, 0, 0}, {}, 1});
    EXPECT_EQ(FirstScrollColumn(none.g), 0);
    EXPECT_EQ(LastScrollColumn(none.g), 0);
    Shaped part = Make(Columns{{60, 60, 60, 60, 60, 60}, {}, 0, 4});
    EXPECT_EQ(LastScrollColumn(part.g), 4);
}

TEST(Scrolling, VerticalStepsKeepHomeRowInsideTheRows) {
    struct Case {
        int rows, home;
        RowScroll step;
        int expected;
    } cases[] = {
        {30, 1, RowScroll::LineUp, 1},     {30, 1, RowScroll::LineDown, 2},
        {30, 1, RowScroll::PageUp, 1},     {30, 1, RowScroll::PageDown, 12},
        {30, 20, RowScroll::LineDown, 20}, {30, 15, RowScroll::PageDown, 20},
        {30, 20, RowScroll::PageDown, 20}, {30, 5, RowScroll::PageUp, 1},
        {30, 15, RowScroll::PageUp, 4},    {30, 9, RowScroll::LineUp, 8},
        {5, 1, RowScroll::PageDown, 1},    {5, 1, RowScroll::LineDown, 1},
        {0, 1, RowScroll::PageDown, 1},
    };
    for (const Case& c : cases) {
        NewGrid n;
        n.g.Table.ROWS = c.rows;
        n.g.View.HOMEROW = c.home;
        // With 11 rows shown the last home is 30 - 11 + 1 = 20, so a page down from 15 would give
        // 26 and is cut to 20. When the rows all fit, or there are none, home stays 1.
        n.g.View.VisibleRows = 11;
        EXPECT_EQ(HomeRowAfter(n.g, c.step), c.expected) << c.rows << " rows, home " << c.home;
    }
    NewGrid n;
    n.g.Table.ROWS = 30;
    // A thumb value is the row itself, kept within 1 to ROWS.
    EXPECT_EQ(HomeRowAtThumb(n.g, 0), 1);
    EXPECT_EQ(HomeRowAtThumb(n.g, 7), 7);
    EXPECT_EQ(HomeRowAtThumb(n.g, 31), 30);
}

}  // namespace
