// Putting rows where a sort arranged them: each row moves once, the cycles of the arrangement
// going round through the scratch row (the last row).
#pragma once

#include <vector>

#include "cells/grid.h"
#include "cells/store.h"

inline void MoveRow(const CGrid& g, GridCell* to, const GridCell* from) {
    for (int32_t k = 0; k < g.Table.COLUMNS; ++k) MoveCellContent(to[k], from[k]);
}

// The moves along each cycle as it is found. from(j) is the row place j takes its content from,
// a reference that is set to j as the place fills. True when a row moved.
template <typename From>
bool MoveRowsAlongCycles(CGrid& g, int32_t count, From from) {
    const int64_t C = g.Table.COLUMNS;
    GridCell* scratch = &g.Table.Cells[CellIndexAt(g, g.Table.ROWS, 1)];
    auto row = [&](int32_t r) { return &g.Table.Cells[r * C + 1]; };
    bool moved = false;
    for (int32_t i = 1; i <= count; ++i) {
        if (from(i) == i) continue;
        moved = true;
        MoveRow(g, scratch, row(i));
        int32_t j = i;
        for (int32_t next; (next = from(j)) != i; j = next) {
            MoveRow(g, row(j), row(next));
            from(j) = j;
        }
        MoveRow(g, row(j), scratch);
        from(j) = j;
    }
    return moved;
}

// After the moves: the texts live in the rows, not in the scratch row; a move reshaped the rows.
void EndRowMoves(CGrid& g, bool moved);

// Puts at every place p of 1..count the row source[p] (a permutation of 1..count; source[0] is
// not read, and the entries are used up). CELLADVANCE stays with the places, as at every exchange.
void MoveRowsToSources(CGrid& g, int32_t count, std::vector<int32_t>& source);
