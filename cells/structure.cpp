// Rows and columns: the column arrays, the column rebuild and the row operations.
#include "cells/structure.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "cells/store.h"
#include "cells/values.h"

namespace {

constexpr uint8_t ColumnTitleJustify = 10;  // centred, line breaks kept

int64_t FirstDataCell(const CGrid& g) { return static_cast<int64_t>(g.COLUMNS) + 1; }

// Index one past the last cell of the counted rows.
int64_t EndOfRows(const CGrid& g) { return (static_cast<int64_t>(g.ROWS) + 1) * g.COLUMNS + 1; }

}  // namespace

bool RebuildColumns(CGrid& g, int64_t n) {
    const int32_t C = n <= 0 ? 1 : static_cast<int32_t>(n > 65535 ? 65535 : n);
    std::vector<int32_t> order(static_cast<size_t>(C) + 1),
        widths(static_cast<size_t>(C) + 1, DefaultColumnWidth);
    std::vector<ColumnFlagSet> flags(static_cast<size_t>(C) + 1);
    for (int32_t p = 0; p <= C; ++p) order[p] = p;
    widths[0] = 0;
    flags[0] = ColumnFlagSet{0, 0, 0, 0};
    if (!ReplaceStore(g, C + 1)) return false;
    ++g.RowsReshaped;
    g.COLUMNS = g.VISIBLECOLUMNS = C;
    g.ROWS = g.LastUsedRow = 0;
    g.COLUMNORDER.swap(order);
    g.COLUMNWIDTH.swap(widths);
    g.ColumnFlags.swap(flags);
    return true;
}

bool ShapeColumns(CGrid& g, int64_t columns, int64_t visible, int64_t fixed) {
    if (!RebuildColumns(g, columns)) return false;
    if (visible >= 1 && visible <= g.COLUMNS) g.VISIBLECOLUMNS = static_cast<int32_t>(visible);
    g.FIXEDCOLUMNS = static_cast<int32_t>(fixed < 0                  ? 0
                                          : fixed > g.VISIBLECOLUMNS ? g.VISIBLECOLUMNS
                                                                     : fixed);
    g.HOMECOLUMN = g.FIXEDCOLUMNS + 1;
    for (int32_t k = 1; k <= g.VISIBLECOLUMNS; ++k) {
        char title[16];
        std::snprintf(title, sizeof title, "-%d-", k);
        SetCellText(g, k, title);
        g.Cells[k].CELLJUSTIFY = ColumnTitleJustify;
    }
    return true;
}

bool DefineColumns(CGrid& g, int64_t columns, int64_t visible, int64_t fixed) {
    if (!ShapeColumns(g, columns, visible, fixed)) return false;
    ClearDataCells(g, true);
    g.CURSORCELL = -1;
    ResetColumnFlags(g);
    return true;
}

void ResetColumnFlags(CGrid& g) {
    for (size_t c = 1; c < g.ColumnFlags.size(); ++c) g.ColumnFlags[c] = ColumnFlagSet{0, 1, 1, 1};
}

void ClearDataCells(CGrid& g, bool resetRows) {
    for (int64_t i = FirstDataCell(g); i < g.Capacity; ++i) ClearCellKeepAdvance(g, g.Cells[i]);
    ++g.RowsReshaped;
    if (resetRows) {
        g.ROWS = FindLastUsedRow(g);
        g.CURSORCELL = -1;
        g.CursorRow = 0;
    }
    g.Modified = 1;
}

bool AppendRow(CGrid& g) {
    const int64_t lastOfNewRow = (static_cast<int64_t>(g.ROWS) + 2) * g.COLUMNS;
    if (!EnsureCell(g, lastOfNewRow)) return false;
    SetCellText(g, lastOfNewRow, "");
    g.ROWS += 1;
    g.LastUsedRow = g.ROWS;
    g.Modified = 1;
    return true;
}

