// The grid as an accessible table: its rows and cells, what each says and where it lies, answered
// from the grid's record at every question.
#include "access/accessible_table.h"

#include <algorithm>
#include <vector>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "render/row_slots.h"

namespace {

bool TitlesShown(const CGrid& g) { return g.Settings.SHOWCOLUMNTITLES != 0; }
bool RowNumbersShown(const CGrid& g) { return g.Settings.ROWNUMBERS != 0; }
// Row number of the table's first child: 0 while titles show, otherwise 1. ChildOf adds it and
// ChildNumber subtracts it, so the two stay inverse only while both use it.
int64_t FirstRowChild(const CGrid& g) { return TitlesShown(g) ? 0 : 1; }

// Row 0 stands or falls with the titles. A negative row fails both tests, which NodeAt relies on
// when it starts from -1.
bool RowExists(const CGrid& g, int64_t row) {
    return row == 0 ? TitlesShown(g) : row >= 1 && row <= AccessibleRowCount(g);
}

// Positions count from 1. The range is tested first, so the width is asked only for a position
// within VISIBLECOLUMNS.
bool PositionShown(const CGrid& g, int64_t p) {
    return p >= 1 && p <= g.Table.VISIBLECOLUMNS && WidthAtPosition(g, p) > 0;
}

// The column of the k-th shown position (counted from 1), 0 for none.
int32_t ShownColumnNumber(const CGrid& g, int64_t k) {
    // k drops only at shown positions, because && skips the decrement for the others. With widths
    // 50, 0 and 70, k = 2 passes position 2 and ends at position 3.
    for (int32_t p = 1; p <= g.Table.VISIBLECOLUMNS; ++p)
        if (PositionShown(g, p) && --k == 0) return ColumnAtPosition(g, p);
    return 0;
}

// Counts the position itself when it is shown, which makes this the inverse of ShownColumnNumber:
// with widths 50, 0 and 70, position 3 gives 2.
int64_t ShownPositionsUpTo(const CGrid& g, int64_t position) {
    int64_t n = 0;
    for (int32_t p = 1; p <= position && p <= g.Table.VISIBLECOLUMNS; ++p) n += PositionShown(g, p);
    return n;
}

std::string TextOf(const CGrid& g, int64_t index) {
    // A std::string must not be built from a null pointer, so a missing text becomes an empty one.
    const char* t = CellText(g, index);
    return t ? t : "";
}

// A data cell as its source gives it (the store, or a virtual grid's host), filled into scratch
// when it is not the store's; null for none.
const GridCell* SourcedCellOf(const CGrid& g, int64_t row, int64_t column, SourcedCell& scratch) {
    const int64_t index = StoredCellAt(g, row, column);
    // Only a grid that is not virtual needs the Cells array; a virtual one is answered by its host
    // and may have none.
    if (index < 0 || (!IsVirtual(g) && !g.Table.Cells)) return nullptr;
    // The result may point into scratch, so the caller's scratch has to outlive every use of the
    // cell.
    return &SourceCellAt(g, index, scratch, SourceText | SourceType | SourceAttributes);
}

// Decided by display position, not by column number: a column moved in among the first
// FIXEDCOLUMNS positions counts as fixed.
bool InFixedColumn(const CGrid& g, int64_t column) {
    const int32_t p = PositionOfColumn(g, column);
    return p >= 1 && p <= g.Table.FIXEDCOLUMNS;
}

// Row height plus the one pixel between rows. The height counts as at least 1, so NodeAt never
// divides by zero, and it is widened before the addition so that a huge height cannot overflow.
int64_t RowPitch(const CGrid& g) { return static_cast<int64_t>(std::max(g.Settings.ROWHEIGHT, 1)) + 1; }

// The left edge of a display position's cell and whether the client area shows it: the fixed
// positions first, then the scrolling ones from HOMECOLUMN; one scrolled out to the left lies left
// of HOMECOLUMN by the widths between.
struct ColumnBox {
    int64_t left = 0, right = 0;
    bool shown = false;
};
ColumnBox BoxOfPosition(const CGrid& g, int64_t position) {
    const int32_t fixed = std::min(g.Table.FIXEDCOLUMNS, g.Table.VISIBLECOLUMNS);
    // x runs one pixel ahead of the left edge, hence the x - 1 in each result. With row numbers 40
    // wide, x starts at 41 and the first column's left edge is 40, just where the row-number cell
    // ends.
    int64_t x = RowNumbersShown(g) ? g.Settings.ROWNUMBERSWIDTH + 1 : 2;  // the paint's x
    for (int32_t p = 1; p <= fixed; ++p) {
        if (p == position) return {x - 1, x - 1 + WidthAtPosition(g, p), true};
        x += WidthAtPosition(g, p);
    }
    // The scrolling part cannot begin inside the fixed positions, whatever HOMECOLUMN says.
    const int32_t home = std::max(g.View.HOMECOLUMN, fixed + 1);
    if (position < home) {
        // Fixed positions have returned by now, so this walks back from the first scrolling one.
        // With home 5, x = 200 and widths 60 and 50 at positions 4 and 3, position 3 gets x = 90
        // and the box 89 to 139.
        for (int32_t p = home - 1; p >= position; --p) x -= WidthAtPosition(g, p);
        return {x - 1, x - 1 + WidthAtPosition(g, static_cast<int32_t>(position)), false};
    }
    for (int32_t p = home; p < position; ++p) x += WidthAtPosition(g, p);
    // A column counts as shown when its left edge lies before GridRight, even if its right part is
    // cut off.
    return {x - 1, x - 1 + WidthAtPosition(g, position), x - 1 < g.View.GridRight};
}

struct RowBox {
    int64_t top = 0, bottom = 0;
    bool shown = false;
};
// The fixed rows take the first slots below the titles, the scrolling ones follow from HOMEROW; a
// scrolling row above HOMEROW lies above the slots.
RowBox BoxOfRow(const CGrid& g, int64_t row) {
    if (row == 0) return {g.View.PanelStackHeight, g.View.DataTop, true};
    const bool fixed = IsFixedRow(g, row);
    // Slots count from 0. With HOMEROW 10 and two fixed rows shown, row 12 takes slot 4. Row 9
    // would compute to slot 1, which belongs to a fixed row, so the test below also asks for row
    // >= HOMEROW.
    const int64_t slot = fixed ? row - 1 : row - g.View.HOMEROW + g.View.FixedRowsShown;
    // The added pixel leaves a line above each row. With DataTop 40, a height of 20 and slot 4,
    // the top is 40 + 4 * 21 + 1 = 125.
    const int64_t top = g.View.DataTop + slot * RowPitch(g) + 1;
    const bool inSlots = fixed || (row >= g.View.HOMEROW && slot < g.View.VisibleRows);
    return {top, top + g.Settings.ROWHEIGHT, inSlots && top < g.View.GridBottom};
}

}  // namespace

