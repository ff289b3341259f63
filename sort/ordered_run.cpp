// Rows that already stand strictly in order, one way or the other, before a sort.
#include "sort/ordered_run.h"

#include <cmath>

#include "cells/store.h"
#include "sort/compare.h"
#include "sort/exchange.h"

namespace {

// A secondary key whose ties the rules answer literally rather than by an order (a NaN, a type
// outside the classes): a run through it is not trusted, whatever the pairs say.
bool IsOrderedSecondary(const SortKey& k) {
    return k.cls != ClassOther && !(k.cls == ClassNumber && std::isnan(k.number));
}

// -1 when row a comes strictly before row b, 1 when strictly after, 0 when neither can be relied on.
int StrictOrderOf(const CGrid& g, int64_t a, int64_t b, int32_t column, bool secondary) {
    const int64_t C = g.Table.COLUMNS;
    const GridCell& x = g.Table.Cells[a * C + column];
    const GridCell& y = g.Table.Cells[b * C + column];
    // Two numbers that differ: the commonest case, decided without the rules' other steps.
    if (SortClassOf(x.CELLTYPE) == ClassNumber && SortClassOf(y.CELLTYPE) == ClassNumber) {
        if (x.CELLDNUM < y.CELLDNUM) return -1;
        if (x.CELLDNUM > y.CELLDNUM) return 1;
    }
    const SortKey kx = SortKeyOfCell(g, a * C + column), ky = SortKeyOfCell(g, b * C + column);
    if (!secondary) {
        const RowOrder o = CompareSortKeys(kx, ky, nullptr, nullptr);
        return o.ordered ? o.order : 0;
    }
    const int32_t s = g.Sort.SecondarySortColumn;
    const SortKey sx = SortKeyOfCell(g, a * C + s), sy = SortKeyOfCell(g, b * C + s);
    const RowOrder o = CompareSortKeys(kx, ky, &sx, &sy);
    if (!o.ordered || o.order == 0) return 0;
    // A pair decided by its sort cells alone needs nothing of the secondary cells; a tie there
    // passes to them, and only an order among them makes the run an order.
    const RowOrder first = CompareSortKeys(kx, ky, nullptr, nullptr);
    if (first.order == 0 && !(IsOrderedSecondary(sx) && IsOrderedSecondary(sy))) return 0;
    return o.order;
}

}  // namespace

RowRun RunOfRows(const CGrid& g, int32_t column, int32_t count) {
    if (count < 2 || column < 1 || column > g.Table.COLUMNS) return RowRun::Neither;
    const bool secondary = g.Sort.SecondarySortColumn >= 1 && g.Sort.SecondarySortColumn <= g.Table.COLUMNS;
    const int direction = StrictOrderOf(g, 1, 2, column, secondary);
    if (direction == 0) return RowRun::Neither;
    for (int64_t r = 2; r < count; ++r)
        if (StrictOrderOf(g, r, r + 1, column, secondary) != direction) return RowRun::Neither;
    return direction < 0 ? RowRun::Ascending : RowRun::Descending;
}

void ReverseRows(CGrid& g, int32_t count) {
    for (int32_t a = 1, b = count; a < b; ++a, --b) ExchangeRows(g, a, b);
}
