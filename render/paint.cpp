// Painting of the grid into the back buffer and onto the window.
#include "module/shell.h"

// Shared by all three paint messages, so window and host DC get the same fill. FillRect does not
// take over the brush, so it is deleted here on each call.
static void PaintInto(CGrid& g, HDC dc) {
    RECT rc;
    GetClientRect(GridWindow(g), &rc);
    HBRUSH background = CreateSolidBrush(g.BACKGROUNDCOLOR);
    FillRect(dc, &rc, background);
    DeleteObject(background);
}

LRESULT OnWindowPaint(CGrid& g, WPARAM, LPARAM) {
    PAINTSTRUCT ps;
    // BeginPaint validates the update region; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(GridWindow(g), &ps);
    PaintInto(g, dc);
    EndPaint(GridWindow(g), &ps);
    return 0;
}

LRESULT OnWindowPrintClient(CGrid& g, WPARAM wParam, LPARAM) {
    PaintInto(g, reinterpret_cast<HDC>(wParam));
    return 0;
}

LRESULT OnWindowPrint(CGrid& g, WPARAM wParam, LPARAM lParam) {
    if (lParam & PRF_CLIENT) PaintInto(g, reinterpret_cast<HDC>(wParam));
    return 0;
}

// Nonzero tells Windows the background is done; PaintInto fills the whole client area anyway.
LRESULT OnWindowEraseBackground(CGrid&, WPARAM, LPARAM) { return 1; }

LRESULT OnWindowSize(CGrid& g, WPARAM, LPARAM) {
    Layout(g);
    return 0;
}
