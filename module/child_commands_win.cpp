// WM_COMMAND: the commands of the grid's children and of its context menu, each to the part that acts on it.
#include "exchange/exchange_win.h"
#include "interact/interact_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

// The context menu's commands (761 cut, 762 copy, 763 paste, 764 select all); false for other ids.
bool RunContextMenuCommand(CGrid& g, int id) {
    switch (id) {
    case CutCommand:
        CutSelection(g);
        RefreshRows(g);
        return true;
    case CopyCommand: CopySelection(g); return true;
    case PasteCommand: PasteAtCursor(g); return true;
    case SelectAllCommand: SelectAllOrBeep(g); return true;
    default: return false;
    }
}

// A command from a child that is not an editor: the toolbar and search panel buttons, the search box.
void ChildCommand(CGrid& g, int id, int code) {
    if (id >= 601 && id <= 612) {
        if (code == BN_CLICKED) RunToolbarCommand(g, id);
    } else if ((id >= 613 && id <= 617) || id == SearchBoxId) {
        OnSearchPanelCommand(g, id, code);
    }
}

}  // namespace

LRESULT OnWindowCommand(CGrid& g, WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    HWND from = reinterpret_cast<HWND>(lParam);
    // Menu commands come without a control window.
    if (!from && code == 0) {
        RunContextMenuCommand(g, id);
        return 0;
    }
    // Only the grid's own children are listened to; their handles are the ones it keeps.
    if (!from || from == GridWindow(g)) return 0;
    if (from == ChildWindow(g, SlotEditPanelBox) && id == EditPanelBoxId)
        EditBoxCommand(g, PanelBox, code);
    else if (from == ChildWindow(g, SlotInPlaceEdit) && id == InPlaceEditId)
        EditBoxCommand(g, InPlaceBox, code);
    else if (from == ChildWindow(g, SlotDatePicker) && id == DatePickerId)
        DatePickerCommand(g, code);
    else if (from == ChildWindow(g, SlotDropDown) && id == DropDownId)
        DropDownCommand(g, code);
    else if (GetParent(from) == GridWindow(g))
        ChildCommand(g, id, code);
    return 0;
}
