// The key handler with real key presses: one table of keys, modifiers and starting cursor
// against the cursor, selection, home row, notifications and key record that follow.
#include "interact_fixture.h"

namespace {

// The tests follow one path: MakeTable builds the grid, a message, a click or StartAt places the
// cursor, a real key is pressed, and then the grid and the parent's record are asked what came of
// it. Press clears the record before its key, so Reported and record.keys hold what the last key
// gave and nothing of the set-up. The table has to exist before Cell is used, because Cell asks
// the grid for its column count.
class Keyboard : public InteractTest {
protected:
    // The cursor on (row, column) with the selection collapsed onto it, as a plain arrow key
    // from the neighbouring cell leaves it, or reaching `above` rows up to an anchor above it
    // (Shift+Down from there); then the home row.
    void StartAt(int row, int column, int home, int above = 0) {
        // The last step onto the cell is a key, because a plain arrow collapses the selection onto
        // the cursor. Column 1 has no left neighbour and is reached from column 2. StartAt(6, 2,
        // 1, 3) sets the cursor on (3, 1), goes right to (3, 2) and extends three rows down:
        // cursor on row 6, selection rows 3..6.
        Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(row - above, column == 1 ? 2 : column - 1)));
        Press(column == 1 ? VK_LEFT : VK_RIGHT);
        for (int i = 0; i < above; ++i) Press(VK_DOWN, WithShift);
        // The presses above can scroll, so the home row is set after them.
        Send(BRM_SETHOMEROW, static_cast<WPARAM>(home));
    }
};

// No virtual key has the code 0, so it can't be taken for a key.
constexpr int NoRecord = 0;

// One case of the table: the state StartAt sets up, the key, and the state expected after it. Rows
// and columns count from 1. The field above comes last and has a default, so that only the cases
// starting from a range need to give it.
struct KeyCase {
    const char* what;
    WORD key;
    unsigned modifiers;
    int row, column, home;  // the cursor is placed there first
    int toRow, toColumn, toHome;  // cursor afterwards
    Rect selection;  // rows top..bottom, positions left..right; all 0 = as before
    std::vector<int> reported;  // notification codes, in order
    int recordKey;  // key of the key record, NoRecord for none
    int above = 0;  // the selection starts this many rows above the cursor
};

