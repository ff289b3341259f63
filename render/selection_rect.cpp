// The selection rectangle: the rows and display positions of the selected block, from its anchor
// and end cells, as the screen shows it.
#include "render/selection_rect.h"

#include <algorithm>

#include "cells/store.h"
#include "cells/structure.h"

namespace {

struct CellPlace {
    int64_t row, position;
};

// The column index is turned into its display position here, so everything compared below is in
// screen order.
CellPlace PlaceOf(const CGrid& g, int64_t cell) {
    return {RowOfIndex(g, cell), PositionOfColumn(g, ColumnOfIndex(g, cell))};
}

// Clamps rather than wraps: a position past INT32_MAX becomes INT32_MAX, so left can't end up to
// the right of right.
int32_t ToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// The anchor may lie on any side of the end: anchor at row 5, position 2 and end at row 3,
// position 4 give top 3, bottom 5, left 2, right 4.
void UpdateSelectionRect(CGrid& g) {
    const CellPlace a = PlaceOf(g, g.Selection.SelectionAnchor), e = PlaceOf(g, g.Selection.SelectionEnd);
    g.Selection.SelectionTop = std::min(a.row, e.row);
    g.Selection.SelectionBottom = std::max(a.row, e.row);
    g.Selection.SelectionLeft = ToInt32(std::min(a.position, e.position));
    g.Selection.SelectionRight = ToInt32(std::max(a.position, e.position));
    // The bounds are set even with no active selection; this flag also needs SelectionActive to be
    // 1 and two different cells.
    g.Selection.MultiCellSelection =
        g.Selection.SelectionActive == 1 && g.Selection.SelectionAnchor != g.Selection.SelectionEnd;
}

// Tests against the stored bounds, so UpdateSelectionRect must have run since the anchor, the end
// or the column order last changed. SelectionActive is not looked at.
bool CellInSelection(const CGrid& g, int64_t cell) {
    const CellPlace p = PlaceOf(g, cell);
    return p.row >= g.Selection.SelectionTop && p.row <= g.Selection.SelectionBottom &&
           p.position >= g.Selection.SelectionLeft && p.position <= g.Selection.SelectionRight;
}
