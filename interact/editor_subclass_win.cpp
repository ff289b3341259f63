// Subclassing of the four editor children: Escape cancels, Enter commits, keys pass the filter.
#include "cells/restriction.h"
#include "interact/editing_win.h"

namespace {

// The procedures the children had before subclassing, shared by all grids.
WNDPROC PreviousDatePickerProc = nullptr;
WNDPROC PreviousEditPanelProc = nullptr;
WNDPROC PreviousInPlaceEditProc = nullptr;
WNDPROC PreviousSearchBoxProc = nullptr;

// The grid a child belongs to: its parent, when that window carries a grid record.
const CGrid* GridOfChild(HWND child) {
    return reinterpret_cast<const CGrid*>(GetWindowLongPtrA(GetParent(child), GWLP_USERDATA));
}

// The focus goes back to the grid, unless the parent refused the edit and the editor stays open.
void SendCode(HWND child, int code) {
    HWND grid = GetParent(child);
    const int id = GetDlgCtrlID(child);
    SendMessageA(grid, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(child));
    if (!IsWindow(grid)) return;
    const CGrid* g = GridOfChild(child);
    if (!(g && g->Edit.CommitRefused &&
          (code == EditCommitCode || code == EditCommitRightCode || code == EditCommitLeftCode)))
        SetFocus(grid);
}

// Escape and Enter for every editor. True when the message was taken.
bool TakeCommitOrCancel(HWND hwnd, UINT message, WPARAM wParam) {
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        SendCode(hwnd, EditCancelCode);
        return true;
    }
    if (message == WM_CHAR && wParam == '\r') {
        SendCode(hwnd, EditCommitCode);
        return true;
    }
    return false;
}

// The edit boxes: Tab commits and moves across, Ctrl+A selects everything, and typed characters
// pass the restriction.
bool TakeEditBoxKey(HWND hwnd, UINT message, WPARAM wParam) {
    if (TakeCommitOrCancel(hwnd, message, wParam)) return true;
    if (message != WM_CHAR) return false;
    if (wParam == '\t') {
        SendCode(hwnd, GetKeyState(VK_SHIFT) < 0 ? EditCommitLeftCode : EditCommitRightCode);
        return true;
    }
    // Ctrl+A arrives as character 1; a multi-line box does not act on it by itself everywhere.
    if (wParam == 1) {
        SendMessageA(hwnd, EM_SETSEL, 0, -1);
        return true;
    }
    const CGrid* g = GridOfChild(hwnd);
    if (!g || wParam > 255) return false;
    DWORD start = 0, end = 0;
    SendMessageA(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::string text = WindowText(hwnd);
    return !KeyAllowedOverSelection(g->Edit.EditRestriction, static_cast<unsigned char>(wParam), text.c_str(),
                                    start, end);
}

LRESULT CALLBACK DatePickerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (TakeCommitOrCancel(hwnd, message, wParam)) return 0;
    return CallWindowProcA(PreviousDatePickerProc, hwnd, message, wParam, lParam);
}
// The text the hidden box was not given yet (see PanelBoxBehind) goes in before the box handles
// any message, so that whatever shows, reads or edits it finds it there. A new text replaces it;
// the read-only switch (and the style change it makes) does not depend on it.
void BringPanelBoxUpToDate(HWND hwnd, UINT message) {
    if (message == EM_SETREADONLY || message == WM_STYLECHANGING || message == WM_STYLECHANGED) return;
    CGrid* g = reinterpret_cast<CGrid*>(GetWindowLongPtrA(GetParent(hwnd), GWLP_USERDATA));
    if (!g || !g->Edit.PanelBoxBehind) return;
    g->Edit.PanelBoxBehind = 0;
    const std::string text = std::move(g->Edit.PanelBoxText);
    g->Edit.PanelBoxText.clear();
    if (message != WM_SETTEXT)
        CallWindowProcA(PreviousEditPanelProc, hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT CALLBACK EditPanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    BringPanelBoxUpToDate(hwnd, message);
    if (TakeEditBoxKey(hwnd, message, wParam)) return 0;
    return CallWindowProcA(PreviousEditPanelProc, hwnd, message, wParam, lParam);
}
LRESULT CALLBACK InPlaceEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (TakeEditBoxKey(hwnd, message, wParam)) return 0;
    return CallWindowProcA(PreviousInPlaceEditProc, hwnd, message, wParam, lParam);
}
LRESULT CALLBACK SearchBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (TakeCommitOrCancel(hwnd, message, wParam)) return 0;
    return CallWindowProcA(PreviousSearchBoxProc, hwnd, message, wParam, lParam);
}

WNDPROC Subclass(HWND child, WNDPROC procedure) {
    if (!child) return nullptr;
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

void SubclassEditors(CGrid& g) {
    // Every grid's children had the same class procedures, so the first ones kept stay right.
    WNDPROC before = Subclass(ChildWindow(g, SlotDatePicker), DatePickerProc);
    if (before && before != DatePickerProc) PreviousDatePickerProc = before;
    WNDPROC* previous[] = {&PreviousEditPanelProc, &PreviousInPlaceEditProc, &PreviousSearchBoxProc};
    const WNDPROC procedures[] = {EditPanelProc, InPlaceEditProc, SearchBoxProc};
    const int slots[] = {SlotEditPanelBox, SlotInPlaceEdit, SlotSearchBox};
    for (int i = 0; i < 3; ++i) {
        before = Subclass(ChildWindow(g, slots[i]), procedures[i]);
        if (before && before != procedures[i]) *previous[i] = before;
        if (!before) ShowGridBox(&g, GridWindow(g), "subclass failed.", "", MB_OK);
    }
}
