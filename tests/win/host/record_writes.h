// The one place where the Windows tests reach into a grid's record instead of sending messages.
#pragma once

#include <windows.h>

#include "cells/grid.h"
#include "window/window_win.h"

// ---- Direct access to the record: nowhere else in the tests. ----
// Each write stands in for a message or an input that is not built yet (range selection by drag,
// the blink timer, the in-place editors and the drop-down list, the toolbar toggle switch) and goes
// when that is built. The reads are of state that no message answers.
inline CGrid& GridRecord(HWND grid) {
    return *reinterpret_cast<CGrid*>(GetWindowLongPtrA(grid, GWLP_USERDATA));
}

inline void PutCursorInRecord(HWND grid, int row, int column, int cell, bool selected) {
    CGrid& g = GridRecord(grid);
    g.Cursor.CursorRow = row;
    g.Cursor.CursorColumn = column;
    g.Cursor.CURSORCELL = cell;
    g.Selection.SelectionAnchor = g.Selection.SelectionEnd = selected ? cell : 0;
}
inline void SelectRangeInRecord(HWND grid, int anchorCell, int endCell) {
    CGrid& g = GridRecord(grid);
    g.Selection.SelectionAnchor = anchorCell;
    g.Selection.SelectionEnd = endCell;
    g.Selection.SelectionActive = 1;
}
inline void ClearSelectionAnchorInRecord(HWND grid) {
    GridRecord(grid).Selection.SelectionAnchor = GridRecord(grid).Selection.SelectionEnd = 0;
}
inline void SetBlinkPhaseInRecord(HWND grid, int phase) { GridRecord(grid).View.BlinkPhase = phase; }
// An editor marked open belongs to the rows as they are now, as one the grid opens does.
inline void SetEditBoxInUseInRecord(HWND grid, int inUse) {
    GridRecord(grid).Edit.EditBoxInUse = inUse;
    GridRecord(grid).Edit.EditOpenedAt = GridRecord(grid).Table.RowsReshaped;
}
inline void SetDropDownInUseInRecord(HWND grid, int inUse) {
    GridRecord(grid).Edit.DropDownInUse = inUse;
    GridRecord(grid).Edit.EditOpenedAt = GridRecord(grid).Table.RowsReshaped;
}
inline void SetDropDownPlacedInRecord(HWND grid, int placed) {
    GridRecord(grid).Edit.DropDownPlaced = placed;
}
inline void SetToolbarToggleInRecord(HWND grid, int on) {
    GridRecord(grid).Settings.ENABLETOOLBARTOGGLE = on;
}

inline int DropDownPlacedInRecord(HWND grid) { return GridRecord(grid).Edit.DropDownPlaced; }
inline int HasFocusInRecord(HWND grid) { return GridRecord(grid).HasFocus; }
inline void* BackBufferInRecord(HWND grid) { return WindowsOf(GridRecord(grid)).BackBuffer; }
// ---- End of the direct access. ----
