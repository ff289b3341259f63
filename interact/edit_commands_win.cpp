// The editors' commands (the boxes' codes, the picker's and the list's) and WM_NOTIFY from the date picker.
#include "interact/editing_win.h"

#include <commctrl.h>
#include "interact/navigation.h"
#include "render/render_win.h"
#include "window/handlers_win.h"

namespace {

// Typing in the edit panel's box opens the in-place box on the cursor cell with the same text.
void EditPanelChanged(CGrid& g) {
    if (!InPlaceBoxOpen(g)) g.Edit.EditOpenedAt = g.Table.RowsReshaped;
    g.Edit.PanelBoxInUse = 1;
    g.Edit.EditedCell = g.Cursor.CURSORCELL;
    if (!IsWindowVisible(ChildWindow(g, SlotInPlaceEdit))) RefreshRows(g);
    SetBoxText(g, InPlaceBox, EditorText(g, ChildWindow(g, SlotEditPanelBox)).c_str());
}

int CommitDirection(int code) {
    return code == EditCommitRightCode ? NavigateRight : code == EditCommitLeftCode ? NavigateLeft : 0;
}

}  // namespace

void EditBoxCommand(CGrid& g, EditBox box, int code) {
    switch (code) {
    case EN_CHANGE:
        if (box == PanelBox)
            EditPanelChanged(g);
        else if (InPlaceBoxOpen(g))
            SetBoxText(g, PanelBox, EditorText(g, ChildWindow(g, SlotInPlaceEdit)).c_str());
        break;
    case EN_KILLFOCUS: SendSelf(g, WM_KILLFOCUS, 0, 0); break;
    case EditCommitCode:
    case EditCommitRightCode:
    case EditCommitLeftCode:
        // The in-place box commits only while it is open; the panel's box commits any time.
        if (box == PanelBox || InPlaceBoxOpen(g)) CommitEditText(g, box, false, CommitDirection(code));
        break;
    case EditCancelCode: CancelEditBox(g, box); break;
    default: break;
    }
}

void DatePickerCommand(CGrid& g, int code) {
    if (!g.Edit.DatePickerInUse) return;
    if (code == EditCommitCode) CommitDate(g, false);
    if (code == EditCancelCode) CancelDatePicker(g);
}

void DropDownCommand(CGrid& g, int code) {
    if (!g.Edit.DropDownInUse) return;
    if (code == CBN_SELENDOK) CommitDropDown(g);
    if (code == CBN_SELENDCANCEL) CancelDropDown(g);
}

// The picker's calendar closing leaves the focus in the picker, where Enter and Escape work.
LRESULT OnWindowNotify(CGrid& g, WPARAM, LPARAM lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || IsBadReadPtr(header, sizeof(NMHDR))) return 0;
    HWND picker = ChildWindow(g, SlotDatePicker);
    if (header->hwndFrom == picker && header->code == DTN_CLOSEUP) SetFocus(picker);
    return 0;
}
