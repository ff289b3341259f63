// Hit testing: client coordinates to the row, the column and the display position under them.
#include "interact/hit_test.h"

#include <algorithm>

#include "cells/cell_source.h"
#include "cells/structure.h"
#include "render/panel_stack.h"
#include "render/row_slots.h"

namespace {

int32_t ToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The walk over the fixed positions and then the scrolling ones from HOMECOLUMN. x is measured
// from the left edge of the first column; a column owns its right border pixel. found is false
// when x lies right of the last visible position.
struct ColumnWalk {
    int32_t column = -1;
    bool found = false;
};

ColumnWalk WalkColumns(CGrid& g, int64_t x) {
    const int32_t visible = g.Table.VISIBLECOLUMNS;
    const int32_t fixed = std::min(g.Table.FIXEDCOLUMNS, visible);
    auto step = [&](int32_t k) {
        const int32_t w = WidthAtPosition(g, k);
        if (w <= 0) return false;
        x -= w;
        g.Mouse.BorderGap = ToInt32(-x);
        return x <= 0;
    };
    for (int32_t k = 1; k <= fixed && x > 0; ++k)
        if (step(k)) return {ColumnAtPosition(g, k), true};
    // Positions between the fixed ones and HOMECOLUMN are scrolled out and take no pixels.
    for (int32_t k = std::max(g.View.HOMECOLUMN, fixed + 1); x > 0; ++k) {
        if (k > visible) {
            g.Mouse.BorderGap = ToInt32(-x);
            return {};
        }
        if (step(k)) return {ColumnAtPosition(g, k), true};
    }
    return {};
}

// A row height below 1 (which no message sets) still gives a pitch of at least 2.
int64_t RowPitchOf(const CGrid& g) { return static_cast<int64_t>(std::max(g.Settings.ROWHEIGHT, 1)) + 1; }

}  // namespace

int32_t ColumnPosition(const CGrid& g, int64_t column) {
    if (column < 1 || column > g.Table.VISIBLECOLUMNS) return 0;
    const int32_t p = PositionOfColumn(g, column);
    return p >= 1 && p <= g.Table.VISIBLECOLUMNS ? p : g.Table.VISIBLECOLUMNS + 1;
}

int32_t ColumnAtX(CGrid& g, int32_t x) {
    if (x == 0) return -1;
    if (g.Settings.ROWNUMBERS && x <= g.Settings.ROWNUMBERSWIDTH) return 0;
    if (!g.Settings.ROWNUMBERS && x < 0) return -1;
    const int64_t from = g.Settings.ROWNUMBERS ? static_cast<int64_t>(x) + 1 - g.Settings.ROWNUMBERSWIDTH : x;
    return WalkColumns(g, from).column;
}

int32_t ClampedColumnAtX(CGrid& g, int32_t x) {
    if (x < 1 || (g.Settings.ROWNUMBERS && x <= g.Settings.ROWNUMBERSWIDTH)) return ColumnAtPosition(g, 1);
    const int64_t from = g.Settings.ROWNUMBERS ? static_cast<int64_t>(x) + 1 - g.Settings.ROWNUMBERSWIDTH : x;
    const ColumnWalk walk = WalkColumns(g, from);
    return walk.found ? walk.column : ColumnAtPosition(g, g.View.LastVisiblePosition);
}

int64_t RowAtY(const CGrid& g, int32_t y) {
    if (y < 0) return -1;
    const int64_t title = static_cast<int64_t>(g.Settings.COLUMNTITLEHEIGHT) + g.View.TitleExtraHeight;
    if (y < title) return 0;
    const int64_t r = (y - title - 1) / RowPitchOf(g);
    if (r + 1 > g.View.VisibleRows) return -1;
    const int64_t row = RowAtSlot(g, r);
    return row > DataRowCount(g) ? -1 : row;
}

// Above the rows gives the first row shown (the first fixed one, or HOMEROW), below them the last.
int64_t ClampedRowAtY(const CGrid& g, int32_t y) {
    if (y < g.View.DataTop) return RowAtSlot(g, 0);
    const int64_t r = (static_cast<int64_t>(y) - g.View.DataTop - 1) / RowPitchOf(g);
    if (r + 1 > g.View.VisibleRows) return std::min<int64_t>(LastScrollingRowShown(g), DataRowCount(g));
    return std::min<int64_t>(DataRowCount(g), RowAtSlot(g, r));
}

void LocatePointer(CGrid& g, int32_t x, int32_t y) {
    const int32_t panels = PanelStackHeightOf(g);
    g.Mouse.MouseGridY = y < panels ? -1 : y - panels;
    g.Mouse.MouseX = x;
}

PointerPlace PlaceAt(CGrid& g, int32_t x, int32_t y) {
    const int32_t panels = PanelStackHeightOf(g);
    if (y < panels) return {-1, -1};
    const int32_t gap = g.Mouse.BorderGap;  // the column walk notes the border it passes
    const PointerPlace place = {RowAtY(g, y - panels), ColumnAtX(g, x)};
    g.Mouse.BorderGap = gap;
    return place.row == -1 || place.column == -1 ? PointerPlace{-1, -1} : place;
}
