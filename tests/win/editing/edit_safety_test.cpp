// Edits that must not lose or corrupt data: unchanged commits, long texts, rows that change
// under an open editor, a grid destroyed while it waits for its host.
#include <functional>

#include "edit_fixture.h"

namespace {

// Each case stores a value that its cell shows shortened or reformatted, commits the shown text
// untouched, and compares the stored number exactly. Reading the box back as a number would turn
// 3.14159 into 3.14, so an unchanged commit has to leave the cell's value and type alone.
TEST_F(EditTest, CommittingTheShownTextUnchangedKeepsValueAndType) {
    struct Case {
        const char* name;
        std::function<void(HWND, int)> prepare;
        // A negative value means the case has no number of its own: the test then expects whatever
        // Number returned before the edit, as in the date row.
        double value;
        int type;
        const char* shown;  // what the in-place box shows on a double click
    };
    const Case cases[] = {
        {"number, precision 2",
         [](HWND grid, int cell) {
             double v = 3.14159;
             SendMessageA(grid, BRM_SETCELLDOUBLE, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(&v));
         },
         3.14159, BRCT_NUMBER, "3.14"},
        {"percent, precision 2",
         [](HWND grid, int cell) {
             double v = 0.123456;
             SendMessageA(grid, BRM_SETCELLDOUBLE, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(&v));
             SendMessageA(grid, BRM_SETCELLFORMAT, static_cast<WPARAM>(cell), BRF_PERCENT);
         },
         0.123456, BRCT_NUMBER, "0.1235"},
        {"date",
         [](HWND grid, int cell) {
             SendMessageA(grid, BRM_SETCELLTEXT, static_cast<WPARAM>(cell),
                          reinterpret_cast<LPARAM>("2020/01/05"));
             SendMessageA(grid, BRM_SETCELLFORMAT, static_cast<WPARAM>(cell), BRF_MMMDYYYY);
         },
         -1, BRCT_DATE, "Jan 5, 2020"},
    };
    for (const Case& c : cases) {
        MakeTable(2);
        const int cell = Cell(1, 2);
        c.prepare(grid, cell);
        // Read after prepare and before the box opens, so it holds the stored number that the
        // commit must preserve.
        const double before = Number(cell);
        Focus(cell);
        DoubleClickCell(1, 2);
        ASSERT_TRUE(Shown(InPlaceBox)) << c.name;
        EXPECT_EQ(EditText(), c.shown) << c.name;
        record.Clear();
        TypeKey(VK_RETURN);
        EXPECT_EQ(Number(cell), c.value < 0 ? before : c.value) << c.name;
        EXPECT_EQ(Type(cell), c.type) << c.name;
        EXPECT_EQ(CursorCell(), Cell(2, 2)) << c.name;  // the commit itself went ahead
        // The edit panel's box shows the value with its precision too; Enter there keeps it.
        Send(BRM_SHOWEDIT, 1);
        // Enter has just moved the cursor down to row 2, so it is set back before the panel's box
        // takes the focus; otherwise the second half would commit a different cell.
        Send(BRM_SETCURSORCELL, static_cast<WPARAM>(cell));
        FocusForInput(host, Child(PanelBox));
        TypeKey(VK_RETURN);
        EXPECT_EQ(Number(cell), c.value < 0 ? before : c.value) << c.name << " from the panel";
        EXPECT_EQ(Type(cell), c.type) << c.name << " from the panel";
        // Every case builds its own grid through MakeTable at the top of the loop. Clearing the
        // handle keeps it from naming a window that is gone.
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(EditTest, LongTextsAreShownSelectedAndStoredWhole) {
    MakeTable(2);
    // 301 characters, with a different last one, so a text cut short anywhere shows up in the
    // comparisons.
    const std::string text = std::string(300, 'a') + "b";
    SetText(Cell(1, 1), text.c_str());
    Focus(Cell(1, 1));
    DoubleClickCell(1, 1);
    EXPECT_EQ(EditText(), text);
    // Both start values differ from the expected 0 and 301, so a message that fills in nothing
    // fails the checks below.
    DWORD start = 1, end = 0;
    SendMessageA(Child(InPlaceBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, text.size());
    // The box opens with everything selected. End drops the selection and puts the caret last;
    // without it the z would replace all 301 characters instead of following them.
    TypeKey(VK_END);
    Keys("z");
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(1, 1)), text + "z");
}

// What the host does to the rows while the box on row 2 is open.
struct Reshape {
    const char* name;
    // Receives the grid handle and sends one message, so the same change can run from the test
    // body or from inside a notification.
    std::function<void(HWND)> act;
};

// The last entry sets the column count to the four the table already has, which keeps the cell
// numbering of ExpectTypedTextNowhere valid after each change.
std::vector<Reshape> Reshapes() {
    return {
        {"delete row 1", [](HWND grid) { SendMessageA(grid, BRM_DELETEROW, 1, 0); }},
        {"insert row 1", [](HWND grid) { SendMessageA(grid, BRM_INSERTROW, 1, 0); }},
        {"sort descending", [](HWND grid) { SendMessageA(grid, BRM_SORTDESCENDING, 1, 0); }},
        {"clear, keeping rows", [](HWND grid) { SendMessageA(grid, BRM_CLEARGRID, 0, 0); }},
        {"clear with the rows", [](HWND grid) { SendMessageA(grid, BRM_CLEARGRID, 1, 0); }},
        {"new columns", [](HWND grid) { SendMessageA(grid, BRM_SETCOLUMNS, 4, 0); }},
    };
}

// After the change, no cell holds the typed text: it belonged to a row that is elsewhere now.
void ExpectTypedTextNowhere(HWND grid, const char* name) {
    // Asked for after the change, because deleting, inserting and clearing alter the number of
    // rows. With no rows left the loops check nothing.
    const int rows = static_cast<int>(SendMessageA(grid, BRM_GETROWS, 0, 0));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 4; ++c) {
            char text[64] = {};
            // The same numbering as the fixture's Cell, written out for four columns because this
            // free function has no fixture: row 2, column 1 is 2 * 4 + 1 = 9.
            SendMessageA(grid, BRM_GETCELLTEXT, static_cast<WPARAM>(r * 4 + c),
                         reinterpret_cast<LPARAM>(text));
            EXPECT_STRNE(text, "typed") << name << " row " << r;
        }
}

// Each change runs while the typed text is still uncommitted, then the edit is left in one of two
// ways: Enter in the box, or the host moving the cursor. Both could write the text to the old row
// number, which may now belong to other data.
TEST_F(EditTest, RowsChangedUnderAnOpenBoxAreNeverWrittenByIt) {
    for (const Reshape& change : Reshapes()) {
        for (bool byEnter : {true, false}) {
            MakeTable(3);
            Focus(Cell(2, 1));
            Keys("typed");
            change.act(grid);
            PumpMessages();
            if (byEnter) {
                // The change may already have closed the box. Enter is pressed only while the box
                // has the focus, as it would otherwise act on another window.
                if (GetFocus() == Child(InPlaceBox)) TypeKey(VK_RETURN);
            } else {
                Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(1, 1)));
            }
            PumpMessages();
            ExpectTypedTextNowhere(grid, change.name);
            EXPECT_FALSE(Shown(InPlaceBox)) << change.name;
            EXPECT_NE(GetFocus(), Child(InPlaceBox)) << change.name;
            DestroyWindow(grid);
            grid = nullptr;
        }
    }
}