int32_t AccessibleRowCount(const CGrid& g) {
    // The limit is applied before the cast, since narrowing a larger count would change its value.
    return static_cast<int32_t>(std::min<int64_t>(DataRowCount(g), INT32_MAX));
}

bool ColumnShown(const CGrid& g, int64_t column) {
    return column >= 1 && column <= g.Table.COLUMNS && PositionShown(g, PositionOfColumn(g, column));
}

bool NodeExists(const CGrid& g, const TableNode& node) {
    switch (node.kind) {
    case NodeKind::Table: return true;
    case NodeKind::Row: return RowExists(g, node.row);
    case NodeKind::Cell:
        // Column 0 depends on the row numbers alone, so the title row also has a row-number cell
        // while both are shown.
        return RowExists(g, node.row) &&
               (node.column == 0 ? RowNumbersShown(g) : ColumnShown(g, node.column));
    }
    return false;
}

int64_t ChildCount(const CGrid& g, const TableNode& node) {
    switch (node.kind) {
    case NodeKind::Table: return AccessibleRowCount(g) + (TitlesShown(g) ? 1 : 0);
    case NodeKind::Row: return ShownPositionsUpTo(g, g.Table.VISIBLECOLUMNS) + (RowNumbersShown(g) ? 1 : 0);
    case NodeKind::Cell: return 0;
    }
    return 0;
}

