// Column auto-sizing: the widest of a column's title lines and cell texts, plus indents and icon room.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "render/painting_win.h"
#include "render/render_win.h"
#include "render/row_slots.h"
#include "window/handlers_win.h"

int LineWidth(HDC dc, const char* text, size_t length) {
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::min<size_t>(length, INT32_MAX)), &size);
    return size.cx;
}

namespace {

struct Fit {
    int32_t content;  // widest measure of the column
    int32_t titleFit;  // what the title alone needs
};

// The rows a column's width is measured over: the title row and every data row, or in virtual mode
// the title row and the rows on screen, which are all a host's table can be asked for in time.
struct RowsMeasured {
    int64_t first, last;
    struct Step {
        int64_t r, first;
        int64_t operator*() const { return r; }
        Step& operator++() {
            r = r == 0 ? first : r + 1;
            return *this;
        }
        bool operator!=(const Step& o) const { return r != o.r; }
    };
    Step begin() const { return {0, first}; }
    Step end() const { return {last < first ? first : last + 1, first}; }
};

RowsMeasured MeasuredRows(const CGrid& g) {
    if (!IsVirtual(g)) return {1, g.Table.ROWS};
    const int64_t last = std::min<int64_t>(LastScrollingRowShown(g), DataRowCount(g));
    HintRowsToCome(g, g.View.HOMEROW, last);
    return {g.View.HOMEROW, last};
}

Fit MeasureColumn(CGrid& g, int32_t c) {
    Fit fit = {0, 0};
    HWND window = GridWindow(g);
    HDC dc = GetDC(window);
    HGDIOBJ original = GetCurrentObject(dc, OBJ_FONT);
    HGDIOBJ selected = nullptr;
    const bool iconSpace = HasIconSpace(g, c);
    SourcedCell scratch;
    for (const int64_t r : MeasuredRows(g)) {
        const int64_t index = r * g.Table.COLUMNS + c;
        if (!IsVirtual(g) && !IsCellInStore(g, index)) continue;
        const GridCell& cell = SourceCellAt(g, index, scratch, SourceText | SourceAttributes);
        HGDIOBJ font = GridFont(g, cell.CELLFONT);
        if (font != selected) SelectObject(dc, selected = font);
        const char* text = HasText(cell) ? cell.CELLTEXT : "";
        int32_t w = r == 0 ? WidestLine(dc, text) : LineWidth(dc, text, std::strlen(text));
        if (r == 0) fit.titleFit = g.Settings.LEFTINDENT + g.Settings.RIGHTINDENT + w;
        if (cell.CELLICON && !iconSpace) w += g.Settings.ROWHEIGHT;
        if (w > fit.content) fit.content = w;
    }
    SelectObject(dc, original);
    ReleaseDC(window, dc);
    return fit;
}

int32_t FittingWidth(CGrid& g, int32_t c) {
    const Fit fit = MeasureColumn(g, c);
    int32_t width = fit.content + g.Settings.LEFTINDENT + g.Settings.RIGHTINDENT +
                    (HasIconSpace(g, c) ? g.Settings.ROWHEIGHT : 0);
    // Wider than the whole grid helps nobody: the column then fits its title only.
    if (g.View.GridWidth > 0 && width >= g.View.GridWidth) width = fit.titleFit;
    return width;
}

}  // namespace

int WidestLine(HDC dc, const char* text) {
    int widest = 0;
    for (const char* p = text ? text : ""; *p;) {
        const char* end = std::strchr(p, '\n');
        const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
        if (length) {
            const int w = LineWidth(dc, p, length);
            if (w > widest) widest = w;
        }
        p += length;
        if (*p) ++p;
    }
    return widest;
}

void AutoSizeColumn(CGrid& g, int32_t c) {
    SendSelf(g, BRM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), FittingWidth(g, c));
    SendSelf(g, BRM_REFRESH, 0, 0);
}

void WidenColumnToFit(CGrid& g, int32_t c) {
    const int32_t width = FittingWidth(g, c);
    if (width > WidthOfColumn(g, c)) SendSelf(g, BRM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), width);
    SendSelf(g, BRM_REFRESH, 0, 0);
}

void OnAutoSizeColumn(CGrid& g, int64_t column, Unused) {
    if (column >= 1 && column <= g.Table.COLUMNS) AutoSizeColumn(g, static_cast<int32_t>(column));
}

void OnAutoSizeAllColumns(CGrid& g, Unused, Unused) {
    // One refresh after all the widths: a refresh per column would cost the square of the columns.
    for (int32_t c = 1; c <= g.Table.VISIBLECOLUMNS; ++c)
        SendSelf(g, BRM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), FittingWidth(g, c));
    SendSelf(g, BRM_REFRESH, 0, 0);
    if (g.View.FillColumnOn && g.Settings.FILLCOLUMN >= 1 && g.Settings.FILLCOLUMN <= g.Table.COLUMNS) {
        g.View.FillColumnWidth = WidthOfColumn(g, g.Settings.FILLCOLUMN);
        StretchFillColumn(g);
    }
}
