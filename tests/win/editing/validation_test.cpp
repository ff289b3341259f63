// Edit validation (BRM_SETEDITVALIDATION) with real keys and clicks: the parent's answer to
// notification 4 refuses an edit box's, the date picker's, a check box's and a drop-down's edit.
#include "edit_fixture.h"

#include <commctrl.h>

namespace {

using Codes = std::vector<int>;

// A test sets record.answer to 1 to refuse an edit and to 0 to let it through. record.Clear()
// empties the list behind Reported() but leaves the answer and the notification hook in place, so
// it can stand between setting the answer and pressing the key.
class Validation : public EditTest {
protected:
    // BRM_SETEDITVALIDATION answers the setting it replaces, so the 0 here shows that a new grid
    // starts with validation off.
    void MakeValidatedTable(int rows) {
        MakeTable(rows);
        EXPECT_EQ(Send(BRM_SETEDITVALIDATION, 1), 0) << "off in a new grid";
    }
    // What the grid named while it asked: the cell and the text of each notification 4.
    void ListenToQuestions() {
        // The hook runs inside the notification, while the grid still waits for the answer; that
        // is why the cell and the text are read here and not after the key. It decides nothing
        // itself: record.answer does.
        record.onNotification = [this](const Notification& n) {
            if (n.code != BRN_ENDEDIT) return;
            askedCells.push_back(static_cast<int>(Send(BRM_GETEDITCELL)));
            askedTexts.push_back(EditText());
        };
    }
    // EM_GETSEL writes both ends through the pointers. Equal ends mean a bare caret, so {2, 2} is
    // the caret after the second character.
    std::pair<DWORD, DWORD> Selection(int id) const {
        DWORD start = 0, end = 0;
        SendMessageA(Child(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    // Rows and columns count from 1. The point is the middle of a cell in a grid with 60-pixel
    // columns, a 20-pixel title row and 23-pixel rows: row 3, column 3 gives x = 2 * 60 + 30 = 150
    // and y = 20 + 2 * 23 + 11 = 77. ClickAt takes screen coordinates, hence the conversion.
    void ClickCell(int row, int column) {
        POINT at = {(column - 1) * 60 + 30, 20 + (row - 1) * 23 + 11};
        ClientToScreen(grid, &at);
        ClickAt(host, at);
        PumpMessages();
    }
    std::vector<int> askedCells;
    std::vector<std::string> askedTexts;
};

TEST_F(Validation, ARefusedEnterKeepsTheBoxOpenWithTheTextAndTheCaret) {
    MakeValidatedTable(3);
    Focus(Cell(1, 2));
    Keys("abcd");
    // Two steps left take the caret from 4 to 2, inside the text, so a box that was filled again
    // or reselected by the refusal would show a different position.
    TypeKey(VK_LEFT);
    TypeKey(VK_LEFT);
    ASSERT_EQ(Selection(InPlaceBox), std::make_pair(DWORD{2}, DWORD{2}));
    record.answer = 1;
    record.Clear();
    TypeKey(VK_RETURN);
    EXPECT_EQ(Reported(), Codes{BRN_ENDEDIT});
    EXPECT_TRUE(Shown(InPlaceBox));
    EXPECT_EQ(GetFocus(), Child(InPlaceBox));
    EXPECT_EQ(EditText(), "abcd");
    EXPECT_EQ(Selection(InPlaceBox), std::make_pair(DWORD{2}, DWORD{2}));
    EXPECT_EQ(CellText(Cell(1, 2)), "r1c2");
    EXPECT_EQ(CursorCell(), Cell(1, 2)) << "no advance";
    Keys("x");  // typed where the caret was
    EXPECT_EQ(EditText(), "abxcd");
    record.answer = 0;
    record.Clear();
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(1, 2)), "abxcd");
    // An accepted Enter asks first, then reports the stored text, then the move one row down.
    EXPECT_EQ(Reported(), (Codes{BRN_ENDEDIT, BRN_CELLCHANGED, BRN_CURSORMOVED}));
    EXPECT_EQ(CursorCell(), Cell(2, 2));
    EXPECT_FALSE(Shown(InPlaceBox));
    EXPECT_EQ(GetFocus(), grid);
}

TEST_F(Validation, EscapeStillCancelsARefusedEditAndTabIsRefusedLikeEnter) {
    MakeValidatedTable(3);
    Focus(Cell(2, 1));
    Keys("zz");
    record.answer = 1;
    TypeKey(VK_TAB);
    EXPECT_TRUE(Shown(InPlaceBox));
    EXPECT_EQ(CursorCell(), Cell(2, 1)) << "Tab moves nothing when refused";
    EXPECT_EQ(GetFocus(), Child(InPlaceBox));
    // The answer is still 1 here: Escape gives the text up instead of storing it, so a refusal
    // can't hold the box open.
    TypeKey(VK_ESCAPE);
    EXPECT_FALSE(Shown(InPlaceBox));
    EXPECT_EQ(CellText(Cell(2, 1)), "r2c1");
    EXPECT_EQ(EditText(), "r2c1");
    EXPECT_EQ(GetFocus(), grid);
}

TEST_F(Validation, AClickElsewhereDuringARefusedEditLeavesTheCursorOnTheEdit) {
    MakeValidatedTable(4);
    Focus(Cell(1, 2));
    Keys("77");
    record.answer = 1;
    record.Clear();
    ClickCell(3, 3);
    EXPECT_EQ(CursorCell(), Cell(1, 2));
    EXPECT_TRUE(Shown(InPlaceBox));
    EXPECT_EQ(GetFocus(), Child(InPlaceBox));
    EXPECT_EQ(EditText(), "77");
    EXPECT_EQ(CellText(Cell(1, 2)), "r1c2");
    // One question and no BRN_CURSORMOVED: the parent never hears of a move that the refusal
    // prevented.
    EXPECT_EQ(Reported(), Codes{BRN_ENDEDIT});
    // A second click there is a double click, which acts on nothing while the edit is refused.
    ClickCell(3, 3);
    EXPECT_EQ(CursorCell(), Cell(1, 2));
    EXPECT_EQ(EditText(), "77");
    record.answer = 0;
    record.Clear();
    // Row 4 instead of row 3 puts this press 23 pixels below the last two, so it can't count as
    // part of a double click.
    ClickCell(4, 3);
    EXPECT_EQ(Number(Cell(1, 2)), 77.0);
    EXPECT_EQ(CursorCell(), Cell(4, 3));
    EXPECT_FALSE(Shown(InPlaceBox));
    EXPECT_EQ(Reported(), (Codes{BRN_ENDEDIT, BRN_CELLCHANGED, BRN_CURSORMOVED}));
}

TEST_F(Validation, TheHostsCursorMoveDuringARefusedEditComesBack) {
    MakeValidatedTable(4);
    Focus(Cell(2, 2));
    Keys("q");
    record.answer = 1;
    // The move has to end the open edit first, so it asks the same question as a key would. With
    // the edit refused, the cursor is back on its cell by the time the message returns.
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(4, 4)));
    EXPECT_EQ(CursorCell(), Cell(2, 2));
    EXPECT_TRUE(Shown(InPlaceBox));
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(4, 1)));
    EXPECT_EQ(CursorCell(), Cell(2, 2));
    EXPECT_EQ(CellText(Cell(2, 2)), "r2c2");
    record.answer = 0;
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(4, 4)));
    EXPECT_EQ(CursorCell(), Cell(4, 4));
    EXPECT_EQ(CellText(Cell(2, 2)), "q");
}

