// Sorting 100,000 and 1,000,000 rows by text and number keys of every pattern, next to std::sort,
// and the toolbar's sort of the same rows next to the quicksort of message 1133.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "bench.h"
#include "cells/store.h"
#include "sort/compare.h"
#include "sort/quicksort.h"
#include "sort/selection_sort.h"

namespace {

enum class KeyKind { Text, Number };
enum class Pattern { Random, Sorted, Reversed, AllEqual, TenDistinct, DuplicatesEmptySecondary };

struct PatternInfo {
    Pattern pattern;
    const char* name;
    bool descendingToo;  // patterns whose equal keys the partition must handle in both directions
};
const PatternInfo Patterns[] = {
    {Pattern::Random, "random", false},
    {Pattern::Sorted, "already sorted", false},
    {Pattern::Reversed, "reversed", false},
    {Pattern::AllEqual, "all equal", true},
    {Pattern::TenDistinct, "ten distinct values", true},
    // A sparse sheet: many equal keys and an empty secondary column, whose ties never settle.
    {Pattern::DuplicatesEmptySecondary, "duplicates, empty secondary", true},
};
// Reversed keys and duplicates over an empty secondary column once made a partition that moved
// its pivot with every exchange split off a row or two at a time: 13.5 s and 1.74 s for 100,000
// text rows, 94 and 82 times their 10,000-row figures. Those rows guard against its return.

constexpr int KeyColumn = 1, SecondaryColumn = 2, Columns = 3;

// The key of row i (0-based) of n as a number; texts are formed from it.
double KeyValue(Pattern p, int i, int n, std::mt19937& rng) {
    switch (p) {
    case Pattern::Random: return static_cast<double>(rng());
    case Pattern::Sorted: return i;
    case Pattern::Reversed: return n - i;
    case Pattern::AllEqual: return 42;
    case Pattern::TenDistinct: return static_cast<double>(rng() % 10);
    default: return static_cast<double>(rng() % 100);
    }
}

// A grid of n rows: the key column, the secondary column (a number, or empty) and a label.
std::unique_ptr<CGrid> MakeGrid(KeyKind kind, Pattern p, int n) {
    auto g = std::make_unique<CGrid>();
    g->Table.COLUMNS = g->Table.VISIBLECOLUMNS = Columns;
    ReplaceStore(*g, Columns + 1);
    g->Settings.ROWAUTOINCREASESIZE = n + 2;
    EnsureCell(*g, static_cast<int64_t>(n + 2) * Columns);
    std::mt19937 rng(7);
    char text[32];
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const double v = KeyValue(p, i, n, rng);
        GridCell& key = g->Table.Cells[CellIndexAt(*g, row, KeyColumn)];
        snprintf(text, sizeof text, kind == KeyKind::Text ? "Key %010.0f" : "%.2f", v);
        StoreCellText(*g, CellIndexAt(*g, row, KeyColumn), text);
        key.CELLTYPE = kind == KeyKind::Text ? 2 : 3;
        key.CELLDNUM = kind == KeyKind::Text ? 0 : v;
        if (p != Pattern::DuplicatesEmptySecondary) {
            GridCell& second = g->Table.Cells[CellIndexAt(*g, row, SecondaryColumn)];
            snprintf(text, sizeof text, "%d", i % 1000);
            StoreCellText(*g, CellIndexAt(*g, row, SecondaryColumn), text);
            second.CELLTYPE = 3;
            second.CELLDNUM = i % 1000;
        }
        snprintf(text, sizeof text, "row %d", row);
        StoreCellText(*g, CellIndexAt(*g, row, 3), text);
        g->Table.Cells[CellIndexAt(*g, row, 3)].CELLTYPE = 2;
    }
    // Ties are broken by the number column (empty in the last pattern); all equal keys have no
    // secondary key, so that every comparison is a tie.
    g->Sort.SecondarySortColumn = p == Pattern::AllEqual ? 0 : SecondaryColumn;
    return g;
}

