// The vertical scroll bar's values for the rows and HOMEROW, and the home row of a thumb position.
#include "render/vertical_bar.h"

#include <algorithm>

#include "cells/cell_source.h"

namespace {

int64_t LastHomeRow(const CGrid& g) {
    return std::max<int64_t>(DataRowCount(g) - std::max(g.View.VisibleRows, 1) + 1, 1);
}

// The last position the thumb of a scaled bar can take.
int64_t LastScaledPosition(const CGrid& g) { return VerticalBarRange - std::max(g.View.VisibleRows, 1) + 1; }

bool BarIsScaled(const CGrid& g) { return DataRowCount(g) > VerticalBarRange; }

// from - 1 scaled from the span 0..fromSpan onto 0..toSpan, plus 1. Through a double: the product
// does not fit 64 bits, and what it loses is below a row; the callers keep the ends exact.
int64_t Scaled(int64_t from, int64_t fromSpan, int64_t toSpan) {
    return 1 + static_cast<int64_t>(static_cast<double>(from - 1) * static_cast<double>(toSpan) /
                                    static_cast<double>(fromSpan));
}

}  // namespace

VerticalBar VerticalBarOf(const CGrid& g) {
    const int64_t rows = DataRowCount(g);
    if (!BarIsScaled(g))
        return {rows > 0 ? 1 : 0, static_cast<int32_t>(rows), g.View.VisibleRows,
                static_cast<int32_t>(std::min<int64_t>(g.View.HOMEROW, INT32_MAX))};
    const int64_t last = LastHomeRow(g), positions = LastScaledPosition(g);
    const int64_t home = std::clamp<int64_t>(g.View.HOMEROW, 1, last);
    const int64_t position = home >= last ? positions : Scaled(home, last - 1, positions - 1);
    return {1, static_cast<int32_t>(VerticalBarRange), g.View.VisibleRows, static_cast<int32_t>(position)};
}

int64_t HomeRowAtBarPosition(const CGrid& g, int64_t position) {
    if (!BarIsScaled(g)) return std::clamp<int64_t>(position, 1, std::max<int64_t>(DataRowCount(g), 1));
    const int64_t last = LastHomeRow(g), positions = LastScaledPosition(g);
    if (position >= positions) return last;
    if (position <= 1) return 1;
    return std::clamp<int64_t>(Scaled(position, positions - 1, last - 1), 1, last);
}
