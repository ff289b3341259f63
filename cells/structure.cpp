// Rows and columns: the column arrays, the column rebuild and the row operations.
#include "cells/structure.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "cells/cell_source.h"
#include "cells/column_defaults.h"
#include "cells/store.h"
#include "cells/values.h"

namespace {

// Gives a grid its shape and changes its rows and columns by index arithmetic over one flat array
// of cells. A new shape starts in RebuildColumns, which ShapeColumns and DefineColumns extend with
// titles, flags and cleared cells, while the row operations shift whole records and keep ROWS and
// LastUsedRow equal. A text has one owning record, so a shift must default the records it leaves
// behind without releasing their texts. Whole tables are copied and exchanged together with their
// text pool. The column order holds display positions apart from column numbers, and the last
// functions turn columns and rows into runs of cell indexes.
constexpr uint8_t ColumnTitleJustify = 10;  // centred, line breaks kept

int64_t FirstDataCell(const CGrid& g) { return static_cast<int64_t>(g.Table.COLUMNS) + 1; }

// Index one past the last cell of the counted rows.
int64_t EndOfRows(const CGrid& g) { return (static_cast<int64_t>(g.Table.ROWS) + 1) * g.Table.COLUMNS + 1; }

}  // namespace

// The arrays have C + 1 entries because columns and positions count from 1; entry 0 is a filler
// with width 0. FIXEDCOLUMNS, the titles and the cursor are left to the callers.
bool RebuildColumns(CGrid& g, int64_t n) {
    // The count is held to 1..65535, so -3 becomes 1 and 70000 becomes 65535. CellIndexAt relies
    // on C staying below 2^16.
    const int32_t C = n <= 0 ? 1 : static_cast<int32_t>(n > 65535 ? 65535 : n);
    std::vector<int32_t> order(static_cast<size_t>(C) + 1),
        widths(static_cast<size_t>(C) + 1, LengthAtDpi(DefaultColumnWidth, g.Scale.Dpi));
    std::vector<ColumnFlagSet> flags(static_cast<size_t>(C) + 1);
    for (int32_t p = 0; p <= C; ++p) order[p] = p;
    widths[0] = 0;
    flags[0] = ColumnFlagSet{0, 0, 0, 0};
    // C + 1 records hold the grid title and row 0. The new arrays are complete before this step,
    // so a refusal leaves the old ones in place, and afterwards they only need swapping.
    if (!ReplaceStore(g, C + 1)) return false;
    ForgetColumnDefaults(g);  // they belonged to the old columns
    ++g.Table.RowsReshaped;
    g.Table.COLUMNS = g.Table.VISIBLECOLUMNS = C;
    g.Table.ROWS = g.Table.LastUsedRow = 0;
    g.Table.COLUMNORDER.swap(order);
    g.Table.COLUMNWIDTH.swap(widths);
    g.Table.ColumnFlags.swap(flags);
    return true;
}

// A visible count outside 1..COLUMNS leaves every column visible, and fixed is then cut to
// 0..VISIBLECOLUMNS. With 5 columns, visible 3 and fixed 4, three columns are fixed and HOMECOLUMN
// becomes 4.
bool ShapeColumns(CGrid& g, int64_t columns, int64_t visible, int64_t fixed) {
    if (!RebuildColumns(g, columns)) return false;
    if (visible >= 1 && visible <= g.Table.COLUMNS) g.Table.VISIBLECOLUMNS = static_cast<int32_t>(visible);
    g.Table.FIXEDCOLUMNS = static_cast<int32_t>(fixed < 0                        ? 0
                                                : fixed > g.Table.VISIBLECOLUMNS ? g.Table.VISIBLECOLUMNS
                                                                                 : fixed);
    g.View.HOMECOLUMN = g.Table.FIXEDCOLUMNS + 1;
    for (int32_t k = 1; k <= g.Table.VISIBLECOLUMNS; ++k) {
        char title[16];
        std::snprintf(title, sizeof title, "-%d-", k);
        SetCellText(g, k, title);
        g.Table.Cells[k].CELLJUSTIFY = ColumnTitleJustify;
    }
    return true;
}

bool DefineColumns(CGrid& g, int64_t columns, int64_t visible, int64_t fixed) {
    if (!ShapeColumns(g, columns, visible, fixed)) return false;
    ClearDataCells(g, true);
    g.Cursor.CURSORCELL = -1;
    ResetColumnFlags(g);
    return true;
}

