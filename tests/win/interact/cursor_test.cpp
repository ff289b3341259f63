// The cursor and selection messages, and the keyboard moves of a selected row or column.
#include "interact_fixture.h"

#include <cstdint>

namespace {

// Drives a grid through its cursor, go-to and selection messages and through real key presses,
// then compares the grid's own answers, the cell texts and the notifications the host received.
// Most tests build a table, select a cell, row or column, act on it, and check both the new state
// and that refused input changed nothing. Cells are numbered row by row from the title row, so in
// a table of 5 columns row 2, column 3 is 2 * 5 + 3 = 13. The helpers read back row order, column
// order and button state.
class Cursor : public InteractTest {
protected:
    std::vector<std::string> FirstColumnTexts() const {
        std::vector<std::string> texts;
        // Rows are counted by the grid, so a row lost or added in a move changes the length of the
        // list as well as its texts.
        for (int r = 1; r <= Send(BRM_GETROWS); ++r) texts.push_back(CellText(Cell(r, 1)));
        return texts;
    }
    std::vector<int32_t> Order() const {
        std::vector<int32_t> order(static_cast<size_t>(Columns()));
        // wParam tells how many 32-bit entries the buffer holds.
        Send(BRM_GETCOLUMNORDER, order.size(), reinterpret_cast<LPARAM>(order.data()));
        return order;
    }
    bool ButtonEnabled(int id) const { return IsWindowEnabled(GetDlgItem(grid, id)) != 0; }
};

// The cases run in order on one grid: each ignored index must leave the cursor where the first
// case put it, at 13. With 6 rows of 5 columns the last cell is 35, so 7 * 5 + 1 = 36 is just past
// the end.
TEST_F(Cursor, SetCursorCellTakesDataCellsAndMinusOneRemovesTheCursor) {
    MakeTable(6);
    struct Case {
        const char* what;
        int64_t cell;
        int cursor, row, column;
    } cases[] = {
        {"a data cell", 2 * 5 + 3, 13, 2, 3},
        {"a title cell is ignored", 4, 13, 2, 3},
        {"the grid title is ignored", 0, 13, 2, 3},
        {"below the last row is ignored", 7 * 5 + 1, 13, 2, 3},
        {"a huge index is ignored", INT64_MAX, 13, 2, 3},
        {"a huge negative index is ignored", INT64_MIN, 13, 2, 3},
        {"-2 is ignored", -2, 13, 2, 3},
        {"the last cell", 6 * 5 + 5, 35, 6, 5},
        {"-1 removes the cursor", -1, -1, -1, 0},
    };
    for (const Case& c : cases) {
        Send(BRM_SETCURSORCELL, static_cast<WPARAM>(c.cell));
        EXPECT_EQ(Send(BRM_GETCURSORCELL), c.cursor) << c.what;
        EXPECT_EQ(Send(BRM_GETCURSORROW), c.row) << c.what;
        EXPECT_EQ(Send(BRM_GETCURSORCOLUMN), c.column) << c.what;
    }
    PumpMessages();
    // One report each for cells 13, 35 and -1; the ignored indexes report nothing.
    EXPECT_EQ(Reported(), (std::vector<int>{BRN_CURSORMOVED, BRN_CURSORMOVED, BRN_CURSORMOVED}));
    EXPECT_EQ(Send(BRM_GETSELECTIONACTIVE), 0);
    EXPECT_EQ(Selection(), (Rect{-1, -1, -1, -1}));
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), -1);
    EXPECT_EQ(GetFocus(), grid) << "removing the cursor gives the grid the focus";
}

TEST_F(Cursor, SetCursorCellKeepsTheSelectionAndDeselectsRowAndColumn) {
    MakeTable(6);
    Send(BRM_SELECTCOLUMN, 0, 2);
    ASSERT_EQ(Send(BRM_GETSELECTEDCOLUMN), 2);
    // The Rect gives first row, last row, first column, last column: all 6 rows of column 2. No
    // selected column reads as 0, but no selected row as -1.
    EXPECT_EQ(Selection(), (Rect{1, 6, 2, 2}));
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(3, 4)));
    EXPECT_EQ(Send(BRM_GETSELECTEDCOLUMN), 0);
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), -1);
    EXPECT_EQ(Selection(), (Rect{1, 6, 2, 2})) << "callers set the selection themselves";
}

