// WM_MOUSEMOVE: automatic scrolling, resizes, hot zones, drag extension and cursor following.
#include "cells/store.h"
#include "interact/hit_test.h"
#include "interact/mouse_win.h"
#include "interact/selection.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

struct AutoScroll {
    int32_t direction = 0;  // 1 right, 2 up, 3 left, 4 down
    int32_t step = 0;
};

// The rows or columns a tick scrolls for a pointer that far past an edge, measured in 96-dpi
// lengths: up to AutoScrollSlowReach one, beyond it more the farther it is.
int32_t ScrollStep(const CGrid& g, int64_t pixels, int64_t divisor) {
    const int64_t distance = Unscaled(g, pixels);
    return distance <= AutoScrollSlowReach ? 1 : static_cast<int32_t>(distance / divisor + 1);
}

// Where a drag past the edges scrolls; when several edges are passed the last test wins.
AutoScroll AutoScrollFor(const CGrid& g, ClientPoint p, bool vertical, bool horizontal) {
    AutoScroll s;
    const int64_t x = p.x, y = p.y;
    if (vertical && y < g.View.DataTop) s = {2, ScrollStep(g, g.View.DataTop - y, 5)};
    if (vertical && y > g.View.GridBottom) s = {4, ScrollStep(g, y - g.View.GridBottom, 5)};
    if (horizontal && x > g.View.GridRight) s = {1, ScrollStep(g, x - g.View.GridRight, 40)};
    const int64_t leftEdge = g.Settings.ROWNUMBERS ? g.Settings.ROWNUMBERSWIDTH : 0;
    if (horizontal && x < leftEdge) s = {3, ScrollStep(g, x < 0 ? -x : x, 40)};
    return s;
}

void ScheduleAutoScroll(CGrid& g, ClientPoint p) {
    if (!AnyDragInProgress(g)) return;
    const bool vertical = g.Mouse.CellDragging || g.Mouse.RowDragging;
    const bool horizontal = g.Mouse.CellDragging || g.Mouse.ColumnDragging;
    const AutoScroll s = AutoScrollFor(g, p, vertical, horizontal);
    if (s.direction) {
        g.Mouse.AutoScrollDirection = s.direction;
        g.Mouse.AutoScrollStep = s.step;
        SetTimer(GridWindow(g), AutoScrollTimer, AutoScrollPeriod, nullptr);
    }
    if (!g.Mouse.RowDragging) RefreshGrid(g);
}

void ExtendDragToPointer(CGrid& g, ClientPoint p) {
    if (!AnyDragInProgress(g)) return;
    g.Mouse.DragRow = ClampedRowAtY(g, p.y);
    g.Mouse.DragColumn = ClampedColumnAtX(g, p.x);
    ExtendDrag(g, g.Mouse.DragRow, g.Mouse.DragColumn);
}

// With CURSORFOLLOWMOUSE the cursor goes to the data cell under the pointer; the selection stays.
void FollowWithCursor(CGrid& g) {
    if (!g.Settings.CURSORFOLLOWMOUSE || InPlaceBoxOpen(g)) return;
    // Only data cells: an index computed from "no row" or "no column" could read as -1, which
    // would remove the cursor instead.
    if (g.Mouse.MouseRow < 1 || g.Mouse.MouseColumn < 1) return;
    const int64_t cell = StoredCellAt(g, g.Mouse.MouseRow, g.Mouse.MouseColumn);
    if (cell <= 0) return;
    // A cursor led by the pointer is no placement of the host's: the selection it belonged to stays
    // its own, so that Shift+click and the Shift keys still extend it.
    const bool belonged = SelectionBelongsToCursor(g);
    const HWND window = GridWindow(g);
    SendSelf(g, BRM_SETCURSORCELL, static_cast<WPARAM>(cell), 0);
    if (belonged && StillThisGrid(window, g)) AttachSelectionToCursor(g);
}

void LeaveButtonCell(CGrid& g) {
    if (!g.Mouse.ButtonPressing) return;
    if (StoredCellAt(g, g.Mouse.MouseRow, g.Mouse.MouseColumn) == g.Mouse.PressedButtonCell &&
        g.Mouse.MouseColumn >= 1)
        return;
    AbandonButtonPress(g);
    RefreshRows(g);
}

}  // namespace

LRESULT OnWindowMouseMove(CGrid& g, WPARAM, LPARAM lParam) {
    const ClientPoint p = PointOfMessage(lParam);
    KillTimer(GridWindow(g), AutoScrollTimer);
    g.Mouse.ClientMouseX = p.x;
    g.Mouse.ClientMouseY = p.y;
    TrackHover(g, p);
    ScheduleAutoScroll(g, p);
    if (!g.HasFocus && g.Settings.CURSORFOLLOWMOUSE) return 0;
    if (FollowResize(g, p)) return 0;
    TrackPointer(g, p);
    ExtendDragToPointer(g, p);
    ShowZoneCursor(g);
    NotifyParent(g, BRN_MOUSEMOVE);
    const HWND window = GridWindow(g);
    FollowWithCursor(g);  // moving the cursor may finish an edit and ask the parent
    if (StillThisGrid(window, g)) LeaveButtonCell(g);
    return 0;
}