bool ChildOf(const CGrid& g, const TableNode& node, int64_t k, TableNode& child) {
    // ChildCount does not check that a row exists, so the node itself is tested here as well.
    if (k < 1 || k > ChildCount(g, node) || !NodeExists(g, node)) return false;
    if (node.kind == NodeKind::Table) {
        child = RowNode(static_cast<int32_t>(k - 1 + FirstRowChild(g)));
        return true;
    }
    if (node.kind != NodeKind::Row) return false;
    // The decrement happens only while row numbers show. Then k = 1 is the row-number cell and k =
    // 3 goes on as 2, the second shown column; without row numbers k stays as it is.
    if (RowNumbersShown(g) && k-- == 1) {
        child = CellNode(node.row, 0);
        return true;
    }
    const int32_t column = ShownColumnNumber(g, k);
    child = CellNode(node.row, column);
    return column > 0;
}

// The inverse of ChildOf. The table itself, like a node that does not exist, gets 0.
int64_t ChildNumber(const CGrid& g, const TableNode& child) {
    if (!NodeExists(g, child)) return 0;
    if (child.kind == NodeKind::Row) return child.row - FirstRowChild(g) + 1;
    if (child.kind != NodeKind::Cell) return 0;
    const int64_t before = RowNumbersShown(g) ? 1 : 0;
    if (child.column == 0) return 1;
    // With row numbers shown, the second shown column is child 3.
    return before + ShownPositionsUpTo(g, PositionOfColumn(g, child.column));
}

// The table is its own parent here, so a loop climbing through parents must stop at the table by
// itself.
TableNode ParentOf(const TableNode& node) {
    return node.kind == NodeKind::Cell ? RowNode(node.row) : TableItself();
}

int64_t CellChildId(const CGrid& g, int32_t row, int32_t column) {
    const int64_t index = CellIndexAt(g, row, column);
    return index > 0 ? AccessibleIdOfCell(index) : 0;
}

TableNode CellOfIndex(const CGrid& g, int64_t index) {
    // Indexes up to COLUMNS are the title row. With 5 columns, index 10 is row 1, column 5, and
    // index 12 is row 2, column 2.
    return CellNode(static_cast<int32_t>(index <= g.Table.COLUMNS ? 0 : RowOfIndex(g, index)),
                    static_cast<int32_t>(ColumnOfIndex(g, index)));
}

bool CellOfChildId(const CGrid& g, int64_t id, TableNode& cell) {
    // INT64_MIN has no positive counterpart, so it cannot be negated into an index.
    if (id >= 0 || id == INT64_MIN) return false;
    const int64_t index = AccessibleIdOfCell(id);
    // The last cell's index is rows * COLUMNS + COLUMNS: 20 for 3 rows of 5 columns. Larger ones
    // are refused before CellOfIndex narrows the row to 32 bits.
    if (index > (static_cast<int64_t>(AccessibleRowCount(g)) + 1) * g.Table.COLUMNS) return false;
    // cell is written even when the result is false, so callers must go by the result.
    cell = CellOfIndex(g, index);
    return NodeExists(g, cell);
}

