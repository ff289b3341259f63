// The messages of a text cell's editing that leave every column's known fit standing.
#include "cells/cell_source.h"
#include "interact/editing_win.h"

namespace {

// The in-place box's and the edit panel's codes: a change only mirrors the text between the two
// boxes, the focus codes only send the grid its own focus messages (judged by themselves), and a
// commit writes the edited cell alone and then widens its column or forgets the fits itself.
bool IsEditBoxCode(int code) {
    switch (code) {
    case EN_CHANGE:
    case EN_UPDATE:
    case EN_SETFOCUS:
    case EN_KILLFOCUS:
    case EditCommitCode:
    case EditCommitRightCode:
    case EditCommitLeftCode: return true;
    default: return false;
    }
}

bool FromEditBox(const CGrid& g, uint64_t wParam, int64_t lParam) {
    HWND from = reinterpret_cast<HWND>(lParam);
    const int id = LOWORD(wParam);
    if (!from) return false;
    return (from == ChildWindow(g, SlotInPlaceEdit) && id == InPlaceEditId) ||
           (from == ChildWindow(g, SlotEditPanelBox) && id == EditPanelBoxId);
}

bool AnEditorIsOpen(const CGrid& g) {
    return g.Edit.EditBoxInUse || g.Edit.PanelBoxInUse || g.Edit.DatePickerInUse || g.Edit.DropDownInUse;
}

// A key without Ctrl or Alt that the grid hands to its parent untouched (a character's key, which
// the character that follows may open the box with), or an arrow or page key that only moves the
// cursor while no editor is open.
bool KeyLeavesCells(const CGrid& g, uint64_t key) {
    if ((GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000)) return false;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || key == VK_SPACE || key == VK_SHIFT ||
        (key >= VK_OEM_1 && key <= VK_OEM_3) || (key >= VK_OEM_4 && key <= VK_OEM_7))
        return true;
    switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT: return !AnEditorIsOpen(g);
    default: return false;
    }
}

}  // namespace

bool LeavesColumnFits(const CGrid& g, unsigned message, uint64_t wParam, int64_t lParam) {
    switch (message) {
    case WM_CHAR:
        // A character on a stored text cell only opens the in-place box with it.
        return wParam > 27 && wParam <= 255 && !IsVirtual(g) && CursorOnDataCell(g) &&
               g.Table.Cells[g.Cursor.CURSORCELL].CELLEDIT == BRE_TEXT;
    case WM_KEYDOWN: return KeyLeavesCells(g, wParam);
    case WM_SETFOCUS: return true;  // the highlight and a repaint
    case WM_KILLFOCUS: return true;  // a repaint, and the end of a drag or resize of the mouse
    case WM_COMMAND: return FromEditBox(g, wParam, lParam) && IsEditBoxCode(HIWORD(wParam));
    default: return false;
    }
}