// Here the rows change later than in the test above: inside the end-edit notification, after Enter
// has started the commit and before anything is stored. A cell number worked out before the
// notification can no longer be relied on after it.
TEST_F(EditTest, RowsChangedWhileTheHostAnswersTheEndEditAreNotWritten) {
    for (const Reshape& change : Reshapes()) {
        MakeTable(3);
        // The lambda captures the loop's change by reference, so it may only be called during this
        // pass; it is removed again before the checks.
        record.onNotification = [&](const Notification& n) {
            if (n.code == BRN_ENDEDIT) change.act(grid);
        };
        Focus(Cell(2, 1));
        Keys("typed");
        TypeKey(VK_RETURN);
        record.onNotification = nullptr;
        ExpectTypedTextNowhere(grid, change.name);
        EXPECT_FALSE(Shown(InPlaceBox)) << change.name;
        DestroyWindow(grid);
        grid = nullptr;
    }
}

// The editors that send notification 4, each committing by real keys into row 1, column 2.
struct AnnouncedEditor {
    const char* name;
    // The edit mode given to column 2. The panel case keeps the text mode and differs only in
    // where the keys are typed.
    int mode;
    bool panel;  // typed into the edit panel's box
    const char* keys;  // typed after the editor opened
};

// The host answers the end-edit by moving the cursor from cell 1 * 4 + 2 = 6 to cell 3 * 4 + 4 =
// 16. The value must still land in cell 6, so the commit has to go by the edited cell and not by
// the cursor as it stands after the notification.
TEST_F(EditTest, AHostMovingTheCursorInsideTheEndEditGetsTheEditInTheEditedCell) {
    const AnnouncedEditor editors[] = {
        {"in-place box", BRE_TEXT, false, "55"},
        {"edit panel box", BRE_TEXT, true, "55"},
        {"date picker", BRE_DATEPICKER, false, ""},
    };
    for (const AnnouncedEditor& editor : editors) {
        MakeTable(3);
        Send(BRM_SHOWEDIT, 1);
        Send(BRM_SETCOLUMNEDIT, 2, editor.mode);
        // With no advance after a commit, the final cursor position comes from the host's move
        // alone.
        Send(BRM_SETCOLUMNADVANCE, 0, BRA_STAY);
        // The target cell is read-only, so the style of the panel's box shows whether the panel
        // has followed the cursor there.
        Send(BRM_SETCELLEDIT, static_cast<WPARAM>(Cell(3, 4)), BRE_READONLY);
        // No cell has the number -1, so the later comparison also fails if the notification did
        // not arrive.
        LRESULT editedInside = -1;
        record.onNotification = [&](const Notification& n) {
            if (n.code != BRN_ENDEDIT) return;
            editedInside = Send(BRM_GETEDITCELL);
            Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(3, 4)));
        };
        Focus(Cell(1, 2));
        if (editor.panel) {
            FocusForInput(host, Child(PanelBox));
            // Selecting everything makes the typed 55 replace the cell's text. Otherwise the
            // digits would be inserted into "r1c2" and the cell would not become the number 55.
            SendMessageA(Child(PanelBox), EM_SETSEL, 0, -1);
        } else if (editor.mode == BRE_DATEPICKER) {
            // Space opens the picker. Its keys entry is empty, so Enter commits the date the
            // picker opened with.
            Keys(" ");
        }
        Keys(editor.keys);
        TypeKey(VK_RETURN);
        record.onNotification = nullptr;
        // The cell held no date, so the picker starts at the current day; the type is checked
        // because the value depends on when the test runs.
        if (editor.mode == BRE_DATEPICKER)
            EXPECT_EQ(Type(Cell(1, 2)), BRCT_DATE) << editor.name;
        else
            EXPECT_EQ(Number(Cell(1, 2)), 55.0) << editor.name;
        EXPECT_EQ(CellText(Cell(3, 4)), "r3c4") << editor.name;
        EXPECT_EQ(Type(Cell(3, 4)), BRCT_TEXT) << editor.name;
        // The edited cell is the same when asked inside the notification and after the commit,
        // although the cursor has left it in between.
        EXPECT_EQ(editedInside, Cell(1, 2)) << editor.name;
        EXPECT_EQ(Send(BRM_GETEDITCELL), Cell(1, 2)) << editor.name;
        EXPECT_EQ(CursorCell(), Cell(3, 4)) << editor.name;
        // The panel shows where the host put the cursor, a read-only cell.
        EXPECT_EQ(ChildText(PanelBox), "r3c4") << editor.name;
        EXPECT_TRUE(GetWindowLongPtrA(Child(PanelBox), GWL_STYLE) & ES_READONLY) << editor.name;
        EXPECT_FALSE(Shown(InPlaceBox)) << editor.name;
        EXPECT_FALSE(Shown(DatePicker)) << editor.name;
        DestroyWindow(grid);
        grid = nullptr;
    }
}

