// Subclassing of the four editor children; their procedures pass on what the grid does not take.
#include "module/shell.h"

namespace {

// The procedures the children had before subclassing, shared by all grids.
WNDPROC PreviousDatePickerProc = nullptr;
WNDPROC PreviousEditPanelProc = nullptr;
WNDPROC PreviousInPlaceEditProc = nullptr;
WNDPROC PreviousSearchBoxProc = nullptr;

LRESULT CALLBACK DatePickerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(PreviousDatePickerProc, hwnd, message, wParam, lParam);
}
LRESULT CALLBACK EditPanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(PreviousEditPanelProc, hwnd, message, wParam, lParam);
}
LRESULT CALLBACK InPlaceEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(PreviousInPlaceEditProc, hwnd, message, wParam, lParam);
}
LRESULT CALLBACK SearchBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(PreviousSearchBoxProc, hwnd, message, wParam, lParam);
}

WNDPROC Subclass(HWND child, WNDPROC procedure) {
    if (!child) return nullptr;
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

void SubclassEditors(CGrid& g) {
    PreviousDatePickerProc = Subclass(ChildWindow(g, SlotDatePicker), DatePickerProc);
    WNDPROC* previous[] = {&PreviousEditPanelProc, &PreviousInPlaceEditProc, &PreviousSearchBoxProc};
    const WNDPROC procedures[] = {EditPanelProc, InPlaceEditProc, SearchBoxProc};
    const int slots[] = {SlotEditPanelBox, SlotInPlaceEdit, SlotSearchBox};
    for (int i = 0; i < 3; ++i) {
        *previous[i] = Subclass(ChildWindow(g, slots[i]), procedures[i]);
        if (!*previous[i]) MessageBoxA(GridWindow(g), "subclass failed.", "", MB_OK);
    }
}
