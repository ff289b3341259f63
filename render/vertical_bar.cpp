// The vertical scroll bar's values for the rows and HOMEROW, and the home row of a thumb position.
#include "render/vertical_bar.h"

#include <algorithm>

#include "cells/cell_source.h"
#include "render/row_slots.h"

namespace {

// The home rows run from the first scrolling row (below the fixed rows) to the last one a full page
// of the scrolling slots shows.
int64_t FirstHomeRow(const CGrid& g) { return FirstScrollingRow(g); }
int64_t LastHomeRow(const CGrid& g) {
    return std::max<int64_t>(DataRowCount(g) - ScrollingRowSlots(g) + 1, FirstHomeRow(g));
}

// The last position the thumb of a scaled bar can take.
int64_t LastScaledPosition(const CGrid& g) { return VerticalBarRange - ScrollingRowSlots(g) + 1; }

bool BarIsScaled(const CGrid& g) { return DataRowCount(g) > VerticalBarRange; }

// from scaled from the span 0..fromSpan onto 0..toSpan. Through a double: the product does not fit
// 64 bits, and what it loses is below a row; the callers keep the ends exact.
int64_t Scaled(int64_t from, int64_t fromSpan, int64_t toSpan) {
    return static_cast<int64_t>(static_cast<double>(from) * static_cast<double>(toSpan) /
                                static_cast<double>(fromSpan));
}

}  // namespace

VerticalBar VerticalBarOf(const CGrid& g) {
    const int64_t rows = DataRowCount(g);
    if (!BarIsScaled(g)) {
        // The bar scrolls the rows below the fixed ones, a page of the scrolling slots at a time.
        const int64_t first = rows > 0 ? std::min(FirstHomeRow(g), rows) : 0;
        return {static_cast<int32_t>(first), static_cast<int32_t>(rows), ScrollingRowSlots(g),
                static_cast<int32_t>(std::min<int64_t>(g.View.HOMEROW, INT32_MAX))};
    }
    const int64_t first = FirstHomeRow(g), last = LastHomeRow(g), positions = LastScaledPosition(g);
    const int64_t home = std::clamp<int64_t>(g.View.HOMEROW, first, last);
    const int64_t position = home >= last ? positions : 1 + Scaled(home - first, last - first, positions - 1);
    return {1, static_cast<int32_t>(VerticalBarRange), ScrollingRowSlots(g), static_cast<int32_t>(position)};
}

int64_t HomeRowAtBarPosition(const CGrid& g, int64_t position) {
    const int64_t first = FirstHomeRow(g);
    if (!BarIsScaled(g))
        return std::clamp<int64_t>(position, first, std::max<int64_t>(DataRowCount(g), first));
    const int64_t last = LastHomeRow(g), positions = LastScaledPosition(g);
    if (position >= positions) return last;
    if (position <= 1) return first;
    return std::clamp<int64_t>(first + Scaled(position - 1, positions - 1, last - first), first, last);
}