// std::sort of the same keys by the same rule (key, then secondary), without moving rows.
double StdSortSeconds(const CGrid& g, bool ascending) {
    struct Key {
        const char* text;
        double number, second;
    };
    std::vector<Key> keys;
    keys.reserve(g.Table.ROWS);
    for (int r = 1; r <= g.Table.ROWS; ++r) {
        const GridCell& k = g.Table.Cells[CellIndexAt(g, r, KeyColumn)];
        keys.push_back({k.CELLTEXT, k.CELLDNUM, g.Table.Cells[CellIndexAt(g, r, SecondaryColumn)].CELLDNUM});
    }
    const bool text = g.Table.Cells[CellIndexAt(g, 1, KeyColumn)].CELLTYPE == 2;
    return SecondsOf([&] {
        std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
            int c =
                text ? CompareTextsNoCase(a.text, b.text) : (a.number < b.number ? -1 : a.number > b.number);
            if (c == 0) c = a.second < b.second ? -1 : a.second > b.second;
            return ascending ? c < 0 : c > 0;
        });
    });
}

// Returns the grid's time; randomSeconds > 0 puts the time as a multiple of the random case in the note.
double SortPattern(BenchContext& ctx, KeyKind kind, const PatternInfo& info, int n, bool ascending,
                   double randomSeconds) {
    std::unique_ptr<CGrid> grid;
    double stdSeconds = 0;
    const int times = n >= 1000000 ? 1 : 3;
    const Timing t = Repeat(
        times,
        [&] {
            grid = MakeGrid(kind, info.pattern, n);
            stdSeconds = StdSortSeconds(*grid, ascending);
        },
        [&] { QuickSortRows(*grid, KeyColumn, ascending); });
    char name[128];
    snprintf(name, sizeof name, "sort %d rows by %s, %s%s", n, kind == KeyKind::Text ? "text" : "number",
             info.name, ascending ? "" : ", descending");
    char note[48] = "";
    if (randomSeconds > 0) snprintf(note, sizeof note, "%.1f x random", t.median / randomSeconds);
    ctx.Report({name, t.median, t.spread, "std::sort of the keys", stdSeconds, 0, note});
    return t.median;
}

BENCH_WORKLOAD(SortRowsByPattern, 60) {
    const int sizes[] = {ctx.quick ? 10000 : 100000, ctx.quick ? 100000 : 1000000};
    for (KeyKind kind : {KeyKind::Text, KeyKind::Number})
        for (int n : sizes) {
            double random = 0;
            for (const PatternInfo& info : Patterns) {
                const double t = SortPattern(ctx, kind, info, n, true, random);
                if (info.pattern == Pattern::Random) random = t;
                if (info.descendingToo) SortPattern(ctx, kind, info, n, false, random);
            }
        }
}

// The toolbar's sort (the selection sort's arrangement) of n rows; the quicksort of message 1133
// on the same rows is the comparison.
void ToolbarSortPattern(BenchContext& ctx, KeyKind kind, const PatternInfo& info, int n, bool ascending) {
    std::unique_ptr<CGrid> grid;
    const int times = n >= 1000000 ? 1 : 3;
    auto fresh = [&] { grid = MakeGrid(kind, info.pattern, n); };
    const Timing quick = Repeat(times, fresh, [&] { QuickSortRows(*grid, KeyColumn, ascending); });
    const Timing toolbar = Repeat(times, fresh, [&] { SelectionSortRows(*grid, KeyColumn, ascending); });
    char name[128];
    snprintf(name, sizeof name, "toolbar sort %d rows by %s, %s%s", n,
             kind == KeyKind::Text ? "text" : "number", info.name, ascending ? "" : ", descending");
    ctx.Report({name, toolbar.median, toolbar.spread, "message 1133's quicksort of the same rows",
                quick.median, 0, ""});
}

BENCH_WORKLOAD(ToolbarSortByPattern, 61) {
    const int n = ctx.quick ? 10000 : 100000;
    for (KeyKind kind : {KeyKind::Text, KeyKind::Number})
        for (const PatternInfo& info : Patterns) {
            ToolbarSortPattern(ctx, kind, info, n, true);
            if (info.descendingToo) ToolbarSortPattern(ctx, kind, info, n, false);
        }
    // The size the row-by-row selection sort could not reach.
    ToolbarSortPattern(ctx, KeyKind::Text, Patterns[0], ctx.quick ? 100000 : 1000000, true);
}

}  // namespace
