// Copy, cut and paste with the real clipboard and real keys, the paste's boxes, and the context
// menu of message 1250 read and chosen from a watchdog thread.
#include <string>
#include <vector>

#include "clipboard.h"
#include "dialogs.h"
#include "host.h"
#include "input.h"
#include "menus.h"

namespace {

// Three columns and three rows of texts r<row>c<column>, the cursor on row 1, column 1.
class Clipboard : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        MakeGrid();
    }
    // Apart from SetUp so that a test can build a fresh grid in the same host. With three columns,
    // cell 0 is the grid title, 1 to 3 are the column titles, and row r, column c is cell 3 * r +
    // c: row 1 starts at 4, and row 2, column 2 is 8.
    void MakeGrid() {
        ASSERT_TRUE(CreateGrid());
        Send(BRM_SETCOLUMNS, 3);
        for (int r = 1; r <= 3; ++r) {
            // BRM_APPENDROW answers the first cell of the new row: 4, 7, then 10.
            const LRESULT first = Send(BRM_APPENDROW);
            for (int c = 0; c < 3; ++c)
                SendText(BRM_SETCELLTEXT, first + c,
                         ("r" + std::to_string(r) + "c" + std::to_string(c + 1)).c_str());
        }
        Send(BRM_SETCURSORCELL, 4);
        PumpMessages();
    }
    // The cursor moved onto cell from (not in the last column) by the Left key, which anchors the
    // selection there; then Shift+Right and Shift+Down extend it.
    void Select(int from, int right, int down) {
        // Select(4, 1, 1) puts the cursor on 5, steps left to 4, then extends to 5 and down to 8,
        // which selects cells 4, 5, 7 and 8. In the last column, from + 1 would be the first cell
        // of the next row, and Left could not lead back along the row.
        Send(BRM_SETCURSORCELL, from + 1);
        PumpMessages();
        PressKey(host, grid, VK_LEFT);
        for (int i = 0; i < right; ++i) PressKey(host, grid, VK_RIGHT, WithShift);
        for (int i = 0; i < down; ++i) PressKey(host, grid, VK_DOWN, WithShift);
    }
    // The watcher has to exist before the key is pressed, because a message box holds this thread
    // until it is closed. An empty result means that no box came up.
    std::vector<SeenDialog> Press(WORD key) {
        DialogWatcher watcher;
        PressKey(host, grid, key, WithCtrl);
        PumpMessages();
        return watcher.Seen();
    }
    int Count(int code) const {
        int n = 0;
        for (const Notification& note : record.notifications) n += note.code == code;
        return n;
    }
};

TEST_F(Clipboard, CtrlCCopiesTheSelectionOnlyWhileAllowed) {
    Select(4, 1, 1);  // rows 1 and 2, columns 1 and 2
    // A marker text: finding it unchanged afterwards shows that the key copied nothing.
    PutOnClipboard(host, "before");
    Send(BRM_ALLOWCOPY, 0);
    Press('C');
    EXPECT_EQ(ClipboardText(host), "before");
    Send(BRM_ALLOWCOPY, 1);
    Press('C');
    // Tabs part the columns and CR LF parts the rows, with no row end after the last one.
    EXPECT_EQ(ClipboardText(host), "r1c1\tr1c2\r\nr2c1\tr2c2");
}

TEST_F(Clipboard, CtrlCQuotesTextsThatHoldSeparators) {
    SendText(BRM_SETCELLTEXT, 4, "two\r\nlines");
    SendText(BRM_SETCELLTEXT, 5, "say \"hi\"");
    SendText(BRM_SETCELLTEXT, 6, "\"q\"");
    Select(4, 2, 0);
    Press('C');
    // A text with a line break is put in quotes, or its break would read as a row end. A text that
    // begins with a quote is wrapped too and its own quotes are doubled, so "q" becomes """q""".
    // Quotes further inside, as in say "hi", stay as they are.
    EXPECT_EQ(ClipboardText(host), "\"two\r\nlines\"\tsay \"hi\"\t\"\"\"q\"\"\"");
    // Pasted back one row down, the texts are the same.
    Send(BRM_ALLOWPASTE, 1);
    Send(BRM_SETCURSORCELL, 7);
    PumpMessages();
    EXPECT_TRUE(Press('V').empty());
    EXPECT_EQ(CellText(7), "two\r\nlines");
    EXPECT_EQ(CellText(8), "say \"hi\"");
    EXPECT_EQ(CellText(9), "\"q\"");
}

