// Merged rows: equal neighbouring cells of a column drawn as one tall cell, broken around the cursor.
#include <cstring>

#include "render/cell_painting_win.h"

bool CellsMerge(const GridCell& a, const GridCell& b) {
    if (!HasText(a) || !HasText(b) || std::strcmp(a.CELLTEXT, b.CELLTEXT) != 0) return false;
    if (a.CELLTYPE <= 1 || b.CELLTYPE <= 1) return false;  // check boxes stay one per row
    return a.CELLICON == b.CELLICON && a.CELLBCOLOR == b.CELLBCOLOR && a.CELLFCOLOR == b.CELLFCOLOR &&
           a.CELLFONT == b.CELLFONT && a.CELLJUSTIFY == b.CELLJUSTIFY;
}

bool ContinuesMergedBlock(const CGrid& g, int64_t r, int32_t k, const GridCell& above, const GridCell& cell) {
    if (!CellsMerge(above, cell)) return false;
    const bool rangeSelected =
        g.Selection.SelectionAnchor > 0 && g.Selection.SelectionAnchor != g.Selection.SelectionEnd;
    if (rangeSelected) {
        // The row below the selection starts afresh too, so the selection's edge stays visible.
        const bool inside = r >= g.Selection.SelectionTop && r <= g.Selection.SelectionBottom + 1 &&
                            k >= g.Selection.SelectionLeft && k <= g.Selection.SelectionRight;
        return !inside;
    }
    return r != g.Cursor.CursorRow && r != g.Selection.SelectedRow && r - 1 != g.Cursor.CursorRow &&
           r - 1 != g.Selection.SelectedRow;
}
