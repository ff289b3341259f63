// Moving a column by dragging its title: where the drop marker stands for a pointer position, and
// the move of the column to that place.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// True for a column a title drag may move: one shown at a scrolling display position.
bool IsMovableColumn(const CGrid& g, int64_t column);
// The display position the dragged column would go before, for client x: the shown scrolling
// position whose left half is under x, the shown one after it for the right half,
// VISIBLECOLUMNS + 1 right of the last one; left of the scrolling area, the first scrolling
// position shown (HOMECOLUMN's).
int32_t DropPositionAtX(CGrid& g, int32_t x);
// Moves the column to stand just before display position `before` (VISIBLECOLUMNS + 1: last), the
// others between closing up; false when it would stay where it is or either place is no scrolling
// position.
bool MoveColumnBefore(CGrid& g, int64_t column, int32_t before);