TEST_F(Clipboard, CtrlXEmptiesOnlyEditableCellsWhileAllowed) {
    // Only cell 4 is made editable; cell 5, also selected, is the one that must survive the cut.
    Send(BRM_SETCELLEDIT, 4, 1);
    Select(4, 1, 0);
    Press('X');
    EXPECT_EQ(CellText(4), "r1c1");
    PutOnClipboard(host, "before");
    Send(BRM_ALLOWCUT, 1);
    Press('X');
    // The clipboard gets the whole selection, including the cell that the cut may not empty.
    EXPECT_EQ(ClipboardText(host), "r1c1\tr1c2");
    EXPECT_EQ(CellText(4), "");
    EXPECT_EQ(CellText(5), "r1c2");
}

TEST_F(Clipboard, CtrlVPastesOnlyWhileAllowedAndReports) {
    PutOnClipboard(host, "a\tb\r\nc\td");
    record.Clear();
    Press('V');
    EXPECT_EQ(CellText(4), "r1c1");
    EXPECT_EQ(Count(BRN_PASTED), 0);
    Send(BRM_ALLOWPASTE, 1);
    record.Clear();
    EXPECT_TRUE(Press('V').empty());
    EXPECT_EQ(CellText(4), "a");
    EXPECT_EQ(CellText(5), "b");
    EXPECT_EQ(CellText(7), "c");
    EXPECT_EQ(CellText(8), "d");
    // Two rows of two pieces give four changes, and the single BRN_PASTED comes after them all.
    EXPECT_EQ(Count(BRN_CELLCHANGED), 4);
    EXPECT_EQ(Count(BRN_PASTED), 1);
    EXPECT_EQ(record.Codes().back(), BRN_PASTED);
}

TEST_F(Clipboard, PasteShowsOneBoxPerConditionInOrder) {
    Send(BRM_ALLOWPASTE, 1);
    Send(BRM_SETCELLRESTRICTION, 12, 1);
    Send(BRM_SETCURSORCELL, 8);  // row 2, column 2
    PumpMessages();
    // From cell 8, "a" and "b" go to 8 and 9, and "c" falls past column 3. "d" goes to 11, and
    // "12a" is refused by the restriction on 12. The third line has no row to go to. Each of the
    // three conditions is met once.
    PutOnClipboard(host, "a\tb\tc\r\nd\t12a\r\ne\tf");
    record.Clear();
    const std::vector<SeenDialog> seen = Press('V');
    ASSERT_EQ(seen.size(), 3u);
    // The boxes have a fixed order, not that of the text: the refused "12a" stands before the
    // surplus row, but its box comes last. What fits is stored all the same.
    const char* captions[] = {"COLUMNSEXCEEDED", "ROWSEXCEEDED", "RESTRICTIONVIOLATION"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].caption, captions[i]);
        EXPECT_TRUE(seen[i].Shows("Paste operation was not able to execute completely."));
    }
    EXPECT_EQ(CellText(8), "a");
    EXPECT_EQ(CellText(9), "b");
    EXPECT_EQ(CellText(11), "d");
    EXPECT_EQ(CellText(12), "r3c3");
    EXPECT_EQ(Send(BRM_GETROWS), 3);
    EXPECT_EQ(Count(BRN_PASTED), 1);
    EXPECT_EQ(GetFocus(), grid);
}

