// The column painter: a column's title, its data cells (merged where asked), grid line and right filler.
#include <algorithm>

#include "render/cells.h"

#include "cells/store.h"

namespace {

void PaintColumnTitle(CGrid& g, HDC dc, int32_t c, int32_t x, int32_t w) {
    const int32_t top = g.PanelStackHeight, bottom = g.DataTop;
    PanelFace(dc, x, top, x + w, bottom);
    GridCell scratch;
    const GridCell& cell = CellOrDefault(g, c, scratch);
    HGDIOBJ previous = SelectObject(dc, GridFont(g, cell.CELLFONT));
    SetTextColor(dc, PaletteColor(g, cell.CELLFCOLOR));
    const UINT flags = JustifyFlags(cell.CELLJUSTIFY);
    const char* text = HasText(cell) ? cell.CELLTEXT : "";
    RECT measure = {x + g.LEFTINDENT, top, x + w - g.RIGHTINDENT, bottom};
    DrawTextA(dc, text, -1, &measure, flags | DT_CALCRECT);
    const int32_t h = measure.bottom - measure.top;
    const int32_t textTop = bottom - h - 3;
    if (textTop < top) {
        // Too low for its title: the next paint gets the height, this one leaves the text out.
        if (g.VisibleRows > 1) {
            g.COLUMNTITLEHEIGHT = h + 3;
            InvalidateRect(GridWindow(g), nullptr, TRUE);
        }
    } else {
        RECT rc = {x + g.LEFTINDENT, textTop, x + w - g.RIGHTINDENT, bottom};
        DrawTextA(dc, text, -1, &rc, flags);
    }
    SelectObject(dc, previous);
}

void PaintDataCells(CGrid& g, HDC dc, int32_t k, int32_t c, int32_t x, int32_t w) {
    const int32_t pitch = RowPitch(g);
    int32_t blockTop = 0, span = 0;
    GridCell aboveScratch, cellScratch;
    for (int32_t i = 1; i <= g.RowsDrawn; ++i) {
        const int32_t r = g.HOMEROW + i - 1;
        g.PaintedRow = r;
        const int64_t index = static_cast<int64_t>(r) * g.COLUMNS + c;
        const int32_t rowTop = g.DataTop + (i - 1) * pitch + 1;
        bool continues = false;
        if (g.MERGEROWS && g.MergeRunCell >= 0)
            continues = ContinuesMergedBlock(g, r, k, CellOrDefault(g, g.MergeRunCell, aboveScratch),
                                             CellOrDefault(g, index, cellScratch));
        if (continues) {
            ++span;
        } else {
            blockTop = rowTop;
            span = 1;
        }
        g.MergeRunCell = static_cast<int32_t>(index);
        const CellArea area = {x - 1, blockTop, x + w - 1, blockTop + span * pitch - 1, span};
        PaintDataCell(g, dc, index, r, k, area);
    }
}

// The filler right of the column. Each next column paints over it and lays its own filler, so only
// the strip under the next column (seen through transparent cells) is drawn; the last column's reaches
// the grid's right edge.
void PaintRightFiller(CGrid& g, HDC dc, int32_t x, int32_t nextWidth) {
    if (x >= g.GridRight || g.Defaults.DEFAULTBCOLOR == 17) return;
    int32_t right = g.GridRight;
    if (nextWidth >= 0 && x + nextWidth - 1 < right) right = x + nextWidth - 1;
    const COLORREF colour =
        !g.HasFocus && g.GRAYBGONLOSTFOCUS ? Blend(g, g.BACKGROUNDCOLOR, false) : g.BACKGROUNDCOLOR;
    const int32_t pitch = RowPitch(g);
    for (int32_t i = 1; i <= g.RowsDrawn; ++i) {
        const int32_t top = g.DataTop + (i - 1) * pitch + 1;
        FillSolid(dc, x - 1, top, right, top + g.ROWHEIGHT, colour);
    }
}

}  // namespace

void PaintColumn(CGrid& g, HDC dc, int32_t k, int32_t nextWidth) {
    const int32_t c = ColumnAtPosition(g, k);
    // Beyond the client area nothing shows; the limit keeps the edges inside 32 bits.
    const int32_t w = std::min(WidthOfColumn(g, c), int32_t{1} << 24);
    if (g.Defaults.DEFAULTBCOLOR == 17) g.TINTSELECTION = 0;  // a tint needs a colour to start from
    g.MergeRunCell = -1;
    const int32_t x = g.PaintX;
    if (w >= 1) {
        if (g.SHOWCOLUMNTITLES) PaintColumnTitle(g, dc, c, x, w);
        PaintDataCells(g, dc, k, c, x, w);
    }
    g.PaintX = x + (w > 0 ? w : 0);
    if (g.SHOWGRIDLINES)
        FillSolid(dc, g.PaintX - 2, g.DataTop, g.PaintX - 1, g.DrawnRowsBottom, PaletteColor(g, g.GRIDLINECOLOR));
    PaintRightFiller(g, dc, g.PaintX, nextWidth);
}
