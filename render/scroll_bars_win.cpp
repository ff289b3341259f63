// The scroll bars: horizontal range from the scrolling columns, placement, and the corner between them.
#include "render/painter_win.h"
#include "render/painting_win.h"
#include "render/render_win.h"

// Sets and redraws a bar only when one of its values changes: every layout sets both bars.
// Only the grid sets its bars, so once a bar has values the grid knows them: the same values
// again cost no call (asking the bar costs about two bare messages, setting it five).
void SetBar(CGrid& g, int slot, int minimum, int maximum, int page, int position) {
    HWND bar = ChildWindow(g, slot);
    const int k = slot == SlotVScroll ? 0 : 1;
    int32_t* given = g.View.BarValues[k];
    const bool known = (g.View.BarsGiven >> k) & 1;
    if (known && given[0] == minimum && given[1] == maximum && given[2] == page && given[3] == position)
        return;
    given[0] = minimum;
    given[1] = maximum;
    given[2] = page;
    given[3] = position;
    g.View.BarsGiven |= 1 << k;
    SCROLLINFO now = {sizeof(now), SIF_ALL, 0, 0, 0, 0, 0};
    if (!known && GetScrollInfo(bar, SB_CTL, &now) && now.nMin == minimum && now.nMax == maximum &&
        now.nPage == static_cast<UINT>(page) && now.nPos == position)
        return;
    // The values change at once; the bar is redrawn with the next paint, once however many
    // messages changed it before. SetScrollInfo on a bar control sends it this message; sent
    // directly it costs half as much, and an append sets the vertical bar every time.
    SCROLLINFO si = {
        sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, minimum, maximum, static_cast<UINT>(page), position, 0};
    SendMessageA(bar, SBM_SETSCROLLINFO, FALSE, reinterpret_cast<LPARAM>(&si));
    g.View.ScrollBarsToRedraw |= 1 << k;
}

void RedrawChangedScrollBars(CGrid& g) {
    if (g.View.ScrollBarsToRedraw & 1) InvalidateRect(ChildWindow(g, SlotVScroll), nullptr, TRUE);
    if (g.View.ScrollBarsToRedraw & 2) InvalidateRect(ChildWindow(g, SlotHScroll), nullptr, TRUE);
    g.View.ScrollBarsToRedraw = 0;
}

int SyncHorizontalScrollBar(CGrid& g) {
    int scrolling = 0, thumb = 0;
    for (int32_t p = g.Table.FIXEDCOLUMNS + 1; p <= g.Table.VISIBLECOLUMNS; ++p) {
        if (WidthAtPosition(g, p) <= 0) continue;
        ++scrolling;
        if (p == g.View.HOMECOLUMN) thumb = scrolling;
    }
    SetBar(g, SlotHScroll, 1, scrolling, 1, thumb);
    return scrolling;
}

void PlaceScrollBars(CGrid& g) {
    PlaceChildWindow(g, ChildWindow(g, SlotVScroll), g.View.GridRight, g.View.PanelStackHeight,
                     g.View.VScrollWidth, g.View.VScrollHeight);
    PlaceChildWindow(g, ChildWindow(g, SlotHScroll), 0, g.View.GridBottom, g.View.GridRight,
                     g.View.HScrollHeight);
}

void PaintScrollCorner(CGrid& g, HDC dc) {
    const int left = g.View.ClientWidth - g.View.VScrollWidth,
              top = g.View.ClientHeight - g.View.HScrollHeight;
    if (g.View.VScrollWidth <= 0 || g.View.HScrollHeight <= 0)
        return;  // the square exists only between two bars
    FillSolid(dc, left, top, g.View.ClientWidth, g.View.ClientHeight, PainterOf(g).ScrollCorner(g));
}
