// Selection sort of rows: the finish of small quicksort ranges and the toolbar's sort.
#include "sort/selection_sort.h"

#include <vector>

#include "cells/structure.h"
#include "sort/row_moves.h"
#include "sort/selection_order.h"
#include "sort/sort_steps.h"

static bool IsSortColumn(const CGrid& g, int32_t column) { return column >= 1 && column <= g.Table.COLUMNS; }

void SortSmallRange(CGrid& g, int32_t low, int32_t high, int32_t column, bool ascending) {
    if (!IsSortColumn(g, column) || g.Table.ROWS <= 1 || low >= high) return;
    if (low < 1 || high >= g.Table.ROWS) return;  // the scratch row is never part of a range
    StoreRows rows{g, column};
    SortSmallRangeIn(rows, low, high, ascending);
}

void SelectionSortRows(CGrid& g, int32_t column, bool ascending) {
    if (!IsSortColumn(g, column) || g.Table.ROWS <= 1) return;
    const int32_t rows = g.Table.ROWS;
    if (!AppendRow(g)) return;
    std::vector<int32_t> source;
    if (SelectionSortSources(g, column, rows, ascending, source))
        MoveRowsToSources(g, rows, source);
    else
        SortSmallRange(g, 1, rows, column, ascending);  // no memory for the tree: the same order, row by row
    DeleteRow(g, g.Table.ROWS);
}
