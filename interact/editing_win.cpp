// Closing the editors without storing: used when the table under them goes away.
#include "module/shell.h"

void AbandonEdit(CGrid& g) {
    const int editors[] = {SlotInPlaceEdit, SlotDropDown, SlotDatePicker};
    for (int slot : editors)
        if (HWND w = ChildWindow(g, slot)) ShowWindow(w, SW_HIDE);
    g.EditBoxInUse = g.DropDownInUse = g.DatePickerInUse = 0;
}

// No editor can open before in-place editing is built, so there is nothing to store yet.
void CommitEditorsOnCursorMove(CGrid&) {}
