// Fixed rows on the grid record: how many the layout shows, the rows under y, the scroll steps,
// the cursor's moves through them, the column drop places, and the rows each printed page repeats.
#include <gtest/gtest.h>

#include <vector>

#include "interact/column_move.h"
#include "interact/hit_test.h"
#include "interact/navigation.h"
#include "interact/scrolling.h"
#include "interact/selection.h"
#include "render/page_plan.h"
#include "render/row_slots.h"
#include "tests/native/grid_fixture.h"

namespace {

// 30 rows of 22 + 1 pixels under a title row 20 high (rows start at y 20 from the title's top,
// data top 50 below 30 pixels of panels), 10 slots shown, of which `fixed` hold fixed rows.
struct FixedGrid : NewGrid {
    // ROWS and FIXEDROWS are set before FixedRowsToShow, which reads them from the record. A
    // `home` of 0 stands for the top position, the first row below the fixed ones: with 2 fixed
    // rows HOMEROW becomes 3.
    explicit FixedGrid(int fixed, int home = 0, int rows = 30) : NewGrid(5) {
        g.Table.ROWS = rows;
        g.Settings.FIXEDROWS = fixed;
        g.Settings.COLUMNTITLEHEIGHT = 20;
        g.Settings.ROWHEIGHT = 22;
        g.View.DataTop = 50;
        g.View.VisibleRows = 10;
        g.View.GridRight = 200;
        g.View.FixedRowsShown = FixedRowsToShow(g, 10);
        g.View.HOMEROW = home ? home : g.View.FixedRowsShown + 1;
    }
    // The cell index, row and column of the cursor are set together and the selection is narrowed
    // to that one cell, so that MoveCursor starts from a consistent state.
    void Place(int row, int column = 1) {
        g.Cursor.CURSORCELL = Index(row, column);
        g.Cursor.CursorRow = row;
        g.Cursor.CursorColumn = column;
        SelectCells(g, g.Cursor.CURSORCELL, g.Cursor.CURSORCELL);
    }
};

// The count shown is the smallest of FIXEDROWS, one less than the rows and one less than the
// slots, and not below 0. With 3 fixed of 3 rows that is 2, with 50 fixed in 10 slots it is 9, and
// with a single slot it is 0.
TEST(FixedRows, TheLayoutShowsFewerThanTheRowsAndLeavesOneSlotToScroll) {
    struct Case {
        int fixed, rows, visible, shown;
    } cases[] = {
        {0, 30, 10, 0}, {2, 30, 10, 2},  {2, 3, 10, 2},   {3, 3, 10, 2}, {2, 1, 10, 0},   {2, 0, 10, 0},
        {9, 30, 10, 9}, {10, 30, 10, 9}, {50, 30, 10, 9}, {3, 30, 1, 0}, {-4, 30, 10, 0},
    };
    for (const Case& c : cases) {
        NewGrid n;
        n.g.Table.ROWS = c.rows;
        n.g.Settings.FIXEDROWS = c.fixed;
        EXPECT_EQ(FixedRowsToShow(n.g, c.visible), c.shown)
            << c.fixed << " fixed, " << c.rows << " rows, " << c.visible << " slots";
    }
}

// The slot comes from the distance below the title divided by 23, the row height plus its line: y
// 67 gives (67 - 20) / 23 = 2, the third slot. The first two slots hold rows 1 and 2; from the
// third on, the row is counted from HOMEROW, so the tenth slot shows 12 + 7 = 19.
TEST(FixedRows, RowsUnderYAreTheFixedOnesThenTheScrollingOnesFromHomeRow) {
    struct Case {
        const char* what;
        int y, row;
    } cases[] = {
        {"the title row", 19, 0},
        {"the first slot", 20, 1},
        {"the second slot", 44, 2},
        {"the third slot shows HOMEROW", 67, 12},
        {"the last slot", 20 + 9 * 23 + 1, 19},
        {"below the slots", 20 + 10 * 23 + 1, -1},
    };
    FixedGrid n(2, 12);
    for (const Case& c : cases) EXPECT_EQ(RowAtY(n.g, c.y), c.row) << c.what;
    // Clamped (client y): above the rows the first row shown is the first fixed one.
    EXPECT_EQ(ClampedRowAtY(n.g, 10), 1);
    // ClampedRowAtY measures from DataTop at 50, while RowAtY above has its first row at 20; the
    // same slot therefore has a y 30 greater here. Below the slots it answers the last row shown
    // instead of -1.
    EXPECT_EQ(ClampedRowAtY(n.g, 50 + 23 + 1), 2);
    EXPECT_EQ(ClampedRowAtY(n.g, 50 + 2 * 23 + 1), 12);
    EXPECT_EQ(ClampedRowAtY(n.g, 1000), 19);
}

// A page is the 8 scrolling slots, not all 10: page down from 3 gives 11. Results are held between
// 3, the first row below the fixed ones, and 23, so page up from 8 stops at 3 and page down from
// 20 stops at 23.
TEST(FixedRows, TheScrollStepsMoveOnlyTheRowsBelowTheFixedOnes) {
    struct Case {
        int home;
        RowScroll step;
        int expected;
    } cases[] = {
        {3, RowScroll::LineUp, 3},     {4, RowScroll::LineUp, 3},     {3, RowScroll::LineDown, 4},
        {3, RowScroll::PageDown, 11},  {20, RowScroll::PageUp, 12},   {8, RowScroll::PageUp, 3},
        {23, RowScroll::LineDown, 23}, {20, RowScroll::PageDown, 23},
    };
    for (const Case& c : cases) {
        FixedGrid n(2, c.home);  // 8 scrolling slots: the last home is 30 - 8 + 1 = 23
        EXPECT_EQ(HomeRowAfter(n.g, c.step), c.expected) << "home " << c.home;
    }
    FixedGrid n(2);
    EXPECT_EQ(HomeRowAtThumb(n.g, 1), 3) << "the thumb never scrolls into the fixed rows";
    // The thumb is held to the last row, 30, and not to 23, the limit of the line and page steps.
    EXPECT_EQ(HomeRowAtThumb(n.g, 40), 30);
    EXPECT_EQ(ScrollingRowSlots(n.g), 8);
    EXPECT_EQ(SlotsWithRows(n.g), 10);
    // Rows 3 to 5 fill three of the eight scrolling slots, and the fixed rows are counted as well.
    FixedGrid few(2, 3, 5);
    EXPECT_EQ(SlotsWithRows(few.g), 5) << "two fixed rows and the three below them";
}

// With HOMEROW 12 the rows on screen are 1, 2 and 12 to 19, so rows 3 to 11 are out of sight
// between two neighbouring slots. Stepping down from row 2 must go to row 3 and bring HOMEROW back
// to 3, not jump to 12. Page down from 19 moves both by 8, to row 27 and HOMEROW 20.
TEST(FixedRows, TheCursorMovesThroughTheFixedRowsWithoutScrolling) {
    struct Case {
        const char* what;
        int direction, row, home;
        int toRow, toHome;
    } cases[] = {
        {"down inside the fixed rows", NavigateDown, 1, 12, 2, 12},
        {"down off the last fixed row shows the rows below from the top", NavigateDown, 2, 12, 3, 3},
        {"down off the last fixed row at the top", NavigateDown, 2, 3, 3, 3},
        {"up from the first scrolling row at the top goes into the fixed rows", NavigateUp, 3, 3, 2, 3},
        {"up from the first row shown scrolls", NavigateUp, 12, 12, 11, 11},
        {"up inside the fixed rows", NavigateUp, 2, 12, 1, 12},
        {"down off the last slot scrolls one row", NavigateDown, 19, 12, 20, 13},
        {"page down from a fixed row goes to the last row shown", NavigatePageDown, 1, 12, 19, 12},
        {"page down from the last row shown scrolls a page", NavigatePageDown, 19, 12, 27, 20},
        {"page up goes to the first scrolling row shown", NavigatePageUp, 15, 12, 12, 12},
        {"page up from there scrolls a page", NavigatePageUp, 12, 12, 4, 4},
        {"page up near the top stops at the first scrolling row", NavigatePageUp, 6, 6, 3, 3},
        {"page up at the top goes to row 1", NavigatePageUp, 3, 3, 1, 3},
        {"page up from a fixed row goes to row 1", NavigatePageUp, 2, 12, 1, 12},
    };
    for (const Case& c : cases) {
        // Each case gets its own grid, since MoveCursor changes both the cursor and HOMEROW.
        FixedGrid n(2, c.home);
        n.Place(c.row);
        MoveCursor(n.g, c.direction, false);
        EXPECT_EQ(n.g.Cursor.CursorRow, c.toRow) << c.what;
        EXPECT_EQ(n.g.View.HOMEROW, c.toHome) << c.what;
    }
}

// With no fixed rows the first scrolling row is row 1, so a page up from 5 stops there and the
// cursor and HOMEROW end on the same row.
TEST(FixedRows, WithoutThemTheMovesAreAsBefore) {
    FixedGrid n(0, 5);
    n.Place(5);
    MoveCursor(n.g, NavigatePageUp, false);
    EXPECT_EQ(n.g.Cursor.CursorRow, 1);
    EXPECT_EQ(n.g.View.HOMEROW, 1);
    EXPECT_EQ(RowAtY(n.g, 20), 1);
}

TEST(FixedRows, ScrollingACellIntoViewLeavesAFixedRowAlone) {
    FixedGrid n(2, 12);
    ScrollCellIntoView(n.g, n.Index(1, 1));
    EXPECT_EQ(n.g.View.HOMEROW, 12);
    // Row 5 lies above HOMEROW 12 and becomes the first scrolling row. Row 25 then lies below the
    // last row shown, 5 + 7 = 12, and is brought into the last slot: 25 - 8 + 1 = 18.
    ScrollCellIntoView(n.g, n.Index(5, 1));
    EXPECT_EQ(n.g.View.HOMEROW, 5);
    ScrollCellIntoView(n.g, n.Index(25, 1));
    EXPECT_EQ(n.g.View.HOMEROW, 18) << "the last of the eight scrolling slots";
}

// The repeated rows are limited to the rows there are and to one less than a page holds, so that
// every page has room for at least one other row: 60 fixed at 58 per page repeat 57, and the other
// 59 rows take 59 pages. An empty grid still gives one page.
TEST(PrintedPages, RepeatTheFixedRowsAndShareTheOthers) {
    struct Case {
        int64_t fixed, rows;
        int32_t perPage, repeated, pages;
    } cases[] = {
        {0, 116, 58, 0, 2},    {2, 116, 58, 2, 3}, {2, 2, 58, 2, 1},  {2, 1, 58, 1, 1},
        {60, 116, 58, 57, 59}, {3, 0, 58, 0, 1},   {1, 58, 58, 1, 1}, {1, 59, 58, 1, 2},
    };
    for (const Case& c : cases) {
        const int32_t repeated = RepeatedRows(c.fixed, c.rows, c.perPage);
        EXPECT_EQ(repeated, c.repeated) << c.fixed << " fixed of " << c.rows;
        EXPECT_EQ(PagesDown(c.rows, c.perPage, repeated), c.pages) << c.fixed << " fixed of " << c.rows;
    }
    // Each page has 58 - 2 = 56 places for the rows that are not repeated, so page 2 starts at 2 +
    // 56 + 1 = 59. The last page ends at the last row, 116, and not at 170.
    const PageRows second = RowsOfPage(2, 58, 116, 2);
    EXPECT_EQ(second.first, 59);  // page 1 held rows 3 to 58 below rows 1 and 2
    EXPECT_EQ(second.last, 114);
    const PageRows third = RowsOfPage(3, 58, 116, 2);
    EXPECT_EQ(third.first, 115);
    EXPECT_EQ(third.last, 116);
}

// Column drops: five columns of 60 pixels from x 0, none fixed but the first where asked.
TEST(ColumnDrop, ThePlaceIsTheNearerBorderOfTheColumnUnderThePointer) {
    // Position 2 covers x 60 to 119 with its middle at 90, so 75 answers 2 and 110 answers 3.
    // Position 6, one past the last, means the end.
    struct Case {
        const char* what;
        int fixed, x, before;
    } cases[] = {
        {"left half of position 2", 0, 75, 2},
        {"right half of position 2", 0, 110, 3},
        {"right half of the last", 0, 290, 6},
        {"right of every column", 0, 400, 6},
        {"over a fixed column: the first scrolling one", 1, 20, 2},
        {"left half of the first scrolling one", 1, 65, 2},
    };
    for (const Case& c : cases) {
        NewGrid n(5, 0, c.fixed);
        n.g.View.LastVisiblePosition = 5;
        EXPECT_EQ(DropPositionAtX(n.g, c.x), c.before) << c.what;
    }
}

// The place is counted in the order before the move: column 2 put before position 5 lands in front
// of column 5, which leaves it at position 4 once it has been taken out. Both of a column's own
// borders leave the order as it is and answer false.
TEST(ColumnDrop, AMoveTakesTheColumnOutAndPutsItBeforeThePlace) {
    struct Case {
        const char* what;
        int column, before;
        bool moved;
        std::vector<int> order;
    } cases[] = {
        {"right, before position 5", 2, 5, true, {1, 3, 4, 2, 5}},
        {"to the end", 1, 6, true, {2, 3, 4, 5, 1}},
        {"left, before position 1", 4, 1, true, {4, 1, 2, 3, 5}},
        {"its own left border", 3, 3, false, {1, 2, 3, 4, 5}},
        {"its own right border", 3, 4, false, {1, 2, 3, 4, 5}},
        {"beyond the positions", 3, 7, false, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        NewGrid n(5);
        EXPECT_EQ(MoveColumnBefore(n.g, c.column, c.before), c.moved) << c.what;
        // Positions count from 1, so entry 0 of COLUMNORDER is left out of the comparison.
        EXPECT_EQ(std::vector<int>(n.g.Table.COLUMNORDER.begin() + 1, n.g.Table.COLUMNORDER.end()), c.order)
            << c.what;
    }
    NewGrid fixed(5, 0, 2);
    EXPECT_FALSE(IsMovableColumn(fixed.g, 2));
    EXPECT_TRUE(IsMovableColumn(fixed.g, 3));
    EXPECT_FALSE(MoveColumnBefore(fixed.g, 4, 2)) << "nothing is dropped among the fixed columns";
    NewGrid hidden(5);
    // Width 0 hides column 4. Moving column 3 before position 5 would pass nothing but that column
    // and change nothing on screen, so the move is refused.
    hidden.g.Table.COLUMNWIDTH[4] = 0;
    EXPECT_FALSE(MoveColumnBefore(hidden.g, 3, 5)) << "past a hidden column is its own right border";
    EXPECT_FALSE(IsMovableColumn(hidden.g, 4));
}

}  // namespace
