// WM_SIZE: layout, the back buffer sized to the client area, and the fill-column stretch.
#include "render/painting_win.h"
#include "window/handlers_win.h"

namespace {

// A new bitmap only when the client size changed: paints send WM_SIZE every time.
bool RenewBackBuffer(CGrid& g) {
    const int w = g.View.ClientWidth > 0 ? g.View.ClientWidth : 1,
              h = g.View.ClientHeight > 0 ? g.View.ClientHeight : 1;
    if (WindowsOf(g).BackBuffer && w == WindowsOf(g).BackBufferWidth && h == WindowsOf(g).BackBufferHeight)
        return false;
    HDC screen = GetDC(GridWindow(g));
    // A few pixels wider than the client: copying between two bitmaps whose rows are equally long
    // is several times slower for some placements of the two in memory (every row hits the same
    // stall), and the targets of the copy are mostly client-sized. Paints clip to the client.
    HBITMAP fresh = CreateCompatibleBitmap(screen, w + 16, h);
    ReleaseDC(GridWindow(g), screen);
    if (!fresh) return false;  // keep painting into the old buffer
    HGDIOBJ previous = SelectObject(static_cast<HDC>(WindowsOf(g).MemoryDC), fresh);
    if (WindowsOf(g).BackBuffer) DeleteObject(previous);
    WindowsOf(g).BackBuffer = fresh;
    WindowsOf(g).BackBufferWidth = w;
    WindowsOf(g).BackBufferHeight = h;
    return true;
}

}  // namespace

LRESULT OnWindowSize(CGrid& g, WPARAM, LPARAM) {
    g.View.PaintPending = 0;  // the window manager clips what was invalid to the new size
    Layout(g);
    // The drop-down list is placed afresh only when the geometry changed; an open list keeps its choice.
    if (RenewBackBuffer(g)) g.Edit.DropDownPlaced = 0;
    if (g.View.FillColumnOn && g.Settings.FILLCOLUMN >= 1 && g.Settings.FILLCOLUMN <= g.Table.COLUMNS &&
        g.Settings.FILLCOLUMN < static_cast<int32_t>(g.Table.COLUMNWIDTH.size())) {
        g.Table.COLUMNWIDTH[g.Settings.FILLCOLUMN] = g.View.FillColumnWidth;
        StretchFillColumn(g);
    }
    return 0;
}