TEST_F(Cursor, GotoCellCentresTheRowAndIgnoresFixedColumnsAndTitles) {
    MakeTable(40, 6, 1);
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(25, 3)));
    EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(25, 3));
    // 25 - 10 / 2 = 20. For row 3 the same sum gives -2, which is raised to 1.
    EXPECT_EQ(Send(BRM_GETHOMEROW), 20) << "row 25 less half of 10 rows";
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(3, 2)));
    EXPECT_EQ(Send(BRM_GETHOMEROW), 1) << "at least 1";
    // In turn: a cell in the fixed column, a column title, the grid title, -1, a row past the 40th
    // and the two extremes. Here -1 is ignored, while BRM_SETCURSORCELL takes it to remove the
    // cursor.
    const int64_t ignored[] = {Cell(7, 1), 4, 0, -1, Cell(41, 2), INT64_MAX, INT64_MIN};
    for (int64_t cell : ignored) {
        Send(BRM_GOTOCELL, static_cast<WPARAM>(cell));
        EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(3, 2)) << cell;
    }
}

TEST_F(Cursor, GotoCellWithOneScrollsTheColumnToTheView) {
    MakeTable(5, 9, 1);
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(2, 8)), 1);
    // One of the 9 columns is fixed, so the bar counts from the second: 8 - 1 = 7.
    EXPECT_EQ(Bar(HorizontalBar).nPos, 7) << "position 8 is the 7th scrolling one";
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(2, 3)), 0);
    EXPECT_EQ(Bar(HorizontalBar).nPos, 7) << "without 1 the view stays";
}

TEST_F(Cursor, SelectColumnAndRowAreWholeLinesInDisplayPositions) {
    MakeTable(6, 4);
    const int32_t order[] = {3, 1, 4, 2};
    Send(BRM_SETCOLUMNORDER, 4, reinterpret_cast<LPARAM>(order));
    Send(BRM_SELECTROW, 0, 2);
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), 2);
    EXPECT_EQ(Selection(), (Rect{2, 2, 1, 4})) << "display positions 1 to VISIBLECOLUMNS";
    EXPECT_EQ(Send(BRM_GETSELECTIONACTIVE), 1);
    Send(BRM_SELECTCOLUMN, 0, 4);
    EXPECT_EQ(Send(BRM_GETSELECTEDCOLUMN), 4);
    // The order 3, 1, 4, 2 puts column 4 third. The selected column is answered by its number, the
    // selection rectangle by display position.
    EXPECT_EQ(Selection(), (Rect{1, 6, 3, 3})) << "column 4 shows at position 3";
    const int64_t outside[] = {0, 5, -1, INT64_MAX, INT64_MIN};
    for (int64_t c : outside) {
        // A valid column is selected again before each bad one, so the 0 that follows shows that
        // the bad value deselected it.
        Send(BRM_SELECTCOLUMN, 0, 4);
        Send(BRM_SELECTCOLUMN, 0, static_cast<LPARAM>(c));
        EXPECT_EQ(Send(BRM_GETSELECTEDCOLUMN), 0) << c;
        Send(BRM_SELECTROW, 0, 2);
        // 5 is outside the 4 columns but is a real row of the 6, so 7 takes its place.
        Send(BRM_SELECTROW, 0, static_cast<LPARAM>(c == 5 ? 7 : c));
        EXPECT_EQ(Send(BRM_GETSELECTEDROW), -1) << c;
    }
}

TEST_F(Cursor, SelectColumnEnablesTheSortAndMoveButtonsItMay) {
    MakeTable(3, 4, 1);
    Send(BRM_SELECTCOLUMN, 0, 2);
    EXPECT_TRUE(ButtonEnabled(603));
    EXPECT_TRUE(ButtonEnabled(605));
    EXPECT_FALSE(ButtonEnabled(606)) << "nothing but a fixed column to the left";
    EXPECT_TRUE(ButtonEnabled(607));
    Send(BRM_SETALLOWCOLUMNREORDERING, 0);
    Send(BRM_SETALLOWSORTING, 0);
    // The column is selected again after each change of permission, and the buttons are checked
    // after that selection.
    Send(BRM_SELECTCOLUMN, 0, 3);
    EXPECT_FALSE(ButtonEnabled(604));
    EXPECT_FALSE(ButtonEnabled(606));
    EXPECT_FALSE(ButtonEnabled(607));
    Send(BRM_SETALLOWCOLUMNREORDERING, 1);
    Send(BRM_SELECTCOLUMN, 0, 3);
    // Column 3 can move left because column 2 is not fixed; column 2 above had only the fixed
    // column beside it.
    EXPECT_TRUE(ButtonEnabled(606));
    Send(BRM_SELECTROW, 0, 1);
    for (int id = 603; id <= 607; ++id) EXPECT_FALSE(ButtonEnabled(id)) << id;
}

