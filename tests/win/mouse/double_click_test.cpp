// Double clicks with real input: auto-size at a border, sort by a title, toggle, and the reports.
#include "mouse_fixture.h"

#include <algorithm>

namespace {

// Double-clicks a grid with real input and checks the effect at a column border, on a title, below
// the rows and in data cells. Each test builds its grid first with MakeGrid or MakeSortable, which
// also empties the notification record, then clicks and compares cell texts, message answers and
// recorded codes. The last tests put ActingHostProc in front of the host's window procedure, so
// that the grid changes or vanishes while its title report is still being handled.
class DoubleClickTest : public MouseTest {
protected:
    // Four rows out of order in the first column; with ties, two of them differ only in case
    // and the third column orders them.
    void MakeSortable(bool ties = false) {
        // This has to come first: it fills the whole grid with texts such as r1c2, and only
        // columns 1 and 3 are overwritten below.
        MakeGrid(4);
        const char* distinct[] = {"pear", "apple", "kiwi", "fig"};
        const char* tied[] = {"pear", "apple", "Pear", "fig"};
        const char* const* first = ties ? tied : distinct;
        const char* third[] = {"a", "z", "b", "m"};
        for (int r = 1; r <= 4; ++r) {
            SetText(Cell(r, 1), first[r - 1]);
            SetText(Cell(r, 3), third[r - 1]);
        }
    }
    // Joins the column's texts from the top row down with single spaces, so one comparison checks
    // contents and order. The row count is asked from the grid, which also suits one reshaped
    // since its set-up.
    std::string Column(int column) const {
        std::string s;
        for (int r = 1; r <= static_cast<int>(Send(BRM_GETROWS)); ++r)
            s += (r > 1 ? " " : "") + CellText(Cell(r, column));
        return s;
    }
};

TEST_F(DoubleClickTest, BorderAutoSizesTheColumn) {
    MakeGrid(3);
    SetText(Cell(2, 2), "a text much wider than sixty pixels");
    DoubleClick(BorderX(2) - 2, TitleMiddle());
    const int sized = Width(2);
    EXPECT_GT(sized, ColumnWidth);
    // The same as the auto-size message gives.
    Send(BRM_SETCOLUMNWIDTH, 2, ColumnWidth);
    // The width went back to 60 first, so an equal result has to come from this message and not
    // from the earlier double click.
    Send(BRM_AUTOSIZECOLUMN, 2);
    EXPECT_EQ(Width(2), sized);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DoubleClickTest, TitleSortsAscendingAndReports) {
    MakeSortable();
    DoubleClick(ColumnMiddle(1), TitleMiddle());
    EXPECT_EQ(Column(1), "apple fig kiwi pear");
    EXPECT_EQ(Send(BRM_GETLASTTITLEDOUBLECLICK), 1);
    const std::vector<int> codes = Reported();
    ASSERT_GE(codes.size(), 2u);
    // The clicks may report codes of their own before these, so only the last two are compared,
    // with the title report ahead of the sorted one.
    EXPECT_EQ(CodesText({codes.end() - 2, codes.end()}), CodesText({BRN_TITLEDBLCLK, BRN_SORTED}));
    EXPECT_EQ(Send(BRM_GETROWS), 4);
}

TEST_F(DoubleClickTest, ShiftTitleSortsDescending) {
    MakeSortable();
    KeyDown(VK_SHIFT);
    DoubleClick(ColumnMiddle(1), TitleMiddle());
    KeyUp(VK_SHIFT);
    EXPECT_EQ(Column(1), "pear kiwi fig apple");
}

// The right button on a title names the column that breaks ties at the next double-click sort.
TEST_F(DoubleClickTest, RightClickedTitleBreaksTheTies) {
    MakeSortable(true);
    RightClick(ColumnMiddle(3), TitleMiddle());
    DoubleClick(ColumnMiddle(1), TitleMiddle());
    // pear and Pear tie, so column 3 decides with a before b: the rows become apple/z, fig/m,
    // pear/a, Pear/b.
    EXPECT_EQ(Column(1), "apple fig pear Pear");
    EXPECT_EQ(Column(3), "z m a b");
}

TEST_F(DoubleClickTest, HostAnswerStopsTheSort) {
    MakeSortable();
    // With this answer from the host the rows keep their order, yet the double click is still
    // remembered and reported once.
    record.answer = 1;
    DoubleClick(ColumnMiddle(1), TitleMiddle());
    record.answer = 0;
    EXPECT_EQ(Column(1), "pear apple kiwi fig");
    EXPECT_EQ(Send(BRM_GETLASTTITLEDOUBLECLICK), 1);
    const std::vector<int> codes = Reported();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), BRN_TITLEDBLCLK), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), BRN_SORTED), 0);
}

TEST_F(DoubleClickTest, SortingSwitchedOffDoesNothing) {
    MakeSortable();
    Send(BRM_SETALLOWSORTING, 0);
    DoubleClick(ColumnMiddle(1), TitleMiddle());
    EXPECT_EQ(Column(1), "pear apple kiwi fig");
    EXPECT_EQ(Send(BRM_GETLASTTITLEDOUBLECLICK), 0);
    for (int code : Reported()) EXPECT_NE(code, BRN_TITLEDBLCLK);
}

TEST_F(DoubleClickTest, BelowTheRowsReportsButSortsNothing) {
    MakeSortable();
    // Four rows end at 24 + 4 * 20 = 104 and RowMiddle(8) is 175, so the pointer is in the empty
    // area under column 2.
    DoubleClick(ColumnMiddle(2), RowMiddle(8));
    EXPECT_EQ(Column(1), "pear apple kiwi fig");
    EXPECT_EQ(Send(BRM_GETLASTTITLEDOUBLECLICK), 2);
    EXPECT_EQ(CodesText(Reported()), CodesText({BRN_TITLEDBLCLK}));
}

