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
    g.CursorRow = row;
    g.CursorColumn = column;
    g.CURSORCELL = cell;
    g.SelectionAnchor = g.SelectionEnd = selected ? cell : 0;
}
inline void SelectRangeInRecord(HWND grid, int anchorCell, int endCell) {
    CGrid& g = GridRecord(grid);
    g.SelectionAnchor = anchorCell;
    g.SelectionEnd = endCell;
    g.SelectionActive = 1;
}
inline void ClearSelectionAnchorInRecord(HWND grid) {
    GridRecord(grid).SelectionAnchor = GridRecord(grid).SelectionEnd = 0;
}
inline void SetBlinkPhaseInRecord(HWND grid, int phase) { GridRecord(grid).BlinkPhase = phase; }
// An editor marked open belongs to the rows as they are now, as one the grid opens does.
inline void SetEditBoxInUseInRecord(HWND grid, int inUse) {
    GridRecord(grid).EditBoxInUse = inUse;
    GridRecord(grid).EditOpenedAt = GridRecord(grid).RowsReshaped;
}
inline void SetDropDownInUseInRecord(HWND grid, int inUse) {
    GridRecord(grid).DropDownInUse = inUse;
    GridRecord(grid).EditOpenedAt = GridRecord(grid).RowsReshaped;
}
inline void SetDropDownPlacedInRecord(HWND grid, int placed) { GridRecord(grid).DropDownPlaced = placed; }
inline void SetToolbarToggleInRecord(HWND grid, int on) { GridRecord(grid).ENABLETOOLBARTOGGLE = on; }

inline int DropDownPlacedInRecord(HWND grid) { return GridRecord(grid).DropDownPlaced; }
inline int HasFocusInRecord(HWND grid) { return GridRecord(grid).HasFocus; }
inline void* BackBufferInRecord(HWND grid) { return WindowsOf(GridRecord(grid)).BackBuffer; }
// ---- End of the direct access. ----
