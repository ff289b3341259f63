// Moving whole rows: the scratch row every sort appends and the row exchange through it.
#include "sort/exchange.h"

#include "cells/store.h"

bool AppendScratchRow(CGrid& g) {
    const int64_t last = (static_cast<int64_t>(g.ROWS) + 2) * g.COLUMNS;
    if (!EnsureCell(g, last)) return false;
    ReleaseCellText(g.Cells[last]);
    g.ROWS += 1;
    g.LastUsedRow = g.ROWS;
    g.Modified = 1;
    return true;
}

void RemoveScratchRow(CGrid& g) {
    if (g.ROWS < 1) return;
    const int32_t first = CellIndexOf(g, g.ROWS, 1);
    for (int32_t i = first; i < first + g.COLUMNS; ++i) ClearCellKeepAdvance(g, g.Cells[i]);
    g.ROWS -= 1;
    g.LastUsedRow = g.ROWS;
    g.Modified = 1;
}

void ExchangeRows(CGrid& g, int32_t a, int32_t b) {
    const int32_t z = g.ROWS;
    if (a < 1 || b < 1 || a >= z || b >= z) return;
    GridCell* scratch = &g.Cells[CellIndexOf(g, z, 1)];
    GridCell* x = &g.Cells[CellIndexOf(g, a, 1)];
    GridCell* y = &g.Cells[CellIndexOf(g, b, 1)];
    for (int32_t k = 0; k < g.COLUMNS; ++k) {
        MoveCellContent(scratch[k], x[k]);
        MoveCellContent(x[k], y[k]);
        MoveCellContent(y[k], scratch[k]);
        scratch[k].CELLTEXT = nullptr;  // the text lives in row b now
    }
    g.Modified = 1;
}
