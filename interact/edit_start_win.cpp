// Opening the editors over the cursor cell: by typing (WM_CHAR), by double click, by Space.
#include "cells/cell_source.h"
#include "cells/restriction.h"
#include "cells/store.h"
#include "cells/utf8.h"
#include "dates/serial.h"
#include "interact/editing_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/text_win.h"

#include <commctrl.h>

bool CursorOnDataCell(const CGrid& g) {
    if (IsVirtual(g)) return IsWritableDataCell(g, g.Cursor.CURSORCELL);
    return g.Table.Cells && g.Cursor.CURSORCELL > g.Table.COLUMNS && IsCellInStore(g, g.Cursor.CURSORCELL) &&
           g.Cursor.CursorRow >= 1 && g.Cursor.CursorRow <= g.Table.ROWS;
}

namespace {

// The cursor cell from its source; the caller's scratch holds what a virtual grid's host gave.
const GridCell& CursorCell(const CGrid& g, SourcedCell& scratch) {
    return SourceCellAt(g, g.Cursor.CURSORCELL, scratch);
}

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
    SourcedCell scratch;
    const GridCell& cell = CursorCell(g, scratch);
    SendMessageA(box, WM_SETFONT, EditorFont(g, g.Cursor.CURSORCELL), FALSE);
    g.Edit.EditRestriction = cell.CELLRESTRICTION;
    if (ch >= 0) {
        // Beyond the bytes only letters and signs that no restriction lets in.
        if (!FirstKeyAllowed(g.Edit.EditRestriction, static_cast<unsigned char>(ch > 0xFF ? 0xFF : ch)))
            return;
        g.Edit.EditBoxInUse = 1;
        BeginEdit(g);
        std::string text;
        if (TextModeOf(g) == TextMode::Utf8)
            AppendUtf8(text, static_cast<char32_t>(ch));
        else
            text = static_cast<char>(ch);
        SetBoxText(g, InPlaceBox, text.c_str());
        SetBoxText(g, PanelBox, text.c_str());
        SetFocus(box);
        const int caret = ch > 0xFFFF ? 2 : 1;  // after the character, in UTF-16 units for a Unicode box
        SendMessageA(box, EM_SETSEL, caret, caret);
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
    SourcedCell scratch;
    const GridCell cell = CursorCell(g, scratch);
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
    SourcedCell scratch;
    switch (CursorCell(g, scratch).CELLEDIT) {
    case BRE_TEXT: StartEditBox(g, -1); break;
    case BRE_DROPDOWN: StartDropDown(g, true); break;
    case BRE_DATEPICKER: StartDatePicker(g); break;
    default: break;
    }
}

namespace {

// A code point out of the UTF-16 units typed on the grid in UTF-8 mode, the two halves of a
// surrogate pair put together; -1 while there is no whole character (a first half, a half alone).
int CodePointTyped(CGrid& g, WPARAM unit) {
    wchar_t& high = WindowsOf(g).TypedHighSurrogate;
    if (unit > 0xFFFF) return -1;
    const wchar_t ch = static_cast<wchar_t>(unit);
    if (IS_HIGH_SURROGATE(ch)) {
        high = ch;
        return -1;
    }
    const wchar_t first = high;
    high = 0;
    if (IS_LOW_SURROGATE(ch)) return first ? 0x10000 + ((first - 0xD800) << 10) + (ch - 0xDC00) : -1;
    return ch;
}

// Typing on the grid: characters 0 to 27 (Enter, Escape and the control keys) start nothing. ch is
// a byte in ANSI mode, a code point in UTF-8 mode.
void TypeOnGrid(CGrid& g, int ch) {
    if (ch <= 27 || !CursorOnDataCell(g)) return;
    SourcedCell scratch;
    switch (CursorCell(g, scratch).CELLEDIT) {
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
}

}  // namespace

// The ANSI procedure's WM_CHAR: a byte of the ANSI code page; in UTF-8 mode the character it stands for.
LRESULT OnWindowChar(CGrid& g, WPARAM wParam, LPARAM) {
    if (TextModeOf(g) == TextMode::Ansi) {
        if (wParam <= 255) TypeOnGrid(g, static_cast<int>(wParam));
        return 0;
    }
    if (wParam > 255) return 0;
    const char byte = static_cast<char>(wParam);
    wchar_t unit = 0;
    if (MultiByteToWideChar(CP_ACP, 0, &byte, 1, &unit, 1) == 1) TypeOnGrid(g, CodePointTyped(g, unit));
    return 0;
}

// The Unicode procedure's WM_CHAR: a UTF-16 unit; in ANSI mode the byte an ANSI window receives for it.
LRESULT OnWindowCharWide(CGrid& g, WPARAM wParam, LPARAM) {
    if (TextModeOf(g) == TextMode::Ansi) {
        const WPARAM ch = AnsiCharacterOf(wParam);
        if (ch <= 255) TypeOnGrid(g, static_cast<int>(ch));
        return 0;
    }
    TypeOnGrid(g, CodePointTyped(g, wParam));
    return 0;
}
