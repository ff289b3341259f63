// An edit box under an input restriction: its own clipboard commands work, what they bring in is
// judged when it is committed, and a key typed over a selection is judged on the text it makes.
#include <functional>

#include "clipboard.h"
#include "edit_fixture.h"
#include "menus.h"

namespace {

using Codes = std::vector<int>;

// Prepares a single restricted cell and reads the selection of its in-place box. The tests edit
// that cell through the clipboard or over a selection and then look at the box, the stored value
// or the notifications.
class RestrictedBox : public EditTest {
protected:
    static constexpr int Row = 1, Column = 2;
    // A digits-only number cell holding 12, the cursor on it.
    void MakeDigitsCell() {
        MakeTable(2);
        // The cursor stays on the cell after Enter, so a test can edit the same cell again without
        // moving back.
        Send(BRM_SETCOLUMNADVANCE, 0, BRA_STAY);
        SetText(Cell(Row, Column), "12");
        Send(BRM_SETCELLRESTRICTION, static_cast<WPARAM>(Cell(Row, Column)), BRR_DIGITS);
        // Comes last because it also clears the record, dropping any notifications from the setup.
        Focus(Cell(Row, Column));
    }
    DWORD SelectionStart() const {
        DWORD start = 0, end = 0;
        SendMessageA(Child(InPlaceBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return start;
    }
    DWORD SelectionEnd() const {
        DWORD start = 0, end = 0;
        SendMessageA(Child(InPlaceBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return end;
    }
};

struct PasteWay {
    const char* name;
    std::function<void()> paste;  // into the focused in-place box
};

// Each way of pasting is tried twice on one cell. A text with letters gets into the box but is
// dropped on Enter, leaving 12 in the cell; a text of digits is stored. The restriction on pasted
// text thus takes effect at the commit.
TEST_F(RestrictedBox, WhatTheBoxPastesIsStoredOnlyWhenTheRestrictionTakesIt) {
    const PasteWay ways[] = {
        {"Ctrl+V", [] { TypeKey('V', WithCtrl); }},
        {"Shift+Insert", [] { TypeKey(VK_INSERT, WithShift); }},
        {"the box's context menu",
         [] {
             // Created before the key that opens the menu and alive until the lambda ends. The
             // count of one shows that this paste went through a menu and not through a shortcut.
             MenuWatcher watcher(WM_PASTE);
             TypeKey(VK_APPS);
             PumpMessages();
             EXPECT_EQ(watcher.Opened(), 1);
         }},
    };
    for (const PasteWay& way : ways) {
        MakeDigitsCell();
        PutOnClipboard(host, "5abc");
        // The first digit opens the box and leaves the caret behind it, so the pasted text is
        // appended: 7 and "5abc" give "75abc".
        Keys("7");
        way.paste();
        EXPECT_EQ(EditText(), "75abc") << way.name;  // the box takes it in, the commit judges it
        record.Clear();
        TypeKey(VK_RETURN);
        EXPECT_EQ(Number(Cell(Row, Column)), 12.0) << way.name;
        EXPECT_EQ(Type(Cell(Row, Column)), BRCT_NUMBER) << way.name;
        // The edit is reported as ended, but no changed cell follows, because nothing was stored.
        EXPECT_EQ(Reported(), Codes{BRN_ENDEDIT}) << way.name;
        EXPECT_FALSE(Shown(InPlaceBox)) << way.name;
        EXPECT_EQ(EditText(), "12.00") << way.name;  // both boxes show the cell again, as after Escape
        EXPECT_EQ(ChildText(PanelBox), "12.00") << way.name;
        EXPECT_EQ(GetFocus(), grid) << way.name;
        // Digits pass.
        PutOnClipboard(host, "34");
        Keys("7");
        way.paste();
        EXPECT_EQ(EditText(), "734") << way.name;
        record.Clear();
        TypeKey(VK_RETURN);
        EXPECT_EQ(Number(Cell(Row, Column)), 734.0) << way.name;
        // No cursor move is listed, since the column was set to stay after a commit.
        EXPECT_EQ(Reported(), (Codes{BRN_ENDEDIT, BRN_CELLCHANGED})) << way.name;
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(RestrictedBox, TheEditPanelsBoxJudgesItsPasteTheSameWay) {
    MakeDigitsCell();
    Send(BRM_SHOWEDIT, 1);
    PutOnClipboard(host, "-9");
    FocusForInput(host, Child(PanelBox));
    // The paste replaces the whole text, so the commit has to judge exactly "-9", whose sign a
    // digits-only cell does not take.
    SendMessageA(Child(PanelBox), EM_SETSEL, 0, -1);
    TypeKey('V', WithCtrl);
    ASSERT_EQ(ChildText(PanelBox), "-9");
    record.Clear();
    TypeKey(VK_RETURN);
    EXPECT_EQ(Number(Cell(Row, Column)), 12.0);
    EXPECT_EQ(Reported(), Codes{BRN_ENDEDIT});
    EXPECT_EQ(ChildText(PanelBox), "12.00");
}

// Control shortcuts must not be treated as typed characters, which a numeric restriction would
// refuse. The digits used are allowed under all five restrictions, so a failure points to the
// shortcut.
TEST_F(RestrictedBox, CtrlACXAndVWorkUnderEveryRestriction) {
    for (int restriction : {BRR_ANY, BRR_SIGNEDINTEGER, BRR_DIGITS, BRR_SIGNEDDECIMAL, BRR_DECIMAL}) {
        MakeDigitsCell();
        Send(BRM_SETCELLRESTRICTION, static_cast<WPARAM>(Cell(Row, Column)), restriction);
        PutOnClipboard(host, "before");
        Keys("345");
        TypeKey('A', WithCtrl);
        EXPECT_EQ(SelectionStart(), 0u) << "restriction " << restriction;
        EXPECT_EQ(SelectionEnd(), 3u) << "restriction " << restriction;
        TypeKey('C', WithCtrl);
        EXPECT_EQ(ClipboardText(host), "345") << "restriction " << restriction;
        EXPECT_EQ(EditText(), "345") << "restriction " << restriction;
        // The clipboard already holds "345" from the copy. Overwriting it makes sure the next
        // check sees what Ctrl+X put there.
        PutOnClipboard(host, "before");
        TypeKey('X', WithCtrl);
        EXPECT_EQ(ClipboardText(host), "345") << "restriction " << restriction;
        EXPECT_EQ(EditText(), "") << "restriction " << restriction;
        PutOnClipboard(host, "12");
        TypeKey('V', WithCtrl);
        EXPECT_EQ(EditText(), "12") << "restriction " << restriction;
        TypeKey(VK_RETURN);
        EXPECT_EQ(Number(Cell(Row, Column)), 12.0) << "restriction " << restriction;
        EXPECT_EQ(Type(Cell(Row, Column)), BRCT_NUMBER) << "restriction " << restriction;
        DestroyWindow(grid);
        grid = nullptr;
    }
}

// The key is judged on the text as it would be after replacing the selection. Typing '7' over the
// sign of "-12" gives "712" and is taken, while '-' over the 2 of "12" would give "1-" and is
// refused.
TEST_F(RestrictedBox, AKeyTypedOverASelectionIsJudgedOnTheTextItMakes) {
    struct Case {
        int restriction;
        const char* text;
        int start, end;
        char key;
        // For a refused key this repeats the original text: the selected part must not be deleted
        // when the key is turned down.
        const char* after;
    };
    const Case cases[] = {
        {BRR_SIGNEDINTEGER, "-12", 0, 3, '5', "5"},   {BRR_SIGNEDINTEGER, "-12", 0, 1, '7', "712"},
        {BRR_SIGNEDINTEGER, "-12", 0, 1, '+', "+12"}, {BRR_SIGNEDINTEGER, "-12", 1, 3, '-', "-12"},
        {BRR_SIGNEDINTEGER, "12", 0, 2, '-', "-"},    {BRR_SIGNEDINTEGER, "12", 1, 2, '-', "12"},
        {BRR_SIGNEDDECIMAL, "1.5", 1, 2, '.', "1.5"}, {BRR_SIGNEDDECIMAL, "1.5", 2, 3, '.', "1.5"},
        {BRR_DECIMAL, "1.5", 0, 3, '.', "."},         {BRR_DIGITS, "12", 0, 2, '.', "12"},
        {BRR_DIGITS, "12", 1, 2, '9', "19"},
    };
    MakeTable(2);
    for (const Case& c : cases) {
        Send(BRM_SETCELLRESTRICTION, static_cast<WPARAM>(Cell(Row, Column)), c.restriction);
        Focus(Cell(Row, Column));
        DoubleClickCell(Row, Column);
        ASSERT_EQ(GetFocus(), Child(InPlaceBox));
        SendText(BRM_SETEDITTEXT, 0, c.text);
        // Selects the characters from start up to, but not including, end: 1 to 2 in "1.5" is just
        // the point, which another point may replace.
        SendMessageA(Child(InPlaceBox), EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
        const char typed[2] = {c.key, 0};
        Keys(typed);
        EXPECT_EQ(EditText(), c.after)
            << "restriction " << c.restriction << " text \"" << c.text << "\" selection " << c.start << ".."
            << c.end << " key '" << c.key << "'";
        // Cancels the edit, so the text put into the box is not stored and the next case can open
        // the cell afresh.
        TypeKey(VK_ESCAPE);
    }
}

}  // namespace
