// Column-width and row-height drags: the start values and the size each pointer move gives.
#include "interact/mouse_win.h"
#include "render/render_win.h"

namespace {

// Only one drag can be in progress on a thread, so the start values are shared by all grids.
struct ResizeStart {
    int32_t x, width, y, height;
};
ResizeStart Start = {};

constexpr int32_t LowestRow = 2;

void SetResizedWidth(CGrid& g, int64_t width) {
    // A border dragged out of the window (or left of the column) hides the column.
    if (width < 0 || width > g.View.ClientWidth) width = 0;
    const int32_t c = g.Mouse.ResizeColumn;
    if (c >= 1 && c <= g.Table.COLUMNS && static_cast<size_t>(c) < g.Table.COLUMNWIDTH.size())
        g.Table.COLUMNWIDTH[c] = static_cast<int32_t>(width);
}

void SetResizedHeight(CGrid& g, int64_t height) {
    const int64_t half = g.View.DataHeight / 2;
    if (height > half) height = half;
    // At least 2 pixels even when half the data area is less: a row never vanishes.
    if (height < LowestRow) height = LowestRow;
    g.Settings.ROWHEIGHT = static_cast<int32_t>(height);
}

}  // namespace

void StartColumnResize(CGrid& g, int32_t x, int32_t startWidth) {
    g.Mouse.ColumnResizing = 1;
    Start.x = x;
    Start.width = startWidth;
    CaptureMouse(g);
}

void StartRowResize(CGrid& g, int32_t y) {
    g.Mouse.RowResizing = 1;
    Start.y = y;
    Start.height = g.Settings.ROWHEIGHT;
    CaptureMouse(g);
}

bool FollowResize(CGrid& g, ClientPoint p) {
    // 64-bit sums: a start width near the 32-bit limit plus a move must not wrap.
    if (g.Mouse.ColumnResizing) {
        SetResizedWidth(g, static_cast<int64_t>(p.x) - Start.x + Start.width);
    } else if (g.Mouse.RowResizing) {
        SetResizedHeight(g, static_cast<int64_t>(p.y) - Start.y + Start.height);
    } else {
        return false;
    }
    RefreshGrid(g);
    return true;
}