TEST_F(Validation, OffTheAnswerIsNotRead) {
    MakeTable(3);
    Focus(Cell(1, 1));
    Keys("ok");
    // The parent answers 1 as in the refusing tests, but with validation off the text is stored
    // all the same.
    record.answer = 1;
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(1, 1)), "ok");
    EXPECT_FALSE(Shown(InPlaceBox));
    EXPECT_EQ(Send(BRM_SETEDITVALIDATION, 1), 0);
    EXPECT_EQ(Send(BRM_SETEDITVALIDATION, 0), 1) << "answers the setting it had";
}

TEST_F(Validation, TheEditPanelsBoxKeepsTheFocusWhenItsEditIsRefused) {
    MakeValidatedTable(2);
    Send(BRM_SHOWEDIT, 1);
    Focus(Cell(1, 1));
    FocusForInput(host, Child(PanelBox));
    // Selects the whole text, so that "pq" replaces what the panel shows for the cell instead of
    // being added to it.
    SendMessageA(Child(PanelBox), EM_SETSEL, 0, -1);
    Keys("pq");
    record.answer = 1;
    TypeKey(VK_RETURN);
    EXPECT_EQ(GetFocus(), Child(PanelBox));
    EXPECT_EQ(ChildText(PanelBox), "pq");
    EXPECT_EQ(CellText(Cell(1, 1)), "r1c1");
    record.answer = 0;
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(1, 1)), "pq");
}

