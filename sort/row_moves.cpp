// Putting rows where a sort arranged them: each row moves once, the cycles of the arrangement
// going round through the scratch row (the last row).
#include "sort/row_moves.h"

#include <cstdlib>
#include <new>

namespace {

// Asks for memory that is about to be read; only a hint.
inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// Asks for the lines of a row that is about to be read; of a wide row only its start, since the
// copy then runs through it in order and the rest follows.
void PrefetchRow(const GridCell* r, int64_t columns) {
    constexpr int64_t MostLines = 8;
    const char* p = reinterpret_cast<const char*>(r);
    const char* last = reinterpret_cast<const char*>(r + columns) - 1;
    if (last - p > MostLines * 64) last = p + MostLines * 64;
    for (; p < last; p += 64) Prefetch(p);
    Prefetch(last);
}

// The same moves, in two passes: the cycles are first listed by a walk over the packed sources
// alone, then the rows move down the list, each asked for some rows before it is needed. The
// rows of a cycle lie all over the store, and a walk that had to find each next row as it went
// waited for every lookup in turn.
bool MoveRowsAlongListedCycles(CGrid& g, int32_t count, std::vector<int32_t>& source,
                               std::vector<int32_t>& path) {
    constexpr size_t Lead = 16;
    // A cycle's first row goes in negated.
    for (int32_t i = 1; i <= count; ++i) {
        if (source[static_cast<size_t>(i)] == i) continue;
        path.push_back(-i);
        int32_t j = i;
        for (int32_t next; (next = source[static_cast<size_t>(j)]) != i; j = next) {
            path.push_back(next);
            source[static_cast<size_t>(j)] = j;
        }
        source[static_cast<size_t>(j)] = j;
    }
    const int64_t C = g.Table.COLUMNS;
    GridCell* scratch = &g.Table.Cells[CellIndexAt(g, g.Table.ROWS, 1)];
    auto row = [&](int32_t r) { return &g.Table.Cells[r * C + 1]; };
    const size_t n = path.size();
    for (size_t k = 0; k < n && k < Lead; ++k) PrefetchRow(row(std::abs(path[k])), C);
    int32_t j = 0;
    for (size_t k = 0; k < n; ++k) {
        if (k + Lead < n) PrefetchRow(row(std::abs(path[k + Lead])), C);
        const int32_t r = path[k];
        if (r < 0) {
            if (j != 0) MoveRow(g, row(j), scratch);  // the cycle before closes
            MoveRow(g, scratch, row(-r));
            j = -r;
        } else {
            MoveRow(g, row(j), row(r));
            j = r;
        }
    }
    if (j != 0) MoveRow(g, row(j), scratch);
    return n > 0;
}

}  // namespace

void EndRowMoves(CGrid& g, bool moved) {
    GridCell* scratch = &g.Table.Cells[CellIndexAt(g, g.Table.ROWS, 1)];
    for (int32_t k = 0; k < g.Table.COLUMNS; ++k) scratch[k].CELLTEXT = nullptr;
    if (moved) {
        ++g.Table.RowsReshaped;
        g.Table.Modified = 1;
    }
}

void MoveRowsToSources(CGrid& g, int32_t count, std::vector<int32_t>& source) {
    std::vector<int32_t> path;
    bool listed = true;
    try {
        path.reserve(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        listed = false;
    }
    auto from = [&](int32_t j) -> int32_t& { return source[static_cast<size_t>(j)]; };
    const bool moved =
        listed ? MoveRowsAlongListedCycles(g, count, source, path) : MoveRowsAlongCycles(g, count, from);
    EndRowMoves(g, moved);
}
