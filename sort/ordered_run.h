// Rows that already stand strictly in order, one way or the other, before a sort.
#pragma once

#include "cells/grid.h"

enum class RowRun { Ascending, Descending, Neither };

// Ascending when every row of 1..count comes strictly before the next by the sort's order (the
// sort column, then the secondary column), Descending when every row comes strictly after it,
// Neither otherwise (a tie, a pair the rules cannot place, or a change of direction). No two rows
// are then equal, and the order is a strict weak order over the keys seen, so the sorted
// arrangement is the only one: the rows as they stand, or the rows reversed.
RowRun RunOfRows(const CGrid& g, int32_t column, int32_t count);

// Reverses rows 1..count through the scratch row (the row after them); CELLADVANCE stays with
// the positions, as at every exchange.
void ReverseRows(CGrid& g, int32_t count);