// A key the grid acts on gives no key record, even when the cursor has nowhere to go, as with Down
// on the last row. A key it leaves alone gives one record, and some of these, such as F1 or Insert
// without modifiers, give a notification of their own as well.
TEST_F(Keyboard, KeysMoveTheCursorAndTheSelectionAndReportTheRest) {
    // The selections expected below start at row 1 and position 1, so a rectangle of zeros is free
    // to mean "as before".
    const Rect unchanged = {0, 0, 0, 0};
    // The home rows follow from 30 rows with 10 shown, so the last home is 30 - 10 + 1 = 21. Down
    // from row 10 at home 1 scrolls by one, to home 2. Page down from the same place moves cursor
    // and view by 10, to row 20 and home 11, while from row 3 it only goes to row 10, the last one
    // shown.
    const KeyCase cases[] = {
        // clang-format off
        {"down", VK_DOWN, NoModifier, 3, 2, 1, 4, 2, 1, {4, 4, 2, 2}, {BRN_CURSORMOVED}, NoRecord},
        {"shift down extends", VK_DOWN, WithShift, 3, 2, 1, 4, 2, 1, {3, 4, 2, 2}, {BRN_CURSORMOVED}, NoRecord},
        {"down off the page scrolls", VK_DOWN, NoModifier, 10, 1, 1, 11, 1, 2, {11, 11, 1, 1}, {BRN_CURSORMOVED}, NoRecord},
        {"down on the last row", VK_DOWN, NoModifier, 30, 2, 21, 30, 2, 21, unchanged, {}, NoRecord},
        {"up on row 1 collapses onto the cursor", VK_UP, NoModifier, 1, 2, 1, 1, 2, 1, {1, 1, 2, 2}, {}, NoRecord},
        {"enter goes down", VK_RETURN, NoModifier, 2, 2, 1, 3, 2, 1, {3, 3, 2, 2}, {BRN_CURSORMOVED}, NoRecord},
        {"page down to the last row shown", VK_NEXT, NoModifier, 3, 1, 1, 10, 1, 1, {10, 10, 1, 1}, {BRN_CURSORMOVED}, NoRecord},
        {"page down a page", VK_NEXT, NoModifier, 10, 1, 1, 20, 1, 11, {20, 20, 1, 1}, {BRN_CURSORMOVED}, NoRecord},
        {"shift page down", VK_NEXT, WithShift, 3, 1, 1, 10, 1, 1, {3, 10, 1, 1}, {BRN_CURSORMOVED}, NoRecord},
        {"page up from home 3", VK_PRIOR, NoModifier, 3, 1, 3, 1, 1, 1, {1, 1, 1, 1}, {BRN_CURSORMOVED}, NoRecord},
        {"right", VK_RIGHT, NoModifier, 2, 3, 1, 2, 4, 1, {2, 2, 4, 4}, {BRN_CURSORMOVED}, NoRecord},
        {"shift left", VK_LEFT, WithShift, 2, 3, 1, 2, 2, 1, {2, 2, 2, 3}, {BRN_CURSORMOVED}, NoRecord},
        {"left on the first column", VK_LEFT, NoModifier, 2, 1, 1, 2, 1, 1, {2, 2, 1, 1}, {}, NoRecord},
        {"home", VK_HOME, NoModifier, 5, 3, 1, 5, 1, 1, {5, 5, 1, 1}, {BRN_CURSORMOVED}, NoRecord},
        {"end", VK_END, NoModifier, 5, 1, 1, 5, 5, 1, {5, 5, 5, 5}, {BRN_CURSORMOVED}, NoRecord},
        {"ctrl left is home", VK_LEFT, WithCtrl, 5, 3, 1, 5, 1, 1, {5, 5, 1, 1}, {BRN_CURSORMOVED}, NoRecord},
        {"ctrl right is end", VK_RIGHT, WithCtrl, 5, 1, 1, 5, 5, 1, {5, 5, 5, 5}, {BRN_CURSORMOVED}, NoRecord},
        {"ctrl home", VK_HOME, WithCtrl, 5, 3, 1, 1, 1, 1, {1, 1, 1, 1}, {BRN_CURSORMOVED}, NoRecord},
        {"ctrl end centres the last row", VK_END, WithCtrl, 5, 3, 1, 30, 5, 21, {30, 30, 5, 5}, {BRN_CURSORMOVED}, NoRecord},
        {"ctrl up", VK_UP, WithCtrl, 5, 3, 1, 1, 3, 1, {1, 1, 3, 3}, {BRN_CURSORMOVED}, NoRecord},
        {"ctrl down", VK_DOWN, WithCtrl, 5, 3, 1, 30, 3, 21, {30, 30, 3, 3}, {BRN_CURSORMOVED}, NoRecord},
        {"ctrl up on row 1 is not consumed", VK_UP, WithCtrl, 1, 3, 1, 1, 3, 1, unchanged, {}, VK_UP},
        {"ctrl shift up is not acted on", VK_UP, WithCtrl | WithShift, 5, 3, 1, 5, 3, 1, unchanged, {}, VK_UP},
        {"shift home is not acted on", VK_HOME, WithShift, 5, 3, 1, 5, 3, 1, unchanged, {}, VK_HOME},
        {"tab", VK_TAB, NoModifier, 5, 3, 1, 5, 3, 1, unchanged, {}, VK_TAB},
        {"escape", VK_ESCAPE, NoModifier, 5, 3, 1, 5, 3, 1, unchanged, {}, VK_ESCAPE},
        {"shift enter", VK_RETURN, WithShift, 5, 3, 1, 5, 3, 1, unchanged, {}, VK_RETURN},
        {"F1", VK_F1, NoModifier, 5, 3, 1, 5, 3, 1, unchanged, {BRN_F1}, VK_F1},
        {"F5 reports 13 and the record", VK_F5, NoModifier, 5, 3, 1, 5, 3, 1, unchanged, {BRN_F5}, VK_F5},
        {"shift F3: only the record", VK_F3, WithShift, 5, 3, 1, 5, 3, 1, unchanged, {}, VK_F3},
        {"insert", VK_INSERT, NoModifier, 5, 3, 1, 5, 3, 1, unchanged, {BRN_INSERTKEY}, VK_INSERT},
        {"delete", VK_DELETE, NoModifier, 5, 3, 1, 5, 3, 1, unchanged, {BRN_DELETEKEY}, VK_DELETE},
        {"shift delete", VK_DELETE, WithShift, 5, 3, 1, 5, 3, 1, unchanged, {}, VK_DELETE},
        {"ctrl C copies (allowed by default)", 'C', WithCtrl, 5, 3, 1, 5, 3, 1, unchanged, {}, NoRecord},
        {"ctrl X is not allowed by default", 'X', WithCtrl, 5, 3, 1, 5, 3, 1, unchanged, {}, 'X'},
        {"ctrl V is not allowed by default", 'V', WithCtrl, 5, 3, 1, 5, 3, 1, unchanged, {}, 'V'},
        {"ctrl A selects every shown cell", 'A', WithCtrl, 5, 3, 1, 5, 3, 1, {1, 30, 1, 5}, {}, NoRecord},
        {"a letter", 'Q', NoModifier, 5, 3, 1, 5, 3, 1, unchanged, {}, 'Q'},
        {"a plain key collapses a range", VK_DOWN, NoModifier, 6, 2, 1, 7, 2, 1, {7, 7, 2, 2}, {BRN_CURSORMOVED}, NoRecord, 3},
        {"shift up shrinks a range", VK_UP, WithShift, 6, 2, 1, 5, 2, 1, {3, 5, 2, 2}, {BRN_CURSORMOVED}, NoRecord, 3},
        {"shift right widens a range", VK_RIGHT, WithShift, 6, 2, 1, 6, 3, 1, {3, 6, 2, 3}, {BRN_CURSORMOVED}, NoRecord, 3},
        {"down on the last row keeps a range", VK_DOWN, NoModifier, 30, 2, 21, 30, 2, 21, unchanged, {}, NoRecord, 2},
        {"shift up towards the anchor", VK_UP, WithShift, 3, 2, 1, 2, 2, 1, {1, 2, 2, 2}, {BRN_CURSORMOVED}, NoRecord, 2},
        // clang-format on
    };
    MakeTable(30);
    // The rows and home rows of the table hold only for ten rows shown, so with another height the
    // test stops here.
    ASSERT_EQ(Send(BRM_GETVISIBLEROWS), 10);
    for (const KeyCase& c : cases) {
        StartAt(c.row, c.column, c.home, c.above);
        // The starting state is asserted before the key is pressed, so that a set-up gone wrong
        // isn't reported as a wrong key. A failure here ends the whole test, because the cases
        // share one grid.
        ASSERT_EQ(Send(BRM_GETHOMEROW), c.home) << c.what;
        ASSERT_EQ(Send(BRM_GETCURSORCELL), Cell(c.row, c.column)) << c.what;
        // Read after StartAt and before the key, as this is what an unchanged selection is
        // compared with.
        const Rect before = Selection();
        Press(c.key, c.modifiers);
        EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(c.toRow, c.toColumn)) << c.what;
        EXPECT_EQ(Send(BRM_GETCURSORROW), c.toRow) << c.what;
        EXPECT_EQ(Send(BRM_GETCURSORCOLUMN), c.toColumn) << c.what;
        EXPECT_EQ(Send(BRM_GETHOMEROW), c.toHome) << c.what;
        // Down on the last row with above = 2 starts with rows 28..30 selected; its expected
        // rectangle is all zeros, so the selection must still be 28..30.
        EXPECT_EQ(Selection(), c.selection == unchanged ? before : c.selection) << c.what;
        EXPECT_EQ(Reported(), c.reported) << c.what;
        if (c.recordKey == NoRecord) {
            EXPECT_TRUE(record.keys.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(record.keys.size(), 1u) << c.what;
        // The size is checked with EXPECT and then tested again, so that a missing record is
        // reported without reading past the end and the remaining cases still run.
        if (record.keys.size() == 1) {
            const BRKEYNOTIFY& k = record.keys[0];
            EXPECT_EQ(k.key, c.recordKey) << c.what;
            // modifiers is a set of bits, so each one is tested alone: Ctrl+Shift+Up has to give 1
            // in both ctrl and shift.
            EXPECT_EQ(k.ctrl, (c.modifiers & WithCtrl) ? 1 : 0) << c.what;
            EXPECT_EQ(k.shift, (c.modifiers & WithShift) ? 1 : 0) << c.what;
            EXPECT_EQ(k.alt, 0) << c.what;
            EXPECT_EQ(k.hwndFrom, grid) << c.what;
            EXPECT_EQ(k.code, static_cast<UINT>(BRN_KEYCODE)) << c.what;
            // 42 is the number MakeTable passes to CreateGrid; the parent gets it back in the
            // WPARAM.
            EXPECT_EQ(record.keyWParams[0], 42u) << c.what;
        }
    }
}

TEST_F(Keyboard, ShiftDownThreeTimesSelectsFourCellsFromTheAnchor) {
    MakeTable(30);
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(2, 2)));
    // Down to row 3 and back up to row 2: a plain arrow collapses the selection, so the anchor is
    // sure to be on (2, 2) before Shift is used.
    Press(VK_DOWN);
    Press(VK_UP);  // anchor and end on the cursor
    for (int i = 0; i < 3; ++i) Press(VK_DOWN, WithShift);
    // Three steps from row 2 end on row 5, and the anchor row counts too: rows 2..5 are four
    // cells.
    EXPECT_EQ(Selection(), (Rect{2, 5, 2, 2}));
    EXPECT_EQ(Send(BRM_GETSELECTIONACTIVE), 1);
    EXPECT_EQ(Send(BRM_GETCURSORROW), 5);
}

