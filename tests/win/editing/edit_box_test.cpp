// The in-place edit box with real keys: typing opens it, Enter and Tab commit, Escape cancels.
#include "edit_fixture.h"

namespace {

using Codes = std::vector<int>;

// A commit runs in a fixed order: the end of the edit is reported first, then the changed cell,
// then the cursor's move. The text goes to the cell the box was opened on, here (1, 2), and the
// cursor then goes one row down to (2, 2).
TEST_F(EditTest, TypingOpensTheBoxAndEnterStoresTheNumberAndMovesDown) {
    MakeTable(3);
    Focus(Cell(1, 2));
    Keys("42");
    EXPECT_TRUE(Shown(InPlaceBox));
    EXPECT_EQ(GetFocus(), Child(InPlaceBox));
    EXPECT_EQ(EditText(), "42");
    EXPECT_EQ(ChildText(PanelBox), "42");  // the panel's box mirrors every key
    EXPECT_EQ(CellText(Cell(1, 2)), "r1c2");  // nothing stored before the commit
    // Drops whatever opening the box and typing reported, so the list compared below holds the
    // codes of Enter alone.
    record.Clear();
    TypeKey(VK_RETURN);
    EXPECT_EQ(Number(Cell(1, 2)), 42.0);
    EXPECT_EQ(Type(Cell(1, 2)), BRCT_NUMBER);
    EXPECT_EQ(Reported(), (Codes{BRN_ENDEDIT, BRN_CELLCHANGED, BRN_CURSORMOVED}));
    EXPECT_EQ(CursorCell(), Cell(2, 2));
    // The edit cell stays the one just committed; it does not follow the cursor to (2, 2).
    EXPECT_EQ(Send(BRM_GETEDITCELL), Cell(1, 2));
    EXPECT_FALSE(Shown(InPlaceBox));
    EXPECT_EQ(GetFocus(), grid);
}

TEST_F(EditTest, EscapeRestoresBothBoxesAndStoresNothing) {
    MakeTable(3);
    Focus(Cell(2, 1));
    Keys("xyz");
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(CellText(Cell(2, 1)), "r2c1");
    EXPECT_EQ(Type(Cell(2, 1)), BRCT_TEXT);
    // Cancelling puts the cell's stored text back into the editor, so the typed "xyz" is not left
    // behind in either box.
    EXPECT_EQ(EditText(), "r2c1");
    EXPECT_EQ(ChildText(PanelBox), "r2c1");
    EXPECT_EQ(Reported(), Codes{});
    EXPECT_EQ(CursorCell(), Cell(2, 1));
    EXPECT_FALSE(Shown(InPlaceBox));
    EXPECT_EQ(GetFocus(), grid);
}

TEST_F(EditTest, TabStoresAndMovesRightShiftTabLeft) {
    MakeTable(3);
    Focus(Cell(1, 2));
    Keys("abc");
    TypeKey(VK_TAB);
    EXPECT_EQ(CellText(Cell(1, 2)), "abc");
    EXPECT_EQ(Reported(), (Codes{BRN_ENDEDIT, BRN_CELLCHANGED, BRN_CURSORMOVED}));
    EXPECT_EQ(CursorCell(), Cell(1, 3));
    EXPECT_EQ(GetFocus(), grid);
    // No new focus call is needed: the Tab left the cursor on (1, 3) and the focus on the grid, so
    // typing opens the box there.
    Keys("d");
    record.Clear();
    TypeKey(VK_TAB, WithShift);
    EXPECT_EQ(CellText(Cell(1, 3)), "d");
    EXPECT_EQ(CursorCell(), Cell(1, 2));
}

// The move after a commit is the advance alone: the Shift of Shift+Tab or Shift+Enter, still held
// while the cursor moves, extends no selection.
TEST_F(EditTest, ShiftTabAndShiftEnterCommitAndMoveWithoutExtendingTheSelection) {
    struct Case {
        const char* what;
        WORD key;
        int row, column;  // the cursor afterwards, from (2, 2)
    };
    // Shift turns Tab round, from (2, 2) to column 1, but not Enter, which still goes down to row
    // 3.
    const Case cases[] = {{"shift tab", VK_TAB, 2, 1}, {"shift enter", VK_RETURN, 3, 2}};
    MakeTable(4);
    for (const Case& c : cases) {
        Focus(Cell(2, 2));
        Keys("q");
        ASSERT_TRUE(Shown(InPlaceBox)) << c.what;
        TypeKey(c.key, WithShift);
        EXPECT_EQ(CellText(Cell(2, 2)), "q") << c.what;
        EXPECT_EQ(CursorCell(), Cell(c.row, c.column)) << c.what;
        // All four edges must lie on the new cursor cell. Had Shift+Tab extended the selection
        // from (2, 2), it would span columns 1 to 2 and the right edge would be 2, not 1.
        EXPECT_EQ(Send(BRM_GETSELECTIONTOP), c.row) << c.what;
        EXPECT_EQ(Send(BRM_GETSELECTIONBOTTOM), c.row) << c.what;
        EXPECT_EQ(Send(BRM_GETSELECTIONLEFT), c.column) << c.what;
        EXPECT_EQ(Send(BRM_GETSELECTIONRIGHT), c.column) << c.what;
        // Puts the first text back; otherwise the next case would find "q" already there and its
        // text check would pass without a commit.
        SetText(Cell(2, 2), Text(2, 2).c_str());
    }
}

TEST_F(EditTest, EnterAdvancesByTheCellsAdvanceCode) {
    struct Case {
        int advance, row, column;
    };
    // The start at (2, 2) has a neighbour on every side, so no advance runs into the table's edge.
    const Case cases[] = {
        {BRA_STAY, 2, 2}, {BRA_RIGHT, 2, 3}, {BRA_DOWN, 3, 2}, {BRA_LEFT, 2, 1}, {BRA_UP, 1, 2}};
    MakeTable(4);
    for (const Case& c : cases) {
        Send(BRM_SETCELLADVANCE, static_cast<WPARAM>(Cell(2, 2)), c.advance);
        Focus(Cell(2, 2));
        Keys("q");
        TypeKey(VK_RETURN);
        EXPECT_EQ(CellText(Cell(2, 2)), "q") << "advance " << c.advance;
        EXPECT_EQ(CursorCell(), Cell(c.row, c.column)) << "advance " << c.advance;
        // The cell keeps its "q" from one case to the next, so from the second case on an equal
        // text is committed, and the change is still reported. Only a cursor that stays put leaves
        // out the move.
        const Codes expected = c.advance == BRA_STAY ? Codes{BRN_ENDEDIT, BRN_CELLCHANGED}
                                                     : Codes{BRN_ENDEDIT, BRN_CELLCHANGED, BRN_CURSORMOVED};
        EXPECT_EQ(Reported(), expected) << "advance " << c.advance;
    }
}

TEST_F(EditTest, MovingTheCursorStoresTheOpenBoxIntoTheCellItWasOpenedOn) {
    MakeTable(3);
    Focus(Cell(1, 1));
    Keys("77");
    record.Clear();
    // The move comes from a message, not a key, while the box is still open. The grid has to store
    // "77" into (1, 1) before the cursor leaves, and reports a single move.
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(3, 4)));
    PumpMessages();
    EXPECT_EQ(Number(Cell(1, 1)), 77.0);
    EXPECT_EQ(Reported(), (Codes{BRN_ENDEDIT, BRN_CELLCHANGED, BRN_CURSORMOVED}));
    EXPECT_EQ(CursorCell(), Cell(3, 4));  // no advance on top of the move
    EXPECT_FALSE(Shown(InPlaceBox));
}

