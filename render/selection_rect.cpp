// The selection rectangle in rows and display positions, derived from the anchor and end cells.
#include "render/render.h"

#include "cells/store.h"

namespace {

struct CellPlace {
    int32_t row, position;
};

CellPlace PlaceOfCell(const CGrid& g, int32_t index) {
    const int32_t column = ColumnOfCell(g, index);
    int32_t position = column;
    // Looks up where the column is displayed: if COLUMNORDER[2] is 5, column 5 has position 2. A
    // column not listed keeps its own number as its position.
    for (int32_t p = 1; p < static_cast<int32_t>(g.COLUMNORDER.size()); ++p)
        if (g.COLUMNORDER[p] == column) position = p;
    return {RowOfCell(g, index), position};
}

}  // namespace

void AlignSelectionRect(CGrid& g) {
    // Without both ends or any columns the old rectangle stays as it was.
    if (g.SelectionAnchor <= 0 || g.SelectionEnd <= 0 || g.COLUMNS < 1) return;
    const CellPlace a = PlaceOfCell(g, g.SelectionAnchor), e = PlaceOfCell(g, g.SelectionEnd);
    // Sorts the two ends, so an anchor in row 7 and an end in row 3 give rows 3 to 7.
    g.SelectionTop = a.row < e.row ? a.row : e.row;
    g.SelectionBottom = a.row < e.row ? e.row : a.row;
    g.SelectionLeft = a.position < e.position ? a.position : e.position;
    g.SelectionRight = a.position < e.position ? e.position : a.position;
}
