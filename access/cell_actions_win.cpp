// What a client may do to a cell: select it, do its default action, give it a value.
#include "access/cell_actions_win.h"

#include "cells/store.h"
#include "exchange/exchange_win.h"
#include "interact/editing_win.h"
#include "interact/selection.h"
#include "render/render_win.h"
#include "window/window_win.h"

namespace {

bool IsDataCell(const TableNode& n) { return n.kind == NodeKind::Cell && n.row >= 1 && n.column >= 1; }

// The cursor to a data cell, as the host's go-to message moves it (which scrolls it into view).
bool TakeFocus(CGrid& g, int64_t index) {
    SendSelf(g, BRM_GOTOCELL, static_cast<WPARAM>(index), 1);
    // The message can run host code, so success is judged by where the cursor ended up, and the
    // window is tested before the cursor is read.
    return !g.WindowGone && g.Cursor.CURSORCELL == index;
}

}  // namespace

HRESULT SelectCellFor(CGrid& g, const TableNode& n, unsigned how) {
    if (!IsDataCell(n) || !NodeExists(g, n)) return E_INVALIDARG;
    const int64_t index = CellIndexAt(g, n.row, n.column);
    HoldGrid(g);
    // Read before the cursor moves, so that taking focus and extending in one call still measures
    // the block from the earlier anchor.
    const int32_t anchor = ExtensionAnchor(g);
    bool fine = true;
    if (how & (TakeCellFocus | TakeCellSelection)) fine = TakeFocus(g, index);
    if (fine && (how & TakeCellSelection)) SetSelection(g, index, index, true);
    if (fine && (how & ExtendCellSelection)) SelectCells(g, anchor, index);
    if (fine && (how & (TakeCellSelection | ExtendCellSelection))) RefreshGrid(g);
    // g must not be used after this: true means that the window went during the work.
    if (ReleaseGrid(g)) return CO_E_OBJNOTCONNECTED;
    return fine ? S_OK : E_FAIL;
}

HRESULT RunCellAction(CGrid& g, const TableNode& n, CellAction action) {
    // Checked again at the time of running, because the cell may have changed since the client
    // asked which action it has.
    if (action == CellAction::None || DefaultActionOf(g, n) != action) return DISP_E_MEMBERNOTFOUND;
    const int64_t index = CellIndexAt(g, n.row, n.column);
    HoldGrid(g);
    if (TakeFocus(g, index)) {
        switch (action) {
        case CellAction::Press: NotifyParent(g, BRN_BUTTONUP); break;
        case CellAction::Toggle:
            ForgetLastHits(g);
            ForgetColumnFits(g);
            ToggleBoolean(g, static_cast<int32_t>(index));
            break;
        case CellAction::Edit: StartEditAtCursor(g); break;
        default: break;
        }
    }
    return ReleaseGrid(g) ? CO_E_OBJNOTCONNECTED : S_OK;
}

HRESULT StoreValueFor(CGrid& g, const TableNode& n, const std::string& text) {
    if (!IsDataCell(n) || !NodeExists(g, n)) return E_INVALIDARG;
    if (StatesOf(g, n).readOnly) return E_ACCESSDENIED;
    const int64_t index = CellIndexAt(g, n.row, n.column);
    HoldGrid(g);
    SendSelf(g, BRM_SETCELLTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    if (!g.WindowGone) {
        // Recorded before the notification, so that a host handling BRN_CELLCHANGED finds the
        // right cell. The WindowGone test is needed because the message above can end in the
        // grid's window being destroyed.
        g.Edit.EditedCell = static_cast<int32_t>(index);
        RefreshRows(g);
        NotifyParent(g, BRN_CELLCHANGED);
    }
    return ReleaseGrid(g) ? CO_E_OBJNOTCONNECTED : S_OK;
}
