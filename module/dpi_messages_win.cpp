// WM_DPICHANGED and WM_DPICHANGED_AFTERPARENT: the grid laid out, its fonts and icons made anew for
// the window's new DPI.
#include "module/module_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

void AdoptDpi(CGrid& g, int32_t dpi) {
    if (!RescaleToDpi(g, dpi)) return;
    // Fonts made from the host's font keep its size: the host gives a new font for the new DPI.
    if (!WindowsOf(g).HostFont) RenewGridFonts(g);
    GiveToolbarIcons(g);
    RefreshGrid(g);
    InvalidateRect(GridWindow(g), nullptr, TRUE);
}

}  // namespace

// The DPI is in wParam (the same across and down); a top-level grid also takes the rectangle the
// system suggests for it.
LRESULT OnWindowDpiChanged(CGrid& g, WPARAM wParam, LPARAM lParam) {
    HWND window = GridWindow(g);
    AdoptDpi(g, LOWORD(wParam));
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    if (!(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) && suggested &&
        !IsBadReadPtr(suggested, sizeof *suggested))
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

// A child window learns of its new DPI from the system after its parent has.
LRESULT OnWindowDpiChangedAfterParent(CGrid& g, WPARAM, LPARAM) {
    AdoptDpi(g, WindowDpi(GridWindow(g)));
    return 0;
}
