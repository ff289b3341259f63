// Text search over the data cells and the marks it sets: the case rule, hits, marking, stepping.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// How a search in UTF-8 mode compares letters without case: the code point every letter of one
// case folds to, as the system's case mapping gives it (the window layer's). Null: the texts are
// in the ANSI code page, and only A to Z fold.
using CaseFold = char32_t (*)(char32_t codePoint);

// True when needle occurs in text as a contiguous run, ASCII letters compared without case
// (other bytes exactly). An empty needle occurs in every text; a null text reads as empty. With a
// fold, both are UTF-8 and every code point is compared by what it folds to (a malformed byte as
// U+FFFD).
bool ContainsIgnoringCase(const char* text, const char* needle, CaseFold fold = nullptr);

// The first data cell at or after start whose text contains text (case rule above), or 0.
// column 0 or less searches every column, otherwise only that column number.
int32_t FindCellText(const CGrid& g, int64_t start, int64_t column, const char* text,
                     CaseFold fold = nullptr);

// Marks the hits of text in the selected column (every column when none is selected): mark 2 in
// a fixed column, 1 elsewhere; hits in hidden columns or columns not shown are left alone.
// Stores the first hit in FirstMatch; returns the number of cells marked.
int32_t MarkMatches(CGrid& g, const char* text, CaseFold fold = nullptr);

// MarkMatches also keeps every hit, marked or not, in Search.Last (its Valid left 0 for the
// caller to set). When the last hits cover a text (it holds their text, case aside, over the same
// column and the same shape of table) and the cells are as their search left them, the text's hits
// are among them: MarkAmongLastHits marks as MarkMatches would and keeps the new hits, and
// ClearLastHits is then ClearAllMarks, as no other data cell holds a mark.
bool LastHitsCover(const CGrid& g, const char* text, CaseFold fold = nullptr);
int32_t MarkAmongLastHits(CGrid& g, const char* text, CaseFold fold = nullptr);
void ClearLastHits(CGrid& g);

// Sets the mark of every data cell to 0 (the Modified flag is left alone).
void ClearAllMarks(CGrid& g);

// A virtual grid's search: the nearest data cell after (direction > 0) or before (direction < 0) the
// cell from whose text holds text, in the selected column (every shown column when none is
// selected). The host is asked first (HostRows::Find); when it declines, the grid reads the rows it
// named, none unless it named some. 0 when there is none.
int64_t FindHostMatch(CGrid& g, const char* text, int64_t from, int direction, CaseFold fold = nullptr);

// The nearest cell with mark 1 before (direction < 0) or after (direction > 0) the cell from,
// within the cells the store holds; 0 when there is none.
int32_t NearestMark(const CGrid& g, int64_t from, int direction);
// NearestMark for a grid whose data cells hold marks only on the last hits (see above): the
// hits in place of the data cells, and the cells around them as NearestMark reads them.
int32_t NearestMarkAmongLastHits(const CGrid& g, int64_t from, int direction);
