// Keyboard focus: the highlight colour follows it, and the parent hears of every change.
#include "interact/interact_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

LRESULT OnWindowSetFocus(CGrid& g, WPARAM, LPARAM) {
    g.View.HighlightColor = 10;
    g.HasFocus = 1;
    RefreshGrid(g);
    NotifyParent(g, BRN_SETFOCUS);
    return 0;
}

LRESULT OnWindowKillFocus(CGrid& g, WPARAM wParam, LPARAM) {
    HWND next = reinterpret_cast<HWND>(wParam);
    HWND grid = GridWindow(g);
    // Focus that moves into one of the grid's own editors is not a loss of focus.
    if (next != grid && !(next && IsChild(grid, next))) {
        g.View.HighlightColor = g.Settings.LOSTFOCUSHIGHLIGHTCOLOR;
        g.HasFocus = 0;
        EndMouseDrag(g);
    }
    RefreshGrid(g);
    NotifyParent(g, BRN_KILLFOCUS);
    return 0;
}
