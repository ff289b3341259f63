// The grid's timers: the blink of marked cells and the automatic scroll of a drag past the edge.
#include "interact/hit_test.h"
#include "interact/mouse_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

// The scroll message of each direction (1 right, 2 up, 3 left, 4 down).
UINT ScrollMessageOf(int32_t direction) {
    switch (direction) {
    case 1: return BRM_HOMECOLUMNRIGHT;
    case 2: return BRM_HOMEROWUP;
    case 3: return BRM_HOMECOLUMNLEFT;
    case 4: return BRM_HOMEROWDOWN;
    default: return 0;
    }
}

void AutoScrollTick(CGrid& g) {
    if (const UINT message = ScrollMessageOf(g.Mouse.AutoScrollDirection))
        SendSelf(g, message, static_cast<WPARAM>(g.Mouse.AutoScrollStep), 0);
    g.Mouse.DragRow = ClampedRowAtY(g, g.Mouse.ClientMouseY);
    g.Mouse.DragColumn = ClampedColumnAtX(g, g.Mouse.ClientMouseX);
    if (g.Mouse.DragRow < 1) g.Mouse.DragRow = 1;
    if (g.Mouse.DragColumn < 1) g.Mouse.DragColumn = 1;
    ExtendDrag(g, g.Mouse.DragRow, g.Mouse.DragColumn);
}

}  // namespace

LRESULT OnWindowTimer(CGrid& g, WPARAM wParam, LPARAM) {
    if (wParam == BlinkTimer) {
        g.View.BlinkPhase = !g.View.BlinkPhase;
        RefreshBlinkingCells(g);
    } else if (AnyDragInProgress(g)) {
        AutoScrollTick(g);
    } else if (wParam == AutoScrollTimer) {
        KillTimer(GridWindow(g), AutoScrollTimer);  // a tick after the drag ended
    }
    return 0;
}
