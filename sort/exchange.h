// Moving whole rows: the scratch row every sort appends and the row exchange through it.
#pragma once

#include "cells/grid.h"

// Appends the empty scratch row after the last data row; false, with nothing changed, when
// the store cannot hold it (a sort then does not run).
bool AppendScratchRow(CGrid& g);
// Removes the scratch row (the last row) again.
void RemoveScratchRow(CGrid& g);
// Swaps data rows a and b through the scratch row (the last row); every field moves but
// CELLADVANCE, which belongs to the row position. Rows outside 1..ROWS - 1 are refused.
void ExchangeRows(CGrid& g, int32_t a, int32_t b);
