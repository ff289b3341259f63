// A grid record shaped as a new window leaves it: five columns with default titles and no rows.
#pragma once

#include <string>

#include "cells/grid.h"
#include "cells/store.h"
#include "cells/structure.h"

struct NewGrid {
    CGrid g;
    explicit NewGrid(int columns = 5, int visible = 0, int fixed = 0) {
        ShapeColumns(g, columns, visible, fixed);
        ClearDataCells(g, true);
        ResetColumnFlags(g);
        g.Table.Defaults.DEFAULTEDIT = 0;
        g.Table.Modified = 0;
    }
    int Index(int row, int column) const { return CellIndexAt(g, row, column); }
    std::string Text(int64_t index) const {
        const char* t = CellText(g, index);
        return t ? t : "<none>";
    }
    // Fills rows 1..rows with texts "r<row>c<column>".
    void Fill(int rows) {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= g.Table.COLUMNS; ++c)
                StoreCellText(g, Index(r, c), ("r" + std::to_string(r) + "c" + std::to_string(c)).c_str());
    }
};
