// Button presses: resizing, whole-column and whole-row selection, cell clicks, button cells.
#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "interact/hit_test.h"
#include "interact/interact_win.h"
#include "interact/mouse_win.h"
#include "interact/scrolling.h"
#include "interact/selection.h"
#include "render/render_win.h"
#include "render/selection_rect.h"
#include "window/handlers_win.h"

namespace {

// What a left press at the pointer does, decided once from the hit test.
enum class Press { ResizeColumn, RevealColumn, ResizeRows, SelectColumn, SelectRow, Cell, Nothing };

Press PressAt(const CGrid& g) {
    switch (g.Mouse.MouseZone) {
    case ZoneColumnBorder: return Press::ResizeColumn;
    case ZoneHiddenBorder: return Press::RevealColumn;
    case ZoneRowGrip: return Press::ResizeRows;
    default: break;
    }
    if (g.Mouse.MouseRow == 0 && g.Mouse.MouseColumn >= 1 && g.Settings.SELECTCOLUMNONCLICK)
        return Press::SelectColumn;
    if (g.Mouse.MouseRow >= 1 && g.Mouse.MouseColumn == 0) return Press::SelectRow;
    if (g.Mouse.MouseRow != -1) return Press::Cell;
    return Press::Nothing;
}

void DeselectColumn(CGrid& g) { SendSelf(g, BRM_SELECTCOLUMN, 0, 0); }
void DeselectRow(CGrid& g) { SendSelf(g, BRM_SELECTROW, 0, -1); }

void EnterLineMode(CGrid& g) {
    g.Cursor.CURSORCELL = -1;
    g.Cursor.CursorRow = -1;
    g.Cursor.CursorColumn = -1;
}

// A drag starts at this end: the first move compares against it.
void StartDrag(CGrid& g, int32_t& dragFlag) {
    CaptureMouse(g);
    dragFlag = 1;
    g.Mouse.LastDragCell = g.Selection.SelectionEnd;
}

void PressColumnBorder(CGrid& g, ClientPoint p, bool reveal) {
    DeselectColumn(g);
    if (!reveal) g.Mouse.ResizeColumn = g.Mouse.MouseColumn;
    StartColumnResize(g, p.x, reveal ? 0 : WidthOfColumn(g, g.Mouse.ResizeColumn));
    SetSelection(g, g.Cursor.CURSORCELL, g.Cursor.CURSORCELL, g.Selection.SelectionActive != 0);
}

void PressColumnTitle(CGrid& g, ClientPoint p, bool shift) {
    const int32_t c = g.Mouse.MouseColumn;
    if (g.Selection.SelectedColumn == c) {
        DeselectColumn(g);
        SetSelection(g, 0, 0, false);
    }
    DeselectRow(g);
    SendSelf(g, BRM_SELECTCOLUMN, 0, c);
    EnterLineMode(g);
    if (DataRowCount(g) == 0)
        SetSelection(g, c, c, true);
    else
        SetSelection(g, StoredCellAt(g, 1, c), StoredCellAt(g, DataRowCount(g), c), true);
    StartDrag(g, g.Mouse.ColumnDragging);
    MayMoveColumn(g, c, p.x, shift);
    SyncCursor(g);
}

void PressRowNumber(CGrid& g) {
    const int64_t r = g.Mouse.MouseRow;
    NotifyParent(g, BRN_ROWNUMBERCLICK);
    if (g.Selection.SelectedRow == r) {
        DeselectRow(g);
        DeselectColumn(g);
        SetSelection(g, 0, 0, false);
    }
    SendSelf(g, BRM_SELECTROW, 0, r);
    DeselectColumn(g);
    EnterLineMode(g);
    if (g.Table.VISIBLECOLUMNS > 0)
        SetSelection(g, StoredCellAt(g, r, ColumnAtPosition(g, 1)),
                     StoredCellAt(g, r, ColumnAtPosition(g, g.Table.VISIBLECOLUMNS)), true);
    StartDrag(g, g.Mouse.RowDragging);
    SyncCursor(g);
}

void PressButtonCellAtCursor(CGrid& g) {
    SourcedCell scratch;
    if (!(IsCellInStore(g, g.Cursor.CURSORCELL) || IsWritableDataCell(g, g.Cursor.CURSORCELL)) ||
        SourceCellAt(g, g.Cursor.CURSORCELL, scratch, SourceType).CELLTYPE != 5)
        return;
    g.Mouse.ButtonDrawnPressed = 1;
    g.Mouse.PressedButtonCell = g.Cursor.CURSORCELL;
    g.Mouse.ButtonPressing = 1;
}

// Whole-line selections end; the clicked cell is the selection and the start of a cell drag.
void StartCellDrag(CGrid& g, int32_t clicked) {
    DeselectColumn(g);
    DeselectRow(g);
    g.View.HOMECOLUMN = HomeColumnToShow(g, g.Cursor.CursorColumn);
    SetSelection(g, clicked, clicked, true);
    StartDrag(g, g.Mouse.CellDragging);
}

// The clicked cell becomes the cursor, the selection and the start of a drag.
void PressCell(CGrid& g) {
    g.Edit.DropDownInUse = 0;
    const int64_t clicked = StoredCellAt(g, g.Mouse.MouseRow, g.Mouse.MouseColumn);
    const int32_t p = ColumnPosition(g, g.Mouse.MouseColumn);
    if (g.Mouse.MouseColumn >= 1 && p >= 1 && clicked >= 0) {
        g.Cursor.CURSORCELL = clicked;
        g.Cursor.CursorRow = g.Mouse.MouseRow;
        g.Cursor.CursorColumn = g.Mouse.MouseColumn;
        StartCellDrag(g, clicked);
        PressButtonCellAtCursor(g);
    } else if (g.Mouse.MouseColumn >= 1 && clicked >= 0) {
        // A column beyond VISIBLECOLUMNS: the cursor keeps its column and takes the row.
        if (g.Cursor.CURSORCELL >= 0) {
            const int64_t moved = StoredCellAt(g, g.Mouse.MouseRow, g.Cursor.CursorColumn);
            if (moved >= 0) g.Cursor.CURSORCELL = moved;
        }
        g.Cursor.CursorRow = g.Mouse.MouseRow;
        StartCellDrag(g, clicked);
    }
    NotifyParent(g, BRN_CELLCLICK);
    const HWND window = GridWindow(g);
    SyncCursor(g);
    if (StillThisGrid(window, g)) RefreshGrid(g);
}

// Shift+click extends the selection from its anchor (or from the cursor) to the clicked cell.
void ExtendSelectionTo(CGrid& g) {
    const int32_t anchor = ExtensionAnchor(g);
    const int64_t clicked = StoredCellAt(g, g.Mouse.MouseRow, g.Mouse.MouseColumn);
    if (ColumnPosition(g, g.Mouse.MouseColumn) >= 1 && g.Mouse.MouseColumn >= 1 && anchor >= 1 &&
        clicked >= 0)
        SetSelection(g, anchor, clicked, true);
    InvalidateBelowTitle(g);
}

}  // namespace