TEST_F(Validation, ARefusedCheckBoxToggleLeavesTheCell) {
    MakeValidatedTable(2);
    Send(BRM_SETCOLUMNEDIT, 3, BRE_CHECKBOX);
    SetText(Cell(1, 3), "false");
    ListenToQuestions();
    Focus(Cell(1, 3));
    record.answer = 1;
    Keys(" ");
    EXPECT_EQ(Type(Cell(1, 3)), BRCT_FALSE);
    EXPECT_EQ(CellText(Cell(1, 3)), "false");
    EXPECT_EQ(Reported(), Codes{BRN_ENDEDIT});
    EXPECT_EQ(askedCells, std::vector<int>{Cell(1, 3)});
    // The question carries the value the toggle would store, not the "false" still in the cell.
    EXPECT_EQ(askedTexts, std::vector<std::string>{"TRUE"});
    record.answer = 0;
    record.Clear();
    DoubleClickCell(1, 3);
    EXPECT_EQ(Type(Cell(1, 3)), BRCT_TRUE);
    // The cursor is already on this cell, so the accepted toggle reports no move.
    EXPECT_EQ(Reported(), (Codes{BRN_ENDEDIT, BRN_CELLCHANGED}));
}

TEST_F(Validation, ARefusedDropDownChoiceLeavesTheCell) {
    MakeValidatedTable(3);
    Send(BRM_SETCOLUMNEDIT, 4, BRE_DROPDOWN);
    SetText(Cell(1, 4), "fig");
    ListenToQuestions();
    // A record holds one hook, so the listener is copied before the next assignment replaces it,
    // and the new hook calls the copy.
    auto ask = record.onNotification;
    record.onNotification = [&](const Notification& n) {
        if (n.code == BRN_DROPDOWN) {
            // The list is filled on request, while the grid reports that the drop-down is opening.
            Send(BRM_RESETDROPDOWN, 1);
            for (const char* entry : {"pear", "apple", "fig"}) SendText(BRM_ADDDROPDOWNITEM, 0, entry);
        }
        ask(n);
    };
    Focus(Cell(1, 4));
    record.answer = 1;
    Keys("x");
    ASSERT_TRUE(Shown(DropDown));
    // Down lands on "pear", the first entry added, and that is the text the question carries.
    TypeKey(VK_DOWN);
    TypeKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(CellText(Cell(1, 4)), "fig");
    // Unlike the in-place box and the date picker, the list closes when its choice is refused; the
    // cell keeps "fig".
    EXPECT_FALSE(Shown(DropDown));
    EXPECT_EQ(Reported(), (Codes{BRN_DROPDOWN, BRN_ENDEDIT}));
    EXPECT_EQ(askedTexts, std::vector<std::string>{"pear"});
    EXPECT_EQ(CursorCell(), Cell(1, 4));
}

TEST_F(Validation, ARefusedDateStaysInTheOpenPicker) {
    MakeValidatedTable(3);
    Send(BRM_SETCOLUMNEDIT, 2, BRE_DATEPICKER);
    Focus(Cell(1, 2));
    Keys(" ");
    HWND picker = Child(DatePicker);
    ASSERT_TRUE(Shown(DatePicker));
    record.answer = 1;
    record.Clear();
    // Enter goes straight to the picker's window as a character, not through the keyboard.
    SendMessageA(picker, WM_CHAR, '\r', 0);
    PumpMessages();
    EXPECT_TRUE(Shown(DatePicker));
    EXPECT_EQ(GetFocus(), picker);
    EXPECT_EQ(CellText(Cell(1, 2)), "r1c2");
    EXPECT_EQ(Reported(), Codes{BRN_ENDEDIT});
    TypeKey(VK_ESCAPE);
    EXPECT_FALSE(Shown(DatePicker));
    EXPECT_EQ(CellText(Cell(1, 2)), "r1c2");
}

// The parent may destroy or re-shape the grid while it is asked; the grid stops there.
TEST_F(Validation, AParentThatDestroysOrClearsTheGridWhileAskedStopsTheToggle) {
    for (int destroy = 0; destroy < 2; ++destroy) {
        MakeValidatedTable(2);
        Send(BRM_SETCOLUMNEDIT, 1, BRE_CHECKBOX);
        SetText(Cell(1, 1), "true");
        // The hook acts in the middle of the toggle, before the grid has its answer, so the cell
        // about to be written is gone when the grid goes on.
        record.onNotification = [&](const Notification& n) {
            if (n.code != BRN_ENDEDIT) return;
            if (destroy)
                DestroyWindow(grid);
            else
                Send(BRM_CLEARGRID, 1);
        };
        Focus(Cell(1, 1));
        Keys(" ");
        PumpMessages();
        if (destroy) {
            EXPECT_FALSE(IsWindow(grid));
            grid = nullptr;
        } else {
            EXPECT_EQ(Send(BRM_GETROWS), 0);
            EXPECT_EQ(Send(BRM_GETCELLTYPE, static_cast<WPARAM>(Cell(1, 1))), 127);
            DestroyWindow(grid);
            grid = nullptr;
        }
        // The hook refers to the loop's own variable and would also act on the next round's grid,
        // so it goes before the round ends.
        record.onNotification = nullptr;
        record.Clear();
    }
}

}  // namespace
