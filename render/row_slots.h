// The rows on screen, slot by slot from the top: the fixed rows (FIXEDROWS as the layout shows them),
// then the scrolling ones from HOMEROW; the painter, the hit tests and the scrolling agree on them.
#pragma once

#include <algorithm>
#include <cstdint>

#include "cells/cell_source.h"
#include "cells/grid.h"

// The fixed rows the layout shows: fewer than the rows, so that HOMEROW always names a row that
// scrolls, and one slot left for it.
inline int32_t FixedRowsToShow(const CGrid& g, int32_t visibleRows) {
    const int64_t most = std::min<int64_t>(DataRowCount(g) - 1, static_cast<int64_t>(visibleRows) - 1);
    return static_cast<int32_t>(std::clamp<int64_t>(g.Settings.FIXEDROWS, 0, std::max<int64_t>(most, 0)));
}
// The slots of the scrolling rows, at least 1.
inline int32_t ScrollingRowSlots(const CGrid& g) {
    return std::max(g.View.VisibleRows - g.View.FixedRowsShown, 1);
}
// The first row that scrolls: HOMEROW never goes above it.
inline int32_t FirstScrollingRow(const CGrid& g) { return g.View.FixedRowsShown + 1; }
inline bool IsFixedRow(const CGrid& g, int64_t row) { return row >= 1 && row <= g.View.FixedRowsShown; }
// The row shown in slot s (from 0): a fixed row, or the scrolling one HOMEROW + s - FixedRowsShown.
inline int64_t RowAtSlot(const CGrid& g, int64_t slot) {
    return slot < g.View.FixedRowsShown ? slot + 1 : g.View.HOMEROW + slot - g.View.FixedRowsShown;
}
// The slots holding rows (the scrolling ones stop at the last row).
inline int32_t SlotsWithRows(const CGrid& g) {
    const int64_t scrolling =
        std::clamp<int64_t>(DataRowCount(g) - g.View.HOMEROW + 1, 0, ScrollingRowSlots(g));
    return static_cast<int32_t>(g.View.FixedRowsShown + scrolling);
}
// The last scrolling row a full page of slots shows from HOMEROW (it may lie beyond the rows).
inline int64_t LastScrollingRowShown(const CGrid& g) {
    return static_cast<int64_t>(g.View.HOMEROW) + ScrollingRowSlots(g) - 1;
}
