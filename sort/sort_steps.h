// The steps of the row sort over any view of the rows: median of three, the partition, the
// selection sort of small ranges and the quicksort's loop over the explicit stack. A view has
// Compare(a, b) -> RowOrder for rows a and b, and Exchange(a, b), which swaps them.
#pragma once

#include "cells/grid.h"
#include "sort/compare.h"
#include "sort/exchange.h"
#include "sort/quicksort.h"
#include "sort/sort_stack.h"

// Rows as the store holds them: every exchange moves the rows' cells.
struct StoreRows {
    CGrid& g;
    int32_t column;
    RowOrder Compare(int32_t a, int32_t b) const { return CompareRowsOrdered(g, a, b, column); }
    void Exchange(int32_t a, int32_t b) { ExchangeRows(g, a, b); }
};

template <typename Rows>
int32_t MedianOfThreeIn(const Rows& rows, int32_t low, int32_t high, bool ascending) {
    const int32_t m = low + (high - low) / 2;
    auto cmp = [&](int32_t x, int32_t y) { return rows.Compare(x, y).result; };
    if (ascending) {
        if (cmp(low, m) > 0) return cmp(low, high) == -1 ? low : (cmp(high, m) == -1 ? m : high);
        return cmp(m, high) <= 0 ? m : (cmp(high, low) == 1 ? high : low);
    }
    if (cmp(low, m) == 1) return cmp(m, high) == 1 ? m : (cmp(high, low) <= 0 ? high : low);
    return cmp(low, high) >= 0 ? low : (cmp(high, m) < 0 ? high : m);
}

// Two indexes close in from both ends, stopping at rows on the wrong side of the pivot or equal
// to it, and exchange them; the pivot row is followed wherever an exchange takes it and finally
// goes between the two parts. (Moving the pivot into every gap instead turned a reversed range
// into ones that split off a row or two at a time, and so did keys the rules cannot order.)
// The order is 0 for a pair the rules cannot place, which therefore stops the scans from both
// sides like an equal key and keeps the split balanced.
template <typename Rows>
RowRanges PartitionRowsIn(Rows& rows, int32_t low, int32_t high, int32_t p, bool ascending) {
    auto order = [&](int32_t x) {
        const int o = rows.Compare(x, p).order;
        return ascending ? o : -o;
    };
    int32_t i = low - 1, j = high + 1;
    for (;;) {
        // The pivot, or a row exchanged past it, stops each scan: a row is never ordered against itself.
        do ++i;
        while (order(i) < 0);
        do --j;
        while (order(j) > 0);
        if (i >= j) break;
        rows.Exchange(i, j);
        if (p == i)
            p = j;
        else if (p == j)
            p = i;
    }
    // low..j hold rows not after the pivot, j + 1..high rows not before it.
    const int32_t place = p <= j ? j : j + 1;
    if (p != place) rows.Exchange(p, place);
    return {low, place - 1, place + 1, high};
}

// Selection sort of low..high; descending takes the last of equal rows first.
template <typename Rows>
void SortSmallRangeIn(Rows& rows, int32_t low, int32_t high, bool ascending) {
    for (int32_t i = low; i < high; ++i) {
        int32_t best = i;
        for (int32_t j = i + 1; j <= high; ++j) {
            // A pair the rules cannot place never changes the choice, so such a row cannot carry
            // a larger one past a smaller one.
            const RowOrder o = rows.Compare(best, j);
            if (o.ordered && (ascending ? o.order == 1 : o.order <= 0)) best = j;
        }
        if (best != i) rows.Exchange(best, i);
    }
}

// Rows 1..count, with the scratch row after them; the pending ranges go on the grid's stack.
template <typename Rows>
void QuickSortIn(CGrid& g, Rows& rows, int32_t count, bool ascending) {
    g.Sort.SortStackCount = 0;
    PushSortRange(g, 1, count);
    while (SortStackDepth(g) > 0) {
        const int32_t high = PopSortStack(g);
        const int32_t low = PopSortStack(g);
        if (high - low + 1 <= 4) {
            // The scratch row is never part of a range.
            if (low < high && low >= 1 && high <= count) SortSmallRangeIn(rows, low, high, ascending);
            continue;
        }
        const int32_t pivot = MedianOfThreeIn(rows, low, high, ascending);
        const RowRanges r = PartitionRowsIn(rows, low, high, pivot, ascending);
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
}
