// Typing in UTF-8 mode: characters of any script, typed as an input method types them (UTF-16
// units, surrogate pairs in two halves), reach the cells, the editors and the search whole.
#include "unicode_fixture.h"

namespace {

using namespace Scripts;

const std::wstring Typed = Tokyo + L"\u00e9\u0416" + Smile;  // 東京éЖ and a surrogate pair

TEST_F(Utf8Test, ScriptsTypedOnTheGridAndIntoTheBoxAreStoredWhole) {
    MakeUtf8Table(2);
    Send(BRM_SHOWEDIT, 1);
    Focus(Cell(1, 1));
    TypeUnicode(Typed.substr(0, 1));  // the first character opens the in-place box
    ASSERT_TRUE(Shown(InPlaceBox));
    EXPECT_EQ(GetFocus(), Child(InPlaceBox));
    EXPECT_TRUE(IsWindowUnicode(Child(InPlaceBox)));
    TypeUnicode(Typed.substr(1));
    EXPECT_EQ(ChildTextW(InPlaceBox), Typed);
    EXPECT_EQ(ChildTextW(PanelBox), Typed) << "the edit panel shows the same text";
    EXPECT_EQ(EditText(), Utf8(Typed)) << "BRM_GETEDITTEXT gives UTF-8";
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(1, 1)), Utf8(Typed));
    EXPECT_EQ(CellText(Cell(1, 1)),
              "\xE6\x9D\xB1\xE4\xBA\xAC\xC3\xA9\xD0\x96\xF0\x9F\x98\x80");  // the bytes, written out
    EXPECT_EQ(CursorCell(), Cell(2, 1));
}

TEST_F(Utf8Test, ASurrogatePairTypedOnTheGridOpensTheBoxWithTheWholeCharacter) {
    MakeUtf8Table(2);
    Focus(Cell(1, 2));
    TypeUnicode(Smile + L"x");
    ASSERT_TRUE(Shown(InPlaceBox));
    EXPECT_EQ(ChildTextW(InPlaceBox), Smile + L"x") << "the caret went after the whole pair";
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(1, 2)), "\xF0\x9F\x98\x80x");
}

TEST_F(Utf8Test, TheEditPanelBoxTakesTypedScriptsToo) {
    MakeUtf8Table(2);
    Send(BRM_SHOWEDIT, 1);
    Focus(Cell(2, 3));
    FocusForInput(host, Child(PanelBox));
    SendMessageW(Child(PanelBox), EM_SETSEL, 0, -1);
    TypeUnicode(Greece);
    EXPECT_EQ(ChildTextW(InPlaceBox), Greece) << "typing in the panel opens the in-place box with the text";
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(2, 3)), Utf8(Greece));
}

// In ANSI mode a grid is what it always was: what the ANSI code page lacks becomes '?'.
TEST_F(Utf8Test, InAnsiModeTypedCharactersPassThroughTheAnsiCodePage) {
    MakeUtf8Table(1, 4, false);
    Focus(Cell(1, 1));
    TypeUnicode(Tokyo + L"\u00e9\u0416");
    ASSERT_TRUE(Shown(InPlaceBox));
    EXPECT_FALSE(IsWindowUnicode(Child(InPlaceBox)));
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(1, 1)), Ansi(Tokyo + L"\u00e9\u0416"));
}

// A restriction to numbers keeps every other script out as it keeps out letters.
TEST_F(Utf8Test, AnInputRestrictionKeepsOtherScriptsOut) {
    MakeUtf8Table(1);
    Send(BRM_SETCELLRESTRICTION, Cell(1, 1), 3);  // a signed decimal
    Focus(Cell(1, 1));
    TypeUnicode(Tokyo);
    EXPECT_FALSE(Shown(InPlaceBox)) << "a letter does not open the box";
    TypeUnicode(L"1");
    ASSERT_TRUE(Shown(InPlaceBox));
    TypeUnicode(L"\u0662" + Tokyo + L".5");  // an Arabic-Indic digit is not one of the restriction's
    EXPECT_EQ(ChildTextW(InPlaceBox), L"1.5");
}

