// Layout of panels, titles, rows and scroll bars, and the three repaint requests built on it.
#include "render/painting_win.h"

#include "render/panel_stack.h"
#include "render/render_win.h"

namespace {

bool HorizontalBarNeeded(CGrid& g, int32_t provisionalRight) {
    const int scrolling = SyncHorizontalScrollBar(g);
    return (scrolling >= 2 && TotalColumnWidth(g) > provisionalRight) || g.HOMECOLUMN > g.FIXEDCOLUMNS + 1;
}

// The last display position at least partly visible; the fixed columns are not walked.
int32_t LastVisiblePosition(const CGrid& g) {
    int64_t x = g.ROWNUMBERS ? g.ROWNUMBERSWIDTH : 0;
    int32_t p = g.HOMECOLUMN;
    while (x <= g.GridRight && p <= g.VISIBLECOLUMNS) {
        const int32_t w = WidthAtPosition(g, p);
        if (w > 0) x += w;
        ++p;
    }
    return p - 1;
}

void InvalidateArea(CGrid& g, int left, int top, int right, int bottom, BOOL erase) {
    // Every structural message asks for a repaint; while an earlier request that covers this one
    // is still waiting for WM_PAINT, asking the window manager again only costs time.
    const int32_t* p = g.PendingInvalid;
    if (g.PaintPending && left >= p[0] && top >= p[1] && right <= p[2] && bottom <= p[3] &&
        (!erase || g.PendingInvalidErases))
        return;
    RECT rc = {left, top, right, bottom};
    InvalidateRect(GridWindow(g), &rc, erase);
    const bool first = !g.PaintPending;
    g.PendingInvalid[0] = first || left < p[0] ? left : p[0];
    g.PendingInvalid[1] = first || top < p[1] ? top : p[1];
    g.PendingInvalid[2] = first || right > p[2] ? right : p[2];
    g.PendingInvalid[3] = first || bottom > p[3] ? bottom : p[3];
    g.PendingInvalidErases = (first ? 0 : g.PendingInvalidErases) | (erase ? 1 : 0);
    g.PaintPending = 1;
}

// HOMECOLUMN names a scrolling position (FIXEDCOLUMNS + 1 when there is none), whatever set it.
void KeepHomeColumnInPositions(CGrid& g) {
    const int32_t first = g.FIXEDCOLUMNS + 1;
    if (g.HOMECOLUMN > g.VISIBLECOLUMNS) g.HOMECOLUMN = g.VISIBLECOLUMNS;
    if (g.HOMECOLUMN < first) g.HOMECOLUMN = first;
}

// The indents stay within 0 to MaxIndent whatever set them (the state file gives any value).
void KeepIndentsInRange(CGrid& g) {
    for (int32_t* indent : {&g.LEFTINDENT, &g.RIGHTINDENT})
        *indent = *indent < 0 ? 0 : *indent > MaxIndent ? MaxIndent : *indent;
}

// HOMEROW is a data row, at least 1, and no lower than the last full page needs.
void KeepHomeRowInRows(CGrid& g) {
    if (g.HOMEROW > g.ROWS - g.VisibleRows) g.HOMEROW = g.ROWS - g.VisibleRows + 1;
    if (g.HOMEROW < 1) g.HOMEROW = 1;
}

}  // namespace

void Layout(CGrid& g) {
    KeepHomeColumnInPositions(g);
    KeepIndentsInRange(g);
    RECT rc = {};
    GetClientRect(GridWindow(g), &rc);
    const int32_t W = rc.right, H = rc.bottom;
    const bool hNeeded = HorizontalBarNeeded(g, W - g.VScrollWidth);
    g.HScrollHeight = (g.AUTOHSCROLL && hNeeded) || g.SHOWHSCROLL ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    g.PanelStackHeight = PanelStackHeightOf(g);
    g.GridBottom = H - g.HScrollHeight;
    const int32_t provisionalDataHeight = g.GridBottom - g.PanelStackHeight - g.COLUMNTITLEHEIGHT;
    g.VisibleRows = provisionalDataHeight / RowPitch(g);
    if (g.VisibleRows < 1) g.VisibleRows = 1;
    g.VScrollWidth =
        (g.AUTOVSCROLL && g.ROWS > g.VisibleRows) || g.SHOWVSCROLL ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    KeepHomeRowInRows(g);
    g.TitleExtraHeight =
        g.STRETCHCOLUMNTITLE && g.SHOWCOLUMNTITLES ? provisionalDataHeight - g.VisibleRows * RowPitch(g) : 0;
    g.DataTop = g.PanelStackHeight + g.COLUMNTITLEHEIGHT + g.TitleExtraHeight;
    g.GridRight = g.GridWidth = W - g.VScrollWidth;
    g.DataHeight = g.GridBottom - g.DataTop;
    g.VScrollHeight = g.GridBottom - g.PanelStackHeight;
    g.ClientWidth = W;
    g.ClientHeight = H;
    g.LastVisiblePosition = LastVisiblePosition(g);
    SetBar(g, SlotVScroll, g.ROWS > 0 ? 1 : 0, g.ROWS, g.VisibleRows, g.HOMEROW);
}

void InvalidateBelowTitle(CGrid& g) {
    RECT rc = {};
    GetClientRect(GridWindow(g), &rc);
    InvalidateArea(g, 0, g.GRIDTITLEHEIGHT, rc.right, rc.bottom, TRUE);
}

void RefreshGrid(CGrid& g) {
    Layout(g);
    if (g.DropDownInUse) return;  // repainting would close the open list
    InvalidateArea(g, 0, g.PanelStackHeight, g.GridRight, g.GridBottom, FALSE);
}

void RefreshRows(CGrid& g) {
    Layout(g);
    InvalidateArea(g, 0, g.DataTop, g.GridRight, g.GridBottom, FALSE);
}

void SwitchAndRefreshGrid(CGrid& g, int32_t& setting, bool on) {
    setting = on;
    RefreshGrid(g);
}

void SwitchAndRefreshRows(CGrid& g, int32_t& setting, bool on) {
    setting = on;
    RefreshRows(g);
}

void RefreshGridOrBelowTitle(CGrid& g) {
    if (g.SHOWABOUT)
        InvalidateBelowTitle(g);
    else
        RefreshGrid(g);
}

void StretchFillColumn(CGrid& g) {
    const int32_t c = g.FILLCOLUMN;
    if (c < 1 || c > g.COLUMNS || c >= static_cast<int32_t>(g.COLUMNWIDTH.size())) return;
    const int32_t total = TotalColumnWidth(g);
    if (total < g.GridRight) g.COLUMNWIDTH[c] += g.GridRight - total;
}
