// Layout of panels, titles, rows and scroll bars, and the three repaint requests built on it.
#include "render/painting_win.h"

#include "cells/cell_source.h"
#include "render/panel_stack.h"
#include "render/render_win.h"
#include "render/row_slots.h"
#include "render/vertical_bar.h"

namespace {

bool HorizontalBarNeeded(CGrid& g, int32_t provisionalRight) {
    const int scrolling = SyncHorizontalScrollBar(g);
    return (scrolling >= 2 && TotalColumnWidth(g) > provisionalRight) ||
           g.View.HOMECOLUMN > g.Table.FIXEDCOLUMNS + 1;
}

// The last display position at least partly visible; the fixed columns are not walked.
int32_t LastVisiblePosition(const CGrid& g) {
    int64_t x = g.Settings.ROWNUMBERS ? g.Settings.ROWNUMBERSWIDTH : 0;
    int32_t p = g.View.HOMECOLUMN;
    while (x <= g.View.GridRight && p <= g.Table.VISIBLECOLUMNS) {
        const int32_t w = WidthAtPosition(g, p);
        if (w > 0) x += w;
        ++p;
    }
    return p - 1;
}

void InvalidateArea(CGrid& g, int left, int top, int right, int bottom, BOOL erase) {
    // Every structural message asks for a repaint; while an earlier request that covers this one
    // is still waiting for WM_PAINT, asking the window manager again only costs time.
    const int32_t* p = g.View.PendingInvalid;
    if (g.View.PaintPending && left >= p[0] && top >= p[1] && right <= p[2] && bottom <= p[3] &&
        (!erase || g.View.PendingInvalidErases))
        return;
    RECT rc = {left, top, right, bottom};
    InvalidateRect(GridWindow(g), &rc, erase);
    const bool first = !g.View.PaintPending;
    g.View.PendingInvalid[0] = first || left < p[0] ? left : p[0];
    g.View.PendingInvalid[1] = first || top < p[1] ? top : p[1];
    g.View.PendingInvalid[2] = first || right > p[2] ? right : p[2];
    g.View.PendingInvalid[3] = first || bottom > p[3] ? bottom : p[3];
    g.View.PendingInvalidErases = (first ? 0 : g.View.PendingInvalidErases) | (erase ? 1 : 0);
    g.View.PaintPending = 1;
}

// HOMECOLUMN names a scrolling position (FIXEDCOLUMNS + 1 when there is none), whatever set it.
void KeepHomeColumnInPositions(CGrid& g) {
    const int32_t first = g.Table.FIXEDCOLUMNS + 1;
    if (g.View.HOMECOLUMN > g.Table.VISIBLECOLUMNS) g.View.HOMECOLUMN = g.Table.VISIBLECOLUMNS;
    if (g.View.HOMECOLUMN < first) g.View.HOMECOLUMN = first;
}

// The indents stay within 0 to MaxIndent whatever set them (the state file gives any value).
void KeepIndentsInRange(CGrid& g) {
    for (int32_t* indent : {&g.Settings.LEFTINDENT, &g.Settings.RIGHTINDENT})
        *indent = *indent < 0 ? 0 : *indent > MaxIndent ? MaxIndent : *indent;
}

// HOMEROW is a scrolling data row (the first after the fixed ones at least), and no lower than the
// last full page of the scrolling slots needs.
void KeepHomeRowInRows(CGrid& g) {
    const int64_t slots = ScrollingRowSlots(g);
    if (g.View.HOMEROW > DataRowCount(g) - slots) g.View.HOMEROW = DataRowCount(g) - slots + 1;
    if (g.View.HOMEROW < FirstScrollingRow(g)) g.View.HOMEROW = FirstScrollingRow(g);
}

}  // namespace

