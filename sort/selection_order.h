// The arrangement the selection sort of rows makes, found with a tournament tree over the places
// instead of a scan of every remaining row for every place: O(n log n) comparisons.
#pragma once

#include <vector>

#include "cells/grid.h"

// For rows 1..count of g, sorted by column with ties broken by g.Sort.SecondarySortColumn: source[p]
// is the row that SortSmallRange over 1..count puts at place p (source[0] is 0), equal keys and
// pairs the rules cannot place included. False, with source unspecified, when there is no memory
// for the tree.
bool SelectionSortSources(const CGrid& g, int32_t column, int32_t count, bool ascending,
                          std::vector<int32_t>& source);
