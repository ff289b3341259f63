// The editing messages: the edited cell, the in-place box's text, auto-size on edit, the list.
#include <cstring>

#include "interact/editing.h"

LRESULT OnGetEditCell(CGrid& g, WPARAM, LPARAM) { return g.EditedCell; }

// At most wParam bytes, the terminating zero included.
LRESULT OnGetEditText(CGrid& g, WPARAM wParam, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer || wParam == 0) return 0;
    const std::string text = WindowText(ChildWindow(g, SlotInPlaceEdit));
    const size_t n = text.size() < wParam - 1 ? text.size() : static_cast<size_t>(wParam - 1);
    if (IsBadWritePtr(buffer, n + 1)) return 0;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return 0;
}

LRESULT OnSetEditText(CGrid& g, WPARAM, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    SetBoxText(g, InPlaceBox, text);
    SetBoxText(g, PanelBox, text);
    return 0;
}

LRESULT OnSetAutoSizeColumnOnEdit(CGrid& g, WPARAM wParam, LPARAM) {
    g.AUTOSIZECOLUMNONEDIT = wParam == 1;
    return 0;
}

// A new, empty list, sorted for wParam 1. An open list goes with the old one.
LRESULT OnResetDropDown(CGrid& g, WPARAM wParam, LPARAM) {
    HWND old = ChildWindow(g, SlotDropDown);
    const bool hadFocus = old && GetFocus() == old;
    if (old) {
        SendMessageA(old, CB_RESETCONTENT, 0, 0);
        DestroyWindow(old);
    }
    const DWORD style = WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | (wParam == 1 ? CBS_SORT : 0);
    HWND list = CreateWindowExA(0, "COMBOBOX", nullptr, style, 0, 0, 0, 0, GridWindow(g),
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(DropDownId)), ModuleInstance, nullptr);
    g.ChildWindows[SlotDropDown] = list;
    if (list) SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(g.FontTable[0]), FALSE);
    if (g.DropDownInUse && g.DropDownPlaced) g.DropDownInUse = 0;  // the list that was open is gone
    g.DropDownPlaced = 0;
    if (hadFocus) SetFocus(GridWindow(g));
    return 0;
}

LRESULT OnAddDropDownItem(CGrid& g, WPARAM, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    SendMessageA(ChildWindow(g, SlotDropDown), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : ""));
    return 0;
}
