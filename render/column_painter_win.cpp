// The column painter: a column's title, its data cells (merged where asked), grid line and right filler.
#include <algorithm>
#include <vector>

#include "render/cell_painting_win.h"

#include "cells/cell_source.h"
#include "cells/store.h"
#include "render/painter_win.h"
#include "render/row_slots.h"
#include "sort/sort_order.h"

namespace {

// Beyond the client area nothing shows; the limit keeps the edges inside 32 bits.
int32_t PaintedWidth(const CGrid& g, int32_t c) { return std::min(WidthOfColumn(g, c), int32_t{1} << 24); }

const char* TitleText(const GridCell& cell) { return HasText(cell) ? cell.CELLTEXT : ""; }

// Height of the title text of column c, in its font and flags, between the indents of width w.
int32_t MeasuredTitleHeight(const CGrid& g, FontRun& fonts, int32_t c, int32_t w) {
    GridCell scratch;
    const GridCell& cell = CellOrDefault(g, c, scratch);
    UseFont(fonts, GridFont(g, cell.CELLFONT));
    return TextHeight(fonts.dc, TextModeOf(g), TitleText(cell),
                      {g.Settings.LEFTINDENT, 0, w - g.Settings.RIGHTINDENT, 0},
                      JustifyFlags(cell.CELLJUSTIFY));
}

// The same, as measured before the layout while the column and its width are still the ones
// measured (a layout may stretch a column).
int32_t TitleTextHeight(const CGrid& g, FontRun& fonts, int32_t c, int32_t w, const ColumnsPaint& paint) {
    if (paint.painting < paint.titles.size()) {
        const TitleMeasure& m = paint.titles[paint.painting];
        if (m.c == c && m.w == w) return m.height;
    }
    return MeasuredTitleHeight(g, fonts, c, w);
}

// A column title under the pointer is hot, and pressed while the press on it selects the column.
HeaderState TitleState(const CGrid& g, int32_t c) {
    if (g.Mouse.HoverRow != 0 || g.Mouse.HoverColumn != c) return HeaderState::Normal;
    return g.Mouse.ColumnDragging && g.Selection.SelectedColumn == c ? HeaderState::Pressed
                                                                     : HeaderState::Hot;
}

SortArrow SortArrowOf(const CGrid& g, int32_t c) {
    bool descending = false;
    if (SortedColumn(g, descending) != c) return SortArrow::None;
    return descending ? SortArrow::Descending : SortArrow::Ascending;
}

// A title whose text does not fit is left out (it only happens with a single visible row).
void PaintColumnTitle(CGrid& g, ColumnPass& pass, int32_t c, int32_t x, int32_t w,
                      const ColumnsPaint& paint) {
    HDC dc = pass.fonts.dc;
    const GridPainter& painter = PainterOf(g);
    const int32_t top = g.View.PanelStackHeight, bottom = g.View.DataTop;
    const RECT room = painter.ColumnTitle(dc, {x, top, x + w, bottom}, TitleState(g, c), SortArrowOf(g, c));
    const int32_t textTop =
        bottom - TitleTextHeight(g, pass.fonts, c, w, paint) - Scaled(g, ColumnTitleMargin);
    if (textTop < top) return;
    GridCell scratch;
    const GridCell& cell = CellOrDefault(g, c, scratch);
    UseFont(pass.fonts, GridFont(g, cell.CELLFONT));
    SetTextColor(dc, painter.Colour(g, cell.CELLFCOLOR));
    RECT rc = {room.left + g.Settings.LEFTINDENT, textTop, room.right - g.Settings.RIGHTINDENT, bottom};
    DrawFittedText(dc, TextModeOf(g), TitleText(cell), rc, JustifyFlags(cell.CELLJUSTIFY));
}

// Each cell is read from its source once; the one above stays in the other buffer for the merge.
void PaintDataCells(CGrid& g, ColumnPass& pass, int32_t k, int32_t c, int32_t x, int32_t w) {
    const int32_t pitch = RowPitch(g);
    int32_t blockTop = 0, span = 0;
    SourcedCell buffers[2];
    const GridCell* above = nullptr;
    for (int32_t i = 1; i <= g.View.RowsDrawn; ++i) {
        const int64_t r = RowAtSlot(g, i - 1);
        const int64_t index = r * g.Table.COLUMNS + c;
        const int32_t rowTop = g.View.DataTop + (i - 1) * pitch + 1;
        const GridCell& cell = SourceCellAt(g, index, buffers[i & 1]);
        // A merged block never reaches from the fixed rows into the scrolling ones below them.
        if (i == g.View.FixedRowsShown + 1) g.View.MergeRunCell = -1;
        const bool continues = g.Settings.MERGEROWS && above && g.View.MergeRunCell >= 0 &&
                               ContinuesMergedBlock(g, r, k, *above, cell);
        if (continues) {
            ++span;
        } else {
            blockTop = rowTop;
            span = 1;
        }
        g.View.MergeRunCell = index;
        above = &cell;
        const CellArea area = {x - 1, blockTop, x + w - 1, blockTop + span * pitch - 1, span, rowTop};
        PaintDataCell(g, pass, cell, index, r, k, area);
    }
}

// The filler right of the column. Each next column paints over it and lays its own filler, so only
// the strip under the next column (seen through transparent cells) is drawn; the last column's reaches
// the grid's right edge. Under a next column that will be painted, the strip is left to that column's
// pass (next), which draws it only under the cells that let it show.
void PaintRightFiller(CGrid& g, HDC dc, int32_t x, int32_t nextWidth, ColumnFiller& next) {
    next = {};
    if (x >= g.View.GridRight || g.Table.Defaults.DEFAULTBCOLOR == 17) return;
    int32_t right = g.View.GridRight;
    if (nextWidth >= 0 && x + nextWidth - 1 < right) right = x + nextWidth - 1;
    const COLORREF background = PainterOf(g).Background(g);
    const COLORREF colour =
        !g.HasFocus && g.Settings.GRAYBGONLOSTFOCUS ? Blend(g, background, false) : background;
    if (nextWidth >= 1) {
        next = {true, x - 1, right, colour};
        return;
    }
    const int32_t pitch = RowPitch(g);
    for (int32_t i = 1; i <= g.View.RowsDrawn; ++i) {
        const int32_t top = g.View.DataTop + (i - 1) * pitch + 1;
        FillSolid(dc, x - 1, top, right, top + g.Settings.ROWHEIGHT, colour);
    }
}

}  // namespace

