// The one conversion of the grid's bytes to what an accessibility client reads: the bytes are in
// the grid's text mode (window/text_win.h), the ANSI code page or UTF-8.
#include "access/access_text_win.h"

#include <cwchar>

#include "window/text_win.h"

BSTR AccessibleString(const CGrid& g, const std::string& bytes) {
    if (bytes.empty() || bytes.size() > INT32_MAX) return SysAllocString(L"");
    const WideText wide(TextModeOf(g), bytes.data(), bytes.size());
    return SysAllocStringLen(wide.c_str(), static_cast<UINT>(wide.size()));
}

std::string GridBytesOf(const CGrid& g, const wchar_t* text) {
    if (!text || !*text) return "";
    return TextBytes(TextModeOf(g), text, std::wcslen(text));
}