TEST_F(Utf8Test, TheDropDownShowsAndStoresTheHostsEntriesWhole) {
    MakeUtf8Table(3);
    Send(BRM_SETCOLUMNEDIT, 4, BRE_DROPDOWN);
    SetTextW(Cell(1, 4), Greece);
    const std::wstring entries[] = {Tokyo, Greece, Street};
    record.onNotification = [&](const Notification& n) {
        if (n.code != BRN_DROPDOWN) return;
        Send(BRM_RESETDROPDOWN, 0);
        for (const std::wstring& entry : entries) SendText(BRM_ADDDROPDOWNITEM, 0, Utf8(entry).c_str());
    };
    Focus(Cell(1, 4));
    Keys("x");
    HWND list = Child(DropDown);
    ASSERT_TRUE(Shown(DropDown));
    ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 3);
    for (int i = 0; i < 3; ++i) {
        wchar_t entry[64] = {};
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
        EXPECT_EQ(std::wstring(entry), entries[i]) << "entry " << i;
    }
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 1) << "the list opens on the cell's own text";
    TypeKey(VK_DOWN);
    TypeKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(CellText(Cell(1, 4)), Utf8(Street));
}

// BRM_GETEDITTEXT never cuts a character: one that does not fit the buffer stays out whole.
TEST_F(Utf8Test, GetEditTextCutsOnlyBetweenCharacters) {
    MakeUtf8Table(1);
    Focus(Cell(1, 1));
    TypeUnicode(Tokyo + Smile);  // 3 + 3 + 4 bytes
    ASSERT_TRUE(Shown(InPlaceBox));
    const struct {
        size_t size;
        std::string expected;
    } cases[] = {
        {1, ""},          {3, ""},           {4, Utf8(Tokyo.substr(0, 1))}, {6, Utf8(Tokyo.substr(0, 1))},
        {7, Utf8(Tokyo)}, {10, Utf8(Tokyo)}, {11, Utf8(Tokyo + Smile)},     {64, Utf8(Tokyo + Smile)}};
    for (const auto& c : cases) {
        std::string buffer(c.size + 8, '#');
        Send(BRM_GETEDITTEXT, c.size, reinterpret_cast<LPARAM>(&buffer[0]));
        EXPECT_EQ(std::string(buffer.c_str()), c.expected) << "buffer of " << c.size;
        EXPECT_EQ(buffer.find_first_not_of('#', c.expected.size() + 1), std::string::npos)
            << "nothing written after the terminating zero, buffer of " << c.size;
    }
    TypeKey(VK_ESCAPE);
}

}  // namespace

// A visual style subclasses the editors over the grid's own procedures; switching the text mode
// under it must keep every message reaching the box once (a loop of the two overflowed the stack).
TEST_F(Utf8Test, TheTextModeChangesUnderAVisualStyle) {
    MakeUtf8Table(2, 4, false);
    Send(BRM_SHOWEDIT, 1);
    ASSERT_EQ(Send(BRM_SETVISUALSTYLE, 1), 0);
    for (WPARAM mode : {1, 0, 0, 1}) {
        Send(BRM_SETUTF8, mode);
        SendMessageW(Child(PanelBox), WM_SETFONT, 0, 0);
        SendMessageW(grid, WM_DPICHANGED_AFTERPARENT, 0, 0);
    }
    Focus(Cell(2, 3));
    FocusForInput(host, Child(PanelBox));
    SendMessageW(Child(PanelBox), EM_SETSEL, 0, -1);
    TypeUnicode(Tokyo);
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(2, 3)), Utf8(Tokyo));
    Send(BRM_SETVISUALSTYLE, 0);
    Send(BRM_SETUTF8, 0);
    SendMessageW(Child(PanelBox), WM_SETFONT, 0, 0);
    EXPECT_EQ(Send(BRM_GETUTF8), 0);
}
