// Scrolling arithmetic: the HOMECOLUMN that shows a column, the next and previous scrolling
// positions, the thumb of the horizontal bar, and the HOMEROW a vertical scroll step gives.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// The HOMECOLUMN that shows the column fully by scrolling right only (never below HOMECOLUMN).
int32_t HomeColumnToShow(const CGrid& g, int64_t column);
// The smallest HOMECOLUMN that still shows the column fully, for End.
int32_t HomeColumnForEnd(const CGrid& g, int64_t column);
// The next display position after HOMECOLUMN with a visible column, 0 if none.
int32_t NextScrollColumn(const CGrid& g);
// The previous display position before HOMECOLUMN, not below FIXEDCOLUMNS + 1, with a visible
// column; 0 if none.
int32_t PreviousScrollColumn(const CGrid& g);
// HOMECOLUMN becomes the n-th scrolling position with a visible column (n = 1: the first
// scrolling position); an n beyond them leaves it.
void ScrollColumnFromThumb(CGrid& g, int64_t n);
// The column number at the first / last scrolling position with a visible column, 0 if none.
int32_t FirstScrollColumn(const CGrid& g);
int32_t LastScrollColumn(const CGrid& g);

// The first display position with a visible column from `from` up to `last`, or down to
// `first`; 0 if none. Positions below 1 are never returned.
int32_t ShownPositionUpFrom(const CGrid& g, int64_t from, int64_t last);
int32_t ShownPositionDownFrom(const CGrid& g, int64_t from, int64_t first);

// A step of the vertical scroll bar or the wheel.
enum class RowScroll { LineUp, LineDown, PageUp, PageDown };
// HOMEROW after the step (the layout keeps it inside the rows).
int64_t HomeRowAfter(const CGrid& g, RowScroll step);
// HOMEROW for a thumb position (the bar's SIF_TRACKPOS, render/vertical_bar.h), kept inside the
// scrolling rows (1..the rows without fixed rows).
int64_t HomeRowAtThumb(const CGrid& g, int64_t position);