bool Navigate(const CGrid& g, const TableNode& node, Direction direction, TableNode& to) {
    if (!NodeExists(g, node)) return false;
    if (direction == Direction::First) return ChildOf(g, node, 1, to);
    // A node without children passes k = 0, which ChildOf refuses.
    if (direction == Direction::Last) return ChildOf(g, node, ChildCount(g, node), to);
    if (node.kind == NodeKind::Table) return false;
    const TableNode parent = ParentOf(node);
    const int64_t k = ChildNumber(g, node);
    const bool across = node.kind == NodeKind::Cell;
    switch (direction) {
    // The ends need no test of their own: ChildOf refuses 0 and anything past the last child.
    case Direction::Previous: return ChildOf(g, parent, k - 1, to);
    case Direction::Next: return ChildOf(g, parent, k + 1, to);
    case Direction::Left: return across && ChildOf(g, parent, k - 1, to);
    case Direction::Right: return across && ChildOf(g, parent, k + 1, to);
    case Direction::Up:
    case Direction::Down: {
        // Up and Down keep the column, and for a row they lead to the neighbouring row. NodeExists
        // refuses a step off the table, such as up from row 1 while titles are hidden; to has been
        // overwritten by then.
        to = node;
        to.row += direction == Direction::Up ? -1 : 1;
        return NodeExists(g, to);
    }
    default: return false;
    }
}

std::string NodeName(const CGrid& g, const TableNode& node) {
    if (!NodeExists(g, node)) return "";
    switch (node.kind) {
    case NodeKind::Table: return TextOf(g, 0);
    case NodeKind::Row: return node.row == 0 ? "Column titles" : "Row " + std::to_string(node.row);
    case NodeKind::Cell: break;
    }
    // In row 0 a cell's index equals its column number, so the column serves directly as the
    // index.
    if (node.row == 0) return node.column == 0 ? "" : TextOf(g, node.column);
    if (node.column == 0) return std::to_string(node.row);
    SourcedCell scratch;
    const GridCell* cell = SourcedCellOf(g, node.row, node.column, scratch);
    if (!cell) return "";
    // Types outside 0 to 5 have an empty name, whereas NodeValue returns their text.
    switch (cell->CELLTYPE) {
    case 0: return "FALSE";
    case 1: return "TRUE";
    case 2:
    case 3:
    case 4:
    case 5: return cell->CELLTEXT ? cell->CELLTEXT : "";
    default: return "";
    }
}

std::string NodeValue(const CGrid& g, const TableNode& node) {
    // Title cells and row-number cells have a name but no value.
    if (node.kind != NodeKind::Cell || node.row < 1 || node.column < 1 || !NodeExists(g, node)) return "";
    SourcedCell scratch;
    const GridCell* cell = SourcedCellOf(g, node.row, node.column, scratch);
    if (!cell) return "";
    if (cell->CELLTYPE == 0 || cell->CELLTYPE == 1) return cell->CELLTYPE ? "TRUE" : "FALSE";
    return cell->CELLTEXT ? cell->CELLTEXT : "";
}

std::string NodeDescription(const CGrid& g, const TableNode& node) {
    if (node.kind != NodeKind::Cell || node.row < 1 || node.column < 1 || !NodeExists(g, node)) return "";
    return TextOf(g, node.column);
}

SelectedBlock BlockOf(const CGrid& g) {
    const GridSelection& s = g.Selection;
    SelectedBlock b;
    // An active selection whose anchor and end are the same cell does not count as a block; the
    // cursor cell then stands for it.
    b.multi = s.SelectionActive == 1 && s.SelectionAnchor != s.SelectionEnd;
    const int64_t rows[] = {RowOfIndex(g, s.SelectionAnchor), RowOfIndex(g, s.SelectionEnd)};
    // Compared as display positions, because after columns are reordered the numbers no longer
    // follow the screen. An anchor at row 5, position 2 and an end at row 3, position 4 give rows
    // 3 to 5 and positions 2 to 4.
    const int64_t positions[] = {PositionOfColumn(g, ColumnOfIndex(g, s.SelectionAnchor)),
                                 PositionOfColumn(g, ColumnOfIndex(g, s.SelectionEnd))};
    b.top = std::min(rows[0], rows[1]);
    b.bottom = std::max(rows[0], rows[1]);
    b.left = std::min(positions[0], positions[1]);
    b.right = std::max(positions[0], positions[1]);
    return b;
}

