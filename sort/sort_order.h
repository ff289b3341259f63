// The order the last sort left: which column the rows are sorted by, while nothing else reordered them.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// Remembers the column and direction of a sort that has just reordered the rows.
void NoteSortOrder(CGrid& g, int32_t column, bool ascending);
// Forgets it: rows were added or reordered otherwise.
void ForgetSortOrder(CGrid& g);
// The column the rows are still sorted by, 0 when none (any change of the rows' order since the
// sort forgets it); descending tells the direction.
int32_t SortedColumn(const CGrid& g, bool& descending);
