// Messages that address the cell store directly: growth, addressing, copy, compaction, host data.
#include "cells/store.h"
#include "module/shell.h"

namespace {
constexpr LRESULT CellRecordSize = sizeof(GridCell);
}

LRESULT OnAllocateRows(CGrid& g, WPARAM wParam, LPARAM) {
    // A row count whose cells no 32-bit store can index is refused before the size is computed.
    const int64_t rows = SignedArgument(wParam);
    if (rows < 0 || rows >= INT32_MAX / g.COLUMNS) return 0;
    const int64_t needed = (rows + 1) * g.COLUMNS + 1;
    if (needed > g.Capacity) EnsureCell(g, needed);
    return 0;
}

LRESULT OnSetRowAutoIncreaseSize(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t step = SignedArgument(wParam);
    g.ROWAUTOINCREASESIZE = static_cast<int32_t>(step < 2 ? 2 : step > INT32_MAX ? INT32_MAX : step);
    return 0;
}

LRESULT OnGetRowAutoIncreaseSize(CGrid& g, WPARAM, LPARAM) { return g.ROWAUTOINCREASESIZE; }

LRESULT OnGetCapacity(CGrid& g, WPARAM, LPARAM) { return g.Capacity; }

LRESULT OnGetAllocatedRows(CGrid& g, WPARAM, LPARAM) { return g.Capacity / g.COLUMNS; }

LRESULT OnGetCellRecordSize(CGrid&, WPARAM, LPARAM) { return CellRecordSize; }

LRESULT OnGetCellIndex(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return static_cast<LRESULT>(CellIndexAt(g, SignedArgument(wParam), SignedArgument(lParam)));
}

LRESULT OnGetCellRow(CGrid& g, WPARAM wParam, LPARAM) {
    return static_cast<LRESULT>(RowOfIndex(g, SignedArgument(wParam)));
}

LRESULT OnGetCellColumn(CGrid& g, WPARAM wParam, LPARAM) {
    return static_cast<LRESULT>(ColumnOfIndex(g, SignedArgument(wParam)));
}

LRESULT OnCopyCell(CGrid& g, WPARAM wParam, LPARAM lParam) {
    const int64_t source = SignedArgument(wParam), destination = SignedArgument(lParam);
    if (source > INT32_MAX || destination > INT32_MAX) return 0;
    CopyCell(g, static_cast<int32_t>(source), static_cast<int32_t>(destination));
    return 0;
}

LRESULT OnCompact(CGrid& g, WPARAM, LPARAM) {
    CompactStore(g);
    if (g.SHOWABOUT) InvalidateBelowTitle(g);
    return 0;
}

LRESULT OnSetCellData(CGrid& g, WPARAM wParam, LPARAM lParam) {
    const int64_t index = SignedArgument(wParam);
    if (IsCellInStore(g, index)) g.Cells[index].CELLDATA = static_cast<uint64_t>(lParam);
    return 0;
}

LRESULT OnGetCellData(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t index = SignedArgument(wParam);
    return IsCellInStore(g, index) ? static_cast<LRESULT>(g.Cells[index].CELLDATA) : 0;
}

LRESULT OnGetModified(CGrid& g, WPARAM, LPARAM) {
    const LRESULT modified = g.Modified;
    g.Modified = 0;
    return modified;
}
