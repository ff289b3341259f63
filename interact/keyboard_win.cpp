// The key handler: navigation, shortcuts, function keys, and the key record for every key the
// grid does not consume.
#include "cells/cell_source.h"
#include "cells/store.h"
#include "exchange/exchange_win.h"
#include "interact/cursor_win.h"
#include "interact/interact_win.h"
#include "interact/navigation.h"
#include "interact/scrolling.h"
#include "interact/selection.h"
#include "render/render_win.h"
#include "render/row_slots.h"
#include "render/selection_rect.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

Modifiers ReadModifiers() {
    // The keys as they were when the message being handled was queued, not the keyboard at this
    // moment: under fast input (batched, automated, remote) a modifier is often up again already.
    auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
    return {down(VK_CONTROL), down(VK_SHIFT), down(VK_MENU)};
}

namespace {

bool Plain(const Modifiers& m) { return !m.ctrl && !m.shift && !m.alt; }
bool CtrlOnly(const Modifiers& m) { return m.ctrl && !m.shift && !m.alt; }
bool CtrlShiftOnly(const Modifiers& m) { return m.ctrl && m.shift && !m.alt; }
bool NoCtrlNoAlt(const Modifiers& m) { return !m.ctrl && !m.alt; }

// The cursor goes to (row, column) with BRM_SETCURSORCELL, is shown with BRM_GOTOCELL when asked, and the
// selection collapses onto it.
void JumpTo(CGrid& g, int64_t row, int64_t column, bool show) {
    const int64_t cell = CellIndexAt(g, row, column);
    SendSelf(g, BRM_SETCURSORCELL, static_cast<WPARAM>(cell), 0);
    if (show) SendSelf(g, BRM_GOTOCELL, static_cast<WPARAM>(cell), 0);
}

// The rectangle follows at once, so the selection messages answer the new one before a paint.
void CollapseSelectionOnCursor(CGrid& g) {
    SetSelection(g, g.Cursor.CURSORCELL, g.Cursor.CURSORCELL, g.Selection.SelectionActive != 0);
}

// The first row the Ctrl keys go to: the first scrolling one, as Home goes to the first scrolling
// column (row 1 without fixed rows).
int64_t FirstRowOfJumps(const CGrid& g) { return std::min<int64_t>(FirstScrollingRow(g), DataRowCount(g)); }

// Ctrl+Up and Ctrl+Down: the first or last row in the cursor's column; consumed when it moved.
bool JumpToEndRow(CGrid& g, bool first) {
    if (DataRowCount(g) < 1 || g.Cursor.CursorColumn < 1) return false;
    const int64_t before = g.Cursor.CURSORCELL;
    JumpTo(g, first ? FirstRowOfJumps(g) : DataRowCount(g), g.Cursor.CursorColumn, true);
    CollapseSelectionOnCursor(g);
    RefreshGrid(g);
    return g.Cursor.CURSORCELL != before;
}

// Home and End: the first or last scrolling column, in the cursor's row or (Ctrl) the first
// or last row. In line mode the cursor row is -1: the cell is invalid and the cursor state goes.
void JumpToEndColumn(CGrid& g, bool home, bool ctrl) {
    const int32_t column = home ? FirstScrollColumn(g) : LastScrollColumn(g);
    if (DataRowCount(g) < 1 || column == 0) return;
    // Without a cursor the row is -1 (a cleared grid leaves CursorRow 0, a title-row cell that
    // BRM_SETCURSORCELL would ignore): the cursor state is removed as in line mode.
    const int64_t row = ctrl              ? (home ? FirstRowOfJumps(g) : DataRowCount(g))
                        : InCursorMode(g) ? g.Cursor.CursorRow
                                          : -1;
    JumpTo(g, row, column, ctrl);
    g.View.HOMECOLUMN = home ? g.Table.FIXEDCOLUMNS + 1 : HomeColumnForEnd(g, column);
    CollapseSelectionOnCursor(g);
    RefreshGrid(g);
}

void ShowAboutPanel(CGrid& g, bool shown) {
    g.Settings.SHOWABOUT = shown;
    InvalidateBelowTitle(g);
    TickToolbarButton(g, 612, shown);
}

// The WM_COMMAND code a key gives when pressed without modifiers; 0 for none.
int KeyNotificationCode(const CGrid& g, WORD key) {
    if (key == VK_INSERT) return BRN_INSERTKEY;
    if (key == VK_DELETE) return BRN_DELETEKEY;
    if (key >= VK_F1 && key <= VK_F7) return BRN_F1 + (key - VK_F1);
    if (key == VK_F8 && !g.Settings.ENABLETOOLBARTOGGLE) return BRN_F8;
    return 0;
}

// The arrow and page keys that NavigateKey takes without Ctrl or Alt.
int NavigationDirection(WORD key) {
    switch (key) {
    case VK_DOWN: return NavigateDown;
    case VK_UP: return NavigateUp;
    case VK_LEFT: return NavigateLeft;
    case VK_RIGHT: return NavigateRight;
    case VK_PRIOR: return NavigatePageUp;
    case VK_NEXT: return NavigatePageDown;
    default: return 0;
    }
}

// Acts on the key; true when it is consumed (no key record follows).
bool HandleKey(CGrid& g, WORD key, const Modifiers& m) {
    if (CtrlOnly(m)) {
        switch (key) {
        case 'A': SelectAllOrBeep(g); return true;
        case 'C':
            if (!g.Settings.ALLOWCOPY) return false;
            CopySelection(g);
            return true;
        case 'V':
            if (!g.Settings.ALLOWPASTE) return false;
            PasteAtCursor(g);
            return true;
        case 'X':
            if (!g.Settings.ALLOWCUT) return false;
            CutSelection(g);
            RefreshRows(g);
            return true;
        case VK_UP:
        case VK_DOWN: return JumpToEndRow(g, key == VK_UP);
        case VK_HOME:
        case VK_END: JumpToEndColumn(g, key == VK_HOME, true); return true;
        case VK_LEFT:
        case VK_RIGHT: JumpToEndColumn(g, key == VK_LEFT, false); return true;
        default: return false;
        }
    }
    if (CtrlShiftOnly(m) && (key == VK_INSERT || key == VK_DELETE)) {
        ShowAboutPanel(g, key == VK_INSERT);
        return true;
    }
    if (NoCtrlNoAlt(m) && NavigationDirection(key)) {
        NavigateKey(g, NavigationDirection(key), m.shift);
        return true;
    }
    if (!Plain(m)) return false;
    switch (key) {
    case VK_HOME:
    case VK_END: JumpToEndColumn(g, key == VK_HOME, false); return true;
    case VK_RETURN: NavigateKey(g, NavigateDown, false); return true;
    case VK_F8:
        if (!g.Settings.ENABLETOOLBARTOGGLE) break;
        SendSelf(g, BRM_SHOWTOOLBAR, g.Settings.SHOWTOOLBAR ? 0 : 1, 0);
        return true;
    default: break;
    }
    if (const int code = KeyNotificationCode(g, key)) NotifyParent(g, code);
    return false;
}

}  // namespace

LRESULT OnWindowKeyDown(CGrid& g, WPARAM wParam, LPARAM) {
    const WORD key = LOWORD(wParam);
    // Escape cancels a column being moved by its title; the column stays where it was.
    if (key == VK_ESCAPE && g.Mouse.ColumnMoving) {
        EndMouseDrag(g);
        return 0;
    }
    const Modifiers m = ReadModifiers();
    if (!HandleKey(g, key, m)) NotifyUnconsumedKey(g, key, m);
    return 0;
}

// Arrows and characters always; Enter and Escape too, so a dialog does not take them first.
LRESULT OnWindowGetDlgCode(CGrid&, WPARAM, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg && !IsBadReadPtr(msg, sizeof(MSG)) && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        return DLGC_WANTALLKEYS;
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}
