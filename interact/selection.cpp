// Selecting cells, whole rows and whole columns, and the keyboard moves of a selected column (the
// rectangle they make is render/selection_rect.h's).
#include "interact/selection.h"

#include <algorithm>
#include <utility>

#include "cells/store.h"
#include "cells/structure.h"
#include "interact/hit_test.h"
#include "render/selection_rect.h"

namespace {

int32_t ToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void SetSelection(CGrid& g, int64_t anchor, int64_t end, bool active) {
    g.SelectionAnchor = ToInt32(anchor);
    g.SelectionEnd = ToInt32(end);
    g.SelectionActive = active;
    AttachSelectionToCursor(g);
    UpdateSelectionRect(g);
}

void SelectCells(CGrid& g, int64_t anchor, int64_t end) { SetSelection(g, anchor, end, true); }

int32_t ExtensionAnchor(const CGrid& g) {
    // An anchor of 0 (the grid title) or -1 is no cell of the table; nor is one below the rows.
    const bool anchored =
        g.SelectionActive && g.SelectionAnchor >= 1 && RowOfIndex(g, g.SelectionAnchor) <= g.ROWS;
    return anchored && SelectionBelongsToCursor(g) ? g.SelectionAnchor : g.CURSORCELL;
}

void SelectWholeRow(CGrid& g, int64_t row) {
    SelectCells(g, CellIndexAt(g, row, ColumnAtPosition(g, 1)),
                CellIndexAt(g, row, ColumnAtPosition(g, g.VISIBLECOLUMNS)));
}

void SelectColumnCells(CGrid& g, int64_t column) {
    if (g.ROWS < 1) return;
    SelectCells(g, CellIndexAt(g, 1, column), CellIndexAt(g, g.ROWS, column));
}

bool SelectAllCells(CGrid& g) {
    const int32_t shown = g.VISIBLECOLUMNS;
    bool anyShown = false;
    for (int32_t k = 1; k <= shown && !anyShown; ++k) anyShown = WidthAtPosition(g, k) > 0;
    if (g.ROWS < 1 || !anyShown) return false;
    SelectCells(g, CellIndexAt(g, 1, ColumnAtPosition(g, 1)),
                CellIndexAt(g, g.ROWS, ColumnAtPosition(g, shown)));
    return true;
}

int32_t UpdateColumnMoveFlags(CGrid& g) {
    const int32_t p = ColumnPosition(g, g.SelectedColumn), F = g.FIXEDCOLUMNS;
    g.CanMoveColumnLeft = g.CanMoveColumnRight = 0;
    // Fixed columns, and a column no visible position shows, never take part.
    if (p <= F || p > g.VISIBLECOLUMNS) return p;
    for (int32_t k = p - 1; k > F; --k)
        if (WidthAtPosition(g, k) > 0) {
            g.CanMoveColumnLeft = 1;
            g.LeftNeighbourPosition = k;
            break;
        }
    for (int32_t k = p + 1; k <= g.COLUMNS; ++k) {
        const int32_t c = ColumnAtPosition(g, k);
        if (c >= 1 && c <= g.VISIBLECOLUMNS && WidthOfColumn(g, c) > 0) {
            g.CanMoveColumnRight = 1;
            g.RightNeighbourPosition = k;
            break;
        }
    }
    return p;
}

bool MoveSelectedColumn(CGrid& g, bool left) {
    const int32_t from = g.SelectedColumnPosition;
    const int32_t to = left ? g.LeftNeighbourPosition : g.RightNeighbourPosition;
    const bool allowed = left ? g.CanMoveColumnLeft : g.CanMoveColumnRight;
    const int32_t count = static_cast<int32_t>(g.COLUMNORDER.size()) - 1;
    if (!allowed || from < 1 || to < 1 || from > count || to > count || from == to) return false;
    std::swap(g.COLUMNORDER[from], g.COLUMNORDER[to]);
    g.SelectedColumnPosition = to;
    if (left && to < g.HOMECOLUMN) g.HOMECOLUMN = to;
    SelectColumnCells(g, g.COLUMNORDER[to]);
    return true;
}
