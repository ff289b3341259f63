// The window text in UTF-8 mode: the grid title as UTF-16 through the wide window functions, from
// creation on; and the ANSI mode's window text, byte for byte what it was.
#include "unicode_fixture.h"

namespace {

using namespace Scripts;

class Utf8WindowText : public Utf8Test {
protected:
    HWND CreateWide(const std::wstring& title) {
        grid = CreateWindowExW(0, BRINTAL_CLASSNAMEW, title.c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 400, 200,
                               host, reinterpret_cast<HMENU>(42), GetModuleHandleW(nullptr), nullptr);
        return grid;
    }
    std::wstring WindowTextW() const {
        const int length = GetWindowTextLengthW(grid);
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(grid, &text[0], length + 1)));
        return text;
    }
};

TEST_F(Utf8WindowText, TheTitleRoundTripsThroughTheWideWindowFunctions) {
    ASSERT_TRUE(CreateGrid("Plain"));
    EXPECT_FALSE(IsWindowUnicode(grid)) << "an ANSI window, as a grid always was";
    Send(BRM_SETUTF8, 1);
    EXPECT_TRUE(IsWindowUnicode(grid));
    const std::wstring title = Tokyo + L" " + Greece + L" " + Smile;
    EXPECT_TRUE(SetWindowTextW(grid, title.c_str()));
    EXPECT_EQ(CellText(0), Utf8(title));
    EXPECT_EQ(WindowTextW(), title);
    EXPECT_EQ(GetWindowTextLengthW(grid), static_cast<int>(title.size()));
    // The ANSI window functions go through the ANSI code page, as for any Unicode window.
    char ansi[64] = {};
    GetWindowTextA(grid, ansi, sizeof ansi);
    EXPECT_EQ(std::string(ansi), Ansi(title));
    // A title given by message is the window text too.
    SendText(BRM_SETCELLTEXT, 0, Utf8(Street).c_str());
    EXPECT_EQ(WindowTextW(), Street);
    Send(BRM_SETUTF8, 0);
    EXPECT_FALSE(IsWindowUnicode(grid));
}

// A UNICODE host names the grid at creation and switches it afterwards: the title is whole.
TEST_F(Utf8WindowText, ATitleCreatedWithCreateWindowExWIsWholeOnceTheGridIsInUtf8Mode) {
    const std::wstring title = Tokyo + Greece;
    ASSERT_TRUE(CreateWide(title));
    EXPECT_EQ(CellText(0), Ansi(title)) << "in ANSI mode the title is what the ANSI code page makes of it";
    EXPECT_EQ(Send(BRM_SETUTF8, 1), 0);
    EXPECT_EQ(CellText(0), Utf8(title));
    EXPECT_EQ(WindowTextW(), title);
    EXPECT_EQ(Send(BRM_SETUTF8, 0), 1);
    EXPECT_EQ(CellText(0), Ansi(title));
    EXPECT_EQ(Send(BRM_SETUTF8, 1), 0);
    EXPECT_EQ(CellText(0), Utf8(title));
}

TEST_F(Utf8WindowText, ATitleSetOtherwiseStaysTheBytesItIs) {
    ASSERT_TRUE(CreateWide(Tokyo));
    SendText(BRM_SETCELLTEXT, 0, "Stock");
    Send(BRM_SETUTF8, 1);
    EXPECT_EQ(CellText(0), "Stock");
    SendText(BRM_SETCELLTEXT, 0, Utf8(Greece).c_str());
    Send(BRM_SETUTF8, 0);
    EXPECT_EQ(CellText(0), Utf8(Greece)) << "the cells keep their bytes";
}

// WM_GETTEXT into a short buffer never parts the halves of a surrogate pair.
TEST_F(Utf8WindowText, AShortBufferGetsWholeCharactersOnly) {
    ASSERT_TRUE(CreateGrid(""));
    Send(BRM_SETUTF8, 1);
    const std::wstring title = L"a" + Smile + L"b";
    SetWindowTextW(grid, title.c_str());
    const struct {
        WPARAM size;
        std::wstring expected;
    } cases[] = {{1, L""}, {2, L"a"}, {3, L"a"}, {4, L"a" + Smile}, {5, title}, {40, title}};
    for (const auto& c : cases) {
        wchar_t buffer[48];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        const LRESULT copied = SendMessageW(grid, WM_GETTEXT, c.size, reinterpret_cast<LPARAM>(buffer));
        EXPECT_EQ(std::wstring(buffer), c.expected) << "buffer of " << c.size;
        EXPECT_EQ(copied, static_cast<LRESULT>(c.expected.size())) << "buffer of " << c.size;
    }
}

// In ANSI mode every byte of the code page comes back as it went in, whichever way it went in.
TEST_F(Utf8WindowText, InAnsiModeTheWindowTextKeepsEveryByte) {
    std::string bytes;
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    grid = CreateWindowExA(0, BRINTAL_CLASSNAMEA, bytes.c_str(), WS_CHILD | WS_VISIBLE, 0, 0, 400, 200, host,
                           reinterpret_cast<HMENU>(42), GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(grid);
    EXPECT_EQ(CellText(0), bytes);
    std::string back(300, '\0');
    back.resize(static_cast<size_t>(GetWindowTextA(grid, &back[0], 300)));
    EXPECT_EQ(back, bytes);
    std::string reversed(bytes.rbegin(), bytes.rend());
    SetWindowTextA(grid, reversed.c_str());
    EXPECT_EQ(CellText(0), reversed);
    EXPECT_EQ(GetWindowTextLengthA(grid), 255);
}

// A host that subclassed the grid keeps its procedure: the switch does not take it away. A subclass
// made after the switch passes the texts on whole.
LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
WNDPROC GridProcedure = nullptr;
int Counted = 0;
LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == BRM_GETROWS) ++Counted;
    return CallWindowProcW(GridProcedure, hwnd, message, wParam, lParam);
}

TEST_F(Utf8WindowText, AHostsSubclassStaysInPlaceAcrossTheSwitch) {
    ASSERT_TRUE(CreateGrid(""));
    GridProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
    Counted = 0;
    Send(BRM_SETUTF8, 1);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(grid, GWLP_WNDPROC)), CountingProc);
    Send(BRM_GETROWS);
    EXPECT_EQ(Counted, 1);
    Send(BRM_SETUTF8, 0);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(grid, GWLP_WNDPROC)), CountingProc);
    SetWindowLongPtrW(grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GridProcedure));
}

TEST_F(Utf8WindowText, AUnicodeSubclassMadeAfterTheSwitchPassesTextsOnWhole) {
    ASSERT_TRUE(CreateGrid(""));
    Send(BRM_SETUTF8, 1);
    GridProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
    SetWindowTextW(grid, Tokyo.c_str());
    EXPECT_EQ(CellText(0), Utf8(Tokyo));
    EXPECT_EQ(WindowTextW(), Tokyo);
    SetWindowLongPtrW(grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GridProcedure));
}

}  // namespace
