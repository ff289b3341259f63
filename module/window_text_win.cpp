// The window text of a grid is its grid title, cell 0.
#include <cstring>

#include "cells/store.h"
#include "cells/values.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

LRESULT OnWindowSetText(CGrid& g, WPARAM, LPARAM lParam) {
    g.Settings.GRIDTITLEHEIGHT = 0;  // the next paint measures the title again
    const char* text = reinterpret_cast<const char*>(lParam);
    SetCellText(g, 0, text ? text : "");
    InvalidateRect(GridWindow(g), nullptr, TRUE);
    return 1;
}

LRESULT OnWindowGetTextLength(CGrid& g, WPARAM, LPARAM) {
    const char* title = CellText(g, 0);
    return title ? static_cast<LRESULT>(std::strlen(title)) : 0;
}

LRESULT OnWindowGetText(CGrid& g, WPARAM wParam, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    const char* title = CellText(g, 0);
    if (wParam == 0 || !buffer) return 0;
    size_t n = title ? std::strlen(title) : 0;
    if (n > wParam - 1) n = wParam - 1;
    if (n) std::memcpy(buffer, title, n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}
