// Scrolling arithmetic: the HOMECOLUMN that shows a column, the next and previous scrolling
// positions, the thumb of the horizontal bar, and the HOMEROW a vertical scroll step gives.
#include "interact/scrolling.h"

#include <algorithm>

#include "cells/cell_source.h"
#include "cells/structure.h"
#include "interact/hit_test.h"
#include "render/row_slots.h"
#include "render/vertical_bar.h"

namespace {

int64_t FixedColumnsWidth(const CGrid& g) {
    int64_t used = g.Settings.ROWNUMBERS ? g.Settings.ROWNUMBERSWIDTH : 0;
    for (int32_t k = 1; k <= g.Table.FIXEDCOLUMNS; ++k) used += WidthAtPosition(g, k);
    return used;
}

int32_t FirstScrollPosition(const CGrid& g) { return std::max(g.Table.FIXEDCOLUMNS, 0) + 1; }

}  // namespace

// Positions start at 1, so 0 is free to mean that no shown position lies in the range.
int32_t ShownPositionUpFrom(const CGrid& g, int64_t from, int64_t last) {
    for (int64_t k = std::max<int64_t>(from, 1); k <= last; ++k)
        if (WidthAtPosition(g, k) > 0) return static_cast<int32_t>(k);
    return 0;
}

int32_t ShownPositionDownFrom(const CGrid& g, int64_t from, int64_t first) {
    for (int64_t k = from; k >= std::max<int64_t>(first, 1); --k)
        if (WidthAtPosition(g, k) > 0) return static_cast<int32_t>(k);
    return 0;
}

int32_t HomeColumnToShow(const CGrid& g, int64_t column) {
    const int32_t p = ColumnPosition(g, column);
    // A column that is fixed or not shown has no scrolling home: the view stays.
    if (p < FirstScrollPosition(g) || p > g.Table.VISIBLECOLUMNS) return g.View.HOMECOLUMN;
    int64_t room = static_cast<int64_t>(g.View.GridRight) - FixedColumnsWidth(g);
    int32_t candidate = p;
    for (int32_t k = p; k >= FirstScrollPosition(g) && room >= 0; --k) {
        room -= WidthAtPosition(g, k);
        if (room >= 0) candidate = k;
    }
    return std::max(g.View.HOMECOLUMN, candidate);
}

int32_t HomeColumnForEnd(const CGrid& g, int64_t column) {
    const int32_t p = PositionOfColumn(g, column);
    const int32_t first = FirstScrollPosition(g);
    if (p < first) return g.View.HOMECOLUMN;
    if (p == first) return p;
    const int64_t room = g.View.GridRight;
    int64_t used = FixedColumnsWidth(g);
    if (used > room) return p;
    for (int32_t k = p; k >= first; --k) {
        used += WidthAtPosition(g, k);
        if (used > room) return std::min(k + 1, p);
    }
    return first;
}

int32_t NextScrollColumn(const CGrid& g) {
    return ShownPositionUpFrom(g, static_cast<int64_t>(g.View.HOMECOLUMN) + 1, g.Table.VISIBLECOLUMNS);
}

int32_t PreviousScrollColumn(const CGrid& g) {
    return ShownPositionDownFrom(g, static_cast<int64_t>(g.View.HOMECOLUMN) - 1, FirstScrollPosition(g));
}

void ScrollColumnFromThumb(CGrid& g, int64_t n) {
    if (n == 1) {
        g.View.HOMECOLUMN = FirstScrollPosition(g);
        return;
    }
    int64_t count = 0;
    for (int32_t k = FirstScrollPosition(g); k <= g.Table.VISIBLECOLUMNS; ++k)
        if (WidthAtPosition(g, k) > 0 && ++count == n) {
            g.View.HOMECOLUMN = k;
            return;
        }
}

int32_t FirstScrollColumn(const CGrid& g) {
    return ColumnAtPosition(g, ShownPositionUpFrom(g, FirstScrollPosition(g), g.Table.VISIBLECOLUMNS));
}

int32_t LastScrollColumn(const CGrid& g) {
    return ColumnAtPosition(g, ShownPositionDownFrom(g, g.Table.VISIBLECOLUMNS, FirstScrollPosition(g)));
}

// The fixed rows stay: the steps scroll the rows below them, a page being their slots.
int64_t HomeRowAfter(const CGrid& g, RowScroll step) {
    const int64_t home = g.View.HOMEROW, shown = ScrollingRowSlots(g), first = FirstScrollingRow(g);
    const int64_t lastHome = DataRowCount(g) + 1 - shown;
    int64_t next = home;
    switch (step) {
    case RowScroll::LineUp:
        if (home > first) next = home - 1;
        break;
    case RowScroll::LineDown:
        if (home < lastHome) next = home + 1;
        break;
    case RowScroll::PageUp:
        if (home > first) next = std::max(home - shown, first);
        break;
    case RowScroll::PageDown: next = std::min(home + shown, lastHome); break;
    }
    // Fewer rows than fit give a last home above the first scrolling row; that row is the home then.
    return std::max(next, first);
}

int64_t HomeRowAtThumb(const CGrid& g, int64_t position) { return HomeRowAtBarPosition(g, position); }