// The grid window disappears while its own Enter handling is waiting for the host's answer. After
// the notification returns, the commit must neither store nor report anything.
TEST_F(EditTest, AGridDestroyedInsideTheEndEditStopsTheCommit) {
    MakeTable(3);
    record.onNotification = [&](const Notification& n) {
        // The check of grid keeps a further end-edit from destroying the window a second time.
        if (n.code == BRN_ENDEDIT && grid) {
            DestroyWindow(grid);
            grid = nullptr;
        }
    };
    Focus(Cell(2, 1));
    Keys("typed");
    // Cleared once the box is open, so the list compared below starts with the Enter key.
    record.Clear();
    TypeKey(VK_RETURN);
    PumpMessages();
    record.onNotification = nullptr;
    EXPECT_EQ(grid, nullptr);
    // The unfiltered codes are compared, so even a focus or mouse notification after the end-edit
    // would fail the test.
    EXPECT_EQ(record.Codes(), std::vector<int>{BRN_ENDEDIT});
}

TEST_F(EditTest, AGridDestroyedWithAnOpenBoxGoesQuietly) {
    MakeTable(3);
    Focus(Cell(2, 1));
    Keys("typed");
    record.Clear();
    DestroyWindow(grid);
    grid = nullptr;
    PumpMessages();
    // Other notifications may come with the destruction; only a report of a changed cell is ruled
    // out, since the open text was not committed.
    for (int code : record.Codes()) EXPECT_NE(code, BRN_CELLCHANGED);
}

}  // namespace
