// Hit testing: client coordinates to the row, the column and the display position under them.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// The display position 1..VISIBLECOLUMNS of a column number, as the pointer and the keys find a column
// on screen: PositionOfColumn (cells/structure.h) limited to the visible positions. 0 for column 0 or
// less and for a column number above VISIBLECOLUMNS; VISIBLECOLUMNS + 1 when no visible position
// shows it.
int32_t ColumnPosition(const CGrid& g, int64_t column);

// The column number under client x, 0 for the row-number column, -1 for none. Sets BorderGap
// (pixels left to the right border of the column found) where a column border is passed.
int32_t ColumnAtX(CGrid& g, int32_t x);
// The same walk, clamped: left of the columns gives the column at position 1, right of them
// the column at the last visible position.
int32_t ClampedColumnAtX(CGrid& g, int32_t x);

// The row under y measured from the top of the column-title row (MouseGridY): 0 for the
// column-title row, a data row, or -1 for none.
int64_t RowAtY(const CGrid& g, int32_t y);
// The data row under client y, clamped to the rows shown.
int64_t ClampedRowAtY(const CGrid& g, int32_t y);

// Records a pointer position: MouseX, and MouseGridY (-1 over the panels).
void LocatePointer(CGrid& g, int32_t x, int32_t y);

// The row and the column under a client point, in the codes of RowAtY and ColumnAtX (row 0 the
// column-title row, column 0 the row numbers, -1 none); -1 and -1 over the panels. Nothing of the
// record changes.
struct PointerPlace {
    int64_t row;
    int32_t column;
};
PointerPlace PlaceAt(CGrid& g, int32_t x, int32_t y);
