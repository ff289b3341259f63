// The editor windows over the cursor cell: placed by every paint while they are open, and closed
// without storing when their rows changed or an edit is abandoned.
#include "cells/store.h"
#include "render/painting_win.h"
#include "render/render_win.h"
#include "window/text_win.h"

void AbandonEdit(CGrid& g) {
    const int editors[] = {SlotInPlaceEdit, SlotDropDown, SlotDatePicker};
    for (int slot : editors)
        if (HWND w = ChildWindow(g, slot)) ShowWindow(w, SW_HIDE);
    g.Edit.EditBoxInUse = g.Edit.PanelBoxInUse = g.Edit.DropDownInUse = g.Edit.DatePickerInUse = 0;
    g.Edit.CommitRefused = 0;
    g.Edit.ShownCell[InPlaceBox] = -1;
    // The focus must not stay in a hidden editor.
    HWND focus = GetFocus();
    if (focus && IsChild(GridWindow(g), focus)) SetFocus(GridWindow(g));
}

bool EditorOutdated(const CGrid& g) {
    const bool open = InPlaceBoxOpen(g) || g.Edit.DropDownInUse || g.Edit.DatePickerInUse;
    return open && g.Table.RowsReshaped != g.Edit.EditOpenedAt;
}

namespace {

void PlaceOverCursor(const CGrid& g, HWND editor, bool shown, int height) {
    if (!editor) return;
    if (!shown) {
        ShowWindow(editor, SW_HIDE);
        return;
    }
    MoveWindow(editor, g.View.CursorRect[0], g.View.CursorRect[1], WidthOfColumn(g, g.Cursor.CursorColumn),
               height, TRUE);
    ShowWindow(editor, SW_SHOW);
}

void PlaceDropDown(CGrid& g) {
    HWND list = ChildWindow(g, SlotDropDown);
    if (!list) return;
    if (!g.View.CursorDrawn || !g.Edit.DropDownInUse) {
        ShowWindow(list, SW_HIDE);
        return;
    }
    if (g.Edit.DropDownPlaced) return;
    PlaceOverCursor(g, list, true, g.Settings.DROPDOWNHEIGHT);
    SendMessageA(list, CB_SHOWDROPDOWN, TRUE, 0);
    g.Edit.DropDownPlaced = 1;
    SendTextIn(TextModeOf(g), list, CB_SELECTSTRING, static_cast<WPARAM>(-1), CellText(g, g.Edit.EditedCell));
}

}  // namespace

void PlaceEditors(CGrid& g) {
    // Rows moved or went away under an open editor: it closes, its cell now holds something else.
    if (EditorOutdated(g)) AbandonEdit(g);
    PlaceOverCursor(g, ChildWindow(g, SlotInPlaceEdit), g.View.CursorDrawn && InPlaceBoxOpen(g),
                    g.Settings.ROWHEIGHT);
    PlaceOverCursor(g, ChildWindow(g, SlotDatePicker), g.View.CursorDrawn && g.Edit.DatePickerInUse,
                    g.Settings.ROWHEIGHT);
    PlaceDropDown(g);
}
