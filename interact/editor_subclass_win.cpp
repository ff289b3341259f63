// Subclassing of the four editor children: Escape cancels, Enter commits, keys pass the filter. In
// ANSI mode the children are subclassed as ANSI windows, as they always were; in UTF-8 mode as
// Unicode windows, so that what a user types, pastes or is shown keeps every script.
#include "cells/restriction.h"
#include "interact/editing_win.h"
#include "window/text_win.h"

namespace {

// The four subclassed children, in the order of their procedures below.
enum EditorKind { DatePickerKind, EditPanelKind, InPlaceEditKind, SearchBoxKind, EditorKinds };
constexpr int EditorSlots[EditorKinds] = {SlotDatePicker, SlotEditPanelBox, SlotInPlaceEdit, SlotSearchBox};

// The procedures the children had before subclassing, shared by all grids: every grid's children have
// the same class procedures, as an ANSI window reaches them ([0]) and as a Unicode window does ([1]).
WNDPROC Previous[EditorKinds][2] = {};

template <bool Wide>
LRESULT CallPrevious(EditorKind kind, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if constexpr (Wide)
        return CallWindowProcW(Previous[kind][1], hwnd, message, wParam, lParam);
    else
        return CallWindowProcA(Previous[kind][0], hwnd, message, wParam, lParam);
}

// The grid a child belongs to: its parent, when that window carries a grid record.
CGrid* GridOfChild(HWND child) {
    return reinterpret_cast<CGrid*>(GetWindowLongPtrA(GetParent(child), GWLP_USERDATA));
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

// Whether a typed character must stay out of the box by the cell's restriction, which lets in digits,
// signs and a point only: in a Unicode box every other character is judged as one letter.
template <bool Wide>
bool RefusedByRestriction(HWND hwnd, const CGrid& g, WPARAM ch) {
    const int64_t restriction = g.Edit.EditRestriction;
    if (Wide && ch >= 0x80) return RestrictionLimitsInput(restriction);
    if (!Wide && ch > 255) return false;
    DWORD start = 0, end = 0;
    SendMessageA(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    std::string text;
    if constexpr (Wide) {
        // The restriction reads only digits, signs and points: the other characters keep their places.
        const int length = GetWindowTextLengthW(hwnd);
        std::wstring wide(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
        wide.resize(static_cast<size_t>(GetWindowTextW(hwnd, &wide[0], length + 1)));
        for (wchar_t unit : wide) text += unit < 0x80 ? static_cast<char>(unit) : 'x';
    } else {
        text = WindowTextIn(TextMode::Ansi, hwnd);
    }
    return !KeyAllowedOverSelection(restriction, static_cast<unsigned char>(ch), text.c_str(), start, end);
}

// The edit boxes: Tab commits and moves across, Ctrl+A selects everything, and typed characters
// pass the restriction.
template <bool Wide>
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
    return g && RefusedByRestriction<Wide>(hwnd, *g, wParam);
}

template <bool Wide>
LRESULT CALLBACK DatePickerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (TakeCommitOrCancel(hwnd, message, wParam)) return 0;
    return CallPrevious<Wide>(DatePickerKind, hwnd, message, wParam, lParam);
}

// The text the hidden box was not given yet (see PanelBoxBehind) goes in before the box handles
// any message, so that whatever shows, reads or edits it finds it there. A new text replaces it;
// the read-only switch (and the style change it makes) does not depend on it.
template <bool Wide>
void BringPanelBoxUpToDate(HWND hwnd, UINT message) {
    if (message == EM_SETREADONLY || message == WM_STYLECHANGING || message == WM_STYLECHANGED) return;
    CGrid* g = GridOfChild(hwnd);
    if (!g || !g->Edit.PanelBoxBehind) return;
    g->Edit.PanelBoxBehind = 0;
    const std::string text = std::move(g->Edit.PanelBoxText);
    g->Edit.PanelBoxText.clear();
    if (message == WM_SETTEXT) return;
    if constexpr (Wide) {
        const WideText wide(TextMode::Utf8, text.c_str());
        CallPrevious<Wide>(EditPanelKind, hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    } else {
        CallPrevious<Wide>(EditPanelKind, hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

template <bool Wide>
LRESULT CALLBACK EditPanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    BringPanelBoxUpToDate<Wide>(hwnd, message);
    if (TakeEditBoxKey<Wide>(hwnd, message, wParam)) return 0;
    return CallPrevious<Wide>(EditPanelKind, hwnd, message, wParam, lParam);
}
template <bool Wide>
LRESULT CALLBACK InPlaceEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (TakeEditBoxKey<Wide>(hwnd, message, wParam)) return 0;
    return CallPrevious<Wide>(InPlaceEditKind, hwnd, message, wParam, lParam);
}
template <bool Wide>
LRESULT CALLBACK SearchBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (TakeCommitOrCancel(hwnd, message, wParam)) return 0;
    return CallPrevious<Wide>(SearchBoxKind, hwnd, message, wParam, lParam);
}

constexpr WNDPROC Procedures[EditorKinds][2] = {
    {DatePickerProc<false>, DatePickerProc<true>},
    {EditPanelProc<false>, EditPanelProc<true>},
    {InPlaceEditProc<false>, InPlaceEditProc<true>},
    {SearchBoxProc<false>, SearchBoxProc<true>},
};

// Sets a child's procedure through the A or the W call, which makes it an ANSI or a Unicode
// window; the procedure it had, as a window of that kind reaches it.
WNDPROC SetProcedure(HWND child, WNDPROC procedure, bool wide) {
    const LONG_PTR value = reinterpret_cast<LONG_PTR>(procedure);
    return reinterpret_cast<WNDPROC>(wide ? SetWindowLongPtrW(child, GWLP_WNDPROC, value)
                                          : SetWindowLongPtrA(child, GWLP_WNDPROC, value));
}

// Subclasses the child anew as an ANSI or a Unicode window: its class procedure goes back first, so
// that the procedure kept for calling on is the class's own as that kind of window reaches it.
bool SubclassAs(HWND child, EditorKind kind, bool wide) {
    if (!child) return false;
    // Each call gives the procedure itself only when it was set by the call of the same kind.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(child, GWLP_WNDPROC)) == Procedures[kind][0])
        SetProcedure(child, Previous[kind][0], false);
    else if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(child, GWLP_WNDPROC)) == Procedures[kind][1])
        SetProcedure(child, Previous[kind][1], true);
    const WNDPROC before = SetProcedure(child, Procedures[kind][wide], wide);
    if (before && before != Procedures[kind][wide]) Previous[kind][wide] = before;
    return before != nullptr;
}

}  // namespace

void SubclassEditors(CGrid& g) {
    for (int kind = 0; kind < EditorKinds; ++kind) {
        const bool subclassed =
            SubclassAs(ChildWindow(g, EditorSlots[kind]), static_cast<EditorKind>(kind), false);
        if (!subclassed && kind != DatePickerKind)
            ShowGridBox(&g, GridWindow(g), "subclass failed.", "", MB_OK);
    }
}

void SubclassEditorsForTextMode(CGrid& g) {
    const bool wide = TextModeOf(g) == TextMode::Utf8;
    for (int kind = 0; kind < EditorKinds; ++kind)
        SubclassAs(ChildWindow(g, EditorSlots[kind]), static_cast<EditorKind>(kind), wide);
}
