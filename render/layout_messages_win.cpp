// Messages of the layout: row and title heights, row numbers, scroll bars, home row and column, fill column.
#include "render/painting_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"

// Rows taller than any screen are cut to 32767 pixels so the row pitch cannot overflow.
constexpr int32_t TallestRow = 32767;

void OnSetRowHeight(CGrid& g, int32_t h, Unused) {
    g.Settings.ROWHEIGHT = h < 1 ? 1 : (h > TallestRow ? TallestRow : h);
    InvalidateBelowTitle(g);
}

int64_t OnGetRowHeight(CGrid& g, Unused, Unused) { return g.Settings.ROWHEIGHT; }

void OnSetRowNumbersWidth(CGrid& g, int32_t width, Unused) {
    if (width >= 0) g.Settings.ROWNUMBERSWIDTH = width;
}

int64_t OnGetRowNumbersWidth(CGrid& g, Unused, Unused) { return g.Settings.ROWNUMBERSWIDTH; }

// Any nonzero value shows the row numbers; only 1 ticks the toolbar button.
void OnShowRowNumbers(CGrid& g, int64_t value, Unused) {
    g.Settings.ROWNUMBERS = static_cast<int32_t>(value);
    TickToolbarButton(g, 609, value == 1);
    RefreshGrid(g);
}

void OnRefresh(CGrid& g, Unused, Unused) {
    RefreshGrid(g);
    InvalidateRect(GridWindow(g), nullptr, TRUE);
}

void OnSetColumnTitleHeight(CGrid& g, int64_t height, Unused) {
    g.Settings.COLUMNTITLEHEIGHT = static_cast<int32_t>(height);
    g.Settings.SHOWCOLUMNTITLES = height != 0;
    RefreshGrid(g);
}

int64_t OnGetGridWidth(CGrid& g, Unused, Unused) { return g.View.GridWidth; }
int64_t OnGetVisibleRows(CGrid& g, Unused, Unused) { return g.View.VisibleRows; }

void OnSetShowHScroll(CGrid& g, bool on, Unused) { SwitchAndRefreshGrid(g, g.Settings.SHOWHSCROLL, on); }
void OnSetShowVScroll(CGrid& g, bool on, Unused) { SwitchAndRefreshGrid(g, g.Settings.SHOWVSCROLL, on); }
void OnSetAutoVScroll(CGrid& g, bool on, Unused) { SwitchAndRefreshGrid(g, g.Settings.AUTOVSCROLL, on); }
void OnSetAutoHScroll(CGrid& g, bool on, Unused) { SwitchAndRefreshGrid(g, g.Settings.AUTOHSCROLL, on); }
void OnSetStretchColumnTitle(CGrid& g, bool on, Unused) {
    SwitchAndRefreshGrid(g, g.Settings.STRETCHCOLUMNTITLE, on);
}

// A negative count moves the other way; Layout keeps the result inside the rows and positions.
void OnHomeRowUp(CGrid& g, int64_t steps, Unused) {
    g.View.HOMEROW = g.View.HOMEROW - steps < 1 ? 1 : g.View.HOMEROW - steps;
    RefreshRows(g);
}

void OnHomeColumnLeft(CGrid& g, int64_t steps, Unused) {
    g.View.HOMECOLUMN = ClampPosition(g.View.HOMECOLUMN - steps, g.Table.FIXEDCOLUMNS + 1, INT32_MAX);
    RefreshGrid(g);
}

void OnSetFillColumn(CGrid& g, int64_t column, Unused) {
    const bool valid = column >= 1 && column <= g.Table.COLUMNS;
    g.View.FillColumnOn = valid;
    g.Settings.FILLCOLUMN = valid ? static_cast<int32_t>(column) : -1;
}

// The first n data rows stay below the column titles; the layout shows as many as there are rows,
// leaving one slot for the rows that scroll. A negative count changes nothing.
int64_t OnSetFixedRows(CGrid& g, int64_t count, Unused) {
    const int64_t previous = g.Settings.FIXEDROWS;
    if (count < 0 || count > INT32_MAX) return previous;
    g.Settings.FIXEDROWS = static_cast<int32_t>(count);
    RefreshGrid(g);
    return previous;
}