bool CellSelected(CGrid& g, int32_t row, int32_t column) {
    if (row < 1 || column < 1) return false;
    const SelectedBlock b = BlockOf(g);
    if (!b.multi) return CellIndexAt(g, row, column) == g.Cursor.CURSORCELL;
    const int64_t p = PositionOfColumn(g, column);
    return row >= b.top && row <= b.bottom && p >= b.left && p <= b.right;
}

NodeStates StatesOf(CGrid& g, const TableNode& node) {
    NodeStates s;
    if (!NodeExists(g, node)) return s;
    s.offscreen = !BoxOf(g, node).shown;
    if (node.kind == NodeKind::Table) {
        s.focusable = true;
        // The table has the focus only while the cursor is on no cell; otherwise the cursor cell
        // reports it.
        s.focused = g.HasFocus && g.Cursor.CURSORCELL < 1;
        return s;
    }
    if (node.kind == NodeKind::Row) {
        s.selected = node.row >= 1 && g.Selection.SelectedRow == node.row;
        return s;
    }
    // Holds for title and row-number cells, which return next; data cells get their own answer
    // below.
    s.readOnly = true;
    if (node.row < 1 || node.column < 1) return s;
    SourcedCell scratch;
    const GridCell* cell = SourcedCellOf(g, node.row, node.column, scratch);
    // A cell without a record takes the table's default edit mode.
    const uint8_t edit = cell ? cell->CELLEDIT : g.Table.Defaults.DEFAULTEDIT;
    s.focusable = s.selectable = true;
    s.focused = g.HasFocus && CellIndexAt(g, node.row, node.column) == g.Cursor.CURSORCELL;
    s.selected = CellSelected(g, node.row, node.column);
    s.readOnly = edit == 0 || InFixedColumn(g, node.column);
    s.checked = cell && cell->CELLTYPE == 1;
    return s;
}

CellAction DefaultActionOf(const CGrid& g, const TableNode& node) {
    if (node.kind != NodeKind::Cell || node.row < 1 || node.column < 1 || !NodeExists(g, node))
        return CellAction::None;
    SourcedCell scratch;
    const GridCell* cell = SourcedCellOf(g, node.row, node.column, scratch);
    // Tested before the fixed columns and the edit mode, so a cell of type 5 can be pressed
    // whatever these say.
    if (cell && cell->CELLTYPE == 5) return CellAction::Press;
    if (InFixedColumn(g, node.column)) return CellAction::None;
    const uint8_t edit = cell ? cell->CELLEDIT : g.Table.Defaults.DEFAULTEDIT;
    switch (edit) {
    case 1:
    case 2:
    case 4: return CellAction::Edit;
    case 3:
        // Toggling needs an existing boolean cell; with edit mode 3 any other cell has no action.
        return cell && (cell->CELLTYPE == 0 || cell->CELLTYPE == 1) ? CellAction::Toggle : CellAction::None;
    default: return CellAction::None;
    }
}

const char* ActionName(CellAction action) {
    switch (action) {
    case CellAction::Edit: return "Edit";
    case CellAction::Toggle: return "Toggle";
    case CellAction::Press: return "Press";
    default: return "";
    }
}

NodeBox BoxOf(const CGrid& g, const TableNode& node) {
    NodeBox b;
    if (!NodeExists(g, node)) return b;
    if (node.kind == NodeKind::Table) return {0, 0, g.View.ClientWidth, g.View.ClientHeight, true};
    const RowBox r = BoxOfRow(g, node.row);
    if (node.kind == NodeKind::Row) return {0, r.top, g.View.GridRight, r.bottom, r.shown};
    if (node.column == 0) return {0, r.top, g.Settings.ROWNUMBERSWIDTH, r.bottom, r.shown};
    const ColumnBox c = BoxOfPosition(g, PositionOfColumn(g, node.column));
    // A cell is shown only when both its row and its column are; the coordinates are filled in
    // either way.
    return {c.left, r.top, c.right, r.bottom, r.shown && c.shown};
}

