// Cell values: the interpreting text store, types, integers, doubles, comparison and the range sum.
#pragma once

#include <cstdint>

#include "cells/grid.h"
#include "cells/structure.h"

// Stores text into a cell, interpreting it as a number, boolean or date by the column's switches.
void SetCellText(CGrid& g, int64_t index, const char* text);
// Sets CELLTYPE (types above 126 are refused); types 3 and 4 render CELLDNUM as the text.
void SetCellType(CGrid& g, int64_t index, int type);
// CELLDNUM = value with precision 0, stored through SetCellText as its decimal text.
void SetCellInteger(CGrid& g, int64_t index, int32_t value);
// CELLDNUM = value; the cell becomes a right-aligned number cell.
void SetCellDouble(CGrid& g, int64_t index, double value);

// The interpretation tests of SetCellText, each by itself.
enum class BooleanText { None, False, True };
bool IsNumericText(const char* text);
BooleanText BooleanOfText(const char* text);
// The word a boolean type stands for when a cell's text is wanted elsewhere: "FALSE" for type 0,
// "TRUE" for type 1, null for every other type.
const char* BooleanWord(int type);
// The value of a numeric text, locale-free; a lone sign or point gives 0.0.
double NumberOfText(const char* text);

// CELLDNUM truncated toward zero; a value outside 32 bits (or NaN) gives INT32_MIN, as the
// processor's conversion does.
int32_t TruncateToInt32(double value);
// The cell's number; 0.0 outside the store.
double CellNumber(const CGrid& g, int64_t index);

// Unsigned byte comparison of two texts: -1, 0 or 1. A null text compares as the empty text.
int CompareTexts(const char* a, const char* b);

// The sum of the number cells (type 3) of the rectangle with corners a and b, into RangeSum.
void SumRange(CGrid& g, int64_t a, int64_t b);

// The interpretation switches of the column a cell belongs to (all off for the grid title).
ColumnFlagSet InterpretationOf(const CGrid& g, int64_t index);
