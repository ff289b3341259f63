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

int LineWidth(HDC dc, TextMode mode, const char* text, size_t length) {
    return TextWidthIn(mode, dc, text, std::min<size_t>(length, INT32_MAX));
}

namespace {

struct Fit {
    int32_t content;  // widest measure of the column
    int32_t titleFit;  // what the title alone needs
};

// Measures cells of one column, row by row, in one display context of the grid window.
class ColumnMeasure {
public:
    ColumnMeasure(CGrid& grid, int32_t column)
        : g(grid),
          c(column),
          window(GridWindow(grid)),
          dc(GetDC(window)),
          original(GetCurrentObject(dc, OBJ_FONT)),
          iconSpace(HasIconSpace(grid, column)),
          mode(TextModeOf(grid)) {}
    ~ColumnMeasure() {
        SelectObject(dc, original);
        ReleaseDC(window, dc);
    }
    ColumnMeasure(const ColumnMeasure&) = delete;
    ColumnMeasure& operator=(const ColumnMeasure&) = delete;

    // Row r's cell (the title for r = 0) from its source, skipped outside the cell store of a
    // normal grid.
    void Add(int64_t r) {
        const int64_t index = r * g.Table.COLUMNS + c;
        if (!IsVirtual(g) && !IsCellInStore(g, index)) return;
        const GridCell& cell = SourceCellAt(g, index, scratch, SourceText | SourceAttributes);
        HGDIOBJ font = GridFont(g, cell.CELLFONT);
        if (font != selected) SelectObject(dc, selected = font);
        const char* text = HasText(cell) ? cell.CELLTEXT : "";
        int32_t w = r == 0 ? WidestLine(dc, mode, text) : LineWidth(dc, mode, text, std::strlen(text));
        if (r == 0) fit.titleFit = g.Settings.LEFTINDENT + g.Settings.RIGHTINDENT + w;
        if (cell.CELLICON && !iconSpace) w += g.Settings.ROWHEIGHT;
        if (w > fit.content) fit.content = w;
    }

    // What the measured texts need with the indents and the icon room, before the grid-width rule.
    int32_t ContentWidth() const {
        return fit.content + g.Settings.LEFTINDENT + g.Settings.RIGHTINDENT +
               (iconSpace ? g.Settings.ROWHEIGHT : 0);
    }

    // The width that fits what was measured.
    int32_t FittingWidth() const {
        const int32_t width = ContentWidth();
        // Wider than the whole grid helps nobody: the column then fits its title only.
        return g.View.GridWidth > 0 && width >= g.View.GridWidth ? fit.titleFit : width;
    }

private:
    struct Fit {
        int32_t content = 0;  // widest measure so far
        int32_t titleFit = 0;  // what the title alone needs
    };

    CGrid& g;
    const int32_t c;
    HWND window;
    HDC dc;
    HGDIOBJ original;
    HGDIOBJ selected = nullptr;
    const bool iconSpace;
    const TextMode mode;
    Fit fit;
    SourcedCell scratch;
};

int32_t FittingWidth(CGrid& g, int32_t c) {
    ColumnMeasure measure(g, c);
    measure.Add(0);
    if (!IsVirtual(g)) {
        for (int32_t r = 1; r <= g.Table.ROWS; ++r) measure.Add(r);
        return measure.FittingWidth();
    }
    // A host's table is measured over the rows on screen: all it can be asked for in time.
    const int64_t last = std::min<int64_t>(LastScrollingRowShown(g), DataRowCount(g));
    HintRowsToCome(g, g.View.HOMEROW, last);
    for (int64_t r = g.View.HOMEROW; r <= last; ++r) measure.Add(r);
    return measure.FittingWidth();
}

}  // namespace

int WidestLine(HDC dc, TextMode mode, const char* text) {
    int widest = 0;
    for (const char* p = text ? text : ""; *p;) {
        const char* end = std::strchr(p, '\n');
        const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
        if (length) {
            const int w = LineWidth(dc, mode, p, length);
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

namespace {

// The column's width, unchanged since it was last known to fit all the column needs, still fits it.
bool ColumnFitHolds(const CGrid& g, int32_t c) {
    return c >= 1 && g.View.FitColumn == c && g.View.FitAt == g.View.FitInputChanges &&
           g.View.FitWidth == WidthOfColumn(g, c);
}

}  // namespace

void WidenColumnToFit(CGrid& g, int32_t c, int64_t cell) {
    // While the column's width is known to fit every other cell and nothing else changed, the
    // title and the new text give what measuring every cell would: the rest need no more room than
    // the width has. Else every cell is measured.
    // A host's rows cannot all be measured: a virtual grid's commit measures the title and the new
    // text alone, and never knows the column to fit.
    const int64_t row = RowOfIndex(g, cell);
    const bool inColumn =
        g.Table.COLUMNS > 0 && row >= 1 && row <= DataRowCount(g) && ColumnOfIndex(g, cell) == c;
    const bool oneCell = inColumn && (IsVirtual(g) || ColumnFitHolds(g, c));
    int32_t content = 0, width = 0;
    {
        ColumnMeasure measure(g, c);
        if (oneCell) {
            measure.Add(0);
            measure.Add(row);
        } else {
            for (int32_t r = 0; r <= g.Table.ROWS; ++r) measure.Add(r);
        }
        content = measure.ContentWidth();
        width = measure.FittingWidth();
    }
    const int32_t before = WidthOfColumn(g, c);
    if (width > before) SendSelf(g, BRM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), width);
    SendSelf(g, BRM_REFRESH, 0, 0);
    // What the column needs at most: measured in full, the content; measured by one cell, the
    // other cells need no more than the width before.
    const int32_t needed = oneCell ? std::max(content, before) : content;
    const int32_t now = WidthOfColumn(g, c);
    if (!IsVirtual(g) && c >= 1 && needed <= now) {
        g.View.FitColumn = c;
        g.View.FitWidth = now;
        g.View.FitAt = g.View.FitInputChanges;
    }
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