// Automation, remote sessions and fast typists deliver the modifier's release before the grid has
// handled the key: the key still counts with the modifiers it was pressed with.
TEST_F(Keyboard, ModifiersCountAsTheyWereWhenTheKeyWasPressed) {
    // The grid consumes the key in every one of these cases, so there is no field for a key
    // record; the loop expects none.
    struct Case {
        const char* what;
        WORD key;
        unsigned modifiers;
        int toRow, toColumn;
        Rect selection;
    };
    const Case cases[] = {
        {"ctrl A selects every shown cell", 'A', WithCtrl, 5, 3, {1, 30, 1, 5}},
        {"shift down extends", VK_DOWN, WithShift, 6, 3, {5, 6, 3, 3}},
        {"shift left extends", VK_LEFT, WithShift, 5, 2, {5, 5, 2, 3}},
        {"ctrl down goes to the last row", VK_DOWN, WithCtrl, 30, 3, {30, 30, 3, 3}},
        {"ctrl home goes to the first cell", VK_HOME, WithCtrl, 1, 1, {1, 1, 1, 1}},
    };
    MakeTable(30);
    for (const Case& c : cases) {
        // Each case starts again from (5, 3), because the one before has moved the cursor or the
        // selection, for instance down to row 30.
        Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(5, 2)));
        Press(VK_RIGHT);  // the cursor on (5, 3), the selection on it
        ASSERT_EQ(Selection(), (Rect{5, 5, 3, 3})) << c.what;
        // TypeKeyInOneBatch takes the place of Press here, so the focus and the clearing of the
        // record, which Press sees to, are done by hand.
        FocusForInput(host, grid);
        record.Clear();
        // If the modifiers were read only when the key is handled, Shift would be up again by then
        // and Shift+Down would select row 6 alone instead of rows 5..6.
        TypeKeyInOneBatch(c.key, c.modifiers);
        EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(c.toRow, c.toColumn)) << c.what;
        EXPECT_EQ(Selection(), c.selection) << c.what;
        EXPECT_TRUE(record.keys.empty()) << c.what << ": consumed, no key record";
    }
}