// Data cells: read-only reports 18, a fixed column 19 (and the title report), a check box toggles.
struct CellCase {
    const char* name;
    int fixed;
    int edit;
    const char* text;
    int position;
    const char* after;
    std::vector<int> codes;  // after the first click's 22 and 3
};
const CellCase CellCases[] = {
    {"read-only cell", 0, BRE_READONLY, "seven", 2, "seven", {BRN_READONLYDBLCLK}},
    {"mode without an editor", 0, 9, "seven", 2, "seven", {BRN_READONLYDBLCLK}},
    // 19 is posted before 2 is sent: the parent handles the sent one first.
    {"fixed column", 1, BRE_READONLY, "seven", 1, "seven", {BRN_TITLEDBLCLK, BRN_FIXEDDBLCLK}},
    {"check box false", 0, BRE_CHECKBOX, "FALSE", 2, "TRUE", {BRN_CELLCHANGED}},
    {"check box true", 0, BRE_CHECKBOX, "TRUE", 2, "FALSE", {BRN_CELLCHANGED}},
    {"check box on a text", 0, BRE_CHECKBOX, "seven", 2, "seven", {}},
};

TEST_F(DoubleClickTest, DataCellsByTheirEditMode) {
    for (const CellCase& c : CellCases) {
        SCOPED_TRACE(c.name);
        MakeGrid(4, 5, c.fixed);
        const int cell = Cell(3, c.position);
        SetText(cell, c.text);
        Send(BRM_SETCELLEDIT, static_cast<WPARAM>(cell), c.edit);
        DoubleClick(ColumnMiddle(c.position), RowMiddle(3));
        EXPECT_EQ(CellText(cell), c.after);
        // Both codes come from the first click, which also moves the cursor to the cell; the case
        // adds what the second one causes. MakeGrid cleared the record, so the whole list can be
        // compared.
        std::vector<int> expected = {BRN_CELLCLICK, BRN_CURSORMOVED};
        expected.insert(expected.end(), c.codes.begin(), c.codes.end());
        EXPECT_EQ(CodesText(Reported()), CodesText(expected));
        EXPECT_EQ(CursorCell(), cell);
        DestroyWindow(grid);
    }
}

TEST_F(DoubleClickTest, CheckBoxToggleFlipsTheType) {
    MakeGrid(4);
    const int cell = Cell(2, 3);
    SetText(cell, "FALSE");
    ASSERT_EQ(Send(BRM_GETCELLTYPE, static_cast<WPARAM>(cell)), BRCT_FALSE);
    Send(BRM_SETCELLEDIT, static_cast<WPARAM>(cell), BRE_CHECKBOX);
    DoubleClick(ColumnMiddle(3), RowMiddle(2));
    EXPECT_EQ(Send(BRM_GETCELLTYPE, static_cast<WPARAM>(cell)), BRCT_TRUE);
}

}  // namespace

namespace {

// A parent that, inside the waited-for title report, re-shapes or destroys its grid.
WNDPROC HostProcBefore = nullptr;
bool DestroyInReport = false;

// Acts on the grid before passing the message to the procedure it replaced, so the grid is already
// reshaped or gone when the report returns to it. The lParam test skips menu and accelerator
// commands, which carry no control handle.
LRESULT CALLBACK ActingHostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BRN_TITLEDBLCLK && lParam) {
        HWND g = reinterpret_cast<HWND>(lParam);
        if (DestroyInReport) {
            DestroyWindow(g);
        } else {
            SendMessageA(g, BRM_SETCOLUMNS, MAKEWPARAM(1, 1), 0);
            const char* texts[] = {"b", "a", "c"};
            for (const char* text : texts) {
                // The answer is used as the index of the new row's first cell, which is its only
                // one after the change to a single column.
                const LRESULT first = SendMessageA(g, BRM_APPENDROW, 0, 0);
                SendMessageA(g, BRM_SETCELLTEXT, static_cast<WPARAM>(first), reinterpret_cast<LPARAM>(text));
            }
        }
    }
    return CallWindowProcA(HostProcBefore, hwnd, message, wParam, lParam);
}

class ActingParentTest : public DoubleClickTest {
protected:
    // Call it once for each host window: a second call would store ActingHostProc as its own
    // predecessor, and CallWindowProcA would then recurse without end.
    void ActInsideTheReport(bool destroy) {
        DestroyInReport = destroy;
        HostProcBefore = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ActingHostProc)));
    }
};

TEST_F(ActingParentTest, ReshapedInsideTheTitleReportTheGridSortsNothing) {
    MakeSortable();
    ActInsideTheReport(false);
    DoubleClick(ColumnMiddle(2), TitleMiddle());  // column 2 is gone when the report returns
    EXPECT_EQ(Send(BRM_GETCOLUMNS), 1);
    // The rows are appended out of order on purpose: a sort carried out after the report would
    // show as "a b c".
    EXPECT_EQ(Column(1), "b a c");
    for (int code : Reported()) EXPECT_NE(code, BRN_SORTED);
}

TEST_F(ActingParentTest, DestroyedInsideTheTitleReportTheGridIsLeftAlone) {
    MakeSortable();
    ActInsideTheReport(true);
    DoubleClick(ColumnMiddle(1), TitleMiddle());
    EXPECT_FALSE(IsWindow(grid));
    EXPECT_EQ(GetCapture(), nullptr);
    for (int code : Reported()) EXPECT_NE(code, BRN_SORTED);
    // The window is already destroyed, so the fixture must not keep its handle.
    grid = nullptr;
}

}  // namespace