LRESULT OnWindowLButtonDown(CGrid& g, WPARAM wParam, LPARAM lParam) {
    const ClientPoint p = PointOfMessage(lParam);
    g.Mouse.ButtonDrawnPressed = 0;
    g.Edit.DropDownInUse = 0;
    EndMouseDrag(g);
    // Taking the focus and finishing an edit may ask the parent, which may destroy the grid.
    const HWND window = GridWindow(g);
    SetFocus(window);
    if (!StillThisGrid(window, g)) return 0;
    // The press acts where it happened, not where the last move was seen.
    TrackPointer(g, p);
    const Press press = PressAt(g);
    const bool extend = press == Press::Cell && ShiftHeld(wParam);
    if (!extend) {
        SetSelection(g, g.Cursor.CURSORCELL, g.Cursor.CURSORCELL, g.Selection.SelectionActive != 0);
        SetSelection(g, g.Cursor.CURSORCELL, g.Cursor.CURSORCELL, false);
    }
    SyncCursor(g);
    if (!StillThisGrid(window, g)) return 0;
    // The parent refused the edit this press would leave: the press does nothing else.
    if (EditorStaysOpen(g)) {
        RefreshRows(g);
        return 0;
    }
    RefreshRows(g);
    switch (press) {
    case Press::ResizeColumn:
    case Press::RevealColumn: PressColumnBorder(g, p, press == Press::RevealColumn); break;
    case Press::ResizeRows: StartRowResize(g, p.y); break;
    case Press::SelectColumn: PressColumnTitle(g, p, ShiftHeld(wParam)); break;
    case Press::SelectRow: PressRowNumber(g); break;
    case Press::Cell:
        if (extend)
            ExtendSelectionTo(g);
        else
            PressCell(g);
        break;
    case Press::Nothing: break;
    }
    return 0;
}

LRESULT OnWindowLButtonUp(CGrid& g, WPARAM, LPARAM) {
    const bool pressed = g.Mouse.ButtonPressing != 0;
    const bool dropping = g.Mouse.ColumnMoving != 0;
    const int32_t moved = g.Mouse.MovedColumn, before = g.Mouse.DropPosition;
    EndMouseDrag(g);
    if (dropping) DropColumn(g, moved, before);
    if (pressed) {
        RefreshGrid(g);
        NotifyParent(g, BRN_BUTTONUP);
    }
    RefreshGrid(g);
    return 0;
}

// The right button names the secondary column of the next title double-click sort.
LRESULT OnWindowRButtonDown(CGrid& g, WPARAM, LPARAM lParam) {
    TrackPointer(g, PointOfMessage(lParam));
    if (g.Mouse.MouseRow == 0 && g.Mouse.MouseColumn >= 1 && g.Mouse.MouseZone == ZoneOrdinary)
        g.Sort.PendingSecondaryColumn = g.Mouse.MouseColumn;
    NotifyParent(g, BRN_RBUTTONDOWN);
    return 0;
}
