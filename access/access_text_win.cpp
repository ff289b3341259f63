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
