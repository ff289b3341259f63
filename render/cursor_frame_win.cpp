// The cursor frame around the cursor cell, and the in-place editors placed over that cell.
#include "render/painting_win.h"

#include "cells/store.h"

void PaintCursorFrame(CGrid& g, HDC dc) {
    const int32_t left = g.CursorRect[0], top = g.CursorRect[1], bottom = g.CursorRect[2],
                  right = g.CursorRect[3];
    if (g.CursorCellIsButton) {
        RECT rc = {left + 2, top + 2, right - 3, bottom - 2};
        DrawFocusRect(dc, &rc);
        return;
    }
    // Exclusive-or keeps the cell readable under the frame whatever its colours.
    HPEN pen = CreatePen(PS_SOLID, 3, g.Palette[7]);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    const int oldMode = SetROP2(dc, R2_XORPEN);
    Rectangle(dc, left, top, right - 1, bottom);
    SetROP2(dc, oldMode);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

namespace {

void PlaceOverCursor(const CGrid& g, HWND editor, bool shown, int height) {
    if (!editor) return;
    if (!shown) {
        ShowWindow(editor, SW_HIDE);
        return;
    }
    MoveWindow(editor, g.CursorRect[0], g.CursorRect[1], WidthOfColumn(g, g.CursorColumn), height, TRUE);
    ShowWindow(editor, SW_SHOW);
}

void PlaceDropDown(CGrid& g) {
    HWND list = ChildWindow(g, SlotDropDown);
    if (!list) return;
    if (!g.CursorDrawn || !g.DropDownInUse) {
        ShowWindow(list, SW_HIDE);
        return;
    }
    if (g.DropDownPlaced) return;
    PlaceOverCursor(g, list, true, g.DROPDOWNHEIGHT);
    SendMessageA(list, CB_SHOWDROPDOWN, TRUE, 0);
    g.DropDownPlaced = 1;
    const char* text = CellText(g, g.EditedCell);
    SendMessageA(list, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text ? text : ""));
}

}  // namespace

void PlaceEditors(CGrid& g) {
    // Rows moved or went away under an open editor: it closes, its cell now holds something else.
    if (EditorOutdated(g)) AbandonEdit(g);
    PlaceOverCursor(g, ChildWindow(g, SlotInPlaceEdit), g.CursorDrawn && g.EditBoxInUse, g.ROWHEIGHT);
    PlaceOverCursor(g, ChildWindow(g, SlotDatePicker), g.CursorDrawn && g.DatePickerInUse, g.ROWHEIGHT);
    PlaceDropDown(g);
}
