// Moving whole rows: the exchange through the scratch row.
#include "sort/exchange.h"

#include "cells/store.h"

void ExchangeRows(CGrid& g, int32_t a, int32_t b) {
    const int32_t z = g.Table.ROWS;
    if (a < 1 || b < 1 || a >= z || b >= z) return;
    GridCell* scratch = &g.Table.Cells[CellIndexAt(g, z, 1)];
    GridCell* x = &g.Table.Cells[CellIndexAt(g, a, 1)];
    GridCell* y = &g.Table.Cells[CellIndexAt(g, b, 1)];
    for (int32_t k = 0; k < g.Table.COLUMNS; ++k) {
        MoveCellContent(scratch[k], x[k]);
        MoveCellContent(x[k], y[k]);
        MoveCellContent(y[k], scratch[k]);
        scratch[k].CELLTEXT = nullptr;  // the text lives in row b now
    }
    ++g.Table.RowsReshaped;
    g.Table.Modified = 1;
}