// With SELECTCOLUMNONCLICK off a click on a column title puts the cursor there; the arrows move it
// from there like from any cell.
TEST_F(Keyboard, ACursorOnAColumnTitleMovesByTheArrows) {
    struct Case {
        const char* what;
        WORD key;
        int toCell;  // the cell index of the cursor afterwards
        int toRow;
    };
    // The table comes before the cases, because Cell needs the grid's column count. With 5 columns
    // Cell(1, 2) is 1 * 5 + 2 = 7. The titles are row 0, so the title of column 2 has the index 2.
    MakeTable(30);
    const Case cases[] = {
        {"down goes to row 1", VK_DOWN, Cell(1, 2), 1},
        {"enter goes to row 1", VK_RETURN, Cell(1, 2), 1},
        {"right goes to the next title", VK_RIGHT, 3, 0},
        {"left goes to the previous title", VK_LEFT, 1, 0},
        {"up stays", VK_UP, 2, 0},
    };
    Send(BRM_SETSELECTCOLUMNONCLICK, 0);
    for (const Case& c : cases) {
        // Column 2 in the 20-pixel title row, a little further right each time: the same point
        // again would make a double click, which sorts.
        POINT title = {66 + 10 * static_cast<LONG>(&c - cases), 10};
        // Over the five cases x runs from 66 to 106, which stays inside column 2: its cells start
        // at 61 and are 60 pixels wide. ClickAt works with the real mouse and needs a screen
        // point.
        ClientToScreen(grid, &title);
        ClickAt(host, title);
        ASSERT_EQ(Send(BRM_GETCURSORCELL), 2) << c.what << ": the cursor on the title of column 2";
        Press(c.key);
        EXPECT_EQ(Send(BRM_GETCURSORCELL), c.toCell) << c.what;
        EXPECT_EQ(Send(BRM_GETCURSORROW), c.toRow) << c.what;
        // Cell 2 is where each case starts, so ending there means no movement and nothing to
        // report.
        EXPECT_EQ(Reported(), c.toCell == 2 ? std::vector<int>{} : std::vector<int>{BRN_CURSORMOVED})
            << c.what;
        EXPECT_TRUE(record.keys.empty()) << c.what;
    }
}

