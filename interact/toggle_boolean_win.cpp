// Toggling a boolean cell: false becomes "TRUE", true becomes "FALSE", through the interpretation;
// with validation on, only when the parent agrees.
#include "cells/store.h"
#include "cells/values.h"
#include "render/render_win.h"
#include "window/window_win.h"

void ToggleBoolean(CGrid& g, int32_t cell) {
    if (!IsCellInStore(g, cell)) return;
    const uint8_t type = g.Table.Cells[cell].CELLTYPE;
    if (type != 0 && type != 1) return;  // only false (0) and true (1) cells toggle
    const char* text = type == 0 ? "TRUE" : "FALSE";
    // With validation the parent may refuse the toggle: the cell stays as it is.
    if (AskParentToStore(g, cell, text) != StoreAnswer::Store) return;
    g.Edit.EditedCell = cell;
    SetCellText(g, cell, text);
    g.Edit.EditedCell = cell;
    SetWindowTextA(ChildWindow(g, SlotEditPanelBox), text);
    RefreshRows(g);
    NotifyParent(g, BRN_CELLCHANGED);
}
