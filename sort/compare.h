// The row comparison of the sort engine: type classes, case-insensitive texts and the tie rules.
#pragma once

#include "cells/grid.h"

// Sort classes of a cell type, in their order; Other stands outside the order.
enum SortClass : uint8_t { ClassFalse, ClassTrue, ClassNumber, ClassText, ClassEmpty, ClassOther };

SortClass SortClassOf(uint8_t cellType);
// Case-insensitive for A-Z only, every other byte by its unsigned value: -1, 0 or 1.
int CompareTextsNoCase(const char* a, const char* b);

// A comparison with the knowledge whether it orders the pair: ordered is false when the rules
// answer the same nonzero result with the rows swapped (NaN, class other, two false, two true or
// two empty secondary cells), so the pair has no place relative to each other.
struct RowOrder {
    int result;
    bool ordered;
};
RowOrder CompareRowsOrdered(const CGrid& g, int32_t a, int32_t b, int32_t column);

// -1, 0 or 1 for rows a and b by the sort column, ties broken by g.SecondarySortColumn.
// A secondary column of 0 (or one outside the columns) means no secondary key: ties compare 0.
int CompareRows(const CGrid& g, int32_t a, int32_t b, int32_t column);
