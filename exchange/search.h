// Text search over the data cells and the marks it sets: the case rule, hits, marking, stepping.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// True when needle occurs in text as a contiguous run, ASCII letters compared without case
// (other bytes exactly). An empty needle occurs in every text; a null text reads as empty.
bool ContainsIgnoringCase(const char* text, const char* needle);

// The first data cell at or after start whose text contains text (case rule above), or 0.
// column 0 or less searches every column, otherwise only that column number.
int32_t FindCellText(const CGrid& g, int64_t start, int64_t column, const char* text);

// Marks the hits of text in the selected column (every column when none is selected): mark 2 in
// a fixed column, 1 elsewhere; hits in hidden columns or columns not shown are left alone.
// Stores the first hit in FirstMatch; returns the number of cells marked.
int32_t MarkMatches(CGrid& g, const char* text);

// Sets the mark of every data cell to 0 (the Modified flag is left alone).
void ClearAllMarks(CGrid& g);

// A virtual grid's search: the nearest data cell after (direction > 0) or before (direction < 0) the
// cell from whose text holds text, in the selected column (every shown column when none is
// selected). The host is asked first (HostRows::Find); when it declines, the grid reads the rows it
// named, none unless it named some. 0 when there is none.
int64_t FindHostMatch(CGrid& g, const char* text, int64_t from, int direction);

// The nearest cell with mark 1 before (direction < 0) or after (direction > 0) the cell from,
// within the cells the store holds; 0 when there is none.
int32_t NearestMark(const CGrid& g, int64_t from, int direction);
