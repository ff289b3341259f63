// Messages that shape the table: columns, rows, widths, order and the home row and column.
#include <algorithm>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "interact/interact_win.h"
#include "render/render_win.h"
#include "render/row_slots.h"
#include "sort/sort_order.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {
// Handles the messages that define the table's columns and rows and move its home row and column.
// Handlers check the host's numbers against the counts in g.Table, leave the change itself to the
// store functions, and refresh the display after changes to rows, order or home position. Columns
// and positions count from 1, and a number out of range is ignored, clamped, replaced or answered
// with -1, depending on the message. Setting a width or the icon space only stores the value, with
// no refresh.
bool IsVisibleColumn(const CGrid& g, int64_t column) {
    return column >= 1 && column <= g.Table.VISIBLECOLUMNS;
}
bool IsColumn(const CGrid& g, int64_t column) { return column >= 1 && column <= g.Table.COLUMNS; }
}  // namespace

// A new table: the columns, the visible and fixed ones, default titles, no rows.
void OnSetColumns(CGrid& g, ColumnCounts counts, int64_t fixed) {
    // On failure the handler stops here, so the title height, cursor and merge settings are not
    // applied to columns that were not defined.
    if (!DefineColumns(g, counts.columns, counts.visible, fixed)) {
        ReportHeapExhausted(&g, GridWindow(g));
        return;
    }
    SendSelf(g, BRM_SETCOLUMNTITLEHEIGHT, 1, 0);
    SyncCursor(g);
    SendSelf(g, BRM_ENABLEMERGEBUTTON, 1, 0);
    RefreshRows(g);
}

int64_t OnGetColumns(CGrid& g, Unused, Unused) { return g.Table.COLUMNS; }

int64_t OnGetFixedColumns(CGrid& g, Unused, Unused) { return g.Table.FIXEDCOLUMNS; }

int64_t OnGetRows(CGrid& g, Unused, Unused) { return DataRowCount(g); }

int64_t OnAppendRow(CGrid& g, Unused, Unused) {
    if (!AppendRow(g)) return -1;
    ForgetSortOrder(g);  // the new row stands outside the order, as the rows a paste adds
    RefreshGridOrBelowTitle(g);
    // The first cell of row r is r * COLUMNS + 1, here for the last row: with 3 columns and ROWS
    // at 4 after the append, 13. Widening ROWS first keeps the product from overflowing 32 bits.
    return static_cast<int64_t>(g.Table.ROWS) * g.Table.COLUMNS + 1;
}

int64_t OnInsertRow(CGrid& g, int64_t r, Unused) {
    if (!InsertRow(g, r)) return -1;
    RefreshRows(g);
    return r * g.Table.COLUMNS + 1;
}

void OnDeleteRow(CGrid& g, int64_t r, Unused) {
    if (IsVirtual(g)) return;  // the host's rows are deleted by the host
    // The cursor is taken off the row while its number still means the row being deleted.
    if (r == g.Cursor.CursorRow) {
        g.Cursor.CursorColumn = 0;
        g.Cursor.CursorRow = -1;
        g.Cursor.CURSORCELL = -1;
        SetWindowTextA(ChildWindow(g, SlotEditPanelBox), "");
    }
    DeleteRow(g, r);
    RefreshGridOrBelowTitle(g);
}

void OnClearGrid(CGrid& g, bool dropRows, Unused) {
    // Must come before the cells are cleared, since an open editor belongs to a row about to go.
    if (dropRows) AbandonEdit(g);
    ClearDataCells(g, dropRows);
    g.Cursor.CURSORCELL = -1;
    SyncCursor(g);
    RefreshRows(g);
}

void OnSetColumnWidth(CGrid& g, int64_t column, int64_t width) {
    if (IsVisibleColumn(g, column) && width >= 0 && width <= INT32_MAX)
        g.Table.COLUMNWIDTH[column] = static_cast<int32_t>(width);
}

int64_t OnGetColumnWidth(CGrid& g, int64_t column, Unused) {
    return IsVisibleColumn(g, column) ? g.Table.COLUMNWIDTH[column] : -1;
}

void OnSetColumnOrder(CGrid& g, int64_t count, const int32_t* order) {
    if (!SetColumnOrder(g, order, count)) return;
    // The old home position may now hold another column, so the view returns to the first position
    // after the fixed ones: 3 when 2 are fixed.
    g.View.HOMECOLUMN = g.Table.FIXEDCOLUMNS + 1;
    RefreshGrid(g);
}

int64_t OnGetColumnOrder(CGrid& g, int64_t count, int32_t* order) {
    // The exact count is required because the loop writes COLUMNS entries to the host's array.
    // COLUMNORDER counts from 1 and the array from 0, so position 1 lands in order[0].
    if (count != g.Table.COLUMNS || !order) return -1;
    for (int32_t p = 1; p <= g.Table.COLUMNS; ++p) order[p - 1] = g.Table.COLUMNORDER[p];
    return 0;
}

int64_t OnGetColumnPosition(CGrid& g, int64_t column, Unused) { return PositionOfColumn(g, column); }

int64_t OnGetPositionColumn(CGrid& g, int64_t position, Unused) {
    return IsColumn(g, position) ? g.Table.COLUMNORDER[position] : -1;
}

void OnSetColumnIconSpace(CGrid& g, int64_t column, bool on) {
    if (IsColumn(g, column)) g.Table.ColumnFlags[column].ICONSPACE = on;
}

// The secondary column the next title double-click sort uses.
void OnSetSecondarySortColumn(CGrid& g, int64_t column, Unused) {
    g.Sort.PendingSecondaryColumn = IsColumn(g, column) ? static_cast<int32_t>(column) : 1;
}

void OnSetHomeRow(CGrid& g, int64_t row, Unused) {
    if (row < 1 || row > DataRowCount(g)) return;
    g.View.HOMEROW = row;
    RefreshRows(g);
}

void OnHomeRowDown(CGrid& g, int64_t steps, Unused) {
    // With 100 rows and 10 slots, home row 91 already shows the last row and stays; from 90 a move
    // is allowed, and 50 steps clamp to 100. The inner max keeps the upper bound from falling
    // below 1, which std::clamp requires.
    if (g.View.HOMEROW + ScrollingRowSlots(g) > DataRowCount(g)) return;
    g.View.HOMEROW = std::clamp<int64_t>(g.View.HOMEROW + steps, 1, std::max<int64_t>(DataRowCount(g), 1));
    RefreshRows(g);
}

void OnHomeColumnRight(CGrid& g, int64_t steps, Unused) {
    g.View.HOMECOLUMN = ClampPosition(g.View.HOMECOLUMN + steps, 1, g.Table.VISIBLECOLUMNS);
    RefreshGrid(g);
}
