// Selection sort of rows: the finish of small quicksort ranges and the toolbar's sort.
#pragma once

#include "cells/grid.h"

// Sorts rows low..high, which must lie before the scratch row (the last row); descending takes
// the last of equal rows first.
void SortSmallRange(CGrid& g, int32_t low, int32_t high, int32_t column, bool ascending);
// Sorts rows 1..ROWS by column into the arrangement SortSmallRange over them makes, in
// O(n log n); each row moves once.
void SelectionSortRows(CGrid& g, int32_t column, bool ascending);
