// Moving whole rows: the exchange through the scratch row, which every sort appends first
// (AppendRow; when the store cannot hold it the sort does not run) and deletes at the end.
#pragma once

#include "cells/grid.h"

// Swaps data rows a and b through the scratch row (the last row); every field moves but
// CELLADVANCE, which belongs to the row position. Rows outside 1..ROWS - 1 are refused.
void ExchangeRows(CGrid& g, int32_t a, int32_t b);
