// Toggling a boolean cell: false becomes "TRUE", true becomes "FALSE", through the interpretation;
// with validation on, only when the parent agrees.
#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/values.h"
#include "render/render_win.h"
#include "window/window_win.h"

void ToggleBoolean(CGrid& g, int64_t cell) {
    SourcedCell scratch;
    if (IsVirtual(g) ? !IsWritableDataCell(g, cell) : !IsCellInStore(g, cell)) return;
    const uint8_t type = SourceCellAt(g, cell, scratch, SourceType).CELLTYPE;
    if (type != 0 && type != 1) return;  // only false (0) and true (1) cells toggle
    const char* text = type == 0 ? "TRUE" : "FALSE";
    // With validation the parent may refuse the toggle: the cell stays as it is.
    if (AskParentToStore(g, cell, text) != StoreAnswer::Store) return;
    g.Edit.EditedCell = cell;
    // A virtual grid's host is given the other type with its word, and may refuse it.
    if (IsVirtual(g)) {
        if (!GiveHostCell(g, cell, SourceType | SourceText, text, type == 0 ? 1 : 0)) return;
    } else {
        SetCellText(g, cell, text);
    }
    g.Edit.EditedCell = cell;
    SetWindowTextA(ChildWindow(g, SlotEditPanelBox), text);
    RefreshRows(g);
    NotifyParent(g, BRN_CELLCHANGED);
}