TEST_F(Keyboard, CursorMovedIsReportedOncePerChange) {
    MakeTable(30);
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(2, 2)));
    // The notification reaches the record only once the messages are pumped, so this comes before
    // each look at it here.
    PumpMessages();
    EXPECT_EQ(Reported(), std::vector<int>{BRN_CURSORMOVED});
    record.Clear();
    // Two different messages, both naming the cell the cursor is already on: neither may report a
    // move.
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(2, 2)));
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(2, 2)));
    PumpMessages();
    EXPECT_TRUE(Reported().empty()) << "the same cell again";
    Press(VK_DOWN);
    Press(VK_DOWN);
    // Press clears the record first, so what is left is the report of the second Down: one for one
    // move.
    EXPECT_EQ(Reported(), std::vector<int>{BRN_CURSORMOVED});
}

TEST_F(Keyboard, WithoutACursorTheArrowsAreStillConsumedAndHomeRemovesTheCursorState) {
    MakeTable(5);
    // A new table has no cursor, and the grid answers -1 for its cell. The arrow has nothing to
    // move, yet it is consumed and leaves no key record.
    Press(VK_DOWN);
    EXPECT_TRUE(record.keys.empty());
    EXPECT_EQ(Send(BRM_GETCURSORCELL), -1);
    Press(VK_HOME);
    EXPECT_EQ(Send(BRM_GETCURSORCELL), -1);
    EXPECT_EQ(Send(BRM_GETCURSORROW), -1);
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), -1);
    EXPECT_TRUE(record.keys.empty());
    // Unlike the plain arrow, Ctrl+Up is passed on as a key record when it can't move, just as it
    // is on row 1 in the key table.
    Press(VK_UP, WithCtrl);
    ASSERT_EQ(record.keys.size(), 1u) << "ctrl up without a cursor column does not move";
}

TEST_F(Keyboard, F8TogglesTheToolbarWithoutReportingOrReportsWhenTheToggleIsOff) {
    MakeTable(30);
    // The height of the toolbar isn't known here, so the test compares the number of rows shown:
    // fewer with the toolbar, and this same number once it is gone.
    const LRESULT rowsWithout = Send(BRM_GETVISIBLEROWS);
    Press(VK_F8);
    EXPECT_TRUE(record.keys.empty());
    EXPECT_TRUE(Reported().empty());
    Send(BRM_REFRESH);
    EXPECT_LT(Send(BRM_GETVISIBLEROWS), rowsWithout) << "the toolbar takes room";
    Press(VK_F8);
    Send(BRM_REFRESH);
    EXPECT_EQ(Send(BRM_GETVISIBLEROWS), rowsWithout);
    Send(BRM_SETENABLETOOLBARTOGGLE, 0);
    SetToolbarToggleInRecord(grid, 0);  // stands in for the switch message until the toolbar is built
    // With the toggle off, F8 behaves like F1 and F5 in the key table: it gives its own
    // notification and a key record.
    Press(VK_F8);
    EXPECT_EQ(Reported(), std::vector<int>{BRN_F8});
    ASSERT_EQ(record.keys.size(), 1u);
    EXPECT_EQ(record.keys[0].key, VK_F8);
}

