// WM_PAINT and WM_PRINTCLIENT: every paint step into the back buffer, then the copy to the target.
#include "render/painting_win.h"

#include <algorithm>
#include <vector>

#include "cells/cell_source.h"
#include "cells/dpi.h"
#include "cells/store.h"
#include "render/render_win.h"
#include "render/row_slots.h"
#include "render/selection_rect.h"
#include "sort/sort_order.h"
#include "window/handlers_win.h"

namespace {

void PaintPanels(CGrid& g, HDC dc) {
    if (g.Settings.SHOWTITLE) PaintGridTitle(g, dc);
    PaintPanelsBelowTitle(g, dc);
}

// The fixed positions, then the scrolling ones from HOMECOLUMN to the last visible one.
std::vector<int32_t> PaintedPositions(const CGrid& g) {
    std::vector<int32_t> positions;
    for (int32_t p = 1; p <= g.Table.FIXEDCOLUMNS; ++p) positions.push_back(p);
    for (int32_t p = g.View.HOMECOLUMN; p <= g.View.LastVisiblePosition; ++p) positions.push_back(p);
    return positions;
}

// Everything the layout and the painters depend on is measured first, so that the first paint of
// a grid (WM_PAINT or WM_PRINTCLIENT alike) is laid out as every later one.
void MeasureAndLayout(CGrid& g, HDC dc, ColumnsPaint& paint) {
    if (g.Settings.SHOWTITLE) MeasureGridTitle(g);
    if (g.Settings.SHOWABOUT) MeasureAboutPanel(g, dc);
    MeasureRowNumbers(g, dc);
    Layout(g);
    if (MeasureColumnTitles(g, dc, PaintedPositions(g), paint)) Layout(g);
}

// The columns; while a column is dragged by its title, the x of the border the drop marker
// stands on: the grid line left of the position it would go before, or the last one painted.
int32_t PaintColumns(CGrid& g, HDC dc, ColumnsPaint& paint) {
    const std::vector<int32_t> positions = PaintedPositions(g);
    g.View.PaintX = g.Settings.ROWNUMBERS ? g.Settings.ROWNUMBERSWIDTH + 1 : 2;
    int32_t marker = -1;
    // Columns that start beyond the grid's right edge show nothing: fixed columns can be far more
    // than fit, and painting them all would cost time by their number, not by the window.
    for (size_t i = 0; i < positions.size() && g.View.PaintX <= g.View.GridRight; ++i) {
        paint.painting = i;
        if (positions[i] == g.Mouse.DropPosition) marker = g.View.PaintX - 2;
        PaintColumn(g, dc, positions[i], i + 1 < positions.size() ? WidthAtPosition(g, positions[i + 1]) : -1,
                    paint);
    }
    if (marker < 0) marker = std::min(g.View.PaintX - 2, g.View.GridRight - 1);
    return marker;
}

// The drop marker of a column dragged by its title: a bar down the title row, centred on x.
void PaintDropMarker(const CGrid& g, HDC dc, int32_t x) {
    if (!g.Mouse.ColumnMoving || !g.Mouse.DropPosition || !g.Settings.SHOWCOLUMNTITLES) return;
    const int32_t width = Scaled(g, DropMarkerWidth), left = x - (width - 1) / 2;
    FillSolid(dc, left, g.View.PanelStackHeight, left + width, g.View.DataTop, PaletteColor(g, 10));
}

void CopyToTarget(const CGrid& g, HDC target) {
    HDC memory = static_cast<HDC>(WindowsOf(g).MemoryDC);
    BitBlt(target, 0, 0, g.View.ClientWidth, g.View.PanelStackHeight, memory, 0, 0, SRCCOPY);
    BitBlt(target, 0, g.View.PanelStackHeight, g.View.ClientWidth - g.View.VScrollWidth,
           g.View.ClientHeight - g.View.HScrollHeight, memory, 0, g.View.PanelStackHeight, SRCCOPY);
}

// A style shows the sort arrow on a column title: when the rows were sorted or reordered since the
// last paint, the titles are repainted with the rows that changed.
void RefreshTitlesForSortArrow(CGrid& g) {
    bool descending = false;
    const int32_t column = g.Settings.VISUALSTYLE ? SortedColumn(g, descending) : 0;
    if (column == g.View.PaintedSortColumn &&
        (column == 0 || descending == (g.View.PaintedSortDescending != 0)))
        return;
    g.View.PaintedSortColumn = column;
    g.View.PaintedSortDescending = descending;
    RefreshColumnTitles(g);
}

// The whole paint onto target: the window's paint DC or a DC a host gave to WM_PRINTCLIENT.
void PaintGrid(CGrid& g, HDC target) {
    SendSelf(g, WM_SIZE, 0, 0);
    HDC dc = static_cast<HDC>(WindowsOf(g).MemoryDC);
    if (!dc || !WindowsOf(g).BackBuffer) return;
    // The buffer is wider than the client (see RenewBackBuffer); only the client's part is drawn.
    SelectClipRgn(dc, nullptr);
    IntersectClipRect(dc, 0, 0, WindowsOf(g).BackBufferWidth, WindowsOf(g).BackBufferHeight);
    g.View.CursorDrawn = 0;
    UpdateSelectionRect(g);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    ColumnsPaint paint;
    MeasureAndLayout(g, dc, paint);
    // The fixed rows, when some show, are hinted apart from the scrolling ones below them.
    if (g.View.FixedRowsShown > 0) HintRowsToCome(g, 1, g.View.FixedRowsShown);
    HintRowsToCome(g, g.View.HOMEROW, std::min<int64_t>(LastScrollingRowShown(g), DataRowCount(g)));
    PaintPanels(g, dc);
    PaintRowNumbers(g, dc);
    PaintBackground(g, dc);
    PaintRowLines(g, dc);
    if (g.Settings.ROWNUMBERS) PaintRowNumbers(g, dc);
    const int32_t marker = PaintColumns(g, dc, paint);
    PaintDropMarker(g, dc, marker);
    if (g.View.CursorDrawn && g.Settings.SHOWCURSOR && (g.HasFocus || g.Settings.SHOWCURSORONLOSTFOCUS))
        PaintCursorFrame(g, dc);
    SelectObject(dc, font);
    PlaceScrollBars(g);
    RedrawChangedScrollBars(g);
    PlaceEditors(g);
    CopyToTarget(g, target);
    PaintScrollCorner(g, target);
}

}  // namespace