TEST_F(Clipboard, PasteAddsRowsWhenAllowed) {
    Send(BRM_ALLOWPASTE, 1);
    Send(BRM_ALLOWPASTEADDROWS, 1);
    Send(BRM_SETCURSORCELL, 10);  // row 3, column 1
    PumpMessages();
    PutOnClipboard(host, "x\r\ny\r\nz");
    EXPECT_TRUE(Press('V').empty());
    // "x" fills row 3, while "y" and "z" need rows 4 and 5; "z" is then cell 3 * 5 + 1 = 16.
    EXPECT_EQ(Send(BRM_GETROWS), 5);
    EXPECT_EQ(CellText(16), "z");
}

// Spreadsheets end their clipboard text with CR LF (some with a lone CR): it closes the last row
// and starts none, so the cell below the block keeps its text and the last row raises no box.
TEST_F(Clipboard, AFinalRowEndClosesTheLastRowAndStartsNone) {
    struct Case {
        const char* what;
        int cursor;
        const char* text;
        bool addRows;
        std::vector<std::pair<int, std::string>> cells;  // (cell, text) after the paste
        int pasted;  // notifications 17
        int rows;
    };
    const Case cases[] = {
        {"CR LF inside the rows", 4, "a\tb\r\n", false, {{4, "a"}, {5, "b"}, {7, "r2c1"}, {8, "r2c2"}}, 2, 3},
        {"lone CR inside the rows", 5, "a\tb\r", false, {{5, "a"}, {6, "b"}, {8, "r2c2"}}, 2, 3},
        {"CR LF on the last rows",
         7,
         "a\tb\r\nc\td\r\n",
         false,
         {{7, "a"}, {8, "b"}, {10, "c"}, {11, "d"}, {12, "r3c3"}},
         4,
         3},
        {"lone CR on the last row", 10, "x\r", false, {{10, "x"}, {11, "r3c2"}}, 1, 3},
        {"CR LF with rows added", 10, "x\r\ny\r\n", true, {{10, "x"}, {13, "y"}}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an untouched grid, so the fixture is taken down and set up by hand. The
        // framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        Send(BRM_ALLOWPASTE, 1);
        Send(BRM_ALLOWPASTEADDROWS, c.addRows ? 1 : 0);
        Send(BRM_SETCURSORCELL, static_cast<WPARAM>(c.cursor));
        PumpMessages();
        PutOnClipboard(host, c.text);
        record.Clear();
        EXPECT_TRUE(Press('V').empty());
        for (const auto& [cell, text] : c.cells) EXPECT_EQ(CellText(cell), text) << cell;
        // With rows added, "x" stays in row 3 and "y" makes row 4. The closing CR LF must not make
        // a fifth.
        EXPECT_EQ(Send(BRM_GETROWS), c.rows);
        EXPECT_EQ(Count(BRN_CELLCHANGED), c.pasted);
        EXPECT_EQ(Count(BRN_PASTED), 1);
    }
}

// The parent hears of each pasted cell right after it is stored, while BRM_GETEDITCELL names it.
TEST_F(Clipboard, EachPastedCellIsReportedWhileItIsTheEditedCell) {
    Send(BRM_ALLOWPASTE, 1);
    Send(BRM_SETCURSORCELL, 5);  // row 1, column 2
    PumpMessages();
    PutOnClipboard(host, "a\tb\r\nc\td\r\ne\tf");
    std::vector<std::pair<LRESULT, std::string>> named;
    std::vector<int> codes;
    record.onNotification = [&](const Notification& n) {
        if (n.code == BRN_CELLCHANGED) {
            // Both calls are made inside the notification: the cell number holds only for that
            // moment, and its text shows that the piece is already stored.
            const LRESULT cell = Send(BRM_GETEDITCELL);
            named.push_back({cell, CellText(static_cast<int>(cell))});
        }
        // Leaves out other notifications, so that the list below shows just the six changes and
        // the report that ends them.
        if (n.code == BRN_CELLCHANGED || n.code == BRN_PASTED) codes.push_back(n.code);
    };
    EXPECT_TRUE(Press('V').empty());
    record.onNotification = nullptr;
    const std::vector<std::pair<LRESULT, std::string>> expected = {{5, "a"}, {6, "b"},  {8, "c"},
                                                                   {9, "d"}, {11, "e"}, {12, "f"}};
    EXPECT_EQ(named, expected);
    EXPECT_EQ(codes, (std::vector<int>{17, 17, 17, 17, 17, 17, 24}));
}

// Notification 17 of a paste has arrived when the paste returns; 24 and the 17 of an edit come
// through the queue afterwards.
TEST_F(Clipboard, APasteSendsCellChangedWhileAnEditPostsIt) {
    PutOnClipboard(host, "a\tb");
    record.Clear();
    // Sent, not pressed, so that the paste runs inside this call and no queued message is
    // delivered before the counts below. The command pastes although BRM_ALLOWPASTE was not sent;
    // that setting governs Ctrl+V and the greying of the menu item.
    Send(WM_COMMAND, 763);  // the menu's "Paste"
    EXPECT_EQ(Count(BRN_CELLCHANGED), 2);
    EXPECT_EQ(Count(BRN_PASTED), 0);
    PumpMessages();
    EXPECT_EQ(Count(BRN_PASTED), 1);

    Send(BRM_SETCELLEDIT, 7, 1);
    Send(BRM_SETCURSORCELL, 7);
    FocusForInput(host, grid);
    Send(WM_CHAR, 'z', 1);  // opens the in-place box
    PumpMessages();
    record.Clear();
    // Again sent directly, with no pumping before the counts: the question of notification 4 has
    // already arrived, while the change is still in the queue.
    SendMessageA(GetDlgItem(grid, 702), WM_CHAR, '\r', 1);  // Enter commits it
    EXPECT_EQ(CellText(7), "z");
    EXPECT_EQ(Count(BRN_ENDEDIT), 1);
    EXPECT_EQ(Count(BRN_CELLCHANGED), 0);
    PumpMessages();
    EXPECT_EQ(Count(BRN_CELLCHANGED), 1);
}

TEST_F(Clipboard, ContextMenuShowsGreyedItemsAndRunsTheChosenOne) {
    Select(4, 1, 0);
    {
        // The menu holds this thread while it is open, so the watcher must be running before the
        // message is sent. Given 0, it reads the items and chooses none.
        MenuWatcher watcher(0);
        Send(BRM_CONTEXTMENU);
        PumpMessages();
        const std::vector<MenuItemSeen> items = watcher.Items();
        ASSERT_EQ(items.size(), 5u);
        // The empty text with id 999 is the separator, whose greyed state is not compared. Cut and
        // Paste are grey because a new grid allows neither, while Copy is allowed from the start.
        const char* texts[] = {"Cut", "Copy", "Paste", "", "Select All"};
        const UINT ids[] = {761, 762, 763, 999, 764};
        const bool greyed[] = {true, false, true, false, false};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(items[i].text, texts[i]) << i;
            EXPECT_EQ(items[i].id, ids[i]) << i;
            if (i != 3) EXPECT_EQ(items[i].greyed, greyed[i]) << i;
        }
    }
    {
        PutOnClipboard(host, "before");
        MenuWatcher watcher(762);
        Send(BRM_CONTEXTMENU);
        PumpMessages();
        EXPECT_EQ(watcher.Opened(), 1);
        EXPECT_EQ(ClipboardText(host), "r1c1\tr1c2");
    }
    {
        Send(BRM_ALLOWCUT, 1);
        Send(BRM_ALLOWPASTE, 1);
        // Select All must reach from row 1, not the title row, to row 3 and column 3.
        MenuWatcher watcher(764);
        Send(BRM_CONTEXTMENU);
        PumpMessages();
        const std::vector<MenuItemSeen> items = watcher.Items();
        ASSERT_EQ(items.size(), 5u);
        EXPECT_FALSE(items[0].greyed);
        EXPECT_FALSE(items[2].greyed);
        EXPECT_EQ(Send(BRM_GETSELECTIONTOP), 1);
        EXPECT_EQ(Send(BRM_GETSELECTIONBOTTOM), 3);
        EXPECT_EQ(Send(BRM_GETSELECTIONRIGHT), 3);
    }
}

