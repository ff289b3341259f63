// Messages that address the cell store directly: growth, addressing, copy, compaction, host data.
#include "cells/store.h"
#include "render/render_win.h"
#include "window/handlers_win.h"

namespace {
constexpr int64_t CellRecordSize = sizeof(GridCell);
}

void OnAllocateRows(CGrid& g, int64_t rows, Unused) {
    // A row count whose cells no 32-bit store can index is refused before the size is computed.
    if (rows < 0 || rows >= INT32_MAX / g.Table.COLUMNS) return;
    const int64_t needed = (rows + 1) * g.Table.COLUMNS + 1;
    if (needed > g.Table.Capacity) EnsureCell(g, needed);
}

void OnSetRowAutoIncreaseSize(CGrid& g, int64_t step, Unused) {
    g.Settings.ROWAUTOINCREASESIZE = static_cast<int32_t>(step < 2 ? 2 : step > INT32_MAX ? INT32_MAX : step);
}

int64_t OnGetRowAutoIncreaseSize(CGrid& g, Unused, Unused) { return g.Settings.ROWAUTOINCREASESIZE; }

int64_t OnGetCapacity(CGrid& g, Unused, Unused) { return g.Table.Capacity; }

int64_t OnGetAllocatedRows(CGrid& g, Unused, Unused) { return g.Table.Capacity / g.Table.COLUMNS; }

int64_t OnGetCellRecordSize(CGrid&, Unused, Unused) { return CellRecordSize; }

int64_t OnGetCellIndex(CGrid& g, int64_t row, int64_t column) { return CellIndexAt(g, row, column); }

int64_t OnGetCellRow(CGrid& g, int64_t index, Unused) { return RowOfIndex(g, index); }

int64_t OnGetCellColumn(CGrid& g, int64_t index, Unused) { return ColumnOfIndex(g, index); }

void OnCopyCell(CGrid& g, int64_t source, int64_t destination) {
    if (source > INT32_MAX || destination > INT32_MAX) return;
    CopyCell(g, static_cast<int32_t>(source), static_cast<int32_t>(destination));
}

void OnCompact(CGrid& g, Unused, Unused) {
    CompactStore(g);
    if (g.Settings.SHOWABOUT) InvalidateBelowTitle(g);
}

void OnSetCellData(CGrid& g, int64_t index, uint64_t data) {
    if (IsCellInStore(g, index)) g.Table.Cells[index].CELLDATA = data;
}

uint64_t OnGetCellData(CGrid& g, int64_t index, Unused) {
    return IsCellInStore(g, index) ? g.Table.Cells[index].CELLDATA : 0;
}

int64_t OnGetModified(CGrid& g, Unused, Unused) {
    const int64_t modified = g.Table.Modified;
    g.Table.Modified = 0;
    return modified;
}
