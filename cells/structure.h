// Rows and columns: the column arrays, the column rebuild and the row operations.
#pragma once

#include <cstdint>
#include <vector>

#include "cells/grid.h"

// Discards every cell but the grid title and gives the grid n columns (at least 1) and no rows.
// False when the new store cannot be allocated: the grid then keeps its old shape.
bool RebuildColumns(CGrid& g, int64_t n);
// The shape part of setting the columns: rebuild, visible and fixed columns, default titles.
bool ShapeColumns(CGrid& g, int64_t columns, int64_t visible, int64_t fixed);
// The model part of BRM_SETCOLUMNS: the new shape, every data cell empty, no cursor, fresh column
// flags. False when the new store cannot be allocated: the grid then keeps its old shape.
bool DefineColumns(CGrid& g, int64_t columns, int64_t visible, int64_t fixed);
// Every column interprets numbers, booleans and dates and has no icon space.
void ResetColumnFlags(CGrid& g);
// Empties every data cell (CELLADVANCE stays); with resetRows the row count follows the content.
void ClearDataCells(CGrid& g, bool resetRows);
// Adds one row at the end; false when the store cannot hold it.
bool AppendRow(CGrid& g);
// Inserts an empty row before row r (1..ROWS); false when nothing was inserted.
bool InsertRow(CGrid& g, int64_t r);
// Removes row r (1..ROWS); false when r is outside the rows.
bool DeleteRow(CGrid& g, int64_t r);

// A grid's table: the cell store with its texts, and the rows and columns it is shaped by (the
// counts, the shown and fixed columns, the column order, widths and interpretation flags).
// Exchanges the tables of two records; everything else stays with its record.
void SwapTables(CGrid& a, CGrid& b);
// Makes to's table a copy of from's, each text copied; false when memory runs out (to then keeps
// its own table).
bool CopyTable(CGrid& to, const CGrid& from);

// Column order: COLUMNORDER[1..count] = order when the entries are distinct columns 1..C.
bool SetColumnOrder(CGrid& g, const int32_t* order, int64_t count);
// The display position of a column among all columns, -1 outside 1..C or when it has none.
int32_t PositionOfColumn(const CGrid& g, int64_t column);
// The column shown at display position p; 0 when p or its entry lies outside the columns.
int32_t ColumnAtPosition(const CGrid& g, int64_t p);
// The width of a column number, 0 for a column outside the arrays.
int32_t WidthOfColumn(const CGrid& g, int64_t c);
inline int32_t WidthAtPosition(const CGrid& g, int64_t p) { return WidthOfColumn(g, ColumnAtPosition(g, p)); }
// The shown position 1..VISIBLECOLUMNS of every column 0..COLUMNS at once (interact/hit_test.h's
// ColumnPosition where it finds one), with 0 where no shown position holds it: for walks over many
// cells, which would otherwise search the positions once per cell.
std::vector<int32_t> ShownPositions(const CGrid& g);
// True for a cell BRM_GOTOCELL moves the cursor to, given the shown position of its column: a data
// cell of the rows in a scrolling column on a shown position.
bool IsGotoTarget(const CGrid& g, int64_t cell, int32_t position);

// The data cells a column or row setter walks: column k (every data cell for 0) or row r
// (every data row for 0). Empty when the grid has no rows or the number is out of range.
struct CellRun {
    int64_t first = 1, last = 0, step = 1;
};
CellRun ColumnDataCells(const CGrid& g, int64_t column);
CellRun RowDataCells(const CGrid& g, int64_t row);
