// The accessible table's arithmetic: its children in display order, child ids, navigation, names,
// places, hit testing, the selected cells and the default actions, over small tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "access/accessible_table.h"
#include "tests/native/grid_fixture.h"

namespace {

// Four columns shown in the order 2, 1, 3, 4 with column 3 hidden (width 0); titles shown, row
// numbers shown 40 pixels wide; rows 22 pixels high below a 20-pixel title row at y 10.
struct Table : NewGrid {
    explicit Table(int rows = 6) : NewGrid(4) {
        const int widths[] = {0, 50, 60, 0, 70};
        // Entry 0 only fills the place before column 1, because columns are counted from 1.
        // Swapping 1 and 2 gives the same list whether it is read from position to column or from
        // column to position.
        const int order[] = {0, 2, 1, 3, 4};
        for (int c = 1; c <= 4; ++c) {
            g.Table.COLUMNWIDTH[c] = widths[c];
            g.Table.COLUMNORDER[c] = order[c];
        }
        for (int r = 0; r < rows; ++r) AppendRow(g);
        Fill(rows);
        g.Settings.ROWNUMBERS = 1;
        g.Settings.ROWNUMBERSWIDTH = 40;
        g.Settings.ROWHEIGHT = 22;
        g.View.PanelStackHeight = 10;
        // The 10 pixels of panels plus the 20 of the title row.
        g.View.DataTop = 30;
        g.View.VisibleRows = 3;
        g.View.GridRight = 300;
        // Each row slot takes 23 pixels, the row height of 22 and one more between rows, so three
        // slots end at 99.
        g.View.GridBottom = 30 + 3 * 23;
        g.View.ClientWidth = 300;
        g.View.ClientHeight = 200;
    }
};

// Asks for children 1, 2, 3 and so on until ChildOf refuses, so it also relies on ChildOf
// answering false past the last child. The row number comes back as column 0.
std::vector<int> ColumnsOfRow(const CGrid& g, int row) {
    std::vector<int> columns;
    TableNode r = RowNode(row), c;
    for (int64_t k = 1; ChildOf(g, r, k, c); ++k) columns.push_back(c.column);
    return columns;
}

TEST(AccessibleTable, RowsHoldTheRowNumberThenTheShownColumnsInDisplayOrder) {
    Table t;
    EXPECT_EQ(ChildCount(t.g, TableItself()), 7);  // the title row and six rows
    TableNode first;
    ASSERT_TRUE(ChildOf(t.g, TableItself(), 1, first));
    EXPECT_EQ(first, RowNode(0));
    EXPECT_EQ(ColumnsOfRow(t.g, 2), (std::vector<int>{0, 2, 1, 4}));
    // Child numbers count the shown children from 1: row number, column 2, column 1, column 4.
    // Column 4 is therefore the fourth only because the row number is there and column 3 is not.
    EXPECT_EQ(ChildNumber(t.g, CellNode(2, 4)), 4);
    EXPECT_EQ(ChildNumber(t.g, CellNode(2, 3)), 0);  // the hidden column is none
    EXPECT_FALSE(NodeExists(t.g, CellNode(2, 3)));
    // Without row numbers column 0 drops out of each row, and without titles row 0 drops out of
    // the table, so the children start at row 1 and number six.
    t.g.Settings.ROWNUMBERS = 0;
    t.g.Settings.SHOWCOLUMNTITLES = 0;
    EXPECT_EQ(ColumnsOfRow(t.g, 1), (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(ChildCount(t.g, TableItself()), 6);
    ASSERT_TRUE(ChildOf(t.g, TableItself(), 1, first));
    EXPECT_EQ(first, RowNode(1));
    EXPECT_FALSE(NodeExists(t.g, RowNode(0)));
}

TEST(AccessibleTable, ChildIdsNameAnyCellOfAMillionRowsAtOnce) {
    Table t;
    t.g.Table.ROWS = 1000000;  // rows beyond the store read as empty cells
    TableNode cell;
    ASSERT_TRUE(CellOfChildId(t.g, CellChildId(t.g, 999999, 4), cell));
    EXPECT_EQ(cell, CellNode(999999, 4));
    // An id is the negative of row * columns + column, here -4000000. It is built from the
    // column's number and not its display position, so reordering columns leaves it unchanged.
    EXPECT_EQ(CellChildId(t.g, 999999, 4), -(999999LL * 4 + 4));
    EXPECT_FALSE(CellOfChildId(t.g, CellChildId(t.g, 5, 3), cell));  // hidden column
    EXPECT_FALSE(CellOfChildId(t.g, -(1000001LL * 4 + 1), cell));  // beyond the rows
    // Cell ids are negative, so a positive id names no cell.
    EXPECT_FALSE(CellOfChildId(t.g, 5, cell));
    EXPECT_EQ(NodeName(t.g, CellNode(999999, 1)), "");
    EXPECT_EQ(NodeName(t.g, CellNode(999999, 0)), "999999");
    EXPECT_EQ(NodeName(t.g, RowNode(999999)), "Row 999999");
}

// Left and Right follow the display order 2, 1, 4, with the row number before it as column 0. Next
// and Previous go between rows, while First and Last go down to a child: from a row to one of its
// cells, from the table to a row.
TEST(AccessibleTable, NavigationMovesAlongRowsAndColumns) {
    Table t;
    struct Case {
        TableNode from;
        Direction d;
        bool found;
        TableNode to;
    } cases[] = {
        {CellNode(2, 2), Direction::Right, true, CellNode(2, 1)},
        {CellNode(2, 1), Direction::Right, true, CellNode(2, 4)},  // past the hidden column
        {CellNode(2, 4), Direction::Right, false, {}},
        {CellNode(2, 2), Direction::Left, true, CellNode(2, 0)},
        {CellNode(1, 1), Direction::Up, true, CellNode(0, 1)},
        {CellNode(0, 1), Direction::Up, false, {}},
        {CellNode(6, 1), Direction::Down, false, {}},
        {CellNode(3, 4), Direction::Down, true, CellNode(4, 4)},
        {RowNode(3), Direction::Next, true, RowNode(4)},
        {RowNode(0), Direction::Previous, false, {}},
        {RowNode(3), Direction::First, true, CellNode(3, 0)},
        {RowNode(3), Direction::Last, true, CellNode(3, 4)},
        {TableItself(), Direction::Last, true, RowNode(6)},
        {TableItself(), Direction::Down, false, {}},
    };
    for (const Case& c : cases) {
        TableNode to;
        EXPECT_EQ(Navigate(t.g, c.from, c.d, to), c.found)
            << int(c.from.kind) << " " << c.from.row << "," << c.from.column;
        // The target is compared only when one was found, so the empty nodes in the cases are mere
        // fillers.
        if (c.found) EXPECT_EQ(to, c.to) << c.from.row << "," << c.from.column;
    }
}

TEST(AccessibleTable, CellsAreNamedAsPainted) {
    Table t;
    const struct {
        uint8_t type;
        const char* name;
        const char* value;
    } cases[] = {{0, "FALSE", "FALSE"}, {1, "TRUE", "TRUE"}, {2, "r1c1", "r1c1"},
                 {3, "r1c1", "r1c1"},   {5, "r1c1", "r1c1"}, {127, "", "r1c1"}};
    for (const auto& c : cases) {
        // Only the type changes and the stored text stays r1c1, so each difference in name or
        // value comes from the type. Type 127 shows this best: its name is empty while its value
        // still gives the text.
        t.g.Table.Cells[t.Index(1, 1)].CELLTYPE = c.type;
        EXPECT_EQ(NodeName(t.g, CellNode(1, 1)), c.name) << int(c.type);
        EXPECT_EQ(NodeValue(t.g, CellNode(1, 1)), c.value) << int(c.type);
    }
    // Cell 2 lies in the title row, so its text is both the name of that title cell and the
    // description of the data cells below it in column 2.
    StoreCellText(t.g, 2, "Title two");
    EXPECT_EQ(NodeName(t.g, CellNode(0, 2)), "Title two");
    EXPECT_EQ(NodeDescription(t.g, CellNode(4, 2)), "Title two");
    EXPECT_EQ(NodeName(t.g, RowNode(0)), "Column titles");
}

TEST(AccessibleTable, PlacesFollowTheLayoutAndHitTestingFindsThem) {
    Table t;
    // Row 2 takes the first slot, so row r has its top at 31 + (r - 2) * 23: row 4 at 77, and row
    // 1 at 8, above the data area.
    t.g.View.HOMEROW = 2;
    // x of the paint starts one right of the row numbers: column 2 at 40..100, column 1 at 100..150.
    const struct {
        TableNode node;
        NodeBox box;
    } cases[] = {
        {CellNode(2, 2), {40, 31, 100, 53, true}},
        {CellNode(3, 1), {100, 54, 150, 76, true}},
        {CellNode(4, 4), {150, 77, 220, 99, true}},
        {CellNode(2, 0), {0, 31, 40, 53, true}},
        {CellNode(0, 1), {100, 10, 150, 30, true}},
        {CellNode(1, 2), {40, 8, 100, 30, false}},  // scrolled out above
        {CellNode(5, 2), {40, 100, 100, 122, false}},  // below the rows shown
    };
    for (const auto& c : cases) {
        const NodeBox b = BoxOf(t.g, c.node);
        // Comparing the four edges as one list makes a failure print the whole box.
        EXPECT_EQ((std::vector<int64_t>{b.left, b.top, b.right, b.bottom}),
                  (std::vector<int64_t>{c.box.left, c.box.top, c.box.right, c.box.bottom}))
            << c.node.row << "," << c.node.column;
        EXPECT_EQ(b.shown, c.box.shown) << c.node.row << "," << c.node.column;
        // Only shown cells are hit tested, each at its middle: the first case is probed at 70, 42.
        // The box of a cell scrolled out can overlap what is really painted there, as row 1's box
        // at 8 to 30 overlaps the title row.
        if (c.box.shown)
            EXPECT_EQ(NodeAt(t.g, (b.left + b.right) / 2, (b.top + b.bottom) / 2), c.node)
                << c.node.row << "," << c.node.column;
    }
    // The columns end at x 220, but y 40 is still within the first slot, so the answer is the row
    // and not a cell.
    EXPECT_EQ(NodeAt(t.g, 250, 40), RowNode(2));  // right of the last column
    EXPECT_EQ(NodeAt(t.g, 50, 5), TableItself());  // over the panels
}

TEST(AccessibleTable, FixedRowsStayInTheFirstSlotsWhileTheRestScroll) {
    Table t;
    // No layout step runs here, so the test sets both the setting and the view's count of fixed
    // rows. HOMEROW then names the first row below the fixed ones.
    t.g.Settings.FIXEDROWS = 1;
    t.g.View.FixedRowsShown = 1;
    t.g.View.HOMEROW = 4;
    // Slot 0 holds row 1, slots 1 and 2 rows 4 and 5; rows 2 and 3 are scrolled out.
    EXPECT_EQ(BoxOf(t.g, CellNode(1, 2)).top, 31);
    EXPECT_TRUE(BoxOf(t.g, CellNode(1, 2)).shown);
    EXPECT_EQ(BoxOf(t.g, CellNode(4, 2)).top, 54);
    EXPECT_TRUE(BoxOf(t.g, CellNode(5, 2)).shown);
    EXPECT_FALSE(BoxOf(t.g, CellNode(3, 2)).shown);
    // Row 6 would need a fourth slot, and only three are visible.
    EXPECT_FALSE(BoxOf(t.g, CellNode(6, 2)).shown);
    // The three heights fall in the slots at 31 to 53, 54 to 76 and 77 to 99, and x 60 lies in
    // column 2.
    EXPECT_EQ(NodeAt(t.g, 60, 40), CellNode(1, 2));
    EXPECT_EQ(NodeAt(t.g, 60, 60), CellNode(4, 2));
    EXPECT_EQ(NodeAt(t.g, 60, 85), CellNode(5, 2));
}

TEST(AccessibleTable, TheSelectedCellsComeRowByRowWithoutTheHiddenColumn) {
    Table t;
    // With no active selection the cursor's cell counts as the single selected cell.
    t.g.Cursor.CURSORCELL = t.Index(2, 2);
    EXPECT_EQ(SelectedCellCount(t.g), 1);
    EXPECT_TRUE(CellSelected(t.g, 2, 2));
    // From row 2 at position 1 (column 2) to row 3 at position 4 (column 4).
    t.g.Selection.SelectionAnchor = t.Index(2, 2);
    t.g.Selection.SelectionEnd = t.Index(3, 4);
    t.g.Selection.SelectionActive = 1;
    // Two rows of three shown columns; hidden column 3 lies inside the range but is not counted.
    ASSERT_EQ(SelectedCellCount(t.g), 6);
    std::vector<std::pair<int, int>> cells;
    TableNode cell;
    // Ends when SelectedCell refuses an index, so the list below also proves that index 6 is
    // refused.
    for (int64_t i = 0; SelectedCell(t.g, i, cell); ++i) cells.push_back({cell.row, cell.column});
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{2, 2}, {2, 1}, {2, 4}, {3, 2}, {3, 1}, {3, 4}}));
    EXPECT_FALSE(CellSelected(t.g, 4, 2));
}

