// The cell store: cell addressing, growth, text ownership, copy and compaction.
#pragma once

#include "cells/grid.h"

#include <cstdint>

// The one addressing of cells, the one a host sees: cell 0 is the grid title, 1 to C the column
// titles, row r from r x C + 1. Inline: fills, sorts and exports address every cell.
inline bool IsCellInStore(const CGrid& g, int64_t index) { return index >= 0 && index < g.Table.Capacity; }
// row x C + column; -1 for a column outside 1..C, a negative row, or an index beyond 64 bits.
inline int64_t CellIndexAt(const CGrid& g, int64_t row, int64_t column) {
    const int64_t C = g.Table.COLUMNS;
    if (column < 1 || column > C || row < 0) return -1;
    // A row of 32 bits always fits (C is below 2^16); a longer one may not, and then names no cell.
    if (row > INT32_MAX && row > (INT64_MAX - column) / C) return -1;
    return row * C + column;
}
// The row (index - 1) div C and the column (index - 1) mod C + 1 of an index; -1 for one below 1.
inline int64_t RowOfIndex(const CGrid& g, int64_t index) {
    return index <= 0 ? -1 : (index - 1) / g.Table.COLUMNS;
}
inline int64_t ColumnOfIndex(const CGrid& g, int64_t index) {
    return index <= 0 ? -1 : (index - 1) % g.Table.COLUMNS + 1;
}
// The child id that names a cell to an accessibility client: minus its index, so one number
// names any cell beside the rows, which count from 1.
inline int64_t AccessibleIdOfCell(int64_t index) { return -index; }
// The cell (row, column) of the rows 0..ROWS when the store holds it, and in virtual mode of the
// host's rows 1..VirtualRows too (an index the store does not hold: read it through the cell
// source); -1 otherwise.
inline int64_t StoredCellAt(const CGrid& g, int64_t row, int64_t column) {
    if (g.Settings.VIRTUALMODE && row >= 1)
        return row > g.Virtual.VirtualRows ? -1 : CellIndexAt(g, row, column);
    const int64_t index = row > g.Table.ROWS ? -1 : CellIndexAt(g, row, column);
    return IsCellInStore(g, index) ? index : -1;
}

// Puts a record into its default state without releasing anything it held.
void SetDefaultCell(const CGrid& g, GridCell& cell);
// The most cells any store holds: a cell index of the store is 32-bit. Below it the grid's
// StoreCeiling decides; an index or a row count beyond that is refused, so that no argument can make
// a grid claim memory far beyond its data.
constexpr int64_t MaxStoreCells = INT32_MAX;
// The ceiling no share of memory lowers: the 1.5 GiB of records a store has always been allowed.
constexpr int64_t LeastStoreCeiling = int64_t{1} << 25;
// The bytes one cell is reckoned to cost when a share of memory becomes a ceiling: its record and a
// short text with the store's slack.
constexpr int64_t ReckonedCellBytes = 64;
// The ceiling for a share of memory in bytes: that many cells, at least LeastStoreCeiling.
int64_t StoreCeilingFor(uint64_t bytes);
// A growth step adds ROWAUTOINCREASESIZE rows, but never more cells than this at once.
constexpr int64_t MaxGrowthStepCells = int64_t{1} << 20;
// True when the store may hold the cell: the whole row of the index fits under StoreCeiling. In
// virtual mode the store holds the titles alone.
bool StoreCanHold(const CGrid& g, int64_t index);
// Makes the index valid; false when the store cannot hold it (the store keeps its old size).
bool EnsureCell(CGrid& g, int64_t index);
// The cell's text, EmptyText for a cell without text, null outside the store. Inline: exports
// and copies read it for every cell.
inline const char* CellText(const CGrid& g, int64_t index) {
    if (index < 0 || index >= g.Table.Capacity) return nullptr;
    const char* t = g.Table.Cells[index].CELLTEXT;
    return t ? t : g.Table.EmptyText;
}
// Replaces the cell's text by a copy of text (an empty text leaves none); sets Modified.
void StoreCellText(CGrid& g, int64_t index, const char* text);
// Releases a cell's text, leaving none.
void ReleaseCellText(CGrid& g, GridCell& cell);
// Releases the text and gives every field its default.
void ResetCell(CGrid& g, int32_t index);
// Defaults for a cell whose text has moved away; CELLADVANCE belongs to the position and stays.
void SetDefaultKeepingAdvance(const CGrid& g, GridCell& cell);
// Like ResetCell but CELLADVANCE keeps its value (it belongs to the position).
void ClearCellKeepAdvance(CGrid& g, GridCell& cell);
// Moves every field but CELLADVANCE (the text pointer moves, the source keeps a stale copy).
inline void MoveCellContent(GridCell& to, const GridCell& from) {
    const uint8_t advance = to.CELLADVANCE;
    to = from;
    to.CELLADVANCE = advance;
}
int32_t FindLastUsedRow(CGrid& g);
void CopyCell(CGrid& g, int32_t source, int32_t destination);
void CompactStore(CGrid& g);
// Raises LastUsedRow and ROWS to the row of index when it lies beyond them.
void RaiseLastUsedRow(CGrid& g, int32_t index);
// Replaces the whole array by count default records (cell 0 kept when keepTitle); false on failure.
bool ReplaceStore(CGrid& g, int32_t count);
// Releases every text and the array.
void ReleaseStore(CGrid& g);
// The grid's own copy of text for a cell (null for an empty or null text, or when memory runs
// out, which counts as a refusal); ReleaseCellText gives it back.
char* DuplicateText(CGrid& g, const char* text);
