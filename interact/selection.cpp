// Selecting cells, whole rows and whole columns, and the keyboard moves of a selected column (the
// rectangle they make is render/selection_rect.h's).
#include "interact/selection.h"

#include <algorithm>
#include <utility>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "interact/hit_test.h"
#include "render/selection_rect.h"

void SetSelection(CGrid& g, int64_t anchor, int64_t end, bool active) {
    g.Selection.SelectionAnchor = anchor;
    g.Selection.SelectionEnd = end;
    g.Selection.SelectionActive = active;
    // Records CURSORCELL as it is at this moment, so a caller that also moves the cursor must do
    // so first. The rectangle comes last because it is derived from the fields set above.
    AttachSelectionToCursor(g);
    UpdateSelectionRect(g);
}

void SelectCells(CGrid& g, int64_t anchor, int64_t end) { SetSelection(g, anchor, end, true); }

int64_t ExtensionAnchor(const CGrid& g) {
    // An anchor of 0 (the grid title) or -1 is no cell of the table; nor is one below the rows.
    const bool anchored = g.Selection.SelectionActive && g.Selection.SelectionAnchor >= 1 &&
                          RowOfIndex(g, g.Selection.SelectionAnchor) <= DataRowCount(g);
    // Example: a selection set with anchor and cursor at cell 9 extends from 9; if CURSORCELL then
    // becomes 20 without a new selection, SelectionCursor is still 9 and the extension starts at
    // 20.
    return anchored && SelectionBelongsToCursor(g) ? g.Selection.SelectionAnchor : g.Cursor.CURSORCELL;
}

void SelectWholeRow(CGrid& g, int64_t row) {
    SelectCells(g, CellIndexAt(g, row, ColumnAtPosition(g, 1)),
                CellIndexAt(g, row, ColumnAtPosition(g, g.Table.VISIBLECOLUMNS)));
}

void SelectColumnCells(CGrid& g, int64_t column) {
    // Without rows the end cell would fall in row 0, which is no data row.
    if (DataRowCount(g) < 1) return;
    SelectCells(g, CellIndexAt(g, 1, column), CellIndexAt(g, DataRowCount(g), column));
}

bool SelectAllCells(CGrid& g) {
    const int32_t shown = g.Table.VISIBLECOLUMNS;
    bool anyShown = false;
    for (int32_t k = 1; k <= shown && !anyShown; ++k) anyShown = WidthAtPosition(g, k) > 0;
    if (DataRowCount(g) < 1 || !anyShown) return false;
    SelectCells(g, CellIndexAt(g, 1, ColumnAtPosition(g, 1)),
                CellIndexAt(g, DataRowCount(g), ColumnAtPosition(g, shown)));
    return true;
}

int32_t UpdateColumnMoveFlags(CGrid& g) {
    const int32_t p = ColumnPosition(g, g.Selection.SelectedColumn), F = g.Table.FIXEDCOLUMNS;
    // Only the flags are cleared; the neighbour positions keep their old values, so they mean
    // something only while their flag is 1.
    g.Selection.CanMoveColumnLeft = g.Selection.CanMoveColumnRight = 0;
    // Fixed columns, and a column no visible position shows, never take part.
    if (p <= F || p > g.Table.VISIBLECOLUMNS) return p;
    // Hidden columns are skipped: with FIXEDCOLUMNS 1, the selection at position 4 and width 0 at
    // position 3, the left neighbour is position 2.
    for (int32_t k = p - 1; k > F; --k)
        if (WidthAtPosition(g, k) > 0) {
            g.Selection.CanMoveColumnLeft = 1;
            g.Selection.LeftNeighbourPosition = k;
            break;
        }
    for (int32_t k = p + 1; k <= g.Table.COLUMNS; ++k) {
        const int32_t c = ColumnAtPosition(g, k);
        if (c >= 1 && c <= g.Table.VISIBLECOLUMNS && WidthOfColumn(g, c) > 0) {
            g.Selection.CanMoveColumnRight = 1;
            g.Selection.RightNeighbourPosition = k;
            break;
        }
    }
    return p;
}

bool MoveSelectedColumn(CGrid& g, bool left) {
    const int32_t from = g.Selection.SelectedColumnPosition;
    const int32_t to = left ? g.Selection.LeftNeighbourPosition : g.Selection.RightNeighbourPosition;
    const bool allowed = left ? g.Selection.CanMoveColumnLeft : g.Selection.CanMoveColumnRight;
    const int32_t count = static_cast<int32_t>(g.Table.COLUMNORDER.size()) - 1;
    // The positions were stored by an earlier call, so they are checked against the present
    // COLUMNORDER, whose entry 0 is no position. After a move left, the stored neighbour equals
    // the new position, and a second one is refused until UpdateColumnMoveFlags has run.
    if (!allowed || from < 1 || to < 1 || from > count || to > count || from == to) return false;
    // An exchange, not an insertion: columns 5, 6, 7 with 6 hidden become 7, 6, 5, and the hidden
    // one keeps its place.
    std::swap(g.Table.COLUMNORDER[from], g.Table.COLUMNORDER[to]);
    g.Selection.SelectedColumnPosition = to;
    if (left && to < g.View.HOMECOLUMN) g.View.HOMECOLUMN = to;
    SelectColumnCells(g, g.Table.COLUMNORDER[to]);
    return true;
}
