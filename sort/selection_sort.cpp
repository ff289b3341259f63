// Selection sort of rows: the finish of small quicksort ranges and the toolbar's sort.
#include "sort/selection_sort.h"

#include "cells/structure.h"
#include "sort/compare.h"
#include "sort/exchange.h"

static bool IsSortColumn(const CGrid& g, int32_t column) { return column >= 1 && column <= g.COLUMNS; }

void SortSmallRange(CGrid& g, int32_t low, int32_t high, int32_t column, bool ascending) {
    if (!IsSortColumn(g, column) || g.ROWS <= 1 || low >= high) return;
    if (low < 1 || high >= g.ROWS) return;  // the scratch row is never part of a range
    for (int32_t i = low; i < high; ++i) {
        int32_t best = i;
        for (int32_t j = i + 1; j <= high; ++j) {
            // A pair the rules cannot place never changes the choice, so such a row cannot carry
            // a larger one past a smaller one.
            const RowOrder o = CompareRowsOrdered(g, best, j, column);
            if (o.ordered && (ascending ? o.order == 1 : o.order <= 0)) best = j;
        }
        if (best != i) ExchangeRows(g, best, i);
    }
}

void SelectionSortRows(CGrid& g, int32_t column, bool ascending) {
    if (!IsSortColumn(g, column) || g.ROWS <= 1) return;
    const int32_t rows = g.ROWS;
    if (!AppendRow(g)) return;
    SortSmallRange(g, 1, rows, column, ascending);
    DeleteRow(g, g.ROWS);
}