// Wherever the host puts the cursor, the next Shift move starts its selection there: never at an
// anchor left over from before (0 in a new grid, -1 after line mode, an older selection's).
TEST_F(Clipboard, AShiftMoveAfterTheHostPlacedTheCursorSelectsFromThere) {
    struct Case {
        const char* what;
        std::function<void()> before;
        UINT place;  // BRM_SETCURSORCELL or BRM_GOTOCELL
        int cell;
        WORD key;
        LRESULT top, bottom, left, right;
        const char* copied;
    };
    // Cell 12 is row 3, column 3, so Shift+Up from there selects cells 9 and 12. In the case of
    // the moving end, Select(4, 1, 1) already leaves the cursor on 8 and the host places it on 8
    // again: nothing moves, yet the anchor must go from 4 to 8, so that Shift+Down selects 8 and
    // 11 only.
    const Case cases[] = {
        {"a new grid", [] {}, BRM_SETCURSORCELL, 6, VK_DOWN, 1, 2, 3, 3, "r1c3\r\nr2c3"},
        {"a new grid, column 1", [] {}, BRM_SETCURSORCELL, 4, VK_RIGHT, 1, 1, 1, 2, "r1c1\tr1c2"},
        {"after line mode", [&] { Send(BRM_SETCURSORCELL, static_cast<WPARAM>(-1)); }, BRM_SETCURSORCELL, 6,
         VK_DOWN, 1, 2, 3, 3, "r1c3\r\nr2c3"},
        {"apart from a selection", [&] { Select(4, 1, 1); }, BRM_SETCURSORCELL, 12, VK_UP, 2, 3, 3, 3,
         "r2c3\r\nr3c3"},
        {"on the moving end of a selection", [&] { Select(4, 1, 1); }, BRM_SETCURSORCELL, 8, VK_DOWN, 2, 3, 2,
         2, "r2c2\r\nr3c2"},
        {"by going to a cell", [&] { Select(4, 1, 1); }, BRM_GOTOCELL, 12, VK_UP, 2, 3, 3, 3, "r2c3\r\nr3c3"},
    };
    for (const Case& c : cases) {
        DestroyWindow(grid);
        MakeGrid();
        // An anchor left at 0 would stretch the selection into the title row, so the titles are
        // kept to compare after the cut.
        const std::string gridTitle = CellText(0);
        const std::vector<std::string> titles = {CellText(1), CellText(2), CellText(3)};
        // Column 0 stands for all columns here: the cases cut cells in columns 1, 2 and 3, and
        // each must be editable to be emptied.
        Send(BRM_SETCOLUMNEDIT, 0, BRE_TEXT);
        c.before();
        Send(c.place, static_cast<WPARAM>(c.cell));
        PumpMessages();
        PressKey(host, grid, c.key, WithShift);
        EXPECT_EQ(Send(BRM_GETSELECTIONTOP), c.top) << c.what;
        EXPECT_EQ(Send(BRM_GETSELECTIONBOTTOM), c.bottom) << c.what;
        EXPECT_EQ(Send(BRM_GETSELECTIONLEFT), c.left) << c.what;
        EXPECT_EQ(Send(BRM_GETSELECTIONRIGHT), c.right) << c.what;
        Press('C');
        EXPECT_EQ(ClipboardText(host), c.copied) << c.what;
        Send(BRM_ALLOWCUT, 1);
        Press('X');
        EXPECT_EQ(ClipboardText(host), c.copied) << c.what;
        EXPECT_EQ(CellText(0), gridTitle) << c.what;
        EXPECT_EQ((std::vector<std::string>{CellText(1), CellText(2), CellText(3)}), titles) << c.what;
        EXPECT_EQ(CellText(c.cell), "") << c.what << ": the cursor's cell was cut";
    }
}

