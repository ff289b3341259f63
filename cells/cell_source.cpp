// The host's side of the cell source: a data cell of a virtual grid asked for and given, and the
// switch and row count of virtual mode.
#include "cells/cell_source.h"

#include <cstdlib>
#include <cstring>

namespace {

// The record a host is asked with: its attributes preset from the default bytes.
HostCellValue PresetValue(const CGrid& g, int64_t row, int64_t column, uint32_t mask) {
    const CellDefaults& d = g.Table.Defaults;
    HostCellValue v;
    v.row = row;
    v.column = static_cast<int32_t>(column);
    v.mask = mask;
    v.justify = d.DEFAULTJUSTIFY;
    v.fcolor = d.DEFAULTFCOLOR;
    v.bcolor = d.DEFAULTBCOLOR;
    v.font = d.DEFAULTFONT;
    v.icon = d.DEFAULTICON;
    v.mark = d.DEFAULTMARK;
    v.edit = d.DEFAULTEDIT;
    v.restriction = d.DEFAULTRESTRICTION;
    return v;
}

bool IsHostDataCell(const CGrid& g, int64_t index) {
    const int64_t row = RowOfIndex(g, index);
    return IsVirtual(g) && g.Virtual.Host && row >= 1 && row <= g.Virtual.VirtualRows;
}

// Every data row goes: the store keeps the grid title and the column titles alone.
void DropDataRows(CGrid& g) {
    const int64_t titles = int64_t{g.Table.COLUMNS} + 1;
    for (int64_t i = titles; i < g.Table.Capacity; ++i) ClearCellKeepAdvance(g, g.Table.Cells[i]);
    if (g.Table.Capacity > titles) {
        // The records beyond the titles go back to the heap; when no smaller block can be had the
        // old one stays, its records unused.
        if (void* smaller = std::malloc(static_cast<size_t>(titles) * sizeof(GridCell))) {
            std::memcpy(smaller, g.Table.Cells, static_cast<size_t>(titles) * sizeof(GridCell));
            std::free(g.Table.Cells);
            g.Table.Cells = static_cast<GridCell*>(smaller);
            g.Table.CellsReserved = titles;
        }
        g.Table.Capacity = static_cast<int32_t>(titles);
    }
    g.Table.ROWS = g.Table.LastUsedRow = 0;
    ++g.Table.RowsReshaped;
    g.Table.Modified = 1;
    g.Cursor.CURSORCELL = -1;
    g.Cursor.CursorRow = 0;
    g.Selection.SelectionActive = 0;
    g.Selection.SelectedRow = -1;
    g.View.HOMEROW = 1;
}

}  // namespace

const GridCell& HostCell(const CGrid& g, int64_t index, SourcedCell& scratch, uint32_t mask) {
    GridCell& c = scratch.cell;
    SetDefaultCell(g, c);
    if (!IsHostDataCell(g, index)) return c;
    HostCellValue v = PresetValue(g, RowOfIndex(g, index), ColumnOfIndex(g, index), mask);
    scratch.text[0] = '\0';
    v.text = scratch.text;
    v.textMax = SourceTextMax;
    g.Virtual.Host->Get(v);
    scratch.text[SourceTextMax - 1] = '\0';  // a host that wrote no end gets one
    c.CELLTEXT = scratch.text[0] ? scratch.text : nullptr;
    c.CELLTYPE = v.type >= 0 && v.type <= 127 ? static_cast<uint8_t>(v.type) : c.CELLTEXT ? 2 : 127;
    c.CELLDNUM = v.number;
    c.CELLJUSTIFY = v.justify;
    c.CELLFCOLOR = v.fcolor;
    c.CELLBCOLOR = v.bcolor;
    c.CELLFONT = v.font;
    c.CELLICON = v.icon;
    c.CELLMARK = v.mark;
    c.CELLEDIT = v.edit;
    c.CELLRESTRICTION = v.restriction;
    return c;
}

bool GiveHostCell(CGrid& g, int64_t index, uint32_t mask, const char* text, int32_t type, double number) {
    if (!IsHostDataCell(g, index)) return false;
    HostCellValue v = PresetValue(g, RowOfIndex(g, index), ColumnOfIndex(g, index), mask);
    v.text = const_cast<char*>(text ? text : "");
    const size_t size = std::strlen(v.text) + 1;
    v.textMax = size < static_cast<size_t>(INT32_MAX) ? static_cast<int32_t>(size) : INT32_MAX;
    v.type = type;
    v.number = number;
    return g.Virtual.Host->Set(v);
}

bool IsWritableDataCell(const CGrid& g, int64_t index) {
    if (IsVirtual(g)) return IsHostDataCell(g, index);
    return g.Table.Cells && index > g.Table.COLUMNS && IsCellInStore(g, index) &&
           (index - 1) / g.Table.COLUMNS <= g.Table.ROWS;
}

void HintRowsToCome(const CGrid& g, int64_t firstRow, int64_t lastRow) {
    if (IsVirtual(g) && g.Virtual.Host && firstRow >= 1 && firstRow <= lastRow)
        g.Virtual.Host->CacheHint(firstRow, lastRow);
}

bool SetVirtualMode(CGrid& g, bool on) {
    const bool previous = IsVirtual(g);
    g.Settings.VIRTUALMODE = on;
    g.Virtual.VirtualRows = 0;
    DropDataRows(g);
    return previous;
}

bool SetVirtualRowCount(CGrid& g, int64_t count) {
    if (!IsVirtual(g) || count < 0 || count > MaxVirtualRows) return false;
    if (count == g.Virtual.VirtualRows) return true;  // nothing changes
    g.Virtual.VirtualRows = count;
    // A cursor or selection beyond the new last row names no row any more.
    if (RowOfIndex(g, g.Cursor.CURSORCELL) > count) {
        g.Cursor.CURSORCELL = -1;
        g.Cursor.CursorRow = 0;
    }
    if (g.Selection.SelectionBottom > count) g.Selection.SelectionActive = 0;
    if (g.Selection.SelectedRow > count) g.Selection.SelectedRow = -1;
    ++g.Table.RowsReshaped;
    return true;
}
