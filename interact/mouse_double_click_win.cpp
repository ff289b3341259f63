// WM_LBUTTONDBLCLK: auto-size at a border, sort by a title, start an edit or toggle a boolean.
#include "cells/cell_source.h"
#include "cells/store.h"
#include "interact/editing_win.h"
#include "interact/hit_test.h"
#include "interact/interact_win.h"
#include "interact/mouse_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"

namespace {

void AutoSizeAtBorder(CGrid& g) {
    g.Mouse.MouseZone = ZoneOrdinary;
    g.Mouse.ResizeColumn = g.Mouse.MouseColumn;
    AutoSizeColumn(g, g.Mouse.MouseColumn);
    ShowArrowCursor();
}

// A double click on a title, a fixed column or below the rows: the host may refuse it with a
// nonzero answer to the title double-click report; on a title it sorts by that column.
void SortFromTitle(CGrid& g, bool shift) {
    if (!g.Settings.ALLOWSORTING) return;
    g.Mouse.LastTitleDoubleClick = g.Mouse.MouseColumn;
    const HWND window = GridWindow(g);
    const LRESULT refused = NotifyParent(g, BRN_TITLEDBLCLK);
    // The parent answered while the grid waited: it may have destroyed or re-shaped it.
    if (!StillThisGrid(window, g) || refused != 0 || g.Mouse.MouseColumn > g.Table.COLUMNS) return;
    const bool ascending = !shift;
    // A secondary column the structure no longer has means no secondary key.
    const int32_t pending = g.Sort.PendingSecondaryColumn;
    const int32_t secondary = pending >= 0 && pending <= g.Table.COLUMNS ? pending : 0;
    g.Sort.SecondarySortColumn = secondary;
    if (g.Mouse.MouseRow == 0 && g.Mouse.MouseColumn >= 1)
        SortRowsByColumn(g, g.Mouse.MouseColumn, secondary, ascending);
}

void ActOnCursorCell(CGrid& g) {
    if (!(IsCellInStore(g, g.Cursor.CURSORCELL) || IsWritableDataCell(g, g.Cursor.CURSORCELL)) ||
        g.Cursor.CURSORCELL < 1)
        return;
    SourcedCell scratch;
    switch (SourceCellAt(g, g.Cursor.CURSORCELL, scratch, SourceAttributes).CELLEDIT) {
    case BRE_TEXT:
    case BRE_DROPDOWN:
    case BRE_DATEPICKER: StartEditAtCursor(g); break;
    case BRE_CHECKBOX: ToggleBoolean(g, g.Cursor.CURSORCELL); break;
    default:  // read-only, and every mode without an editor
        NotifyParent(g, BRN_READONLYDBLCLK);
        break;
    }
}

}  // namespace

LRESULT OnWindowLButtonDblClk(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // The press before it was refused with the edit it would leave: the editor keeps its text.
    if (EditorStaysOpen(g)) return 0;
    TrackPointer(g, PointOfMessage(lParam));
    if (g.Mouse.MouseColumn < 0) return 0;
    if (g.Mouse.MouseZone == ZoneColumnBorder) {
        AutoSizeAtBorder(g);
        return 0;
    }
    const int32_t p = ColumnPosition(g, g.Mouse.MouseColumn);
    if (p >= 1 && p <= g.Table.FIXEDCOLUMNS && g.Mouse.MouseRow >= 1) NotifyParent(g, BRN_FIXEDDBLCLK);
    if (p <= g.Table.FIXEDCOLUMNS || g.Mouse.MouseRow <= 0)
        SortFromTitle(g, ShiftHeld(wParam));
    else
        ActOnCursorCell(g);
    return 0;
}
