// The keys of a sort by a column of plain numbers, held without their classes: the records, the
// view the sort's steps compare and exchange them through, and their reading from the store.
#pragma once

#include <cmath>
#include <utility>

#include "cells/grid.h"
#include "sort/compare.h"

// A sort column of numbers only (no NaN), with ties broken by numbers only (no NaN), by no
// secondary column, or by a secondary column of empty cells only: the keys need no classes, and
// the record no more than the numbers and the row.
enum class NumberTies { None, Numbers, Empties };
struct NumberKeys {
    double key;
    int32_t row;
};
struct NumberPairKeys {
    double key, second;
    int32_t row;
};

template <NumberTies Ties, typename Keys>
struct NumberKeyedRows {
    Keys* keys;
    // The answers the rules give these keys.
    RowOrder Compare(int32_t a, int32_t b) const {
        const Keys& x = keys[a];
        const Keys& y = keys[b];
        if (x.key < y.key) return {-1, -1, true};
        if (x.key > y.key) return {1, 1, true};
        if constexpr (Ties == NumberTies::Numbers) {
            if (x.second < y.second) return {-1, -1, true};
            if (x.second > y.second) return {1, 1, true};
            return {0, 0, true};
        } else if constexpr (Ties == NumberTies::Empties) {
            return {1, 0, false};  // two empty secondary cells: the rules answer 1 either way round
        } else {
            return {0, 0, true};
        }
    }
    void Exchange(int32_t a, int32_t b) { std::swap(keys[a], keys[b]); }
};

inline bool IsPlainNumber(const GridCell& c) {
    return SortClassOf(c.CELLTYPE) == ClassNumber && !std::isnan(c.CELLDNUM);
}

// Reads rows 1..count into records of the numbers; false at the first row that does not fit the shape.
template <NumberTies Ties, typename Keys>
bool ReadNumberKeys(const CGrid& g, int32_t column, int32_t count, Keys* keys) {
    const int64_t C = g.Table.COLUMNS;
    const int32_t s = g.Sort.SecondarySortColumn;
    for (int32_t r = 1; r <= count; ++r) {
        const GridCell& k = g.Table.Cells[r * C + column];
        if (!IsPlainNumber(k)) return false;
        Keys& out = keys[r];
        out.key = k.CELLDNUM;
        out.row = r;
        if constexpr (Ties == NumberTies::Numbers) {
            const GridCell& second = g.Table.Cells[r * C + s];
            if (!IsPlainNumber(second)) return false;
            out.second = second.CELLDNUM;
        } else if constexpr (Ties == NumberTies::Empties) {
            if (SortClassOf(g.Table.Cells[r * C + s].CELLTYPE) != ClassEmpty) return false;
        }
    }
    return true;
}