TEST(AccessibleTable, DefaultActionsFollowTheTypeAndEditMode) {
    Table t;
    GridCell& cell = t.g.Table.Cells[t.Index(1, 1)];
    const struct {
        uint8_t type, edit;
        CellAction action;
    } cases[] = {{2, 0, CellAction::None}, {2, 1, CellAction::Edit},   {2, 2, CellAction::Edit},
                 {4, 4, CellAction::Edit}, {1, 3, CellAction::Toggle}, {2, 3, CellAction::None},
                 {5, 0, CellAction::Press}};
    // Type and edit mode decide together: edit mode 3 toggles a cell of type 1 but does nothing
    // for type 2, and type 5 is pressed even with edit mode 0.
    for (const auto& c : cases) {
        cell.CELLTYPE = c.type;
        cell.CELLEDIT = c.edit;
        EXPECT_EQ(DefaultActionOf(t.g, CellNode(1, 1)), c.action) << int(c.type) << " " << int(c.edit);
    }
    // The loop left type 5 behind. This pair gave Edit in the cases above, so the None expected
    // below can come only from the fixed columns.
    cell.CELLTYPE = 2;
    cell.CELLEDIT = 1;
    t.g.Table.FIXEDCOLUMNS = 2;  // column 1 stands at position 2: fixed, not editable
    EXPECT_EQ(DefaultActionOf(t.g, CellNode(1, 1)), CellAction::None);
    EXPECT_TRUE(StatesOf(t.g, CellNode(1, 1)).readOnly);
}

}  // namespace
