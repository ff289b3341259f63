// Drag selection: extending its end, the capture, and ending every drag when the capture goes.
#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "interact/interact_win.h"
#include "interact/mouse_win.h"
#include "interact/selection.h"
#include "render/render_win.h"
#include "render/selection_rect.h"
#include "window/handlers_win.h"

namespace {

// The end a drag reaches at (row, column): cells for a cell drag, whole rows for a row-number
// drag, whole columns for a title drag. -1 when there is none.
int64_t DragEnd(const CGrid& g, int64_t row, int32_t column) {
    if (g.Mouse.CellDragging && !g.Mouse.ContextMenuOpen) return StoredCellAt(g, row, column);
    if (g.Mouse.RowDragging) return StoredCellAt(g, row, ColumnAtPosition(g, g.Table.VISIBLECOLUMNS));
    if (g.Mouse.ColumnDragging) return StoredCellAt(g, DataRowCount(g), column);
    return -1;
}

}  // namespace

bool AnyDragInProgress(const CGrid& g) {
    return g.Mouse.CellDragging || g.Mouse.RowDragging || g.Mouse.ColumnDragging;
}

void CaptureMouse(CGrid& g) { SetCapture(GridWindow(g)); }

void ExtendDrag(CGrid& g, int64_t row, int32_t column) {
    if (g.Mouse.CellDragging && g.Mouse.ContextMenuOpen) return;
    if (!AnyDragInProgress(g)) return;
    if (FollowColumnMove(g)) return;  // a title dragged to move its column selects nothing more
    g.Mouse.MouseZone = g.Mouse.ColumnDragging ? ZoneColumnDrag : ZoneDragSelect;
    // A grid without rows drags along the title row; no end may lie outside the store.
    if (row > DataRowCount(g)) row = DataRowCount(g);
    const int64_t end = DragEnd(g, row, column);
    if (end < 0) return;
    g.Selection.SelectionEnd = end;
    if (end == g.Mouse.LastDragCell) return;
    g.Mouse.LastDragCell = end;
    UpdateSelectionRect(g);
    RefreshRows(g);
}

void AbandonButtonPress(CGrid& g) {
    g.Mouse.ButtonPressing = 0;
    g.Mouse.PressedButtonCell = -1;
    g.Mouse.ButtonDrawnPressed = 0;
}

void EndMouseDrag(CGrid& g) {
    const bool pressed = g.Mouse.ButtonPressing || g.Mouse.ButtonDrawnPressed;
    const bool markerShown = g.Mouse.ColumnMoving != 0;
    g.Mouse.CellDragging = g.Mouse.RowDragging = g.Mouse.ColumnDragging = 0;
    // A column move that has not been dropped is cancelled.
    g.Mouse.ColumnMovePending = g.Mouse.ColumnMoving = 0;
    g.Mouse.DropPosition = 0;
    g.Mouse.ColumnResizing = g.Mouse.RowResizing = 0;
    AbandonButtonPress(g);
    HWND window = GridWindow(g);
    KillTimer(window, AutoScrollTimer);
    if (GetCapture() == window) ReleaseCapture();
    if (pressed) RefreshRows(g);
    if (markerShown) RefreshGrid(g);
}

// Another window took the capture (a message box, a menu, the window manager): the drag is over.
LRESULT OnWindowCaptureChanged(CGrid& g, WPARAM, LPARAM lParam) {
    if (reinterpret_cast<HWND>(lParam) != GridWindow(g)) EndMouseDrag(g);
    return 0;
}

LRESULT OnWindowCancelMode(CGrid& g, WPARAM, LPARAM) {
    EndMouseDrag(g);
    return 0;
}