TableNode NodeAt(const CGrid& g, int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= g.View.GridRight || y >= g.View.GridBottom || y < g.View.PanelStackHeight)
        return TableItself();
    int64_t row = -1;
    if (y < g.View.DataTop) {
        if (TitlesShown(g)) row = 0;
    } else {
        const int64_t i = (y - g.View.DataTop - 1) / RowPitch(g);
        // At y = DataTop the division truncates -1 to slot 0, so that line is excluded explicitly.
        // The pixel line below a row counts to the row above it: with DataTop 40 and pitch 21, y =
        // 61 gives 20 / 21 = 0.
        if (y > g.View.DataTop && i < g.View.VisibleRows) row = RowAtSlot(g, i);
    }
    if (!RowExists(g, row)) return TableItself();
    const TableNode rowNode = RowNode(static_cast<int32_t>(row));
    const int64_t count = ChildCount(g, rowNode);
    for (int64_t k = 1; k <= count; ++k) {
        TableNode cell;
        if (!ChildOf(g, rowNode, k, cell)) break;
        const NodeBox b = BoxOf(g, cell);
        // A column scrolled out to the left can have coordinates that overlap the fixed ones, so
        // shown must be tested along with x.
        if (b.shown && x >= b.left && x < b.right) return cell;
    }
    return rowNode;
}

namespace {

// The shown columns of the selected block, in display order.
std::vector<int32_t> SelectedColumns(const CGrid& g, const SelectedBlock& b) {
    std::vector<int32_t> columns;
    for (int64_t p = std::max<int64_t>(b.left, 1); p <= b.right; ++p)
        if (PositionShown(g, p)) columns.push_back(ColumnAtPosition(g, p));
    return columns;
}

int64_t SelectedRows(const CGrid& g, const SelectedBlock& b) {
    // Title cells are not counted as selected: a block from row 0 to row 3 has three rows. A block
    // wholly outside the data rows gives 0.
    const int64_t top = std::max<int64_t>(b.top, 1);
    const int64_t bottom = std::min<int64_t>(b.bottom, AccessibleRowCount(g));
    return bottom >= top ? bottom - top + 1 : 0;
}

}  // namespace

int64_t SelectedCellCount(CGrid& g) {
    const SelectedBlock b = BlockOf(g);
    if (!b.multi) {
        const TableNode cursor = CellOfIndex(g, g.Cursor.CURSORCELL);
        // A cursor on a title cell or in a hidden column counts as no selected cell.
        return g.Cursor.CURSORCELL > g.Table.COLUMNS && NodeExists(g, cursor) ? 1 : 0;
    }
    return SelectedRows(g, b) * static_cast<int64_t>(SelectedColumns(g, b).size());
}

bool SelectedCell(CGrid& g, int64_t i, TableNode& cell) {
    // This also protects the division below: a block without shown columns has a count of 0, so
    // every i is refused first.
    if (i < 0 || i >= SelectedCellCount(g)) return false;
    const SelectedBlock b = BlockOf(g);
    if (!b.multi) {
        cell = CellOfIndex(g, g.Cursor.CURSORCELL);
        return true;
    }
    const std::vector<int32_t> columns = SelectedColumns(g, b);
    const int64_t across = static_cast<int64_t>(columns.size());
    // Starts from the same clipped top row as SelectedRows. With top 3 and three shown columns, i
    // = 7 gives row 3 + 2 = 5 and the second column.
    cell = CellNode(static_cast<int32_t>(std::max<int64_t>(b.top, 1) + i / across),
                    columns[static_cast<size_t>(i % across)]);
    return true;
}