// A visited mark-1 cell loses its mark once the cursor has shown it; the mark is content that a
// state file keeps, so the grid counts as changed. The next blink tick shows the cell unmarked.
void ClearVisitedMark(CGrid& g) {
    // A virtual grid's marks are the host's.
    if (!g.Settings.CHANGEMARKONCURSOR || IsVirtual(g) || !IsCellInStore(g, g.Cursor.CURSORCELL) ||
        !g.Table.Cells)
        return;
    GridCell& cell = g.Table.Cells[g.Cursor.CURSORCELL];
    if (cell.CELLMARK != 1) return;
    cell.CELLMARK = 0;
    g.Table.Modified = 1;
    const int32_t* drawn = g.View.CursorRect;  // left, top, bottom, right
    if (g.View.CursorDrawn) g.View.BlinkAreas.push_back({drawn[0], drawn[1] - 1, drawn[3], drawn[2]});
}

LRESULT OnWindowPaint(CGrid& g, WPARAM, LPARAM) {
    RefreshTitlesForSortArrow(g);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(GridWindow(g), &ps);
    g.View.PaintPending = 0;
    PaintGrid(g, dc);
    EndPaint(GridWindow(g), &ps);
    ClearVisitedMark(g);
    return 0;
}

LRESULT OnWindowPrintClient(CGrid& g, WPARAM wParam, LPARAM) {
    if (wParam) PaintGrid(g, reinterpret_cast<HDC>(wParam));
    return 0;
}

LRESULT OnWindowPrint(CGrid& g, WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_CLIENT) && wParam) PaintGrid(g, reinterpret_cast<HDC>(wParam));
    return 0;
}

// The paint covers the whole client area: erasing first would only flicker.
LRESULT OnWindowEraseBackground(CGrid&, WPARAM, LPARAM) { return 1; }
