// Layout and the three repaint requests.
#include "module/shell.h"

void Layout(CGrid& g) {
    RECT rc;
    GetClientRect(GridWindow(g), &rc);
    g.ClientWidth = rc.right;
    g.ClientHeight = rc.bottom;
    g.GridRight = g.GridWidth = rc.right;
    g.GridBottom = rc.bottom;
}

// Keeps the requested rectangle in InvalidRect as well as passing it to Windows; a later call
// overwrites it, while Windows adds up the areas.
static void InvalidateArea(CGrid& g, int left, int top, int right, int bottom, BOOL erase) {
    g.InvalidRect[0] = left;
    g.InvalidRect[1] = top;
    g.InvalidRect[2] = right;
    g.InvalidRect[3] = bottom;
    RECT rc = {left, top, right, bottom};
    InvalidateRect(GridWindow(g), &rc, erase);
}

void InvalidateBelowTitle(CGrid& g) {
    RECT rc;
    GetClientRect(GridWindow(g), &rc);
    InvalidateArea(g, 0, g.GRIDTITLEHEIGHT, rc.right, rc.bottom, TRUE);
}

void RefreshGrid(CGrid& g) {
    Layout(g);
    // An open drop-down suppresses only the repaint: the layout fields are already up to date by
    // then. RefreshRows makes no such exception.
    if (g.DropDownInUse) return;
    InvalidateArea(g, 0, g.PanelStackHeight, g.GridRight, g.GridBottom, FALSE);
}

void RefreshRows(CGrid& g) {
    Layout(g);
    InvalidateArea(g, 0, g.DataTop, g.GridRight, g.GridBottom, FALSE);
}
