// The window text of a grid is its grid title, cell 0. The ANSI procedure takes and gives it as the
// title's bytes, the Unicode procedure as their UTF-16 in the grid's text mode.
#include <cstring>
#include <cwchar>

#include "cells/store.h"
#include "cells/utf8.h"
#include "cells/values.h"
#include "module/module_win.h"
#include "window/handlers_win.h"
#include "window/text_win.h"
#include "window/window_win.h"

namespace {

void SetTitleText(CGrid& g, const char* text) {
    g.Settings.GRIDTITLEHEIGHT = 0;  // the next paint measures the title again
    SetCellText(g, 0, text ? text : "");
    InvalidateRect(GridWindow(g), nullptr, TRUE);
}

}  // namespace

LRESULT OnWindowSetText(CGrid& g, WPARAM, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    WindowsOf(g).WindowTitle = WideString(TextModeOf(g), text);
    SetTitleText(g, text);
    return 1;
}

LRESULT OnWindowGetTextLength(CGrid& g, WPARAM, LPARAM) {
    const char* title = CellText(g, 0);
    return title ? static_cast<LRESULT>(std::strlen(title)) : 0;
}

// At most wParam - 1 bytes and the terminating zero; in UTF-8 mode a character that does not fit
// whole stays out whole.
LRESULT OnWindowGetText(CGrid& g, WPARAM wParam, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    const char* title = CellText(g, 0);
    if (wParam == 0 || !buffer) return 0;
    const size_t length = title ? std::strlen(title) : 0;
    size_t n = length;
    if (n > wParam - 1) n = wParam - 1;
    if (TextModeOf(g) == TextMode::Utf8) n = Utf8PrefixLength(title, length, n);
    if (n) std::memcpy(buffer, title, n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT OnWindowSetTextWide(CGrid& g, WPARAM, LPARAM lParam) {
    const wchar_t* text = reinterpret_cast<const wchar_t*>(lParam);
    WindowsOf(g).WindowTitle = text ? text : L"";
    SetTitleText(g, TextBytes(TextModeOf(g), WindowsOf(g).WindowTitle).c_str());
    return 1;
}

LRESULT OnWindowGetTextLengthWide(CGrid& g, WPARAM, LPARAM) {
    const WideText title(TextModeOf(g), CellText(g, 0));
    return title.size();
}

// At most wParam - 1 UTF-16 units and the terminating zero; a surrogate pair that does not fit
// whole stays out whole.
LRESULT OnWindowGetTextWide(CGrid& g, WPARAM wParam, LPARAM lParam) {
    wchar_t* buffer = reinterpret_cast<wchar_t*>(lParam);
    if (wParam == 0 || !buffer) return 0;
    const WideText title(TextModeOf(g), CellText(g, 0));
    size_t n = static_cast<size_t>(title.size());
    if (n > wParam - 1) {
        n = wParam - 1;
        if (n > 0 && IS_HIGH_SURROGATE(title.c_str()[n - 1])) --n;
    }
    if (n) std::wmemcpy(buffer, title.c_str(), n);
    buffer[n] = L'\0';
    return static_cast<LRESULT>(n);
}