TEST_F(Keyboard, CtrlShiftInsertAndDeleteShowAndHideTheAboutPanel) {
    MakeTable(30);
    const LRESULT rowsWithout = Send(BRM_GETVISIBLEROWS);
    // Plain Insert and Delete are reported to the parent; with Ctrl and Shift together the grid
    // keeps them for itself.
    Press(VK_INSERT, WithCtrl | WithShift);
    Send(BRM_REFRESH);
    EXPECT_LT(Send(BRM_GETVISIBLEROWS), rowsWithout);
    // The child's check mark has to follow the panel, set while it is shown and cleared when it is
    // hidden.
    EXPECT_EQ(SendMessageA(GetDlgItem(grid, 612), BM_GETCHECK, 0, 0), BST_CHECKED);
    Press(VK_DELETE, WithCtrl | WithShift);
    Send(BRM_REFRESH);
    EXPECT_EQ(Send(BRM_GETVISIBLEROWS), rowsWithout);
    EXPECT_EQ(SendMessageA(GetDlgItem(grid, 612), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(record.keys.empty());
    EXPECT_TRUE(Reported().empty());
}

TEST_F(Keyboard, DialogCodeWantsArrowsAndCharactersAndEnterOrEscapeAsAllKeys) {
    MakeTable(1);
    // Without a message in the LPARAM the grid gives its general answer.
    EXPECT_EQ(Send(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
    MSG enter = {grid, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    MSG escape = {grid, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    MSG tab = {grid, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    // A dialog passes the message it is about to handle. It would turn Enter into a press of the
    // default button and Escape into Cancel, so the grid claims these two keys. Tab gets the
    // general answer, which leaves it to the dialog for moving the focus.
    EXPECT_EQ(Send(WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)), DLGC_WANTALLKEYS);
    EXPECT_EQ(Send(WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&escape)), DLGC_WANTALLKEYS);
    EXPECT_EQ(Send(WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&tab)), DLGC_WANTARROWS | DLGC_WANTCHARS);
    // Windows keeps the lowest 64 KB of a process unmapped, so nothing can be read at 0x10. The
    // grid has to answer as if no message had been passed.
    EXPECT_EQ(Send(WM_GETDLGCODE, 0, 0x10), DLGC_WANTARROWS | DLGC_WANTCHARS) << "an unreadable pointer";
}

}  // namespace

namespace {

// Pixels: the cursor frame (drawn by exclusive-or, so its pixels invert the cell's colour) and the
// selection's highlight follow the keys.
class KeyboardPaint : public InteractTest {
protected:
    // Column 2's cell area starts at x = 61; rows start 1 pixel below the 20-pixel title row.
    static int Middle(int row) { return 20 + (row - 1) * 23 + 12; }
    // FrameX is the first pixel column of column 2's cells, where the frame runs; InsideX lies
    // three pixels further in, past the frame.
    static constexpr int FrameX = 61, InsideX = 64;
    // The frame is compared with the colour inside the same cell and not with a fixed one, so the
    // check also holds for a highlighted cell. For row 2 both pixels are taken at y = 20 + 23 + 12
    // = 55.
    bool FramedAt(const Capture& c, int row) const {
        return c.At(FrameX, Middle(row)) == Inverse(c.At(InsideX, Middle(row)));
    }
    // Flips the red, green and blue bits and leaves the top byte alone: white becomes black, and a
    // second call gives the first colour back.
    static COLORREF Inverse(COLORREF c) { return c ^ 0xFFFFFF; }
};

TEST_F(KeyboardPaint, TheCursorFrameAndTheSelectionFollowTheKeys) {
    // Eight rows fit in the ten slots, so nothing scrolls and Middle stays right for each row
    // throughout.
    MakeTable(8);
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(2, 2)));
    Capture c = CaptureClient(grid);
    EXPECT_TRUE(FramedAt(c, 2));
    EXPECT_FALSE(FramedAt(c, 3));
    Press(VK_DOWN);
    c = CaptureClient(grid);
    EXPECT_FALSE(FramedAt(c, 2));
    EXPECT_TRUE(FramedAt(c, 3));
    // Row 6 is never reached by the cursor or the selection, so it gives the colour of an
    // untouched cell.
    const COLORREF plain = c.At(InsideX, Middle(6));
    // The plain Down left the anchor on row 3, so this selects rows 3..4 of column 2 and takes the
    // frame to row 4.
    Press(VK_DOWN, WithShift);
    c = CaptureClient(grid);
    EXPECT_TRUE(FramedAt(c, 4));
    EXPECT_NE(c.At(InsideX, Middle(3)), plain) << "the selection is highlighted";
    EXPECT_EQ(c.At(InsideX, Middle(4)), c.At(InsideX, Middle(3))) << "both rows of the range";
    // 60 pixels further right is x = 124, in column 3: the highlight must end with column 2.
    EXPECT_EQ(c.At(InsideX + 60, Middle(3)), plain) << "beside the range";
}

}  // namespace