TEST_F(EditTest, TheHostReadsTheEditorInsideTheEndEditNotification) {
    MakeTable(2);
    std::string seen;
    LRESULT edited = 0;
    // Runs while the grid is still inside the commit and sends messages back to it, so the typed
    // text and the edit cell must both still be readable at that moment.
    record.onNotification = [&](const Notification& n) {
        if (n.code != BRN_ENDEDIT) return;
        seen = EditText();
        edited = Send(BRM_GETEDITCELL);
    };
    Focus(Cell(2, 3));
    Keys("hello");
    TypeKey(VK_RETURN);
    EXPECT_EQ(seen, "hello");
    EXPECT_EQ(edited, Cell(2, 3));
    EXPECT_EQ(CellText(Cell(2, 3)), "hello");
}

TEST_F(EditTest, EmptyingANumberGivesZeroUnderARestrictionAndAnEmptyTextOtherwise) {
    MakeTable(2);
    SetText(Cell(1, 1), "12");
    SetText(Cell(1, 2), "12");
    // Both cells start with the same "12", so the restriction alone decides between a zero and an
    // empty text.
    Send(BRM_SETCELLRESTRICTION, static_cast<WPARAM>(Cell(1, 2)), BRR_DIGITS);
    for (int column : {1, 2}) {
        Focus(Cell(1, column));
        // Opens the box on the stored text; a typed character would have replaced it instead of
        // leaving it to be deleted.
        DoubleClickCell(1, column);
        TypeKey(VK_DELETE);  // the whole text is selected
        TypeKey(VK_RETURN);
    }
    EXPECT_EQ(CellText(Cell(1, 1)), "");
    EXPECT_EQ(Type(Cell(1, 1)), BRCT_TEXT);
    EXPECT_EQ(Number(Cell(1, 2)), 0.0);
    EXPECT_EQ(Type(Cell(1, 2)), BRCT_NUMBER);
}

TEST_F(EditTest, GetEditTextWritesAtMostTheBufferSizeWithItsTerminator) {
    MakeTable(1);
    SendText(BRM_SETEDITTEXT, 0, "hello");
    EXPECT_EQ(ChildText(PanelBox), "hello");
    char buffer[8];
    // The filler shows which bytes the grid wrote, and where it stopped.
    std::memset(buffer, '#', sizeof buffer);
    Send(BRM_GETEDITTEXT, 4, reinterpret_cast<LPARAM>(buffer));
    // A size of 4 gives three characters and the terminator, and the fifth byte keeps its filler.
    // The explicit length makes the comparison go past the embedded null.
    EXPECT_EQ(std::string(buffer, 5), std::string("hel\0#", 5));
    std::memset(buffer, '#', sizeof buffer);
    Send(BRM_GETEDITTEXT, 0, reinterpret_cast<LPARAM>(buffer));
    // With a size of 0 there is no room even for a terminator, so the first byte stays as it was.
    EXPECT_EQ(buffer[0], '#');
    Send(BRM_GETEDITTEXT, 100, 0);  // no buffer: nothing written, no fault
}

TEST_F(EditTest, ReadOnlyCellsOpenNothing) {
    MakeTable(2);
    Send(BRM_SETCELLEDIT, static_cast<WPARAM>(Cell(1, 1)), BRE_READONLY);
    Focus(Cell(1, 1));
    Keys("5");
    EXPECT_FALSE(Shown(InPlaceBox));
    EXPECT_EQ(GetFocus(), grid);
    // The key is not stored directly into the cell either, without a box.
    EXPECT_EQ(CellText(Cell(1, 1)), "r1c1");
}

}  // namespace
