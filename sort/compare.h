// The row comparison of the sort engine: type classes, case-insensitive texts and the tie rules.
#pragma once

#include "cells/grid.h"

// Sort classes of a cell type, in their order; Other stands outside the order.
enum SortClass : uint8_t { ClassFalse, ClassTrue, ClassNumber, ClassText, ClassEmpty, ClassOther };

inline SortClass SortClassOf(uint8_t cellType) {
    switch (cellType) {
    case 0: return ClassFalse;
    case 1: return ClassTrue;
    case 2:
    case 5: return ClassText;  // buttons sort by their text
    case 3:
    case 4: return ClassNumber;  // dates sort by their day serial
    case 127: return ClassEmpty;
    default: return ClassOther;
    }
}
// Case-insensitive for A-Z only, every other byte by its unsigned value: -1, 0 or 1.
int CompareTextsNoCase(const char* a, const char* b);

// A comparison as the sort uses it. result is the rules' answer taken literally. order is the
// place the sort gives the pair, which is result except for NaN keys, taken below every number
// and equal to each other. ordered is false for a pair the rules cannot place (they give the same
// nonzero answer either way round: class other, two false, two true or two empty secondary
// cells, a NaN secondary); order is then 0.
struct RowOrder {
    int result;
    int order;
    bool ordered;
};
RowOrder CompareRowsOrdered(const CGrid& g, int32_t a, int32_t b, int32_t column);

// What the comparison reads of one cell: its class, and its number or its text.
struct SortKey {
    SortClass cls;
    const char* text;
    double number;
};
// The key of a cell; a cell outside the store reads as empty.
SortKey SortKeyOfCell(const CGrid& g, int64_t index);
// The comparison of two rows from their keys in the sort column (x, y) and, with a secondary
// column, in that column (sx, sy): the same answer CompareRowsOrdered gives for the rows.
RowOrder CompareSortKeys(const SortKey& x, const SortKey& y, const SortKey* sx, const SortKey* sy);

// -1, 0 or 1 for rows a and b by the sort column, ties broken by g.Sort.SecondarySortColumn.
// A secondary column of 0 (or one outside the columns) means no secondary key: ties compare 0.
int CompareRows(const CGrid& g, int32_t a, int32_t b, int32_t column);
