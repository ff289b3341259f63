// Cursor moves, the selection rectangle, and the keyboard moves of a selected row or column on
// the grid record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interact/hit_test.h"
#include "interact/navigation.h"
#include "interact/scrolling.h"
#include "interact/selection.h"
#include "render/selection_rect.h"
#include "tests/native/grid_fixture.h"

namespace {

// Five columns of 60 pixels, 30 rows, 10 rows shown, 200 pixels of grid (three columns fit).
struct CursorGrid : NewGrid {
    explicit CursorGrid(int fixed = 0) : NewGrid(5, 0, fixed) {
        g.Table.ROWS = 30;
        g.View.VisibleRows = 10;
        g.View.GridRight = 200;
    }
    // Puts the cursor and a one-cell selection on the same cell. Cell number, row and column are
    // separate fields and must agree, and the selection gives a following Shift move its anchor.
    // Only HOMEROW is set; a test that needs another HOMECOLUMN sets it itself.
    void Place(int row, int column, int home = 1) {
        g.Cursor.CURSORCELL = Index(row, column);
        g.Cursor.CursorRow = row;
        g.Cursor.CursorColumn = column;
        g.View.HOMEROW = home;
        SelectCells(g, g.Cursor.CURSORCELL, g.Cursor.CURSORCELL);
    }
};

struct MoveCase {
    const char* what;
    int direction, row, column, home;  // start
    int toRow, toColumn, toHome, toHomeColumn = 1;  // result
    // What MoveCursor returns, which is not whether the cursor changed cell: up on row 1, left
    // from the first column and page down on the last row stay put and still give true. Down on
    // the last row gives false.
    bool moves = true;
    int homeColumn = 1;  // start
};

// A page step goes first to the edge of the rows shown and scrolls only from there: with home 1
// and 10 rows shown, row 3 goes to 10 without scrolling, while row 10 goes to 20 with home 11.
// Moving right from column 3 to 4 needs home 2, because columns 1 to 4 take 240 of the 200 pixels
// and columns 2 to 4 take 180.
TEST(Navigation, CursorMovesByKeyDirection) {
    const MoveCase cases[] = {
        {"down", NavigateDown, 1, 1, 1, 2, 1, 1},
        {"down off the last row shown scrolls one row", NavigateDown, 10, 1, 1, 11, 1, 2},
        {"down on the last row stays", NavigateDown, 30, 1, 21, 30, 1, 21, 1, false},
        {"up on row 1 stays", NavigateUp, 1, 2, 1, 1, 2, 1},
        {"up off the first row shown scrolls one row", NavigateUp, 5, 1, 5, 4, 1, 4},
        {"page down from the middle goes to the last row shown", NavigatePageDown, 3, 1, 1, 10, 1, 1},
        {"page down from the last row shown scrolls a page", NavigatePageDown, 10, 1, 1, 20, 1, 11},
        {"page down near the end goes to the last row", NavigatePageDown, 25, 1, 21, 30, 1, 21},
        {"page down on the last row stays", NavigatePageDown, 30, 1, 21, 30, 1, 21},
        {"page up goes to the first row shown", NavigatePageUp, 8, 1, 3, 3, 1, 3},
        {"page up from home 3 stops at row 1", NavigatePageUp, 3, 1, 3, 1, 1, 1},
        {"page up from the first row shown scrolls a page", NavigatePageUp, 15, 1, 15, 5, 1, 5},
        {"left from the first column stays", NavigateLeft, 2, 1, 1, 2, 1, 1},
        {"left", NavigateLeft, 2, 3, 1, 2, 2, 1},
        {"right scrolls just enough to show the column", NavigateRight, 2, 3, 1, 2, 4, 1, 2},
        {"right on the last column stays", NavigateRight, 2, 5, 1, 2, 5, 1, 3, true, 3},
    };
    for (const MoveCase& c : cases) {
        CursorGrid n;
        n.Place(c.row, c.column, c.home);
        n.g.View.HOMECOLUMN = c.homeColumn;
        EXPECT_EQ(MoveCursor(n.g, c.direction, false), c.moves) << c.what;
        EXPECT_EQ(n.g.Cursor.CURSORCELL, n.Index(c.toRow, c.toColumn)) << c.what;
        EXPECT_EQ(n.g.Cursor.CursorRow, c.toRow) << c.what;
        EXPECT_EQ(n.g.Cursor.CursorColumn, c.toColumn) << c.what;
        EXPECT_EQ(n.g.View.HOMEROW, c.toHome) << c.what;
        EXPECT_EQ(n.g.View.HOMECOLUMN, c.toHomeColumn) << c.what;
        EXPECT_EQ(n.g.Selection.SelectionAnchor, n.g.Cursor.CURSORCELL) << c.what;
        EXPECT_EQ(n.g.Selection.SelectionEnd, n.g.Cursor.CURSORCELL) << c.what;
    }
}

TEST(Navigation, LeftAndRightSkipHiddenColumnsAndKeepTheFixedOnesInView) {
    CursorGrid fixed(1);
    fixed.g.View.HOMECOLUMN = 2;
    fixed.Place(4, 2);
    MoveCursor(fixed.g, NavigateLeft, false);
    EXPECT_EQ(fixed.g.Cursor.CursorColumn, 1) << "into the last fixed column";
    EXPECT_EQ(fixed.g.View.HOMECOLUMN, 2) << "without scrolling";

    CursorGrid hidden;
    hidden.g.Table.COLUMNWIDTH[2] = 0;
    hidden.Place(4, 1);
    MoveCursor(hidden.g, NavigateRight, false);
    EXPECT_EQ(hidden.g.Cursor.CursorColumn, 3);
    MoveCursor(hidden.g, NavigateLeft, false);
    EXPECT_EQ(hidden.g.Cursor.CursorColumn, 1);

    CursorGrid part(0);
    part.g.Table.VISIBLECOLUMNS = 3;
    part.Place(4, 3);
    MoveCursor(part.g, NavigateRight, false);
    EXPECT_EQ(part.g.Cursor.CursorColumn, 3) << "never past VISIBLECOLUMNS";

    CursorGrid scrolledOut(1);
    // With home 4, columns 2 and 3 are out of view behind the fixed column. The next column is
    // still 2, not the 4 drawn beside it, and HOMECOLUMN has to go back. HomeColumnToShow alone
    // cannot do that, since it does not scroll left.
    scrolledOut.g.View.HOMECOLUMN = 4;
    scrolledOut.Place(4, 1);
    MoveCursor(scrolledOut.g, NavigateRight, false);
    EXPECT_EQ(scrolledOut.g.Cursor.CursorColumn, 2);
    EXPECT_EQ(scrolledOut.g.View.HOMECOLUMN, 2) << "a column scrolled out to the left comes into view";
}

TEST(Navigation, ShiftExtendsFromTheAnchor) {
    CursorGrid n;
    n.Place(2, 2);
    for (int i = 0; i < 3; ++i) MoveCursor(n.g, NavigateDown, true);
    EXPECT_EQ(n.g.Selection.SelectionAnchor, n.Index(2, 2));
    EXPECT_EQ(n.g.Selection.SelectionEnd, n.Index(5, 2));
    EXPECT_EQ(n.g.Selection.SelectionTop, 2);
    EXPECT_EQ(n.g.Selection.SelectionBottom, 5);
    EXPECT_EQ(n.g.Selection.SelectionLeft, 2);
    EXPECT_EQ(n.g.Selection.SelectionRight, 2);
    EXPECT_EQ(n.g.Selection.MultiCellSelection, 1);
    MoveCursor(n.g, NavigateRight, true);
    EXPECT_EQ(n.g.Selection.SelectionRight, 3);
    MoveCursor(n.g, NavigateUp, false);
    EXPECT_EQ(n.g.Selection.SelectionAnchor, n.Index(4, 3)) << "a plain key collapses the selection";
    EXPECT_EQ(n.g.Selection.MultiCellSelection, 0);
}

TEST(Navigation, NoMoveWithoutACursorOrRowsOrWhileAColumnIsSelected) {
    CursorGrid n;
    n.g.Cursor.CURSORCELL = -1;
    EXPECT_FALSE(MoveCursor(n.g, NavigateDown, false));
    n.Place(4, 2);
    n.g.Selection.SelectedColumn = 2;
    EXPECT_FALSE(MoveCursor(n.g, NavigateRight, false));
    EXPECT_EQ(n.g.Cursor.CursorColumn, 2);
    // The cursor is still on row 4 with 2 rows left. It is first brought back to row 2 and then
    // goes up to 1; a step straight from 4 would end on row 3, which is gone.
    n.g.Table.ROWS = 2;  // rows deleted under the cursor
    EXPECT_TRUE(MoveCursor(n.g, NavigateUp, false));
    EXPECT_EQ(n.g.Cursor.CursorRow, 1) << "the cursor moves from the last row that is left";
}

// A click on a column title (SELECTCOLUMNONCLICK off) leaves the cursor there, on row 0.
TEST(Navigation, ACursorOnAColumnTitleMovesLikeAnyOther) {
    // Title cells are row 0, so their cell numbers come before those of the data. Down enters the
    // data at row 1, while Up and Page Up keep the cell and still return true.
    const MoveCase cases[] = {
        {"down goes to row 1", NavigateDown, 0, 3, 1, 1, 3, 1},
        {"page down goes to the last row shown", NavigatePageDown, 0, 3, 1, 10, 3, 1},
        {"up stays", NavigateUp, 0, 3, 1, 0, 3, 1},
        {"page up stays", NavigatePageUp, 0, 3, 1, 0, 3, 1},
        {"left goes along the titles", NavigateLeft, 0, 3, 1, 0, 2, 1},
        {"right goes along the titles", NavigateRight, 0, 2, 1, 0, 3, 1},
    };
    for (const MoveCase& c : cases) {
        CursorGrid n;
        n.Place(c.row, c.column, c.home);
        EXPECT_TRUE(MoveCursor(n.g, c.direction, false)) << c.what;
        EXPECT_EQ(n.g.Cursor.CURSORCELL, n.Index(c.toRow, c.toColumn)) << c.what;
        EXPECT_EQ(n.g.Cursor.CursorRow, c.toRow) << c.what;
        EXPECT_EQ(n.g.Cursor.CursorColumn, c.toColumn) << c.what;
        EXPECT_EQ(n.g.View.HOMEROW, c.toHome) << c.what;
        EXPECT_EQ(n.g.Selection.SelectionAnchor, n.g.Cursor.CURSORCELL) << c.what;
    }
}

// A Shift move extends the selection the cursor belongs to; from a cursor placed apart from it, or
// from a selection without an anchor in the grid, it starts at the cursor.
TEST(Navigation, ShiftStartsAtACursorPlacedApartFromTheSelection) {
    struct Case {
        const char* what;
        void (*before)(CursorGrid& n);  // from the cursor on (2, 2) with the selection on it
        int anchorRow, anchorColumn;  // after Shift+Down
    };
    const Case cases[] = {
        {"the selection's own cursor", [](CursorGrid&) {}, 2, 2},
        {"after a Shift move", [](CursorGrid& n) { MoveCursor(n.g, NavigateRight, true); }, 2, 2},
        {"placed elsewhere", [](CursorGrid& n) { n.g.Cursor.CURSORCELL = n.Index(6, 4); }, 6, 4},
        {"placed on the same cell",
         [](CursorGrid& n) {
             MoveCursor(n.g, NavigateRight, true);
             // The cursor is on (2, 3), the end cell of the selection, so comparing cells could
             // not show that it was placed anew. After this call the next Shift move anchors at
             // (2, 3) instead of (2, 2).
             DetachSelectionFromCursor(n.g);
         },
         2, 3},
        {"a new grid's anchor 0",
         [](CursorGrid& n) {
             // Cell 0 comes before the first title cell and cannot serve as an anchor. The next
             // case leaves the selection active, so there the value itself has to be rejected, not
             // just the flag.
             n.g.Selection.SelectionAnchor = n.g.Selection.SelectionEnd = 0;
             n.g.Selection.SelectionActive = 0;
         },
         2, 2},
        {"an anchor 0 kept active", [](CursorGrid& n) { n.g.Selection.SelectionAnchor = 0; }, 2, 2},
        {"line mode's anchor -1",
         [](CursorGrid& n) {
             n.g.Selection.SelectionAnchor = n.g.Selection.SelectionEnd = -1;
             n.g.Selection.SelectionActive = 0;
         },
         2, 2},
        {"an anchor below the rows", [](CursorGrid& n) { n.g.Selection.SelectionAnchor = n.Index(31, 1); }, 2,
         2},
    };
    for (const Case& c : cases) {
        CursorGrid n;
        n.Place(2, 2);
        c.before(n);
        // Read after the preparation, which may have moved the cursor. Adding COLUMNS to a cell
        // number goes one row down in the same column, which is where the selection must end.
        const int from = n.g.Cursor.CURSORCELL;
        ASSERT_TRUE(MoveCursor(n.g, NavigateDown, true)) << c.what;
        EXPECT_EQ(n.g.Selection.SelectionAnchor, n.Index(c.anchorRow, c.anchorColumn)) << c.what;
        EXPECT_EQ(n.g.Selection.SelectionEnd, from + n.g.Table.COLUMNS) << c.what;
        EXPECT_EQ(n.g.Selection.SelectionActive, 1) << c.what;
        // For the cursor placed on (6, 4) the move ends on row 7 and the top is 6. That case
        // changes CURSORCELL alone, so the move has to work out the row from the cell number and
        // not from the old CursorRow.
        EXPECT_EQ(n.g.Selection.SelectionTop, std::min<int64_t>(c.anchorRow, n.g.Cursor.CursorRow)) << c.what;
    }
}

TEST(Selection, RectangleIsInDisplayPositions) {
    NewGrid n(3);
    n.g.Table.ROWS = 6;
    // Entry 0 is a filler, as positions count from 1. Columns 3, 1, 2 stand at positions 1, 2, 3,
    // so cells (2, 3) and (4, 2) span all three positions and take in column 1; by column numbers
    // they would span 2 to 3 and miss it.
    n.g.Table.COLUMNORDER = {0, 3, 1, 2};
    SelectCells(n.g, n.Index(2, 3), n.Index(4, 2));
    EXPECT_EQ(n.g.Selection.SelectionTop, 2);
    EXPECT_EQ(n.g.Selection.SelectionBottom, 4);
    EXPECT_EQ(n.g.Selection.SelectionLeft, 1);
    EXPECT_EQ(n.g.Selection.SelectionRight, 3);
    EXPECT_TRUE(CellInSelection(n.g, n.Index(3, 1)));
    EXPECT_FALSE(CellInSelection(n.g, n.Index(5, 1)));
    SelectWholeRow(n.g, 5);
    EXPECT_EQ(n.g.Selection.SelectionAnchor, n.Index(5, 3)) << "the column at display position 1";
    EXPECT_EQ(n.g.Selection.SelectionEnd, n.Index(5, 2));
    EXPECT_EQ(n.g.Selection.SelectionLeft, 1);
    EXPECT_EQ(n.g.Selection.SelectionRight, 3);
    n.g.Selection.SelectionAnchor = n.g.Selection.SelectionEnd = -1;
    n.g.Selection.SelectionActive = 0;
    // Changing the anchor by hand does not refresh the borders. This call does, and without a
    // selected cell it sets them to -1 so that nothing of row 5 remains.
    UpdateSelectionRect(n.g);
    EXPECT_EQ(n.g.Selection.SelectionTop, -1);
    EXPECT_EQ(n.g.Selection.SelectionLeft, -1);
    EXPECT_EQ(n.g.Selection.SelectionRight, -1);
}

TEST(Selection, SelectAllNeedsRowsAndAShownColumn) {
    NewGrid n(4, 3);
    EXPECT_FALSE(SelectAllCells(n.g));
    n.g.Table.ROWS = 5;
    // Hides the three visible columns and leaves column 4 alone: lying beyond VISIBLECOLUMNS, it
    // does not count as shown.
    for (int c = 1; c <= 3; ++c) n.g.Table.COLUMNWIDTH[c] = 0;
    EXPECT_FALSE(SelectAllCells(n.g));
    EXPECT_EQ(n.g.Selection.SelectionActive, 0);
    n.g.Table.COLUMNWIDTH[2] = 60;
    EXPECT_TRUE(SelectAllCells(n.g));
    EXPECT_EQ(n.g.Selection.SelectionAnchor, n.Index(1, 1));
    EXPECT_EQ(n.g.Selection.SelectionEnd, n.Index(5, 3))
        << "positions 1 to VISIBLECOLUMNS, hidden ends included";
}

// Column texts of every row, "r<row>c<column>" as filled.
std::vector<std::string> FirstColumn(const NewGrid& n) {
    // Reads as many rows as ROWS says, so a lost or left-over row gives a list of the wrong
    // length.
    std::vector<std::string> texts;
    for (int r = 1; r <= n.g.Table.ROWS; ++r) texts.push_back(n.Text(n.Index(r, 1)));
    return texts;
}

// The rows between start and target each shift by one. Page down from row 1 would aim at row 11
// and is held at 4, so r2, r3 and r4 move up and r1 ends last.
TEST(RowMoves, SelectedRowMovesThroughTheDataAndNoRowIsLost) {
    struct Case {
        const char* what;
        int direction, row, home;
        std::vector<std::string> order;
        // The scroll counts come back in the RowMove. Only the case with home 3 expects one: row 3
        // moves to 2, one above the first row shown. The other cases start at home 1, where all 4
        // rows are in view.
        int selected, scrollDown, scrollUp;
        bool moved;
    } cases[] = {
        {"down", NavigateDown, 2, 1, {"r1c1", "r3c1", "r2c1", "r4c1"}, 3, 0, 0, true},
        {"down from the row before the last",
         NavigateDown,
         3,
         1,
         {"r1c1", "r2c1", "r4c1", "r3c1"},
         4,
         0,
         0,
         true},
        {"down on the last row", NavigateDown, 4, 1, {"r1c1", "r2c1", "r3c1", "r4c1"}, 4, 0, 0, false},
        {"up", NavigateUp, 3, 1, {"r1c1", "r3c1", "r2c1", "r4c1"}, 2, 0, 0, true},
        {"up on row 1", NavigateUp, 1, 1, {"r1c1", "r2c1", "r3c1", "r4c1"}, 1, 0, 0, false},
        {"up above the rows shown scrolls",
         NavigateUp,
         3,
         3,
         {"r1c1", "r3c1", "r2c1", "r4c1"},
         2,
         0,
         1,
         true},
        {"page down stops at the last row",
         NavigatePageDown,
         1,
         1,
         {"r2c1", "r3c1", "r4c1", "r1c1"},
         4,
         0,
         0,
         true},
        {"page up stops at row 1", NavigatePageUp, 4, 1, {"r4c1", "r1c1", "r2c1", "r3c1"}, 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        NewGrid n(3);
        AppendRow(n.g);
        AppendRow(n.g);
        AppendRow(n.g);
        AppendRow(n.g);
        n.Fill(4);
        // Marks one cell of the last row. Texts travel with their row but this value must not, so
        // the same cell is read again after the move.
        n.g.Table.Cells[n.Index(4, 2)].CELLADVANCE = 4;
        n.g.View.VisibleRows = 10;
        n.g.View.HOMEROW = c.home;
        n.g.Selection.SelectedRow = c.row;
        const RowMove move = MoveSelectedRow(n.g, c.direction);
        EXPECT_EQ(move.moved, c.moved) << c.what;
        EXPECT_EQ(n.g.Table.ROWS, 4) << c.what << ": the scratch row is gone again";
        EXPECT_EQ(FirstColumn(n), c.order) << c.what;
        // An order ending in r1c1 needs r1c3 here, which shows that the row moved with its other
        // columns.
        EXPECT_EQ(n.Text(n.Index(c.order.size(), 3)), c.order.back().substr(0, 2) + "c3") << c.what;
        EXPECT_EQ(n.g.Table.Cells[n.Index(4, 2)].CELLADVANCE, 4)
            << c.what << ": the advance stays with the position";
        EXPECT_EQ(n.g.Selection.SelectedRow, c.selected) << c.what;
        EXPECT_EQ(move.scrollDown, c.scrollDown) << c.what;
        EXPECT_EQ(move.scrollUp, c.scrollUp) << c.what;
        if (c.moved) {
            EXPECT_EQ(n.g.Selection.SelectionAnchor, n.Index(c.selected, 1)) << c.what;
            EXPECT_EQ(n.g.Selection.SelectionEnd, n.Index(c.selected, 3)) << c.what;
        }
    }
}

TEST(RowMoves, NeedSortingAllowedAndASelectedRow) {
    NewGrid n(2);
    AppendRow(n.g);
    AppendRow(n.g);
    n.Fill(2);
    n.g.View.VisibleRows = 10;
    n.g.Selection.SelectedRow = 1;
    n.g.Settings.ALLOWSORTING = 0;
    EXPECT_FALSE(MoveSelectedRow(n.g, NavigateDown).moved);
    // Sorting is allowed again so that the next two refusals can come only from SelectedRow, first
    // -1 for none and then 7, beyond the two rows.
    n.g.Settings.ALLOWSORTING = 1;
    n.g.Selection.SelectedRow = -1;
    EXPECT_FALSE(MoveSelectedRow(n.g, NavigateDown).moved);
    n.g.Selection.SelectedRow = 7;
    EXPECT_FALSE(MoveSelectedRow(n.g, NavigateUp).moved);
    EXPECT_EQ(FirstColumn(n), (std::vector<std::string>{"r1c1", "r2c1"}));
}

TEST(ColumnMoves, SelectedColumnSwapsWithItsVisibleNeighbour) {
    NewGrid n(5, 0, 1);
    n.g.Table.ROWS = 3;
    n.g.Selection.SelectedColumn = 3;
    // Takes the column number from SelectedColumn, notes the visible neighbours on both sides and
    // returns the display position. The caller stores that position in SelectedColumnPosition
    // before calling MoveSelectedColumn.
    EXPECT_EQ(UpdateColumnMoveFlags(n.g), 3);
    EXPECT_EQ(n.g.Selection.CanMoveColumnLeft, 1);
    EXPECT_EQ(n.g.Selection.LeftNeighbourPosition, 2);
    EXPECT_EQ(n.g.Selection.CanMoveColumnRight, 1);
    EXPECT_EQ(n.g.Selection.RightNeighbourPosition, 4);
    n.g.Selection.SelectedColumnPosition = 3;
    // Position 3 is now the first one shown after the fixed column. The swap puts column 3 at
    // position 2, which would be out of view to the left, so HOMECOLUMN has to follow to 2.
    n.g.View.HOMECOLUMN = 3;
    ASSERT_TRUE(MoveSelectedColumn(n.g, true));
    EXPECT_EQ(n.g.Table.COLUMNORDER, (std::vector<int32_t>{0, 1, 3, 2, 4, 5}));
    EXPECT_EQ(n.g.View.HOMECOLUMN, 2) << "the moved column stays in view";
    EXPECT_EQ(n.g.Selection.SelectionAnchor, n.Index(1, 3));
    EXPECT_EQ(n.g.Selection.SelectionEnd, n.Index(3, 3));

    n.g.Selection.SelectedColumn = 3;  // now at position 2, the first scrolling one
    EXPECT_EQ(UpdateColumnMoveFlags(n.g), 2);
    EXPECT_EQ(n.g.Selection.CanMoveColumnLeft, 0) << "fixed columns never take part";

    n.g.Table.COLUMNWIDTH[4] = 0;
    n.g.Selection.SelectedColumn = 5;
    // The order is now 1, 3, 2, 4, 5. From position 5 the search to the left passes hidden column
    // 4 and finds position 3; to the right no position is left, so the move below is refused.
    n.g.Selection.SelectedColumnPosition = UpdateColumnMoveFlags(n.g);
    EXPECT_EQ(n.g.Selection.LeftNeighbourPosition, 3) << "a hidden neighbour is passed over";
    EXPECT_EQ(n.g.Selection.CanMoveColumnRight, 0);
    EXPECT_FALSE(MoveSelectedColumn(n.g, false));

    n.g.Selection.SelectedColumn = 1;
    UpdateColumnMoveFlags(n.g);
    EXPECT_EQ(n.g.Selection.CanMoveColumnLeft + n.g.Selection.CanMoveColumnRight, 0)
        << "a fixed column does not move";
}

}  // namespace

namespace {

// Every operation over records no message should leave but a state file or a host might: none
// may read or write outside the store or the column arrays (the sanitizers watch), and every
// cursor they leave is a data cell or none.
TEST(NavigationBounds, OddGeometriesStayInsideTheArrays) {
    struct Odd {
        const char* what;
        // Cursor 7 is cell (1, 3) in a grid of four columns. From INT32_MAX - 3, adding the four
        // columns for a step down would overflow an int, so the cell has to be checked before the
        // arithmetic.
        int fixed, visible, home, rowHeight, visibleRows, rows, cursor;
        std::vector<int32_t> order;
    } odds[] = {
        {"more fixed than visible columns", 5, 2, 6, 22, 10, 4, 7, {}},
        {"home far right", 0, 4, 1 << 30, 22, 10, 4, 7, {}},
        {"home negative", 1, 4, -7, 22, 10, 4, 7, {}},
        {"row height 0 and no visible rows", 0, 4, 1, 0, 0, 4, 7, {}},
        {"negative row height", 0, 4, 1, -5, -3, 4, 7, {}},
        {"order entries outside the columns", 1, 4, 2, 22, 10, 4, 7, {0, 9, -3, 2}},
        {"cursor far beyond the store", 0, 4, 1, 22, 10, 4, INT32_MAX - 3, {}},
        {"no rows with a cursor", 0, 4, 1, 22, 10, 0, 7, {}},
    };
    const int directions[] = {NavigateDown,  NavigateUp,     NavigateLeft,
                              NavigateRight, NavigatePageUp, NavigatePageDown};
    for (const Odd& o : odds) {
        NewGrid n(4, 4);
        // The rows are really appended, not just written to ROWS, so the store matches the count
        // and an index past the last row is a real overrun.
        for (int r = 0; r < o.rows; ++r) AppendRow(n.g);
        n.g.Table.FIXEDCOLUMNS = o.fixed;
        n.g.Table.VISIBLECOLUMNS = o.visible;
        n.g.View.HOMECOLUMN = o.home;
        n.g.Settings.ROWHEIGHT = o.rowHeight;
        n.g.View.VisibleRows = o.visibleRows;
        n.g.View.GridRight = 300;
        n.g.View.LastVisiblePosition = o.visible + 3;
        for (size_t k = 0; k < o.order.size(); ++k) n.g.Table.COLUMNORDER[k + 1] = o.order[k];
        // The results are ignored, as these calls are made for their memory accesses. The same
        // numbers serve as x and as y.
        for (int x : {-100, 0, 1, 59, 60, 61, 250, 100000}) {
            ColumnAtX(n.g, x);
            ClampedColumnAtX(n.g, x);
            RowAtY(n.g, x);
            ClampedRowAtY(n.g, x);
        }
        for (int c = -1; c <= 6; ++c) {
            HomeColumnToShow(n.g, c);
            HomeColumnForEnd(n.g, c);
            ColumnPosition(n.g, c);
        }
        NextScrollColumn(n.g);
        PreviousScrollColumn(n.g);
        FirstScrollColumn(n.g);
        LastScrollColumn(n.g);
        for (long long t : {-1LL, 0LL, 1LL, 3LL, 1LL << 40}) ScrollColumnFromThumb(n.g, t);
        // The thumb calls may have replaced HOMECOLUMN with an ordinary value. The odd one is put
        // back so that the cursor moves meet it too.
        n.g.View.HOMECOLUMN = o.home;
        for (int d : directions) {
            n.g.Cursor.CURSORCELL = o.cursor;
            // The loop over c further down leaves SelectedColumn at 5, and a selected column can
            // keep the cursor from moving.
            n.g.Selection.SelectedColumn = 0;
            MoveCursor(n.g, d, d % 2 == 0);
            // The cursor may stay as it was or land on a data cell. Cells 1 to 4 are the column
            // titles, so the data starts at cell 5, in row 1.
            EXPECT_TRUE(n.g.Cursor.CURSORCELL == o.cursor ||
                        (n.g.Cursor.CURSORCELL > 4 && n.g.Cursor.CursorRow >= 1 &&
                         n.g.Cursor.CursorRow <= n.g.Table.ROWS))
                << o.what << ", direction " << d;
            n.g.Selection.SelectedRow = 2;
            MoveSelectedRow(n.g, d);
            EXPECT_EQ(n.g.Table.ROWS, o.rows) << o.what;
            // -1, 0 and 5 name no column in a grid of four. The position is worked out again each
            // time, because the previous move may have changed the order.
            for (int c = -1; c <= 5; ++c) {
                n.g.Selection.SelectedColumn = c;
                n.g.Selection.SelectedColumnPosition = UpdateColumnMoveFlags(n.g);
                MoveSelectedColumn(n.g, d == NavigateLeft);
            }
        }
        // r serves both as a row and as a column number. r * 4 + 2 is the cell in column 2 of row
        // r and runs from -2 to 26, while four rows end at cell 20.
        for (int r = -1; r <= 6; ++r) {
            SelectWholeRow(n.g, r);
            SelectColumnCells(n.g, r);
            CellInSelection(n.g, r * 4 + 2);
        }
        SelectAllCells(n.g);
        LocatePointer(n.g, 5, 5);
    }
}

}  // namespace
