// The selection rectangle: the rows and display positions of the selected block, from its anchor
// and end cells, as the screen shows it.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// Top, bottom, left and right from the anchor and end cells (display positions, so the
// rectangle stays a rectangle on screen when columns are reordered); MultiCellSelection.
void UpdateSelectionRect(CGrid& g);
// True when the cell's row and display position lie inside the rectangle, bounds included.
bool CellInSelection(const CGrid& g, int64_t cell);