void ResetColumnFlags(CGrid& g) {
    // Starts at 1 because entry 0 stands for no column and keeps its zero flags.
    for (size_t c = 1; c < g.Table.ColumnFlags.size(); ++c)
        g.Table.ColumnFlags[c] = ColumnFlagSet{0, 1, 1, 1};
}

void ClearDataCells(CGrid& g, bool resetRows) {
    // Runs to Capacity rather than to the end of the counted rows, so cells the store holds in
    // reserve are emptied too. Starting behind row 0 spares the titles.
    for (int64_t i = FirstDataCell(g); i < g.Table.Capacity; ++i) ClearCellKeepAdvance(g, g.Table.Cells[i]);
    ++g.Table.RowsReshaped;
    if (resetRows) {
        g.Table.ROWS = FindLastUsedRow(g);
        g.Cursor.CURSORCELL = -1;
        g.Cursor.CursorRow = 0;
    }
    // The rows kept are emptied as new ones are made: their columns' defaults first.
    ApplyColumnDefaults(g, 1, g.Table.ROWS);
    g.Table.Modified = 1;
}

bool AppendRow(CGrid& g) {
    // The last index of row ROWS + 1. With 4 columns and 3 rows the new row takes 17 to 20, and (3
    // + 2) x 4 = 20.
    const int64_t lastOfNewRow = (static_cast<int64_t>(g.Table.ROWS) + 2) * g.Table.COLUMNS;
    // Growth comes before any change to the counts, so a refusal leaves the rows as they were.
    if (!EnsureCell(g, lastOfNewRow)) return false;
    SetCellText(g, lastOfNewRow, "");
    g.Table.ROWS += 1;
    g.Table.LastUsedRow = g.Table.ROWS;
    ApplyColumnDefaults(g, g.Table.ROWS, g.Table.ROWS);
    g.Table.Modified = 1;
    return true;
}

bool InsertRow(CGrid& g, int64_t r) {
    if (r < 1 || r > g.Table.ROWS) return false;
    const int64_t C = g.Table.COLUMNS;
    // Must be read before AppendRow raises ROWS. With 4 columns and 3 rows it is 17, the first
    // cell of the row about to be added.
    const int64_t oldEnd = EndOfRows(g);  // one past the old last cell
    if (!AppendRow(g)) return false;
    // The new last row is about to be overwritten by the row above it.
    for (int64_t i = oldEnd; i < oldEnd + C; ++i) ReleaseCellText(g, g.Table.Cells[i]);
    const int64_t first = r * C + 1;
    // Runs downwards so that each record is read before another lands on it. Inserting at row 2 of
    // 3 with 4 columns moves cells 16 down to 9 onto 20 down to 13.
    for (int64_t i = oldEnd - 1; i >= first; --i) MoveCellContent(g.Table.Cells[i + C], g.Table.Cells[i]);
    // These records still hold stale pointers to texts that now belong to the row below. Clearing
    // them with ClearCellKeepAdvance would release texts still in use.
    for (int64_t i = first; i < first + C; ++i) SetDefaultKeepingAdvance(g, g.Table.Cells[i]);
    ApplyColumnDefaults(g, r, r);
    ++g.Table.RowsReshaped;
    g.Table.Modified = 1;
    return true;
}

bool DeleteRow(CGrid& g, int64_t r) {
    if (r < 1 || r > g.Table.ROWS) return false;
    const int64_t C = g.Table.COLUMNS;
    const int64_t first = r * C + 1;
    // Releases the row's texts while its records still own them; the shift below overwrites the
    // pointers.
    for (int64_t i = first; i < first + C; ++i) ClearCellKeepAdvance(g, g.Table.Cells[i]);
    const int64_t end = EndOfRows(g);
    // Runs upwards, the safe direction for moving records to lower indexes. With 4 columns and 3
    // rows, deleting row 2 moves cells 13 to 16 onto 9 to 12; deleting the last row moves nothing.
    for (int64_t i = first; i + C < end; ++i) MoveCellContent(g.Table.Cells[i], g.Table.Cells[i + C]);
    // The row that fell off the end: its texts now belong to the row above it (or were released).
    for (int64_t i = end - C; i < end; ++i) SetDefaultKeepingAdvance(g, g.Table.Cells[i]);
    g.Table.ROWS -= 1;
    g.Table.LastUsedRow = g.Table.ROWS;
    ++g.Table.RowsReshaped;
    g.Table.Modified = 1;
    return true;
}

