// The scroll bars and the wheel (WM_HSCROLL, WM_VSCROLL, WM_MOUSEWHEEL) and the pointer and
// home-row queries.
#include "interact/cursor_win.h"
#include "interact/navigation.h"
#include "interact/scrolling.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

int TrackPosition(const CGrid& g, int slot) {
    SCROLLINFO si = {sizeof(si), SIF_TRACKPOS, 0, 0, 0, 0, 0};
    GetScrollInfo(ChildWindow(g, slot), SB_CTL, &si);
    return si.nTrackPos;
}

void ScrollRowsTo(CGrid& g, int64_t home) {
    if (home == g.View.HOMEROW) return;
    g.View.HOMEROW = home;
    RefreshRows(g);
}

}  // namespace

LRESULT OnWindowHScroll(CGrid& g, WPARAM wParam, LPARAM) {
    SetFocus(GridWindow(g));
    switch (LOWORD(wParam)) {
    case SB_LINERIGHT:
    case SB_PAGERIGHT:  // a page is one column, like a line
    case SB_LINELEFT:
    case SB_PAGELEFT: {
        const bool right = LOWORD(wParam) == SB_LINERIGHT || LOWORD(wParam) == SB_PAGERIGHT;
        const int32_t home = right ? NextScrollColumn(g) : PreviousScrollColumn(g);
        if (home == 0) return 0;
        g.View.HOMECOLUMN = home;
        break;
    }
    case SB_THUMBTRACK: ScrollColumnFromThumb(g, TrackPosition(g, SlotHScroll)); break;
    default: return 0;
    }
    SyncHorizontalScrollBar(g);
    RefreshGrid(g);
    return 0;
}

LRESULT OnWindowVScroll(CGrid& g, WPARAM wParam, LPARAM) {
    SetFocus(GridWindow(g));
    const WORD code = LOWORD(wParam);
    if (code == SB_THUMBTRACK) {
        ScrollRowsTo(g, HomeRowAtThumb(g, TrackPosition(g, SlotVScroll)));
        return 0;
    }
    // SB_LINEUP, SB_LINEDOWN, SB_PAGEUP and SB_PAGEDOWN are 0 to 3; other codes do nothing.
    const RowScroll steps[] = {RowScroll::LineUp, RowScroll::LineDown, RowScroll::PageUp,
                               RowScroll::PageDown};
    if (code <= SB_PAGEDOWN) ScrollRowsTo(g, HomeRowAfter(g, steps[code]));
    return 0;
}

// Each message is one step, however many notches it carries. Ctrl alone moves the cursor.
LRESULT OnWindowMouseWheel(CGrid& g, WPARAM wParam, LPARAM) {
    const bool away = GET_WHEEL_DELTA_WPARAM(wParam) >= 0;
    if (GET_KEYSTATE_WPARAM(wParam) == MK_CONTROL) {
        NavigateKey(g, away ? NavigateUp : NavigateDown, false);
        return 0;
    }
    ScrollRowsTo(g, HomeRowAfter(g, away ? RowScroll::LineUp : RowScroll::LineDown));
    return 0;
}

int64_t OnGetMouseRow(CGrid& g, Unused, Unused) { return g.Mouse.MouseRow; }
int64_t OnGetMouseColumn(CGrid& g, Unused, Unused) { return g.Mouse.MouseColumn; }
int64_t OnGetHomeRow(CGrid& g, Unused, Unused) { return g.View.HOMEROW; }
