// The scroll bars: horizontal range from the scrolling columns, placement, and the corner between them.
#include "render/render.h"

// Sets and redraws a bar only when one of its values changes: every layout sets both bars.
void SetBar(HWND bar, int minimum, int maximum, int page, int position) {
    SCROLLINFO now = {sizeof(now), SIF_ALL, 0, 0, 0, 0, 0};
    if (GetScrollInfo(bar, SB_CTL, &now) && now.nMin == minimum && now.nMax == maximum &&
        now.nPage == static_cast<UINT>(page) && now.nPos == position)
        return;
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, minimum, maximum, static_cast<UINT>(page), position, 0};
    SetScrollInfo(bar, SB_CTL, &si, TRUE);
}

int SyncHorizontalScrollBar(CGrid& g) {
    int scrolling = 0, thumb = 0;
    for (int32_t p = g.FIXEDCOLUMNS + 1; p <= g.VISIBLECOLUMNS; ++p) {
        if (WidthAtPosition(g, p) <= 0) continue;
        ++scrolling;
        if (p == g.HOMECOLUMN) thumb = scrolling;
    }
    SetBar(ChildWindow(g, SlotHScroll), 1, scrolling, 1, thumb);
    return scrolling;
}

void PlaceScrollBars(CGrid& g) {
    MoveWindow(ChildWindow(g, SlotVScroll), g.GridRight, g.PanelStackHeight, g.VScrollWidth, g.VScrollHeight, TRUE);
    MoveWindow(ChildWindow(g, SlotHScroll), 0, g.GridBottom, g.GridRight, g.HScrollHeight, TRUE);
}

void PaintScrollCorner(CGrid& g, HDC dc) {
    const int left = g.ClientWidth - g.VScrollWidth, top = g.ClientHeight - g.HScrollHeight;
    if (g.VScrollWidth <= 0 || g.HScrollHeight <= 0) return;  // the square exists only between two bars
    FillSolid(dc, left, top, g.ClientWidth, g.ClientHeight, g.Palette[8]);
}
