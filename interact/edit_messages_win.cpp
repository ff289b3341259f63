// The editing messages: the edited cell, the in-place box's text, auto-size on edit, the list.
#include <cstring>

#include "cells/utf8.h"
#include "interact/editing_win.h"
#include "window/handlers_win.h"
#include "window/text_win.h"

int64_t OnGetEditCell(CGrid& g, Unused, Unused) { return g.Edit.EditedCell; }

// At most size bytes, the terminating zero included; a size below 1 writes nothing. In UTF-8 mode a
// character that does not fit whole stays out whole. While the parent is asked about a toggle, a
// choice or a pasted piece, the text it would store.
void OnGetEditText(CGrid& g, int64_t size, char* buffer) {
    if (!buffer || size < 1) return;
    const std::string text =
        g.Edit.QuestionOpen ? g.Edit.QuestionText : EditorText(g, ChildWindow(g, SlotInPlaceEdit));
    const uint64_t room = static_cast<uint64_t>(size) - 1;
    size_t n = text.size() < room ? text.size() : static_cast<size_t>(room);
    if (TextModeOf(g) == TextMode::Utf8) n = Utf8PrefixLength(text.data(), text.size(), n);
    if (IsBadWritePtr(buffer, n + 1)) return;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

void OnSetEditText(CGrid& g, Unused, const char* text) {
    SetBoxText(g, InPlaceBox, text);
    SetBoxText(g, PanelBox, text);
}

void OnSetAutoSizeColumnOnEdit(CGrid& g, bool on, Unused) { g.Settings.AUTOSIZECOLUMNONEDIT = on; }

// A new, empty list, sorted when asked. An open list goes with the old one.
void OnResetDropDown(CGrid& g, bool sorted, Unused) {
    HWND old = ChildWindow(g, SlotDropDown);
    const bool hadFocus = old && GetFocus() == old;
    if (old) {
        SendMessageA(old, CB_RESETCONTENT, 0, 0);
        DestroyWindow(old);
    }
    const DWORD style = WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | (sorted ? CBS_SORT : 0);
    HWND list =
        CreateWindowExA(0, "COMBOBOX", nullptr, style, 0, 0, 0, 0, GridWindow(g),
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(DropDownId)), ModuleInstance, nullptr);
    WindowsOf(g).Children[SlotDropDown] = list;
    if (list) SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(WindowsOf(g).FontTable[0]), FALSE);
    if (g.Edit.DropDownInUse && g.Edit.DropDownPlaced)
        g.Edit.DropDownInUse = 0;  // the list that was open is gone
    g.Edit.DropDownPlaced = 0;
    if (hadFocus) SetFocus(GridWindow(g));
}

void OnAddDropDownItem(CGrid& g, Unused, const char* text) {
    SendTextIn(TextModeOf(g), ChildWindow(g, SlotDropDown), CB_ADDSTRING, 0, text);
}

// An editor open when the switch goes off stays as it is; the next commit follows the new setting.
int64_t OnSetEditValidation(CGrid& g, bool on, Unused) {
    const int64_t previous = g.Settings.EDITVALIDATION;
    g.Settings.EDITVALIDATION = on;
    return previous;
}
