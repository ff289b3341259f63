// Fixture of the UTF-8 mode tests: the editing table, switched to UTF-8 mode, with texts written as
// UTF-16 in the tests and converted here by the system's own functions.
#pragma once

#include <string>

#include "tests/win/editing/edit_fixture.h"

// Texts of several scripts, as a UNICODE host has them.
namespace Scripts {
const std::wstring Tokyo = L"\u6771\u4eac";
const std::wstring Greece = L"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1";
const std::wstring Street = L"Stra\u00dfe";
const std::wstring Arabic = L"\u0627\u0644\u0639\u0631\u0628\u064a\u0629";
const std::wstring Hebrew = L"\u05e2\u05d1\u05e8\u05d9\u05ea";
const std::wstring Smile = L"\U0001F600";  // a surrogate pair
}  // namespace Scripts

// A UTF-16 text in a code page, and UTF-8 back to UTF-16, by the system's own functions.
inline std::string InCodePage(const std::wstring& text, UINT codePage) {
    if (text.empty()) return std::string();
    const int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr,
                        nullptr);
    return out;
}
inline std::string Utf8Of(const std::wstring& text) { return InCodePage(text, CP_UTF8); }
inline std::string AnsiOf(const std::wstring& text) { return InCodePage(text, CP_ACP); }
inline std::wstring WideOf(const std::string& utf8) {
    if (utf8.empty()) return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0], n);
    return out;
}

class Utf8Test : public EditTest {
protected:
    static std::string Utf8(const std::wstring& text) { return Utf8Of(text); }
    static std::string Ansi(const std::wstring& text) { return AnsiOf(text); }
    static std::wstring Wide(const std::string& utf8) { return WideOf(utf8); }

    // The editing table, in UTF-8 mode unless told otherwise.
    void MakeUtf8Table(int rows, int columns = 4, bool utf8 = true) {
        MakeTable(rows, columns);
        if (utf8) EXPECT_EQ(Send(BRM_SETUTF8, 1), 0) << "a new grid is in ANSI mode";
    }
    void SetTextW(int cell, const std::wstring& text) const { SetText(cell, Utf8(text).c_str()); }
    std::wstring ChildTextW(int id) const {
        const int length = GetWindowTextLengthW(Child(id));
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(Child(id), &text[0], length + 1)));
        return text;
    }
};
