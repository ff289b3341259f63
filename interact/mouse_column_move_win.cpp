// Moving a column by dragging its title (COLUMNDRAG): the press that may become a move, the drop
// marker that follows the pointer, the drop and the cancel.
#include <cstdlib>

#include "interact/column_move.h"
#include "interact/hit_test.h"
#include "interact/mouse_win.h"
#include "interact/scrolling.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

void MayMoveColumn(CGrid& g, int32_t column, int32_t x, bool shift) {
    if (!g.Settings.COLUMNDRAG || !g.Settings.ALLOWCOLUMNREORDERING || shift || !IsMovableColumn(g, column))
        return;
    g.Mouse.ColumnMovePending = 1;
    g.Mouse.MovePressX = x;
    g.Mouse.MovedColumn = column;
    g.Mouse.DropPosition = 0;
}

bool FollowColumnMove(CGrid& g) {
    if (!g.Mouse.ColumnMovePending && !g.Mouse.ColumnMoving) return false;
    const int32_t x = g.Mouse.ClientMouseX;
    if (g.Mouse.ColumnMovePending) {
        // A few pixels sideways and off the title: a press on the title that stays there keeps the
        // column selected as a click does.
        const bool aside = std::abs(static_cast<int64_t>(x) - g.Mouse.MovePressX) >
                           SystemMetricAtDpi(SM_CXDRAG, g.Scale.Dpi);
        if (!aside || ColumnAtX(g, x) == g.Mouse.MovedColumn) return true;
        g.Mouse.ColumnMovePending = 0;
        g.Mouse.ColumnMoving = 1;
    }
    g.Mouse.MouseZone = ZoneColumnDrag;
    const int32_t drop = DropPositionAtX(g, x);
    if (drop != g.Mouse.DropPosition) {
        g.Mouse.DropPosition = drop;
        RefreshGrid(g);
    }
    return true;
}

void DropColumn(CGrid& g, int32_t column, int32_t before) {
    if (!MoveColumnBefore(g, column, before)) return;
    // The selection, the move flags and the toolbar's buttons follow the column to its new place.
    SendSelf(g, BRM_SELECTCOLUMN, 0, column);
    const int32_t p = ColumnPosition(g, column);
    if (p < g.View.HOMECOLUMN) g.View.HOMECOLUMN = p;
    g.View.HOMECOLUMN = HomeColumnToShow(g, column);
    RefreshGridOrBelowTitle(g);
    NotifyParent(g, BRN_COLUMNMOVED);
}
