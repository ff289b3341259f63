// Messages that shape the table: columns, rows, widths, order and the home row and column.
#include "cells/store.h"
#include "cells/structure.h"
#include "module/shell.h"

void RefreshAfterStructureChange(CGrid& g) {
    if (g.SHOWABOUT)
        InvalidateBelowTitle(g);
    else
        RefreshGrid(g);
}

namespace {
// Narrower than IsColumn: columns above VISIBLECOLUMNS exist but fail this test. Both count from
// 1.
bool IsVisibleColumn(const CGrid& g, int64_t column) { return column >= 1 && column <= g.VISIBLECOLUMNS; }
bool IsColumn(const CGrid& g, int64_t column) { return column >= 1 && column <= g.COLUMNS; }
}  // namespace

// A new table: the columns, the visible and fixed ones, default titles, no rows.
LRESULT OnSetColumns(CGrid& g, WPARAM wParam, LPARAM lParam) {
    if (!ShapeColumns(g, LOWORD(wParam), HIWORD(wParam), SignedArgument(lParam))) {
        MessageBoxA(GridWindow(g), "Not enough space on heap", "error", MB_OK);
        return 0;
    }
    SendSelf(g, BRM_SETCOLUMNTITLEHEIGHT, 1, 0);
    ClearDataCells(g, true);
    g.CURSORCELL = -1;
    SyncCursor(g);
    SendSelf(g, BRM_ENABLEMERGEBUTTON, 1, 0);
    ResetColumnFlags(g);
    RefreshRows(g);
    return 0;
}

LRESULT OnGetColumns(CGrid& g, WPARAM, LPARAM) { return g.COLUMNS; }

LRESULT OnGetFixedColumns(CGrid& g, WPARAM, LPARAM) { return g.FIXEDCOLUMNS; }

LRESULT OnGetRows(CGrid& g, WPARAM, LPARAM) { return g.ROWS; }

LRESULT OnAppendRow(CGrid& g, WPARAM, LPARAM) {
    if (!AppendRow(g)) return -1;
    RefreshAfterStructureChange(g);
    return static_cast<LRESULT>(static_cast<int64_t>(g.ROWS) * g.COLUMNS + 1);
}

LRESULT OnInsertRow(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t r = SignedArgument(wParam);
    if (!InsertRow(g, r)) return -1;
    RefreshRows(g);
    return static_cast<LRESULT>(r * g.COLUMNS + 1);
}

LRESULT OnDeleteRow(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t r = SignedArgument(wParam);
    if (r == g.CursorRow) {
        g.CursorColumn = 0;
        g.CursorRow = -1;
        g.CURSORCELL = -1;
        SetWindowTextA(ChildWindow(g, SlotEditPanelBox), "");
    }
    DeleteRow(g, r);
    RefreshAfterStructureChange(g);
    return 0;
}

LRESULT OnClearGrid(CGrid& g, WPARAM wParam, LPARAM) {
    const bool dropRows = wParam == 1;
    if (dropRows) AbandonEdit(g);
    ClearDataCells(g, dropRows);
    g.CURSORCELL = -1;
    SyncCursor(g);
    RefreshRows(g);
    return 0;
}

LRESULT OnSetColumnWidth(CGrid& g, WPARAM wParam, LPARAM lParam) {
    const int64_t column = SignedArgument(wParam), width = SignedArgument(lParam);
    if (IsVisibleColumn(g, column) && width >= 0 && width <= INT32_MAX)
        g.COLUMNWIDTH[column] = static_cast<int32_t>(width);
    return 0;
}

LRESULT OnGetColumnWidth(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t column = SignedArgument(wParam);
    return IsVisibleColumn(g, column) ? g.COLUMNWIDTH[column] : -1;
}

LRESULT OnSetColumnOrder(CGrid& g, WPARAM wParam, LPARAM lParam) {
    if (!SetColumnOrder(g, reinterpret_cast<const int32_t*>(lParam), SignedArgument(wParam))) return 0;
    g.HOMECOLUMN = g.FIXEDCOLUMNS + 1;
    RefreshGrid(g);
    return 0;
}

LRESULT OnGetColumnOrder(CGrid& g, WPARAM wParam, LPARAM lParam) {
    auto* order = reinterpret_cast<int32_t*>(lParam);
    if (SignedArgument(wParam) != g.COLUMNS || !order) return -1;
    for (int32_t p = 1; p <= g.COLUMNS; ++p) order[p - 1] = g.COLUMNORDER[p];
    return 0;
}

LRESULT OnGetColumnPosition(CGrid& g, WPARAM wParam, LPARAM) { return PositionOfColumn(g, SignedArgument(wParam)); }

LRESULT OnGetPositionColumn(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t position = SignedArgument(wParam);
    return IsColumn(g, position) ? g.COLUMNORDER[position] : -1;
}

LRESULT OnSetColumnIconSpace(CGrid& g, WPARAM wParam, LPARAM lParam) {
    const int64_t column = SignedArgument(wParam);
    if (IsColumn(g, column)) g.ColumnFlags[column].ICONSPACE = lParam == 1;
    return 0;
}

// The secondary column the next title double-click sort uses.
LRESULT OnSetSecondarySortColumn(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t column = SignedArgument(wParam);
    g.PendingSecondaryColumn = IsColumn(g, column) ? static_cast<int32_t>(column) : 1;
    return 0;
}

LRESULT OnSetHomeRow(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t row = SignedArgument(wParam);
    if (row < 1 || row > g.ROWS) return 0;
    g.HOMEROW = static_cast<int32_t>(row);
    RefreshRows(g);
    return 0;
}

LRESULT OnHomeRowDown(CGrid& g, WPARAM wParam, LPARAM) {
    if (static_cast<int64_t>(g.HOMEROW) + g.VisibleRows > g.ROWS) return 0;
    g.HOMEROW = ClampPosition(g.HOMEROW + BoundedSteps(SignedArgument(wParam)), 1, INT32_MAX);
    RefreshRows(g);
    return 0;
}

LRESULT OnHomeColumnRight(CGrid& g, WPARAM wParam, LPARAM) {
    g.HOMECOLUMN = ClampPosition(g.HOMECOLUMN + BoundedSteps(SignedArgument(wParam)), 1, g.VISIBLECOLUMNS);
    RefreshGrid(g);
    return 0;
}
