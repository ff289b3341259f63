// The panel's search (clear, count and mark) over a million rows, next to a plain substring scan.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "bench.h"
#include "cells/store.h"
#include "exchange/search.h"

namespace {

constexpr int Columns = 10;
constexpr const char* Needle = "needle";

// n rows x 10 of texts like "Item 123456 c7", every 3,000th cell holding the needle in some case.
std::unique_ptr<CGrid> MakeSearchGrid(int n) {
    auto g = std::make_unique<CGrid>();
    g->Table.COLUMNS = g->Table.VISIBLECOLUMNS = Columns;
    g->Table.COLUMNORDER.resize(Columns + 1);
    g->Table.COLUMNWIDTH.assign(Columns + 1, 60);
    for (int c = 0; c <= Columns; ++c) g->Table.COLUMNORDER[c] = c;
    ReplaceStore(*g, Columns + 1);
    g->Settings.ROWAUTOINCREASESIZE = n + 2;
    EnsureCell(*g, static_cast<int64_t>(n + 1) * Columns);
    char text[48];
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= Columns; ++c) {
            const int64_t index = CellIndexAt(*g, r, c);
            if (index % 3000 == 0)
                snprintf(text, sizeof text, "Item %d NeEdLe c%d", r, c);
            else
                snprintf(text, sizeof text, "Item %d c%d", r, c);
            StoreCellText(*g, index, text);
        }
    g->Table.ROWS = g->Table.LastUsedRow = n;
    return g;
}

// The plain scan: a lower-cased copy of every text searched with strstr.
int PlainScan(const CGrid& g) {
    int hits = 0;
    std::string lower;
    const int64_t last = (int64_t{g.Table.ROWS} + 1) * g.Table.COLUMNS;
    for (int64_t i = g.Table.COLUMNS + 1; i <= last; ++i) {
        lower = CellText(g, i);
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (std::strstr(lower.c_str(), Needle)) ++hits;
    }
    return hits;
}

BENCH_WORKLOAD(SearchAndMark, 70) {
    const int n = ctx.quick ? 20000 : 1000000;
    std::unique_ptr<CGrid> grid = MakeSearchGrid(n);
    int marked = 0, scanned = 0;
    const Timing t = Repeat(
        3, [&] {},
        [&] {
            ClearAllMarks(*grid);
            marked = MarkMatches(*grid, Needle);
        });
    const Timing scan = Repeat(
        3, [&] {}, [&] { scanned = PlainScan(*grid); });
    char name[96], note[64];
    snprintf(name, sizeof name, "search and mark %d rows x %d", n, Columns);
    snprintf(note, sizeof note, "%d marked, %d found by the scan", marked, scanned);
    ctx.Report({name, t.median, t.spread, "lower-cased copy and strstr of each text", scan.median,
                static_cast<double>(n) * Columns, note});
}

}  // namespace