bool InsertRow(CGrid& g, int64_t r) {
    if (r < 1 || r > g.ROWS) return false;
    const int64_t C = g.COLUMNS;
    const int64_t oldEnd = EndOfRows(g);  // one past the old last cell
    if (!AppendRow(g)) return false;
    // The new last row is about to be overwritten by the row above it.
    for (int64_t i = oldEnd; i < oldEnd + C; ++i) ReleaseCellText(g, g.Cells[i]);
    const int64_t first = r * C + 1;
    for (int64_t i = oldEnd - 1; i >= first; --i) MoveCellContent(g.Cells[i + C], g.Cells[i]);
    for (int64_t i = first; i < first + C; ++i) SetDefaultKeepingAdvance(g, g.Cells[i]);
    ++g.RowsReshaped;
    g.Modified = 1;
    return true;
}

bool DeleteRow(CGrid& g, int64_t r) {
    if (r < 1 || r > g.ROWS) return false;
    const int64_t C = g.COLUMNS;
    const int64_t first = r * C + 1;
    for (int64_t i = first; i < first + C; ++i) ClearCellKeepAdvance(g, g.Cells[i]);
    const int64_t end = EndOfRows(g);
    for (int64_t i = first; i + C < end; ++i) MoveCellContent(g.Cells[i], g.Cells[i + C]);
    // The row that fell off the end: its texts now belong to the row above it (or were released).
    for (int64_t i = end - C; i < end; ++i) SetDefaultKeepingAdvance(g, g.Cells[i]);
    g.ROWS -= 1;
    g.LastUsedRow = g.ROWS;
    ++g.RowsReshaped;
    g.Modified = 1;
    return true;
}

void SwapTables(CGrid& a, CGrid& b) {
    std::swap(a.Cells, b.Cells);
    std::swap(a.Capacity, b.Capacity);
    std::swap(a.CellsReserved, b.CellsReserved);
    SwapPools(a.Texts, b.Texts);
    std::swap(a.COLUMNS, b.COLUMNS);
    std::swap(a.VISIBLECOLUMNS, b.VISIBLECOLUMNS);
    std::swap(a.FIXEDCOLUMNS, b.FIXEDCOLUMNS);
    std::swap(a.ROWS, b.ROWS);
    std::swap(a.LastUsedRow, b.LastUsedRow);
    a.COLUMNORDER.swap(b.COLUMNORDER);
    a.COLUMNWIDTH.swap(b.COLUMNWIDTH);
    a.ColumnFlags.swap(b.ColumnFlags);
}

bool CopyTable(CGrid& to, const CGrid& from) {
    // Built in a record of its own, so that a copy cut short leaves to as it was.
    CGrid copy;
    try {
        copy.COLUMNORDER = from.COLUMNORDER;
        copy.COLUMNWIDTH = from.COLUMNWIDTH;
        copy.ColumnFlags = from.ColumnFlags;
    } catch (...) {
        return false;
    }
    if (!ReplaceStore(copy, from.Capacity)) return false;
    for (int32_t i = 0; i < from.Capacity; ++i) {
        copy.Cells[i] = from.Cells[i];
        copy.Cells[i].CELLTEXT = DuplicateText(copy, from.Cells[i].CELLTEXT);
        if (from.Cells[i].CELLTEXT && *from.Cells[i].CELLTEXT && !copy.Cells[i].CELLTEXT) return false;
    }
    copy.COLUMNS = from.COLUMNS;
    copy.VISIBLECOLUMNS = from.VISIBLECOLUMNS;
    copy.FIXEDCOLUMNS = from.FIXEDCOLUMNS;
    copy.ROWS = from.ROWS;
    copy.LastUsedRow = from.LastUsedRow;
    SwapTables(to, copy);
    return true;
}

