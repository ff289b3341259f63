// Moving a column by dragging its title: where the drop marker stands for a pointer position, and
// the move of the column to that place.
#include "interact/column_move.h"

#include <algorithm>

#include "cells/structure.h"
#include "interact/hit_test.h"
#include "interact/scrolling.h"

namespace {

int32_t FirstScrollPosition(const CGrid& g) { return std::max(g.Table.FIXEDCOLUMNS, 0) + 1; }

// The shown position after p, or VISIBLECOLUMNS + 1 when none is.
int32_t NextShownOrEnd(const CGrid& g, int32_t p) {
    const int32_t next = ShownPositionUpFrom(g, static_cast<int64_t>(p) + 1, g.Table.VISIBLECOLUMNS);
    return next > 0 ? next : g.Table.VISIBLECOLUMNS + 1;
}

}  // namespace

bool IsMovableColumn(const CGrid& g, int64_t column) {
    const int32_t p = ColumnPosition(g, column);
    return p >= FirstScrollPosition(g) && p <= g.Table.VISIBLECOLUMNS && WidthOfColumn(g, column) > 0;
}

int32_t DropPositionAtX(CGrid& g, int32_t x) {
    const int32_t firstShown =
        ShownPositionUpFrom(g, std::max(g.View.HOMECOLUMN, FirstScrollPosition(g)), g.Table.VISIBLECOLUMNS);
    const int32_t column = ColumnAtX(g, x);
    if (column == -1 && x > 0) return NextShownOrEnd(g, g.View.LastVisiblePosition);
    const int32_t p = column >= 1 ? ColumnPosition(g, column) : 0;
    if (p < FirstScrollPosition(g) || p > g.Table.VISIBLECOLUMNS)
        return firstShown > 0 ? firstShown : g.Table.VISIBLECOLUMNS + 1;
    // BorderGap counts the pixels left to the column's right border.
    return g.Mouse.BorderGap * 2 > WidthAtPosition(g, p) ? p : NextShownOrEnd(g, p);
}

bool MoveColumnBefore(CGrid& g, int64_t column, int32_t before) {
    const int32_t from = ColumnPosition(g, column), first = FirstScrollPosition(g);
    const int32_t visible = g.Table.VISIBLECOLUMNS;
    if (from < first || from > visible || before < first || before > visible + 1) return false;
    // Dropped at its own left or right border, it stays (hidden columns beside it included).
    if (before == from || before == NextShownOrEnd(g, from)) return false;
    std::vector<int32_t>& order = g.Table.COLUMNORDER;
    const int32_t moved = order[static_cast<size_t>(from)];
    if (before > from) {
        for (int32_t p = from; p < before - 1; ++p) order[p] = order[p + 1];
        order[before - 1] = moved;
    } else {
        for (int32_t p = from; p > before; --p) order[p] = order[p - 1];
        order[before] = moved;
    }
    return true;
}