void Layout(CGrid& g) {
    KeepHomeColumnInPositions(g);
    KeepIndentsInRange(g);
    RECT rc = {};
    GetClientRect(GridWindow(g), &rc);
    const int32_t W = rc.right, H = rc.bottom;
    const bool hNeeded = HorizontalBarNeeded(g, W - g.View.VScrollWidth);
    g.View.HScrollHeight = (g.Settings.AUTOHSCROLL && hNeeded) || g.Settings.SHOWHSCROLL
                               ? SystemMetricAtDpi(SM_CYHSCROLL, g.Scale.Dpi)
                               : 0;
    g.View.PanelStackHeight = PanelStackHeightOf(g);
    g.View.GridBottom = H - g.View.HScrollHeight;
    const int32_t provisionalDataHeight =
        g.View.GridBottom - g.View.PanelStackHeight - g.Settings.COLUMNTITLEHEIGHT;
    g.View.VisibleRows = provisionalDataHeight / RowPitch(g);
    if (g.View.VisibleRows < 1) g.View.VisibleRows = 1;
    g.View.FixedRowsShown = FixedRowsToShow(g, g.View.VisibleRows);
    g.View.VScrollWidth =
        (g.Settings.AUTOVSCROLL && DataRowCount(g) > g.View.VisibleRows) || g.Settings.SHOWVSCROLL
            ? SystemMetricAtDpi(SM_CXVSCROLL, g.Scale.Dpi)
            : 0;
    KeepHomeRowInRows(g);
    g.View.TitleExtraHeight = g.Settings.STRETCHCOLUMNTITLE && g.Settings.SHOWCOLUMNTITLES
                                  ? provisionalDataHeight - g.View.VisibleRows * RowPitch(g)
                                  : 0;
    g.View.DataTop = g.View.PanelStackHeight + g.Settings.COLUMNTITLEHEIGHT + g.View.TitleExtraHeight;
    g.View.GridRight = g.View.GridWidth = W - g.View.VScrollWidth;
    g.View.DataHeight = g.View.GridBottom - g.View.DataTop;
    g.View.VScrollHeight = g.View.GridBottom - g.View.PanelStackHeight;
    g.View.ClientWidth = W;
    g.View.ClientHeight = H;
    g.View.LastVisiblePosition = LastVisiblePosition(g);
    // The bar scrolls the rows below the fixed ones, a page of the scrolling slots at a time.
    const VerticalBar bar = VerticalBarOf(g);
    SetBar(g, SlotVScroll, bar.minimum, bar.maximum, bar.page, bar.position);
}

void InvalidateBelowTitle(CGrid& g) {
    RECT rc = {};
    GetClientRect(GridWindow(g), &rc);
    InvalidateArea(g, 0, g.Settings.GRIDTITLEHEIGHT, rc.right, rc.bottom, TRUE);
}

void RefreshGrid(CGrid& g) {
    Layout(g);
    if (g.Edit.DropDownInUse) return;  // repainting would close the open list
    InvalidateArea(g, 0, g.View.PanelStackHeight, g.View.GridRight, g.View.GridBottom, FALSE);
}

void RefreshRows(CGrid& g) {
    Layout(g);
    InvalidateArea(g, 0, g.View.DataTop, g.View.GridRight, g.View.GridBottom, FALSE);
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
    if (g.Settings.SHOWABOUT)
        InvalidateBelowTitle(g);
    else
        RefreshGrid(g);
}

void StretchFillColumn(CGrid& g) {
    const int32_t c = g.Settings.FILLCOLUMN;
    if (c < 1 || c > g.Table.COLUMNS || c >= static_cast<int32_t>(g.Table.COLUMNWIDTH.size())) return;
    const int32_t total = TotalColumnWidth(g);
    if (total < g.View.GridRight) g.Table.COLUMNWIDTH[c] += g.View.GridRight - total;
}

// A paint re-opens an open drop-down list (WM_SIZE forgets where it was placed): a strip that only
// changed its look waits while one is open.
void RefreshColumnTitles(CGrid& g) {
    if (g.Edit.DropDownInUse) return;
    if (g.View.DataTop > g.View.PanelStackHeight)
        InvalidateArea(g, 0, g.View.PanelStackHeight, g.View.GridRight, g.View.DataTop, FALSE);
}

void RefreshRowNumbers(CGrid& g) {
    if (g.Edit.DropDownInUse) return;
    if (g.Settings.ROWNUMBERS && g.Settings.ROWNUMBERSWIDTH > 0)
        InvalidateArea(g, 0, g.View.DataTop, g.Settings.ROWNUMBERSWIDTH + 1, g.View.GridBottom, FALSE);
}

void RefreshRow(CGrid& g, int64_t row) {
    if (g.Edit.DropDownInUse || row < 1) return;
    // The row's slot: a fixed row's own, a scrolling row's below the fixed ones (none while it is
    // scrolled out above them).
    const bool fixed = IsFixedRow(g, row);
    const int64_t shown = fixed ? row - 1 : row - g.View.HOMEROW + g.View.FixedRowsShown;
    if (shown < (fixed ? 0 : g.View.FixedRowsShown) || shown >= g.View.VisibleRows) return;
    const int32_t top = g.View.DataTop + static_cast<int32_t>(shown) * RowPitch(g);
    InvalidateArea(g, 0, top, g.View.GridRight, top + RowPitch(g) + 1, FALSE);
}