void SwapTables(CGrid& a, CGrid& b) {
    std::swap(a.Table.Cells, b.Table.Cells);
    std::swap(a.Table.Capacity, b.Table.Capacity);
    std::swap(a.Table.CellsReserved, b.Table.CellsReserved);
    // The pool must travel with the cells, since a short text lies in its pool's blocks and has to
    // be given back to that pool.
    SwapPools(a.Table.Texts, b.Table.Texts);
    std::swap(a.Table.COLUMNS, b.Table.COLUMNS);
    std::swap(a.Table.VISIBLECOLUMNS, b.Table.VISIBLECOLUMNS);
    std::swap(a.Table.FIXEDCOLUMNS, b.Table.FIXEDCOLUMNS);
    std::swap(a.Table.ROWS, b.Table.ROWS);
    std::swap(a.Table.LastUsedRow, b.Table.LastUsedRow);
    a.Table.COLUMNORDER.swap(b.Table.COLUMNORDER);
    a.Table.COLUMNWIDTH.swap(b.Table.COLUMNWIDTH);
    a.Table.ColumnFlags.swap(b.Table.ColumnFlags);
    a.Table.ColumnDefaults.swap(b.Table.ColumnDefaults);
}

bool CopyTable(CGrid& to, const CGrid& from) {
    // Built in a record of its own, so that a copy cut short leaves to as it was.
    CGrid copy;
    try {
        copy.Table.COLUMNORDER = from.Table.COLUMNORDER;
        copy.Table.COLUMNWIDTH = from.Table.COLUMNWIDTH;
        copy.Table.ColumnFlags = from.Table.ColumnFlags;
        copy.Table.ColumnDefaults = from.Table.ColumnDefaults;
    } catch (...) {
        return false;
    }
    if (!ReplaceStore(copy, from.Table.Capacity)) return false;
    for (int32_t i = 0; i < from.Table.Capacity; ++i) {
        copy.Table.Cells[i] = from.Table.Cells[i];
        // The record assignment has just copied from's pointer; this replaces it at once, so the
        // two tables share no text.
        copy.Table.Cells[i].CELLTEXT = DuplicateText(copy, from.Table.Cells[i].CELLTEXT);
        // DuplicateText also returns null for an empty text, so null means failure only where the
        // source has characters.
        if (from.Table.Cells[i].CELLTEXT && *from.Table.Cells[i].CELLTEXT && !copy.Table.Cells[i].CELLTEXT)
            return false;
    }
    copy.Table.COLUMNS = from.Table.COLUMNS;
    copy.Table.VISIBLECOLUMNS = from.Table.VISIBLECOLUMNS;
    copy.Table.FIXEDCOLUMNS = from.Table.FIXEDCOLUMNS;
    copy.Table.ROWS = from.Table.ROWS;
    copy.Table.LastUsedRow = from.Table.LastUsedRow;
    // After the exchange copy holds the former table of to, which goes out of scope with it.
    SwapTables(to, copy);
    return true;
}

// The whole order is checked before anything is written, so a refused one changes nothing. With 5
// columns in natural order and 3 visible, the order 4, 1, 2 gives 4, 1, 2, 5, 3: column 5 keeps
// its place among the hidden ones and the displaced 3 follows.
bool SetColumnOrder(CGrid& g, const int32_t* order, int64_t count) {
    const int32_t C = g.Table.COLUMNS;
    if (!order || count != g.Table.VISIBLECOLUMNS) return false;
    std::vector<char> used(static_cast<size_t>(C) + 1, 0);
    for (int64_t p = 0; p < count; ++p) {
        const int32_t column = order[p];
        if (column < 1 || column > C || used[column]) return false;
        used[column] = 1;
    }
    for (int64_t p = 0; p < count; ++p) g.Table.COLUMNORDER[p + 1] = order[p];
    // Positions beyond the visible ones keep the remaining columns in their old order, so the
    // order stays a permutation of every column.
    std::vector<int32_t> rest;
    for (int32_t p = 1; p <= C; ++p) {
        // Positions up to count already hold the new order, so only those behind it still tell the
        // old one.
        const int32_t column = p > count ? g.Table.COLUMNORDER[p] : 0;
        if (column >= 1 && !used[column]) {
            rest.push_back(column);
            used[column] = 1;
        }
    }
    // Picks up columns that were shown before and are missing from the new order.
    for (int32_t c = 1; c <= C; ++c)
        if (!used[c]) rest.push_back(c);
    for (size_t k = 0; k < rest.size(); ++k) g.Table.COLUMNORDER[count + 1 + k] = rest[k];
    return true;
}

