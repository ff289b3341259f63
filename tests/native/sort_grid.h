// A small grid for the sort tests: cells written straight into the store.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "cells/grid.h"
#include "cells/store.h"

// Builds a grid of a given size for a sort to run on, with rows and columns counted from 1. The
// typed setters all go through Typed, which writes text, type and number separately, so a test can
// pair them freely, even in odd combinations.
struct SortGrid {
    CGrid g;

    SortGrid(int columns, int rows) {
        g.Table.COLUMNS = g.Table.VISIBLECOLUMNS = columns;
        ReplaceStore(g, columns + 1);
        // The product is taken in 64 bits and counts one row beyond the data: 4 rows of 3 columns
        // ask for index 15.
        EnsureCell(g, static_cast<int64_t>(rows + 1) * columns);
        g.Table.ROWS = g.Table.LastUsedRow = rows;
        g.Sort.SecondarySortColumn = 0;
        g.Table.Modified = 0;
    }
    GridCell& At(int row, int column) { return g.Table.Cells[CellIndexAt(g, row, column)]; }
    void Typed(int row, int column, int type, const char* text, double number) {
        // Text goes first, so the type and number set below stand whatever storing the text does
        // to them.
        StoreCellText(g, CellIndexAt(g, row, column), text);
        At(row, column).CELLTYPE = static_cast<uint8_t>(type);
        At(row, column).CELLDNUM = number;
    }
    void Text(int row, int column, const char* text) { Typed(row, column, 2, text, 0.0); }
    // The text keeps six decimals while CELLDNUM keeps v exactly: 1e-7 reads "0.000000".
    void Number(int row, int column, double v) { Typed(row, column, 3, std::to_string(v).c_str(), v); }
    void Date(int row, int column, double serial) { Typed(row, column, 4, "date", serial); }
    // The type alone carries the value, 1 or 0; the number stays 0.0.
    void Bool(int row, int column, bool v) { Typed(row, column, v ? 1 : 0, v ? "TRUE" : "FALSE", 0.0); }
    void Button(int row, int column, const char* text) { Typed(row, column, 5, text, 0.0); }
    void Empty(int row, int column) { Typed(row, column, 127, "", 0.0); }
    std::string TextAt(int row, int column) { return CellText(g, CellIndexAt(g, row, column)); }
    // The texts of one column, rows 1..ROWS.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.Table.ROWS; ++r) out.push_back(TextAt(r, column));
        return out;
    }
};