// With SELECTCOLUMNONCLICK off a click puts the cursor on a column title; a selection from there
// reaches the title row, but cut and paste touch data cells only.
TEST_F(Clipboard, CutAndPasteLeaveTheTitlesAlone) {
    Send(BRM_SHOWTITLE, 0);
    // With the grid title hidden, the column titles fill the top 20 pixels, so the click at y = 10
    // below hits the middle of one.
    Send(BRM_SETCOLUMNTITLEHEIGHT, 20);
    Send(BRM_SETSELECTCOLUMNONCLICK, 0);
    Send(BRM_SETCOLUMNEDIT, 0, BRE_TEXT);
    // The titles are made editable as well, so that nothing but the rule for title cells can keep
    // the cut and the paste away from them.
    for (int cell = 0; cell <= 3; ++cell) Send(BRM_SETCELLEDIT, static_cast<WPARAM>(cell), BRE_TEXT);
    Send(BRM_ALLOWCUT, 1);
    Send(BRM_ALLOWPASTE, 1);
    Send(BRM_REFRESH);
    PumpMessages();
    const std::string gridTitle = CellText(0);
    const std::vector<std::string> titles = {CellText(1), CellText(2), CellText(3)};
    auto titlesNow = [&] { return std::vector<std::string>{CellText(1), CellText(2), CellText(3)}; };
    const LRESULT width = Send(BRM_GETCOLUMNWIDTH, 1);
    // One and a half widths of column 1: with 60 pixels that is x = 90, the middle of column 2 if
    // both are equally wide.
    POINT title = {static_cast<LONG>(width + width / 2), 10};  // column 2's title
    ClientToScreen(grid, &title);
    ClickAt(host, title);
    ASSERT_EQ(Send(BRM_GETCURSORCELL), 2);

    PutOnClipboard(host, "p\tq\r\ns\tt");
    EXPECT_TRUE(Press('V').empty());
    EXPECT_EQ(titlesNow(), titles) << "a paste from a title cell stores nothing";
    // The second line of the text would have landed on cells 5 and 6, but a paste that starts on a
    // title stores none of its rows.
    EXPECT_EQ(CellText(5), "r1c2");

    // From title 2, Shift+Left reaches title 1 and Shift+Down takes in row 1: the selection is
    // titles 1 and 2 with cells 4 and 5. Cell 6 lies outside it and keeps its text.
    PressKey(host, grid, VK_LEFT, WithShift);
    PressKey(host, grid, VK_DOWN, WithShift);
    ASSERT_EQ(Send(BRM_GETSELECTIONTOP), 0);
    ASSERT_EQ(Send(BRM_GETSELECTIONBOTTOM), 1);
    Press('X');
    EXPECT_EQ(CellText(0), gridTitle);
    EXPECT_EQ(titlesNow(), titles);
    EXPECT_EQ(CellText(4), "");
    EXPECT_EQ(CellText(5), "");
    EXPECT_EQ(CellText(6), "r1c3");
}

TEST_F(Clipboard, ContextMenuWithoutSelectionShowsNothing) {
    // Cell -1 leaves the grid without an active selection, which the next assertion makes sure of
    // before the menu is asked for.
    Send(BRM_SETCURSORCELL, -1);
    PumpMessages();
    ASSERT_EQ(Send(BRM_GETSELECTIONACTIVE), 0);
    MenuWatcher watcher(0);
    EXPECT_EQ(Send(BRM_CONTEXTMENU), 0);
    PumpMessages();
    // The watcher looks from its own thread, so it gets time to notice a menu before the count of
    // 0 means anything.
    Sleep(100);
    EXPECT_EQ(watcher.Opened(), 0);
}

}  // namespace
