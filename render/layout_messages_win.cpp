// Messages of the layout: row and title heights, row numbers, scroll bars, home row and column, fill column.
#include "render/painting_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"

// Rows taller than any screen are cut to 32767 pixels so the row pitch cannot overflow.
constexpr int32_t TallestRow = 32767;

void OnSetRowHeight(CGrid& g, int32_t h, Unused) {
    g.ROWHEIGHT = h < 1 ? 1 : (h > TallestRow ? TallestRow : h);
    InvalidateBelowTitle(g);
}

int64_t OnGetRowHeight(CGrid& g, Unused, Unused) { return g.ROWHEIGHT; }

void OnSetRowNumbersWidth(CGrid& g, int32_t width, Unused) {
    if (width >= 0) g.ROWNUMBERSWIDTH = width;
}

int64_t OnGetRowNumbersWidth(CGrid& g, Unused, Unused) { return g.ROWNUMBERSWIDTH; }

// Any nonzero value shows the row numbers; only 1 ticks the toolbar button.
void OnShowRowNumbers(CGrid& g, int64_t value, Unused) {
    g.ROWNUMBERS = static_cast<int32_t>(value);
    TickToolbarButton(g, 609, value == 1);
    RefreshGrid(g);
}

void OnRefresh(CGrid& g, Unused, Unused) {
    RefreshGrid(g);
    InvalidateRect(GridWindow(g), nullptr, TRUE);
}

void OnSetColumnTitleHeight(CGrid& g, int64_t height, Unused) {
    g.COLUMNTITLEHEIGHT = static_cast<int32_t>(height);
    g.SHOWCOLUMNTITLES = height != 0;
    RefreshGrid(g);
}

int64_t OnGetGridWidth(CGrid& g, Unused, Unused) { return g.GridWidth; }
int64_t OnGetVisibleRows(CGrid& g, Unused, Unused) { return g.VisibleRows; }

void OnSetShowHScroll(CGrid& g, bool on, Unused) { SwitchAndRefreshGrid(g, g.SHOWHSCROLL, on); }
void OnSetShowVScroll(CGrid& g, bool on, Unused) { SwitchAndRefreshGrid(g, g.SHOWVSCROLL, on); }
void OnSetAutoVScroll(CGrid& g, bool on, Unused) { SwitchAndRefreshGrid(g, g.AUTOVSCROLL, on); }
void OnSetAutoHScroll(CGrid& g, bool on, Unused) { SwitchAndRefreshGrid(g, g.AUTOHSCROLL, on); }
void OnSetStretchColumnTitle(CGrid& g, bool on, Unused) { SwitchAndRefreshGrid(g, g.STRETCHCOLUMNTITLE, on); }

// A negative count moves the other way; Layout keeps the result inside the rows and positions.
void OnHomeRowUp(CGrid& g, int64_t steps, Unused) {
    g.HOMEROW = ClampPosition(g.HOMEROW - steps, 1, INT32_MAX);
    RefreshRows(g);
}

void OnHomeColumnLeft(CGrid& g, int64_t steps, Unused) {
    g.HOMECOLUMN = ClampPosition(g.HOMECOLUMN - steps, g.FIXEDCOLUMNS + 1, INT32_MAX);
    RefreshGrid(g);
}

void OnSetFillColumn(CGrid& g, int64_t column, Unused) {
    const bool valid = column >= 1 && column <= g.COLUMNS;
    g.FillColumnOn = valid;
    g.FILLCOLUMN = valid ? static_cast<int32_t>(column) : -1;
}
