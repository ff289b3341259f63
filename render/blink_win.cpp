// The blink timer's repaint: only the cells whose colours the blink turns, and those that just stopped.
#include <algorithm>
#include <array>
#include <vector>

#include "render/cell_painting_win.h"
#include "render/render_win.h"
#include "render/row_slots.h"

namespace {

using Area = std::array<int32_t, 4>;  // left, top, right, bottom

// More blinking cells than this are repainted as the one rectangle around them all: a request for
// each would cost more than the pixels it spares.
constexpr size_t MostSeparateAreas = 64;

const GridCell& DrawnCell(const CGrid& g, int32_t i, int32_t c, GridCell& scratch) {
    return CellOrDefault(g, RowAtSlot(g, i - 1) * g.Table.COLUMNS + c, scratch);
}

// The drawn rows a cell's merged block spans, first and last (the paint may break a block around
// the cursor or the selection; the area then covers more than the block).
std::array<int32_t, 2> MergedBlock(const CGrid& g, int32_t i, int32_t c, int32_t drawn) {
    std::array<int32_t, 2> rows = {i, i};
    if (!g.Settings.MERGEROWS) return rows;
    // A block never reaches from the fixed rows into the scrolling ones below them.
    const int32_t fixed = g.View.FixedRowsShown;
    const int32_t top = i > fixed ? fixed + 1 : 1, bottom = i > fixed ? drawn : std::min(fixed, drawn);
    GridCell upperScratch, lowerScratch;
    while (rows[0] > top &&
           CellsMerge(DrawnCell(g, rows[0] - 1, c, upperScratch), DrawnCell(g, rows[0], c, lowerScratch)))
        --rows[0];
    while (rows[1] < bottom &&
           CellsMerge(DrawnCell(g, rows[1], c, upperScratch), DrawnCell(g, rows[1] + 1, c, lowerScratch)))
        ++rows[1];
    return rows;
}

// The area of every drawn cell whose colours the blink phase turns (mark 1 while marks show), by
// the paint's own walk: the fixed positions, then the scrolling ones, while they start inside the grid.
std::vector<Area> BlinkingAreas(const CGrid& g) {
    std::vector<Area> areas;
    const int32_t drawn = SlotsWithRows(g);
    if (!g.Settings.MARKTEXT || drawn < 1) return areas;
    const int32_t pitch = RowPitch(g);
    int32_t x = g.Settings.ROWNUMBERS ? g.Settings.ROWNUMBERSWIDTH + 1 : 2;
    auto column = [&](int32_t k) {
        const int32_t c = ColumnAtPosition(g, k);
        const int32_t w = std::min(WidthOfColumn(g, c), int32_t{1} << 24);
        GridCell scratch;
        for (int32_t i = 1; i <= drawn && w >= 1; ++i) {
            if (DrawnCell(g, i, c, scratch).CELLMARK != 1) continue;
            const std::array<int32_t, 2> rows = MergedBlock(g, i, c, drawn);
            areas.push_back(
                {x - 1, g.View.DataTop + (rows[0] - 1) * pitch, x + w - 1, g.View.DataTop + rows[1] * pitch});
        }
        x += std::max(w, 0);
    };
    for (int32_t k = 1; k <= g.Table.FIXEDCOLUMNS && x <= g.View.GridRight; ++k) column(k);
    for (int32_t k = g.View.HOMECOLUMN; k <= g.View.LastVisiblePosition && x <= g.View.GridRight; ++k)
        column(k);
    if (areas.size() <= MostSeparateAreas) return areas;
    Area around = areas.front();
    for (const Area& a : areas)
        around = {std::min(around[0], a[0]), std::min(around[1], a[1]), std::max(around[2], a[2]),
                  std::max(around[3], a[3])};
    return {around};
}

void InvalidateAreas(const CGrid& g, const std::vector<Area>& areas) {
    for (const Area& a : areas) {
        const RECT rc = {a[0], a[1], a[2], a[3]};
        InvalidateRect(GridWindow(g), &rc, FALSE);
    }
}

}  // namespace

void RefreshBlinkingCells(CGrid& g) {
    Layout(g);
    if (g.Edit.DropDownInUse) return;  // repainting would close the open list
    std::vector<Area> now = BlinkingAreas(g);
    InvalidateAreas(g, g.View.BlinkAreas);
    InvalidateAreas(g, now);
    const bool repaints = !g.View.BlinkAreas.empty() || !now.empty();
    g.View.BlinkAreas = std::move(now);
    // Every paint clears a visited mark; while the blink repainted the whole grid on every tick,
    // the tick's paint did it for a cursor cell out of sight.
    if (!repaints && !g.View.PaintPending && IsWindowVisible(GridWindow(g))) ClearVisitedMark(g);
}
