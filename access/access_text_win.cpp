// The one conversion of the grid's bytes to what an accessibility client reads: the bytes are in
// the grid's code page.
#include "access/access_text_win.h"

BSTR AccessibleString(const CGrid&, const std::string& bytes) {
    if (bytes.empty() || bytes.size() > INT32_MAX) return SysAllocString(L"");
    const int length = static_cast<int>(bytes.size());
    const int wide = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    BSTR text = SysAllocStringLen(nullptr, static_cast<UINT>(wide));
    if (text) MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, text, wide);
    return text;
}

std::string GridBytesOf(const CGrid&, const wchar_t* text) {
    if (!text || !*text) return "";
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) return "";
    std::string s(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &s[0], bytes, nullptr, nullptr);
    s.resize(static_cast<size_t>(bytes - 1));
    return s;
}