// Searches hidden positions too, so a result may exceed VISIBLECOLUMNS.
int32_t PositionOfColumn(const CGrid& g, int64_t column) {
    if (column < 1 || column > g.Table.COLUMNS) return -1;
    for (int32_t p = 1; p <= g.Table.COLUMNS; ++p)
        if (g.Table.COLUMNORDER[p] == column) return p;
    return -1;
}

int32_t ColumnAtPosition(const CGrid& g, int64_t p) {
    if (p < 1 || p >= static_cast<int64_t>(g.Table.COLUMNORDER.size())) return 0;
    const int32_t c = g.Table.COLUMNORDER[static_cast<size_t>(p)];
    // An entry counts only if it can also index COLUMNWIDTH; the 0 given otherwise makes
    // WidthOfColumn return 0 in turn.
    return c >= 1 && c < static_cast<int32_t>(g.Table.COLUMNWIDTH.size()) ? c : 0;
}

int32_t WidthOfColumn(const CGrid& g, int64_t c) {
    return c >= 1 && c < static_cast<int64_t>(g.Table.COLUMNWIDTH.size())
               ? g.Table.COLUMNWIDTH[static_cast<size_t>(c)]
               : 0;
}

std::vector<int32_t> ShownPositions(const CGrid& g) {
    const int64_t C = g.Table.COLUMNS > 0 ? g.Table.COLUMNS : 0;
    std::vector<int32_t> positions(static_cast<size_t>(C) + 1, 0);
    // From the right, so that the first position of a column listed twice wins, as in ColumnPosition.
    for (int32_t p = g.Table.VISIBLECOLUMNS; p >= 1; --p) {
        const int32_t c = ColumnAtPosition(g, p);
        if (c >= 1 && c <= g.Table.VISIBLECOLUMNS && c <= C) positions[static_cast<size_t>(c)] = p;
    }
    return positions;
}

bool IsGotoTarget(const CGrid& g, int64_t cell, int32_t position) {
    // Excludes the titles, and a grid without columns before RowOfIndex would divide by COLUMNS.
    if (g.Table.COLUMNS < 1 || cell <= g.Table.COLUMNS) return false;
    return RowOfIndex(g, cell) <= DataRowCount(g) && position > g.Table.FIXEDCOLUMNS &&
           position <= g.Table.VISIBLECOLUMNS;
}

namespace {

CellRun EveryDataCell(const CGrid& g) {
    const int64_t C = g.Table.COLUMNS;
    return CellRun{C + 1, (static_cast<int64_t>(g.Table.ROWS) + 1) * C, 1};
}

}  // namespace

// With 4 columns and 3 rows, column 2 gives first 6, last 14 and step 4, hence cells 6, 10 and 14.
// An empty run has first 1 beyond last 0, so a loop up to last does not start.
CellRun ColumnDataCells(const CGrid& g, int64_t column) {
    if (g.Table.ROWS < 1 || column < 0 || column > g.Table.COLUMNS) return CellRun{};
    if (column == 0) return EveryDataCell(g);
    const int64_t C = g.Table.COLUMNS;
    return CellRun{C + column, g.Table.ROWS * C + column, C};
}

// Row 2 of a grid with 4 columns gives cells 9 to 12. Row 0 means every data cell here, not the
// column titles.
CellRun RowDataCells(const CGrid& g, int64_t row) {
    if (g.Table.ROWS < 1 || row < 0 || row > g.Table.ROWS) return CellRun{};
    if (row == 0) return EveryDataCell(g);
    const int64_t C = g.Table.COLUMNS;
    return CellRun{row * C + 1, row * C + C, 1};
}
