// Whole-column and whole-row selection, the keyboard moves of a selected column, and the
// selection messages.
#include "interact/cursor_win.h"

#include "cells/cell_source.h"
#include "interact/interact_win.h"
#include "interact/selection.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

// The toolbar's sort (603..605) and column-move (606, 607) buttons.
void EnableColumnButtons(const CGrid& g, bool sort, bool left, bool right) {
    for (int id = 603; id <= 605; ++id) EnableWindow(ToolbarButton(g, id), sort);
    EnableWindow(ToolbarButton(g, 606), left);
    EnableWindow(ToolbarButton(g, 607), right);
}

}  // namespace

bool MoveColumn(CGrid& g, bool left) {
    // A refused move leaves the focus and the picture alone.
    if (!MoveSelectedColumn(g, left)) return false;
    SetFocus(GridWindow(g));
    RefreshGridOrBelowTitle(g);
    SendSelf(g, BRM_SELECTCOLUMN, 0, g.Selection.SelectedColumn);  // flags and buttons follow the new place
    return true;
}

void OnSelectColumn(CGrid& g, Unused, int64_t column) {
    // A number out of range, such as 0, drops the selected column but leaves the selected cells as
    // they are. SelectedColumnPosition also keeps its value; the cleared flags are what make
    // MoveSelectedColumn refuse.
    if (column < 1 || column > g.Table.VISIBLECOLUMNS) {
        g.Selection.SelectedColumn = 0;
        g.Selection.CanMoveColumnLeft = g.Selection.CanMoveColumnRight = 0;
        EnableColumnButtons(g, false, false, false);
    } else {
        g.Selection.SelectedColumn = static_cast<int32_t>(column);
        // This has to run before the buttons are set, since they read the flags it fills in, and
        // after SelectedColumn is stored, since it works from that.
        g.Selection.SelectedColumnPosition = UpdateColumnMoveFlags(g);
        // The setting masks the two move buttons only; the flags go on telling whether a visible
        // neighbour exists.
        const bool reorder = g.Settings.ALLOWCOLUMNREORDERING != 0;
        EnableColumnButtons(g, g.Settings.ALLOWSORTING != 0, reorder && g.Selection.CanMoveColumnLeft,
                            reorder && g.Selection.CanMoveColumnRight);
        SelectColumnCells(g, column);
    }
    RefreshGridOrBelowTitle(g);
}

// A whole row covers display positions 1..VISIBLECOLUMNS, as a click on its number does.
void OnSelectRow(CGrid& g, Unused, int64_t row) {
    // No row is marked by -1, whereas no column is marked by 0. The selected cells stay in this
    // case too.
    if (row < 1 || row > DataRowCount(g)) {
        g.Selection.SelectedRow = -1;
    } else {
        g.Selection.SelectedRow = row;
        SelectWholeRow(g, row);
    }
    EnableColumnButtons(g, false, false, false);
    // SelectedColumn itself is kept, but with both flags at 0 MoveSelectedColumn does nothing
    // until a column is selected again.
    g.Selection.CanMoveColumnLeft = g.Selection.CanMoveColumnRight = 0;
    RefreshGridOrBelowTitle(g);
}

// The move buttons follow at the next column selection.
void OnSetAllowColumnReordering(CGrid& g, bool on, Unused) { g.Settings.ALLOWCOLUMNREORDERING = on; }

void SelectAllOrBeep(CGrid& g) {
    // Fails when there are no rows or every shown column has width 0; the earlier selection then
    // stands and nothing is repainted.
    if (!SelectAllCells(g)) {
        MessageBeep(0);
        return;
    }
    SendSelf(g, BRM_REFRESH, 0, 0);
}

int64_t OnGetSelectedRow(CGrid& g, Unused, Unused) { return g.Selection.SelectedRow; }
int64_t OnGetSelectedColumn(CGrid& g, Unused, Unused) { return g.Selection.SelectedColumn; }
// The four edges are read as SetSelection last had them derived; nothing is worked out here.
int64_t OnGetSelectionTop(CGrid& g, Unused, Unused) { return g.Selection.SelectionTop; }
int64_t OnGetSelectionBottom(CGrid& g, Unused, Unused) { return g.Selection.SelectionBottom; }
int64_t OnGetSelectionLeft(CGrid& g, Unused, Unused) { return g.Selection.SelectionLeft; }
int64_t OnGetSelectionRight(CGrid& g, Unused, Unused) { return g.Selection.SelectionRight; }
int64_t OnGetSelectionActive(CGrid& g, Unused, Unused) { return g.Selection.SelectionActive; }
