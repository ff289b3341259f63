// The cursor: NavigateKey, SyncCursor, and the cursor messages (set, go to, queries).

#include "interact/cursor_win.h"
#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "interact/editing_win.h"
#include "interact/hit_test.h"
#include "interact/navigation.h"
#include "interact/scrolling.h"
#include "interact/selection.h"
#include "render/render_win.h"
#include "render/row_slots.h"
#include "render/selection_rect.h"
#include "window/handlers_win.h"

namespace {

void DeselectRowAndColumn(CGrid& g) {
    SendSelf(g, BRM_SELECTCOLUMN, 0, 0);
    SendSelf(g, BRM_SELECTROW, 0, -1);
}

// The selection stays as it was, but the next Shift move starts at the placed cursor.
void PlaceCursor(CGrid& g, int64_t cell) {
    g.Cursor.CURSORCELL = cell;
    g.Cursor.CursorRow = RowOfIndex(g, cell);
    g.Cursor.CursorColumn = static_cast<int32_t>(ColumnOfIndex(g, cell));
    DetachSelectionFromCursor(g);
}

// Line mode again: no cursor, nothing selected, no press or drag going on.
void RemoveCursor(CGrid& g) {
    g.Cursor.CURSORCELL = -1;
    g.Cursor.CursorColumn = 0;
    g.Cursor.CursorRow = -1;
    g.Selection.SelectedRow = g.Selection.SelectedColumn = -1;
    g.Mouse.MouseRow = -1;
    g.Edit.DropDownInUse = 0;
    EndMouseDrag(g);  // also the pressed button cell
    SetFocus(GridWindow(g));
    SetSelection(g, -1, -1, false);
}

// The edit panel shows the cursor cell: a number with its precision, anything else as its text.
// The read-only switch is sent only when it changes: the box takes it through its window style,
// a trip to the window server even when the style stays.
void FillEditPanel(CGrid& g, const GridCell* cell) {
    HWND box = ChildWindow(g, SlotEditPanelBox);
    if (!box) return;
    ShowCellInBox(g, PanelBox, cell ? g.Cursor.CURSORCELL : -1,
                  EditTextOfCell(g, g.Cursor.CURSORCELL, false));
    const bool readOnly = !(cell && cell->CELLEDIT == 1);
    if (((GetWindowLongPtrA(box, GWL_STYLE) & ES_READONLY) != 0) != readOnly)
        SendMessageA(box, EM_SETREADONLY, readOnly, 0);
}

}  // namespace

void SyncCursor(CGrid& g) {
    const BOOL onCell = g.Cursor.CURSORCELL >= 1;
    EnableWindow(ToolbarButton(g, 614), onCell);  // Previous
    EnableWindow(ToolbarButton(g, 615), onCell);  // Next
    CommitEditorsOnCursorMove(g);
    SourcedCell scratch;
    const bool sourced =
        IsVirtual(g) ? IsWritableDataCell(g, g.Cursor.CURSORCELL) || IsCellInStore(g, g.Cursor.CURSORCELL)
                     : IsCellInStore(g, g.Cursor.CURSORCELL) && g.Table.Cells;
    const GridCell* cell = sourced ? &SourceCellAt(g, g.Cursor.CURSORCELL, scratch) : nullptr;
    g.Edit.EditRestriction = cell ? cell->CELLRESTRICTION : g.Table.Defaults.DEFAULTRESTRICTION;
    // A commit waiting for the host's answer to notification 4 has yet to read the panel's box;
    // it shows the cursor cell when the commit is done. An edit the host refused keeps its text.
    if (!g.Edit.CommitInProgress && !EditorStaysOpen(g)) FillEditPanel(g, cell);
    if (g.Cursor.CURSORCELL != g.Cursor.ReportedCursorCell) {
        g.Cursor.ReportedCursorCell = g.Cursor.CURSORCELL;
        NotifyParent(g, BRN_CURSORMOVED);
    }
}

void NavigateKey(CGrid& g, int direction, bool extend) {
    if (g.Cursor.CURSORCELL >= 0) {
        MoveCursor(g, direction, extend);
        SyncCursor(g);
        RefreshGrid(g);
        return;
    }
    if (direction == NavigateLeft || direction == NavigateRight) {
        const bool left = direction == NavigateLeft;
        if (g.Selection.SelectedColumn < 1 || !g.Settings.ALLOWCOLUMNREORDERING || !MoveColumn(g, left))
            return;
        NotifyParent(g, BRN_COLUMNMOVED);
        if (!left) {
            g.View.HOMECOLUMN = HomeColumnToShow(g, g.Selection.SelectedColumn);
            RefreshGrid(g);
        }
        return;
    }
    const RowMove move = MoveSelectedRow(g, direction);
    if (!move.moved) return;
    if (move.scrollDown)
        SendSelf(g, BRM_HOMEROWDOWN, static_cast<WPARAM>(move.scrollDown), 0);
    else if (move.scrollUp)
        SendSelf(g, BRM_HOMEROWUP, static_cast<WPARAM>(move.scrollUp), 0);
    else
        RefreshGrid(g);
}

// The cursor goes to the cell: a data cell only. -1 removes the cursor (line mode).
void OnSetCursorCell(CGrid& g, int64_t cell, Unused) {
    const int64_t row = RowOfIndex(g, cell), column = ColumnOfIndex(g, cell);
    if (column >= 1 && row >= 1 && row <= DataRowCount(g)) {
        PlaceCursor(g, cell);
        DeselectRowAndColumn(g);
    } else if (cell == -1) {
        RemoveCursor(g);
    } else {
        return;
    }
    SyncCursor(g);
    RefreshRows(g);
}

// The cursor goes to a data cell of a scrolling column and its row is centred among the scrolling
// rows; a fixed row is always shown, and the view stays.
void OnGotoCell(CGrid& g, int64_t cell, bool scrollColumn) {
    const int64_t C = g.Table.COLUMNS;
    if (cell <= C) return;
    const int64_t row = (cell - 1) / C, column = cell - row * C;
    const int32_t p = ColumnPosition(g, column);
    if (!IsGotoTarget(g, cell, p)) return;
    PlaceCursor(g, cell);
    DeselectRowAndColumn(g);
    if (scrollColumn) g.View.HOMECOLUMN = p;
    if (!IsFixedRow(g, row)) {
        const int64_t home = row - ScrollingRowSlots(g) / 2;
        g.View.HOMEROW = std::max<int64_t>(home, FirstScrollingRow(g));
    }
    SyncCursor(g);
    RefreshGrid(g);
}

int64_t OnGetCursorCell(CGrid& g, Unused, Unused) { return g.Cursor.CURSORCELL; }
int64_t OnGetCursorRow(CGrid& g, Unused, Unused) { return g.Cursor.CursorRow; }
int64_t OnGetCursorColumn(CGrid& g, Unused, Unused) { return g.Cursor.CursorColumn; }
