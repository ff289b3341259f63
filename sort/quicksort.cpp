// The quicksort of rows: median of three, the partition and the explicit stack.
#include "sort/quicksort.h"

#include "cells/structure.h"
#include "sort/compare.h"
#include "sort/exchange.h"
#include "sort/selection_sort.h"
#include "sort/sort_stack.h"

int32_t MedianOfThree(const CGrid& g, int32_t low, int32_t high, int32_t column, bool ascending) {
    const int32_t m = low + (high - low) / 2;
    auto cmp = [&](int32_t x, int32_t y) { return CompareRows(g, x, y, column); };
    if (ascending) {
        if (cmp(low, m) > 0) return cmp(low, high) == -1 ? low : (cmp(high, m) == -1 ? m : high);
        return cmp(m, high) <= 0 ? m : (cmp(high, low) == 1 ? high : low);
    }
    if (cmp(low, m) == 1) return cmp(m, high) == 1 ? m : (cmp(high, low) <= 0 ? high : low);
    return cmp(low, high) >= 0 ? low : (cmp(high, m) < 0 ? high : m);
}

// The partition's view of two rows: their order turned for the direction; 0 for a pair the
// rules cannot place, which therefore stops the scans from both sides like an equal key and
// keeps the split balanced.
static int PartitionOrder(const CGrid& g, int32_t a, int32_t b, int32_t column, bool ascending) {
    const int order = CompareRowsOrdered(g, a, b, column).order;
    return ascending ? order : -order;
}

// Two indexes close in from both ends, stopping at rows on the wrong side of the pivot or equal
// to it, and exchange them; the pivot row is followed wherever an exchange takes it and finally
// goes between the two parts. (Moving the pivot into every gap instead turned a reversed range
// into ones that split off a row or two at a time, and so did keys the rules cannot order.)
RowRanges PartitionRows(CGrid& g, int32_t low, int32_t high, int32_t p, int32_t column, bool ascending) {
    auto order = [&](int32_t x) { return PartitionOrder(g, x, p, column, ascending); };
    int32_t i = low - 1, j = high + 1;
    for (;;) {
        // The pivot, or a row exchanged past it, stops each scan: a row is never ordered against itself.
        do ++i;
        while (order(i) < 0);
        do --j;
        while (order(j) > 0);
        if (i >= j) break;
        ExchangeRows(g, i, j);
        if (p == i) p = j;
        else if (p == j) p = i;
    }
    // low..j hold rows not after the pivot, j + 1..high rows not before it.
    const int32_t place = p <= j ? j : j + 1;
    if (p != place) ExchangeRows(g, p, place);
    return {low, place - 1, place + 1, high};
}

void QuickSortRows(CGrid& g, int32_t column, bool ascending) {
    if (g.ROWS < 2 || column < 1 || column > g.COLUMNS) return;
    const int32_t rows = g.ROWS;
    if (!AppendRow(g)) return;
    g.SortStackCount = 0;
    PushSortRange(g, 1, rows);
    while (SortStackDepth(g) > 0) {
        const int32_t high = PopSortStack(g);
        const int32_t low = PopSortStack(g);
        if (high - low + 1 <= 4) {
            SortSmallRange(g, low, high, column, ascending);
            continue;
        }
        const int32_t pivot = MedianOfThree(g, low, high, column, ascending);
        const RowRanges r = PartitionRows(g, low, high, pivot, column, ascending);
        const int32_t left = r.high1 - r.low1 + 1, right = r.high2 - r.low2 + 1;
        // The smaller part goes on top, so it is sorted first and the stack stays shallow.
        // A range that finds the stack full stays unsorted; the sort carries on with the rest.
        if (right < left) {
            PushSortRange(g, r.low1, r.high1);
            PushSortRange(g, r.low2, r.high2);
        } else {
            PushSortRange(g, r.low2, r.high2);
            PushSortRange(g, r.low1, r.high1);
        }
    }
    DeleteRow(g, g.ROWS);
}
