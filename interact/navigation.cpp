// Keyboard navigation on the grid record: the cursor's moves in cursor mode and the moves of a
// selected row through the data in line mode.
#include "interact/navigation.h"

#include <algorithm>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "interact/hit_test.h"
#include "interact/scrolling.h"
#include "interact/selection.h"
#include "render/row_slots.h"
#include "render/selection_rect.h"
#include "sort/exchange.h"

namespace {

struct Place {
    int64_t row, column;
};

void ScrollToShowPosition(CGrid& g, int32_t position) {
    if (position < g.View.HOMECOLUMN && position > g.Table.FIXEDCOLUMNS) g.View.HOMECOLUMN = position;
}

// The vertical part of a move: the new row, with HOMEROW following it. The fixed rows (F) are
// always shown: moving among them scrolls nothing, and a page is the slots of the rows below them.
int64_t RowAfter(CGrid& g, int direction, int64_t r) {
    const int64_t R = DataRowCount(g), H = g.View.HOMEROW, V = ScrollingRowSlots(g);
    const int64_t F = g.View.FixedRowsShown, first = F + 1;
    const int64_t lastShown = H + V - 1, last = std::min(R, lastShown);
    switch (direction) {
    case NavigateDown:
        if (r + 1 > lastShown) g.View.HOMEROW += 1;
        if (r + 1 == first && H > first) g.View.HOMEROW = static_cast<int32_t>(first);
        return r + 1;
    case NavigateUp:
        if (r <= 1) return r;
        if (r - 1 < H && r - 1 >= first) g.View.HOMEROW -= 1;
        return r - 1;
    case NavigatePageDown:
        if (r >= R) return r;
        if (r != last) return last;
        if (last >= R) return r;
        g.View.HOMEROW = H + V;
        return std::min(last + V, R);
    case NavigatePageUp:
        if (r > H) return H;
        if (r <= 1) return r;
        // From a fixed row, or from the first scrolling row scrolled to the top: the first row.
        if (r <= F || (r == first && H == first)) return 1;
        if (r - V < first) {
            g.View.HOMEROW = static_cast<int32_t>(first);
            return first;
        }
        g.View.HOMEROW = std::max(H - V, first);
        return r - V;
    }
    return r;
}

// The horizontal part of a move: the new column (the same one when nothing is to the side).
int64_t ColumnAfter(CGrid& g, int direction, int64_t column) {
    const int32_t p = ColumnPosition(g, column);
    if (direction == NavigateLeft) {
        const int32_t k = p >= 1 ? ShownPositionDownFrom(g, static_cast<int64_t>(p) - 1, 1) : 0;
        if (k == 0) return column;
        ScrollToShowPosition(g, k);
        return ColumnAtPosition(g, k);
    }
    const int32_t k =
        p >= 1 ? ShownPositionUpFrom(g, static_cast<int64_t>(p) + 1, g.Table.VISIBLECOLUMNS) : 0;
    if (k == 0) return column;
    const int32_t to = ColumnAtPosition(g, k);
    // Also a column scrolled out to the left must come into view, not only one to the right.
    ScrollToShowPosition(g, k);
    g.View.HOMECOLUMN = HomeColumnToShow(g, to);
    return to;
}

}  // namespace

void ScrollCellIntoView(CGrid& g, int64_t cell) {
    const int64_t row = RowOfIndex(g, cell), column = ColumnOfIndex(g, cell);
    if (row >= FirstScrollingRow(g)) {
        if (row < g.View.HOMEROW) g.View.HOMEROW = static_cast<int32_t>(row);
        if (row > LastScrollingRowShown(g))
            g.View.HOMEROW = static_cast<int32_t>(std::max<int64_t>(row - ScrollingRowSlots(g) + 1, 1));
    }
    ScrollToShowPosition(g, ColumnPosition(g, column));
    g.View.HOMECOLUMN = HomeColumnToShow(g, column);
}

bool InCursorMode(const CGrid& g) {
    // A column title is a cursor cell too (a click on it while SELECTCOLUMNONCLICK is off).
    return g.Cursor.CURSORCELL >= 1 && ColumnOfIndex(g, g.Cursor.CURSORCELL) >= 1;
}

bool MoveCursor(CGrid& g, int direction, bool extend) {
    if (!InCursorMode(g) || DataRowCount(g) < 1) return false;
    // A cursor left below the rows (rows deleted under it) moves from the last row.
    int64_t r = std::min<int64_t>(RowOfIndex(g, g.Cursor.CURSORCELL), DataRowCount(g));
    int64_t column = ColumnOfIndex(g, g.Cursor.CURSORCELL);
    const bool sideways = direction == NavigateLeft || direction == NavigateRight;
    if (direction == NavigateDown && r >= DataRowCount(g)) return false;
    if (sideways && g.Selection.SelectedColumn >= 1) return false;
    const int64_t anchor = ExtensionAnchor(g);  // the cursor before the move when it starts anew
    if (sideways)
        column = ColumnAfter(g, direction, column);
    else
        r = RowAfter(g, direction, r);
    g.Cursor.CURSORCELL = CellIndexAt(g, r, column);
    g.Cursor.CursorRow = r;
    g.Cursor.CursorColumn = static_cast<int32_t>(column);
    SelectCells(g, extend ? anchor : g.Cursor.CURSORCELL, g.Cursor.CURSORCELL);
    return true;
}

namespace {

// The number of rows a page move takes: to the last (first) line shown, or a whole page from it.
int32_t PageOfRows(const CGrid& g, int direction) {
    const int64_t H = g.View.HOMEROW, V = ScrollingRowSlots(g), row = g.Selection.SelectedRow;
    const int64_t n =
        direction == NavigatePageDown ? (row >= H + V - 1 ? V : H + V - 1 - row) : (row <= H ? V : row - H);
    return static_cast<int32_t>(std::clamp<int64_t>(n, 1, V));
}

}  // namespace

RowMove MoveSelectedRow(CGrid& g, int direction) {
    RowMove move;
    const int32_t rows = g.Table.ROWS;  // the data rows, without the scratch row
    const int32_t row = g.Selection.SelectedRow;
    const bool down = direction == NavigateDown || direction == NavigatePageDown;
    if (!g.Settings.ALLOWSORTING || row < 1 || row > rows) return move;
    if (down ? row >= rows : row < 2) return move;
    const int32_t steps = direction == NavigateDown || direction == NavigateUp ? 1 : PageOfRows(g, direction);
    if (!AppendRow(g)) return move;  // no room for the scratch row: nothing moves
    int32_t at = row;
    for (int32_t i = 0; i < steps; ++i) {
        const int32_t next = down ? at + 1 : at - 1;
        if (next < 1 || next > rows) break;
        ExchangeRows(g, at, next);
        at = next;
    }
    DeleteRow(g, g.Table.ROWS);
    g.Selection.SelectedRow = at;
    SelectWholeRow(g, at);
    move.moved = true;
    if (down && at > LastScrollingRowShown(g)) move.scrollDown = steps;
    if (!down && at < g.View.HOMEROW && !IsFixedRow(g, at)) move.scrollUp = steps;
    return move;
}