bool MeasureColumnTitles(CGrid& g, HDC dc, const std::vector<int32_t>& positions, ColumnsPaint& paint) {
    // With a single visible row, a taller title row would leave no room for it: the height stays.
    if (!g.Settings.SHOWCOLUMNTITLES || g.View.VisibleRows <= 1) return false;
    const int32_t room = g.View.DataTop - g.View.PanelStackHeight;
    int32_t needed = 0;
    FontRun fonts = BeginFontRun(dc);
    paint.titles.clear();
    for (int32_t k : positions) {
        const int32_t c = ColumnAtPosition(g, k), w = PaintedWidth(g, c);
        const int32_t h = w >= 1 ? MeasuredTitleHeight(g, fonts, c, w) : 0;
        paint.titles.push_back({c, w >= 1 ? w : 0, h});
        if (w >= 1) needed = std::max(needed, h + Scaled(g, ColumnTitleMargin));
    }
    EndFontRun(fonts);
    if (needed <= room) return false;
    g.Settings.COLUMNTITLEHEIGHT = needed;
    return true;
}

void PaintColumn(CGrid& g, HDC dc, int32_t k, int32_t nextWidth, ColumnsPaint& paint) {
    const int32_t c = ColumnAtPosition(g, k);
    const int32_t w = PaintedWidth(g, c);
    if (g.Table.Defaults.DEFAULTBCOLOR == 17)
        g.Settings.TINTSELECTION = 0;  // a tint needs a colour to start from
    g.View.MergeRunCell = -1;
    const int32_t x = g.View.PaintX;
    if (w >= 1) {
        ColumnPass pass = {BeginFontRun(dc), paint.filler};
        if (g.Settings.SHOWCOLUMNTITLES) PaintColumnTitle(g, pass, c, x, w, paint);
        PaintDataCells(g, pass, k, c, x, w);
        EndFontRun(pass.fonts);
    }
    g.View.PaintX = x + (w > 0 ? w : 0);
    if (g.Settings.SHOWGRIDLINES)
        FillSolid(dc, g.View.PaintX - 2, g.View.DataTop, g.View.PaintX - 1, g.View.DrawnRowsBottom,
                  PainterOf(g).Colour(g, g.Settings.GRIDLINECOLOR));
    PaintRightFiller(g, dc, g.View.PaintX, nextWidth, paint.filler);
}
