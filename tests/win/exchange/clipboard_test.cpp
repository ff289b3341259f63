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
        ASSERT_TRUE(CreateGrid());
        Send(BRM_SETCOLUMNS, 3);
        for (int r = 1; r <= 3; ++r) {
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
        Send(BRM_SETCURSORCELL, from + 1);
        PumpMessages();
        PressKey(host, grid, VK_LEFT);
        for (int i = 0; i < right; ++i) PressKey(host, grid, VK_RIGHT, WithShift);
        for (int i = 0; i < down; ++i) PressKey(host, grid, VK_DOWN, WithShift);
    }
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
    PutOnClipboard(host, "before");
    Send(BRM_ALLOWCOPY, 0);
    Press('C');
    EXPECT_EQ(ClipboardText(host), "before");
    Send(BRM_ALLOWCOPY, 1);
    Press('C');
    EXPECT_EQ(ClipboardText(host), "r1c1\tr1c2\r\nr2c1\tr2c2");
}

TEST_F(Clipboard, CtrlCQuotesTextsThatHoldSeparators) {
    SendText(BRM_SETCELLTEXT, 4, "two\r\nlines");
    SendText(BRM_SETCELLTEXT, 5, "say \"hi\"");
    SendText(BRM_SETCELLTEXT, 6, "\"q\"");
    Select(4, 2, 0);
    Press('C');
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
    Send(BRM_SETCELLEDIT, 4, 1);
    Select(4, 1, 0);
    Press('X');
    EXPECT_EQ(CellText(4), "r1c1");
    PutOnClipboard(host, "before");
    Send(BRM_ALLOWCUT, 1);
    Press('X');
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
    EXPECT_EQ(Count(BRN_CELLCHANGED), 4);
    EXPECT_EQ(Count(BRN_PASTED), 1);
    EXPECT_EQ(record.Codes().back(), BRN_PASTED);
}

TEST_F(Clipboard, PasteShowsOneBoxPerConditionInOrder) {
    Send(BRM_ALLOWPASTE, 1);
    Send(BRM_SETCELLRESTRICTION, 12, 1);
    Send(BRM_SETCURSORCELL, 8);  // row 2, column 2
    PumpMessages();
    PutOnClipboard(host, "a\tb\tc\r\nd\t12a\r\ne\tf");
    record.Clear();
    const std::vector<SeenDialog> seen = Press('V');
    ASSERT_EQ(seen.size(), 3u);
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
    EXPECT_EQ(Send(BRM_GETROWS), 5);
    EXPECT_EQ(CellText(16), "z");
}

TEST_F(Clipboard, ContextMenuShowsGreyedItemsAndRunsTheChosenOne) {
    Select(4, 1, 0);
    {
        MenuWatcher watcher(0);
        Send(BRM_CONTEXTMENU);
        PumpMessages();
        const std::vector<MenuItemSeen> items = watcher.Items();
        ASSERT_EQ(items.size(), 5u);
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

TEST_F(Clipboard, ContextMenuWithoutSelectionShowsNothing) {
    Send(BRM_SETCURSORCELL, -1);
    PumpMessages();
    ASSERT_EQ(Send(BRM_GETSELECTIONACTIVE), 0);
    MenuWatcher watcher(0);
    EXPECT_EQ(Send(BRM_CONTEXTMENU), 0);
    PumpMessages();
    Sleep(100);
    EXPECT_EQ(watcher.Opened(), 0);
}

}  // namespace
