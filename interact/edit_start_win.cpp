// Opening the editors over the cursor cell: by typing (WM_CHAR), by double click, by Space.
#include "cells/restriction.h"
#include "cells/store.h"
#include "dates/serial.h"
#include "interact/editing_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"

#include <commctrl.h>

bool CursorOnDataCell(const CGrid& g) {
    return g.Table.Cells && g.Cursor.CURSORCELL > g.Table.COLUMNS && IsCellInStore(g, g.Cursor.CURSORCELL) &&
           g.Cursor.CursorRow >= 1 && g.Cursor.CursorRow <= g.Table.ROWS;
}

namespace {

void BeginEdit(CGrid& g) {
    g.Edit.CommitRefused = 0;
    g.Edit.EditedCell = g.Cursor.CURSORCELL;
    g.Edit.EditOpenedAt = g.Table.RowsReshaped;
}

// The picker's display layouts by the cell's date format; 5 and above share the last.
const char* PickerFormat(int format) {
    static const char* const layouts[] = {"yyy'/'MM'/'dd",  "MM'/'dd'/'yyy",   "M'/'d'/'yyy",
                                          "MMM' 'd', 'yyy", "MMMM' 'd', 'yyy", "dd'-'MMM'-'yyy"};
    return layouts[format < 5 ? format : 5];
}

// The date the picker starts at: the cell's own date, or today.
void LoadPickerDate(CGrid& g, const GridCell& cell) {
    char text[16] = {};
    const double serial = cell.CELLDNUM;
    const bool dated = cell.CELLTYPE == 4 && serial >= FirstValidSerial && serial <= LastValidSerial;
    if (!dated || FormatDateSerial(static_cast<int32_t>(serial), text) <= 0)
        SendSelf(g, BRM_GETTODAY, 0, reinterpret_cast<LPARAM>(text));
    SendSelf(g, BRM_SETDATE, 0, reinterpret_cast<LPARAM>(text));
    g.Edit.PickerDate = PickerDateRecord{};
    g.Edit.PickerDate.Year = static_cast<uint16_t>(SendSelf(g, BRM_GETYEAR, 0, 0));
    g.Edit.PickerDate.Month = static_cast<uint16_t>(SendSelf(g, BRM_GETMONTH, 0, 0));
    g.Edit.PickerDate.Day = static_cast<uint16_t>(SendSelf(g, BRM_GETDAY, 0, 0));
}

}  // namespace

void StartEditBox(CGrid& g, int ch) {
    if (!CursorOnDataCell(g)) return;
    HWND box = ChildWindow(g, SlotInPlaceEdit);
    const GridCell& cell = g.Table.Cells[g.Cursor.CURSORCELL];
    SendMessageA(box, WM_SETFONT, EditorFont(g, g.Cursor.CURSORCELL), FALSE);
    g.Edit.EditRestriction = cell.CELLRESTRICTION;
    if (ch >= 0) {
        if (!FirstKeyAllowed(g.Edit.EditRestriction, static_cast<unsigned char>(ch))) return;
        g.Edit.EditBoxInUse = 1;
        BeginEdit(g);
        const char text[2] = {static_cast<char>(ch), 0};
        SetBoxText(g, InPlaceBox, text);
        SetBoxText(g, PanelBox, text);
        SetFocus(box);
        SendMessageA(box, EM_SETSEL, 1, 1);
    } else {
        g.Edit.EditBoxInUse = 1;
        BeginEdit(g);
        ShowCellInBox(g, InPlaceBox, g.Cursor.CURSORCELL, EditTextOfCell(g, g.Cursor.CURSORCELL, true));
        SetFocus(box);
        SendMessageA(box, EM_SETSEL, 0, -1);  // the whole text, however long
    }
    RefreshRows(g);
}

void StartDropDown(CGrid& g, bool byDoubleClick) {
    if (!CursorOnDataCell(g)) return;
    if (byDoubleClick)
        SendMessageA(ChildWindow(g, SlotDropDown), WM_SETFONT, EditorFont(g, g.Cursor.CURSORCELL), FALSE);
    g.Edit.DropDownInUse = 1;
    g.Edit.DropDownPlaced = 0;
    BeginEdit(g);
    NotifyParent(g, BRN_DROPDOWN);  // the host fills the list now
    if (g.WindowGone || !g.Edit.DropDownInUse) return;
    // The host may have made a new list; its font is the edited cell's.
    const LRESULT font = SendSelf(g, BRM_GETCELLFONT, static_cast<WPARAM>(g.Edit.EditedCell), 0);
    const HFONT* fonts = WindowsOf(g).FontTable;
    HFONT handle = font >= 0 && font < PaletteSize ? fonts[font] : nullptr;
    SendMessageA(ChildWindow(g, SlotDropDown), WM_SETFONT,
                 reinterpret_cast<WPARAM>(handle ? handle : fonts[2]), FALSE);
    SetFocus(ChildWindow(g, SlotDropDown));
    RefreshRows(g);
}

void StartDatePicker(CGrid& g) {
    if (!CursorOnDataCell(g)) return;
    HWND picker = ChildWindow(g, SlotDatePicker);
    const WPARAM font = EditorFont(g, g.Cursor.CURSORCELL);
    // The calendar makes a bold font of its own from every font it is given: only a new one goes in.
    if (static_cast<WPARAM>(SendMessageA(picker, DTM_GETMCFONT, 0, 0)) != font)
        SendMessageA(picker, DTM_SETMCFONT, font, FALSE);
    SendMessageA(picker, WM_SETFONT, font, FALSE);
    g.Edit.DatePickerInUse = 1;
    BeginEdit(g);
    const GridCell cell = g.Table.Cells[g.Cursor.CURSORCELL];
    LoadPickerDate(g, cell);
    SYSTEMTIME st = {};
    st.wYear = g.Edit.PickerDate.Year;
    st.wMonth = g.Edit.PickerDate.Month;
    st.wDay = g.Edit.PickerDate.Day;
    SendMessageA(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    SendMessageA(picker, DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(PickerFormat(cell.CELLFORMAT)));
    SetFocus(picker);
    RefreshRows(g);
}

void StartEditAtCursor(CGrid& g) {
    if (!CursorOnDataCell(g)) return;
    switch (g.Table.Cells[g.Cursor.CURSORCELL].CELLEDIT) {
    case BRE_TEXT: StartEditBox(g, -1); break;
    case BRE_DROPDOWN: StartDropDown(g, true); break;
    case BRE_DATEPICKER: StartDatePicker(g); break;
    default: break;
    }
}

// Typing on the grid: characters 0 to 27 (Enter, Escape and the control keys) start nothing.
LRESULT OnWindowChar(CGrid& g, WPARAM wParam, LPARAM) {
    if (wParam <= 27 || wParam > 255 || !CursorOnDataCell(g)) return 0;
    const int ch = static_cast<int>(wParam);
    switch (g.Table.Cells[g.Cursor.CURSORCELL].CELLEDIT) {
    case BRE_TEXT: StartEditBox(g, ch); break;
    case BRE_DROPDOWN:
        StartDropDown(g, false);  // the character itself is dropped
        break;
    case BRE_CHECKBOX:
        if (ch == ' ') ToggleBoolean(g, g.Cursor.CURSORCELL);
        break;
    case BRE_DATEPICKER:
        if (ch == ' ') StartDatePicker(g);
        break;
    default: break;
    }
    return 0;
}
