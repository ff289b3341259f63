// The quicksort of rows: median of three, the partition and the explicit stack.
#pragma once

#include "cells/grid.h"

// Sorts rows 1..ROWS by column, ties broken by g.Sort.SecondarySortColumn.
void QuickSortRows(CGrid& g, int32_t column, bool ascending);
// The same sort moving the rows' cells at every exchange: the arrangement QuickSortRows makes,
// kept for the tests that compare the two.
void QuickSortRowsInStore(CGrid& g, int32_t column, bool ascending);

// The steps, exposed for the tests.
int32_t MedianOfThree(const CGrid& g, int32_t low, int32_t high, int32_t column, bool ascending);
struct RowRanges {
    int32_t low1, high1, low2, high2;
};
RowRanges PartitionRows(CGrid& g, int32_t low, int32_t high, int32_t pivot, int32_t column, bool ascending);
