// Messages of the layout: row and title heights, row numbers, scroll bars, home row and column, fill column.
#include "render/render.h"

namespace {

// Keeps the low 32 bits, so a negative number passed in a WPARAM comes back negative.
int32_t Signed(WPARAM w) { return static_cast<int32_t>(w); }

// BM_SETCHECK changes only the tick and sends no click, so the button's command does not run
// again.
void TickToolbarButton(const CGrid& g, int id, bool ticked) {
    SendMessageA(ToolbarButton(g, id), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace

// Rows taller than any screen are cut to 32767 pixels so the row pitch cannot overflow.
constexpr int32_t TallestRow = 32767;

LRESULT OnSetRowHeight(CGrid& g, WPARAM wParam, LPARAM) {
    const int32_t h = Signed(wParam);
    // 0 and negative heights become 1, and 40000 becomes 32767.
    g.ROWHEIGHT = h < 1 ? 1 : (h > TallestRow ? TallestRow : h);
    InvalidateBelowTitle(g);
    return 0;
}

LRESULT OnGetRowHeight(CGrid& g, WPARAM, LPARAM) { return g.ROWHEIGHT; }

LRESULT OnSetRowNumbersWidth(CGrid& g, WPARAM wParam, LPARAM) {
    // A negative width is ignored and the old one stays; no repaint is requested here.
    if (Signed(wParam) >= 0) g.ROWNUMBERSWIDTH = Signed(wParam);
    return 0;
}

LRESULT OnGetRowNumbersWidth(CGrid& g, WPARAM, LPARAM) { return g.ROWNUMBERSWIDTH; }

LRESULT OnShowRowNumbers(CGrid& g, WPARAM wParam, LPARAM) {
    g.ROWNUMBERS = Signed(wParam);
    TickToolbarButton(g, 609, wParam == 1);
    RefreshGrid(g);
    return 0;
}

LRESULT OnRefresh(CGrid& g, WPARAM, LPARAM) {
    RefreshGrid(g);
    // Invalidates the whole client area with erasing, in addition to the refresh.
    InvalidateRect(GridWindow(g), nullptr, TRUE);
    return 0;
}

LRESULT OnSetColumnTitleHeight(CGrid& g, WPARAM wParam, LPARAM) {
    g.COLUMNTITLEHEIGHT = Signed(wParam);
    // One argument carries both settings: 0 hides the titles, another value shows them.
    g.SHOWCOLUMNTITLES = wParam != 0;
    RefreshGrid(g);
    return 0;
}

LRESULT OnGetGridWidth(CGrid& g, WPARAM, LPARAM) { return g.GridWidth; }
LRESULT OnGetVisibleRows(CGrid& g, WPARAM, LPARAM) { return g.VisibleRows; }

// These switches share one helper, which gets the setting and the argument; its result is the
// answer to the message.
LRESULT OnSetShowHScroll(CGrid& g, WPARAM wParam, LPARAM) { return SwitchAndRefreshGrid(g, g.SHOWHSCROLL, wParam); }
LRESULT OnSetShowVScroll(CGrid& g, WPARAM wParam, LPARAM) { return SwitchAndRefreshGrid(g, g.SHOWVSCROLL, wParam); }
LRESULT OnSetAutoVScroll(CGrid& g, WPARAM wParam, LPARAM) { return SwitchAndRefreshGrid(g, g.AUTOVSCROLL, wParam); }
LRESULT OnSetAutoHScroll(CGrid& g, WPARAM wParam, LPARAM) { return SwitchAndRefreshGrid(g, g.AUTOHSCROLL, wParam); }
LRESULT OnSetStretchColumnTitle(CGrid& g, WPARAM wParam, LPARAM) {
    return SwitchAndRefreshGrid(g, g.STRETCHCOLUMNTITLE, wParam);
}

// A negative count moves the other way; Layout keeps the result inside the rows and positions.
LRESULT OnHomeRowUp(CGrid& g, WPARAM wParam, LPARAM) {
    // From home row 10, a count of 3 leads to 7, 25 stops at 1, and -5 leads to 15. The upper
    // bound here is only the 32-bit limit.
    g.HOMEROW = ClampPosition(g.HOMEROW - BoundedSteps(SignedArgument(wParam)), 1, INT32_MAX);
    RefreshRows(g);
    return 0;
}

LRESULT OnHomeColumnLeft(CGrid& g, WPARAM wParam, LPARAM) {
    // The home column stays behind the fixed ones: with 2 fixed columns the lowest position is 3.
    // A lower one would make DrawnColumnsRight count a fixed column twice.
    g.HOMECOLUMN = ClampPosition(g.HOMECOLUMN - BoundedSteps(SignedArgument(wParam)), g.FIXEDCOLUMNS + 1, INT32_MAX);
    RefreshGrid(g);
    return 0;
}

LRESULT OnSetFillColumn(CGrid& g, WPARAM wParam, LPARAM) {
    // WPARAM is unsigned, so a negative argument turns into a huge number and fails the upper
    // check. With 5 columns, 1 to 5 are accepted; 0 or 6 switches the fill column off and stores
    // -1.
    const bool valid = wParam >= 1 && wParam <= static_cast<WPARAM>(g.COLUMNS);
    g.FillColumnOn = valid;
    g.FILLCOLUMN = valid ? static_cast<int32_t>(wParam) : -1;
    return 0;
}