bool SetColumnOrder(CGrid& g, const int32_t* order, int64_t count) {
    const int32_t C = g.COLUMNS;
    if (!order || count != g.VISIBLECOLUMNS) return false;
    std::vector<char> used(static_cast<size_t>(C) + 1, 0);
    for (int64_t p = 0; p < count; ++p) {
        const int32_t column = order[p];
        if (column < 1 || column > C || used[column]) return false;
        used[column] = 1;
    }
    for (int64_t p = 0; p < count; ++p) g.COLUMNORDER[p + 1] = order[p];
    // Positions beyond the visible ones keep the remaining columns in their old order, so the
    // order stays a permutation of every column.
    std::vector<int32_t> rest;
    for (int32_t p = 1; p <= C; ++p) {
        const int32_t column = p > count ? g.COLUMNORDER[p] : 0;
        if (column >= 1 && !used[column]) {
            rest.push_back(column);
            used[column] = 1;
        }
    }
    for (int32_t c = 1; c <= C; ++c)
        if (!used[c]) rest.push_back(c);
    for (size_t k = 0; k < rest.size(); ++k) g.COLUMNORDER[count + 1 + k] = rest[k];
    return true;
}

int32_t PositionOfColumn(const CGrid& g, int64_t column) {
    if (column < 1 || column > g.COLUMNS) return -1;
    for (int32_t p = 1; p <= g.COLUMNS; ++p)
        if (g.COLUMNORDER[p] == column) return p;
    return -1;
}

int32_t ColumnAtPosition(const CGrid& g, int64_t p) {
    if (p < 1 || p >= static_cast<int64_t>(g.COLUMNORDER.size())) return 0;
    const int32_t c = g.COLUMNORDER[static_cast<size_t>(p)];
    return c >= 1 && c < static_cast<int32_t>(g.COLUMNWIDTH.size()) ? c : 0;
}

int32_t WidthOfColumn(const CGrid& g, int64_t c) {
    return c >= 1 && c < static_cast<int64_t>(g.COLUMNWIDTH.size()) ? g.COLUMNWIDTH[static_cast<size_t>(c)]
                                                                    : 0;
}

std::vector<int32_t> ShownPositions(const CGrid& g) {
    const int64_t C = g.COLUMNS > 0 ? g.COLUMNS : 0;
    std::vector<int32_t> positions(static_cast<size_t>(C) + 1, 0);
    // From the right, so that the first position of a column listed twice wins, as in ColumnPosition.
    for (int32_t p = g.VISIBLECOLUMNS; p >= 1; --p) {
        const int32_t c = ColumnAtPosition(g, p);
        if (c >= 1 && c <= g.VISIBLECOLUMNS && c <= C) positions[static_cast<size_t>(c)] = p;
    }
    return positions;
}

bool IsGotoTarget(const CGrid& g, int64_t cell, int32_t position) {
    if (g.COLUMNS < 1 || cell <= g.COLUMNS) return false;
    return RowOfIndex(g, cell) <= g.ROWS && position > g.FIXEDCOLUMNS && position <= g.VISIBLECOLUMNS;
}

namespace {

CellRun EveryDataCell(const CGrid& g) {
    const int64_t C = g.COLUMNS;
    return CellRun{C + 1, (static_cast<int64_t>(g.ROWS) + 1) * C, 1};
}

}  // namespace

CellRun ColumnDataCells(const CGrid& g, int64_t column) {
    if (g.ROWS < 1 || column < 0 || column > g.COLUMNS) return CellRun{};
    if (column == 0) return EveryDataCell(g);
    const int64_t C = g.COLUMNS;
    return CellRun{C + column, g.ROWS * C + column, C};
}

CellRun RowDataCells(const CGrid& g, int64_t row) {
    if (g.ROWS < 1 || row < 0 || row > g.ROWS) return CellRun{};
    if (row == 0) return EveryDataCell(g);
    const int64_t C = g.COLUMNS;
    return CellRun{row * C + 1, row * C + C, 1};
}