TEST_F(Cursor, ArrowsMoveASelectedColumnAndReportIt) {
    MakeTable(3, 5, 1);
    Send(BRM_SELECTCOLUMN, 0, 3);
    Press(VK_RIGHT);
    // Column 3 changes places with its right neighbour, column 4. It keeps its number, 3, while
    // the selection rectangle follows it to position 4.
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 2, 4, 3, 5}));
    EXPECT_EQ(Reported(), std::vector<int>{BRN_COLUMNMOVED});
    // The arrow was used up by the move, so no key record reaches the host.
    EXPECT_TRUE(record.keys.empty());
    EXPECT_EQ(Send(BRM_GETSELECTEDCOLUMN), 3);
    EXPECT_EQ(Selection(), (Rect{1, 3, 4, 4}));
    Press(VK_LEFT);
    Press(VK_LEFT);
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3, 2, 4, 5}));
    Press(VK_LEFT);
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3, 2, 4, 5})) << "the fixed column does not take part";
    EXPECT_TRUE(Reported().empty());
    Send(BRM_SETALLOWCOLUMNREORDERING, 0);
    Send(BRM_SELECTCOLUMN, 0, 3);
    Press(VK_RIGHT);
    EXPECT_EQ(Order(), (std::vector<int32_t>{1, 3, 2, 4, 5}));
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(record.keys.empty());
}

TEST_F(Cursor, ArrowsMoveASelectedRowWithoutLosingAny) {
    MakeTable(4, 3);
    Send(BRM_SELECTROW, 0, 3);
    Press(VK_DOWN);
    EXPECT_EQ(FirstColumnTexts(), (std::vector<std::string>{"r1c1", "r2c1", "r4c1", "r3c1"}));
    // The third column is checked too, since the whole row must move and not just its first cell.
    EXPECT_EQ(CellText(Cell(4, 3)), "r3c3");
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), 4);
    EXPECT_EQ(Selection(), (Rect{4, 4, 1, 3}));
    Press(VK_DOWN);
    EXPECT_EQ(Send(BRM_GETROWS), 4) << "the last row stays where it is";
    EXPECT_EQ(FirstColumnTexts(), (std::vector<std::string>{"r1c1", "r2c1", "r4c1", "r3c1"}));
    Press(VK_PRIOR);
    // The row is taken out and put in at the top while the others slide down; swapping rows 1 and
    // 4 would have given r3, r2, r4, r1.
    EXPECT_EQ(FirstColumnTexts(), (std::vector<std::string>{"r3c1", "r1c1", "r2c1", "r4c1"}));
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), 1);
    Press(VK_NEXT);
    EXPECT_EQ(FirstColumnTexts(), (std::vector<std::string>{"r1c1", "r2c1", "r4c1", "r3c1"}));
    EXPECT_EQ(Send(BRM_GETROWS), 4);
    EXPECT_TRUE(Reported().empty()) << "row moves are not reported";
    EXPECT_TRUE(record.keys.empty());
    Send(BRM_SETALLOWSORTING, 0);
    Press(VK_UP);
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), 4) << "sorting not allowed: nothing moves";
    EXPECT_TRUE(record.keys.empty()) << "and the key is still consumed";
}

TEST_F(Cursor, RowMovedBelowTheViewScrollsWithIt) {
    MakeTable(30, 2);
    Send(BRM_SELECTROW, 0, 10);
    Press(VK_DOWN);
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), 11);
    // The view shows 10 rows, so row 11 becomes its last line with 11 - 10 + 1 = 2 at the top.
    // Page Down then moves the row 10 further, to 21, with 12 at the top.
    EXPECT_EQ(Send(BRM_GETHOMEROW), 2);
    // The text of the old row 10 shows that the row itself moved, and not only the selection.
    EXPECT_EQ(CellText(Cell(11, 1)), "r10c1");
    Press(VK_NEXT);
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), 21);
    EXPECT_EQ(Send(BRM_GETHOMEROW), 12);
    EXPECT_EQ(CellText(Cell(21, 2)), "r10c2");
    EXPECT_EQ(Send(BRM_GETROWS), 30);
}

TEST_F(Cursor, AGridWithoutRowsOrWithEveryColumnHiddenTakesEveryKey) {
    MakeTable(0);
    const WORD keys[] = {VK_DOWN, VK_UP, VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, VK_RETURN};
    // With no rows there is no cell to move to, so each key, plain, with Shift and with Ctrl, must
    // leave the cursor at -1.
    for (WORD k : keys) {
        Press(k);
        Press(k, WithShift);
        Press(k, WithCtrl);
    }
    EXPECT_EQ(Send(BRM_GETCURSORCELL), -1);
    MakeTable(3);
    // Width 0 hides a column, so the keys find no visible column to stop at.
    for (int c = 1; c <= 5; ++c) Send(BRM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), 0);
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(2, 3)));
    for (WORD k : keys) Press(k);
    Press('A', WithCtrl);
    // Only the range is checked: wherever the keys lead, the cursor row must be one of the 3 that
    // exist.
    EXPECT_GE(Send(BRM_GETCURSORROW), 1);
    EXPECT_LE(Send(BRM_GETCURSORROW), 3);
}

}  // namespace
