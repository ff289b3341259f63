// The quicksort of rows: median of three, the partition and the explicit stack, run on a copy of
// each row's keys; the rows themselves then move once each.
#include "sort/quicksort.h"

#include <memory>
#include <new>
#include <vector>

#include "cells/store.h"
#include "cells/structure.h"
#include "sort/compare.h"
#include "sort/number_keys.h"
#include "sort/ordered_run.h"
#include "sort/row_moves.h"
#include "sort/sort_steps.h"

namespace {

// What the comparison reads of a row, read once before the sort: the class of the sort cell and
// of the secondary cell, each with its number or its text, and the row the keys came from.
struct RowKeys {
    union Value {
        double number;
        const char* text;
    };
    Value key, second;
    int32_t row;
    SortClass keyClass, secondClass;
};

RowKeys::Value ValueOf(const SortKey& k) {
    RowKeys::Value v;
    if (k.cls == ClassText)
        v.text = k.text;
    else
        v.number = k.number;
    return v;
}

SortKey KeyOf(SortClass cls, RowKeys::Value v) {
    return cls == ClassText ? SortKey{cls, v.text, 0.0}
                            : SortKey{cls, "", cls == ClassNumber ? v.number : 0.0};
}

// The keys of the rows: exchanges swap these small records, and the comparison of two numbers
// or two texts that differ needs nothing else; every other pair takes the rules in full.
struct KeyedRows {
    std::vector<RowKeys>& keys;
    bool secondary;
    RowOrder Compare(int32_t a, int32_t b) const {
        const RowKeys& x = keys[static_cast<size_t>(a)];
        const RowKeys& y = keys[static_cast<size_t>(b)];
        if (x.keyClass == ClassNumber && y.keyClass == ClassNumber) {
            // NaN fails all three tests and goes the long way.
            if (x.key.number < y.key.number) return {-1, -1, true};
            if (x.key.number > y.key.number) return {1, 1, true};
            if (x.key.number == y.key.number) return BreakTie(x, y);
        } else if (x.keyClass == ClassText && y.keyClass == ClassText) {
            const int r = CompareTextsNoCase(x.key.text, y.key.text);
            return r != 0 ? RowOrder{r, r, true} : BreakTie(x, y);
        }
        const SortKey kx = KeyOf(x.keyClass, x.key), ky = KeyOf(y.keyClass, y.key);
        if (!secondary) return CompareSortKeys(kx, ky, nullptr, nullptr);
        const SortKey sx = KeyOf(x.secondClass, x.second), sy = KeyOf(y.secondClass, y.second);
        return CompareSortKeys(kx, ky, &sx, &sy);
    }
    void Exchange(int32_t a, int32_t b) {
        std::swap(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
    }
    // Equal keys: the secondary cells decide. No secondary column, two numbers and two empty
    // cells (which the rules cannot place) are answered here, the rest by the rules in full.
    RowOrder BreakTie(const RowKeys& x, const RowKeys& y) const {
        if (!secondary) return {0, 0, true};
        if (x.secondClass == ClassNumber && y.secondClass == ClassNumber) {
            if (x.second.number < y.second.number) return {-1, -1, true};
            if (x.second.number > y.second.number) return {1, 1, true};
            if (x.second.number == y.second.number) return {0, 0, true};
        } else if (x.secondClass == ClassEmpty && y.secondClass == ClassEmpty) {
            return {1, 0, false};
        }
        const SortKey kx = KeyOf(x.keyClass, x.key), ky = KeyOf(y.keyClass, y.key);
        const SortKey sx = KeyOf(x.secondClass, x.second), sy = KeyOf(y.secondClass, y.second);
        return CompareSortKeys(kx, ky, &sx, &sy);
    }
};

// Rows 1..count; false when there is no memory for the keys.
bool ReadRowKeys(const CGrid& g, int32_t column, int32_t count, std::vector<RowKeys>& keys, bool& secondary) {
    try {
        keys.resize(static_cast<size_t>(count) + 1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const int64_t C = g.Table.COLUMNS;
    const int32_t s = g.Sort.SecondarySortColumn;
    secondary = s >= 1 && s <= g.Table.COLUMNS;
    for (int32_t r = 1; r <= count; ++r) {
        RowKeys& k = keys[static_cast<size_t>(r)];
        const SortKey key = SortKeyOfCell(g, r * C + column);
        k.key = ValueOf(key);
        k.keyClass = key.cls;
        const SortKey second = secondary ? SortKeyOfCell(g, r * C + s) : SortKey{ClassEmpty, "", 0.0};
        k.second = ValueOf(second);
        k.secondClass = second.cls;
        k.row = r;
    }
    return true;
}

// Puts every row where its keys went; without memory for the list of sources the keys' own
// rows serve as it.
template <typename Keys>
void MoveRowsToTheirKeys(CGrid& g, Keys* keys, int32_t count) {
    std::vector<int32_t> source;
    try {
        source.resize(static_cast<size_t>(count) + 1);
    } catch (const std::bad_alloc&) {
        EndRowMoves(g, MoveRowsAlongCycles(g, count, [&](int32_t j) -> int32_t& { return keys[j].row; }));
        return;
    }
    for (int32_t i = 1; i <= count; ++i) source[static_cast<size_t>(i)] = keys[i].row;
    MoveRowsToSources(g, count, source);
}

template <NumberTies Ties, typename Keys>
bool SortNumberKeys(CGrid& g, int32_t column, int32_t count, bool ascending) {
    std::unique_ptr<Keys[]> keys(new (std::nothrow) Keys[static_cast<size_t>(count) + 1]);
    if (!keys || !ReadNumberKeys<Ties>(g, column, count, keys.get())) return false;
    NumberKeyedRows<Ties, Keys> rows{keys.get()};
    QuickSortIn(g, rows, count, ascending);
    MoveRowsToTheirKeys(g, keys.get(), count);
    return true;
}

// The sort on number records when the rows fit one of their shapes (row 1's secondary cell
// chooses which); false, with nothing moved, when they do not.
bool SortByNumberKeys(CGrid& g, int32_t column, int32_t count, bool ascending) {
    const int32_t s = g.Sort.SecondarySortColumn;
    if (s < 1 || s > g.Table.COLUMNS)
        return SortNumberKeys<NumberTies::None, NumberKeys>(g, column, count, ascending);
    const GridCell& first = g.Table.Cells[static_cast<int64_t>(g.Table.COLUMNS) + s];
    if (IsPlainNumber(first))
        return SortNumberKeys<NumberTies::Numbers, NumberPairKeys>(g, column, count, ascending);
    if (SortClassOf(first.CELLTYPE) == ClassEmpty)
        return SortNumberKeys<NumberTies::Empties, NumberKeys>(g, column, count, ascending);
    return false;
}

}  // namespace

int32_t MedianOfThree(const CGrid& g, int32_t low, int32_t high, int32_t column, bool ascending) {
    const StoreRows rows{const_cast<CGrid&>(g), column};
    return MedianOfThreeIn(rows, low, high, ascending);
}

RowRanges PartitionRows(CGrid& g, int32_t low, int32_t high, int32_t p, int32_t column, bool ascending) {
    StoreRows rows{g, column};
    return PartitionRowsIn(rows, low, high, p, ascending);
}

void QuickSortRowsInStore(CGrid& g, int32_t column, bool ascending) {
    if (g.Table.ROWS < 2 || column < 1 || column > g.Table.COLUMNS) return;
    const int32_t count = g.Table.ROWS;
    if (!AppendRow(g)) return;
    StoreRows rows{g, column};
    QuickSortIn(g, rows, count, ascending);
    DeleteRow(g, g.Table.ROWS);
}

void QuickSortRows(CGrid& g, int32_t column, bool ascending) {
    if (g.Table.ROWS < 2 || column < 1 || column > g.Table.COLUMNS) return;
    const int32_t count = g.Table.ROWS;
    if (!AppendRow(g)) return;
    // Rows strictly in order either way have one sorted arrangement: the sort would end there.
    const RowRun run = RunOfRows(g, column, count);
    if (run != RowRun::Neither) {
        if (run != (ascending ? RowRun::Ascending : RowRun::Descending)) ReverseRows(g, count);
        g.Sort.SortStackCount = 0;
        DeleteRow(g, g.Table.ROWS);
        return;
    }
    if (SortByNumberKeys(g, column, count, ascending)) {
        DeleteRow(g, g.Table.ROWS);
        return;
    }
    std::vector<RowKeys> keys;
    bool secondary = false;
    if (ReadRowKeys(g, column, count, keys, secondary)) {
        KeyedRows rows{keys, secondary};
        QuickSortIn(g, rows, count, ascending);
        MoveRowsToTheirKeys(g, keys.data(), count);
    } else {
        StoreRows rows{g, column};
        QuickSortIn(g, rows, count, ascending);
    }
    DeleteRow(g, g.Table.ROWS);
}
