// Clicks with real input: where, which button and modifiers decide cursor, selection and reports.
#include "mouse_fixture.h"

#include <algorithm>

namespace {

// Drives a real grid with mouse and keyboard input and checks what each click or move does to
// cursor, selection and reported codes. A table of cases feeds one test that builds a grid per
// case, plays the set-up clicks, clears the record and only then performs the click under test, so
// the expected codes cover that click alone. The later tests take one behaviour each: pointer
// queries, a cursor that follows the mouse, button cells and pointer shapes.
enum class Where { DataCell, ColumnTitle, RowNumber, Corner, BelowRows, RightOfColumns };

// One table row: the grid to build, the clicks that prepare it, the click under test and the
// complete state expected after it. The values are positional, so a new field has to go at the end
// with a default, or every row of the table shifts.
struct ClickCase {
    const char* name;
    // set-up
    bool rowNumbers;
    bool selectColumnOnClick;
    int fixed;
    int firstRow, firstPosition;  // a plain click before the one under test; 0 for none
    // the click
    Where where;
    int row, position;
    WORD modifier;  // 0, VK_SHIFT or VK_CONTROL
    bool right;
    // expected: the cursor as (row, position), row -1 for none
    int cursorRow, cursorPosition;
    // Top, bottom, left, right and a fifth value. That last one is 0 in the corner, below-rows and
    // right-of-columns cases, where the other four keep the earlier cell.
    Selection selection;
    int selectedRow;  // -1 none
    // With 0 the test accepts any answer of 0 or less.
    int selectedColumn;  // 0 none
    std::vector<int> codes;
    // Played before the record is cleared, so its codes are not expected. In the one case that
    // uses it the anchor is (2, 2): after Shift+click on (5, 3), Shift+click on (3, 4) must give
    // rows 2 to 3 and columns 2 to 4, not a rectangle from (5, 3).
    int shiftRow = 0, shiftPosition = 0;  // a Shift+click after the plain one; 0 for none
};

constexpr int Rows = 6;

// clang-format off
const ClickCase Cases[] = {
    {"plain click on a cell", false, true, 0, 0, 0, Where::DataCell, 2, 3, 0, false,
     2, 3, {2, 2, 3, 3, 1}, -1, 0, {BRN_CELLCLICK, BRN_CURSORMOVED}},
    {"click on another cell", false, true, 0, 5, 1, Where::DataCell, 2, 3, 0, false,
     2, 3, {2, 2, 3, 3, 1}, -1, 0, {BRN_CELLCLICK, BRN_CURSORMOVED}},
    {"click in a fixed column", false, true, 1, 0, 0, Where::DataCell, 4, 1, 0, false,
     4, 1, {4, 4, 1, 1, 1}, -1, 0, {BRN_CELLCLICK, BRN_CURSORMOVED}},
    {"Ctrl+click is a plain click", false, true, 0, 2, 2, Where::DataCell, 3, 4, VK_CONTROL, false,
     3, 4, {3, 3, 4, 4, 1}, -1, 0, {BRN_CELLCLICK, BRN_CURSORMOVED}},
    {"Shift+click extends down and right from the anchor", false, true, 0, 2, 2, Where::DataCell, 4, 3, VK_SHIFT,
     false, 2, 2, {2, 4, 2, 3, 1}, -1, 0, {}},
    {"Shift+click extends up and left from the anchor", false, true, 0, 4, 3, Where::DataCell, 2, 2, VK_SHIFT,
     false, 4, 3, {2, 4, 2, 3, 1}, -1, 0, {}},
    {"a second Shift+click extends from the same anchor", false, true, 0, 2, 2, Where::DataCell, 3, 4, VK_SHIFT,
     false, 2, 2, {2, 3, 2, 4, 1}, -1, 0, {}, 5, 3},
    {"title selects the column", false, true, 0, 3, 3, Where::ColumnTitle, 0, 2, 0, false,
     -1, 0, {1, Rows, 2, 2, 1}, -1, 2, {BRN_CURSORMOVED}},
    {"title without a cursor before", false, true, 0, 0, 0, Where::ColumnTitle, 0, 4, 0, false,
     -1, 0, {1, Rows, 4, 4, 1}, -1, 4, {}},
    {"title with column selection off puts the cursor on the title", false, false, 0, 3, 3, Where::ColumnTitle, 0, 2,
     0, false, 0, 2, {0, 0, 2, 2, 1}, -1, 0, {BRN_CELLCLICK, BRN_CURSORMOVED}},
    {"row number selects the row", true, true, 0, 2, 2, Where::RowNumber, 3, 0, 0, false,
     -1, 0, {3, 3, 1, 5, 1}, 3, 0, {BRN_ROWNUMBERCLICK, BRN_CURSORMOVED}},
    {"corner only reports the click", true, true, 0, 2, 2, Where::Corner, 0, 0, 0, false,
     2, 2, {2, 2, 2, 2, 0}, -1, 0, {BRN_CELLCLICK}},
    {"below the rows nothing is clicked", false, true, 0, 2, 2, Where::BelowRows, Rows + 2, 2, 0, false,
     2, 2, {2, 2, 2, 2, 0}, -1, 0, {}},
    {"right of the columns only reports the click", false, true, 0, 2, 2, Where::RightOfColumns, 3, 0, 0, false,
     2, 2, {2, 2, 2, 2, 0}, -1, 0, {BRN_CELLCLICK}},
    {"right button on a cell keeps cursor and selection", false, true, 0, 2, 2, Where::DataCell, 4, 4, 0, true,
     2, 2, {2, 2, 2, 2, 1}, -1, 0, {BRN_RBUTTONDOWN}},
    {"right button on a title selects nothing", false, true, 0, 2, 2, Where::ColumnTitle, 0, 3, 0, true,
     2, 2, {2, 2, 2, 2, 1}, -1, 0, {BRN_RBUTTONDOWN}},
};
// clang-format on

class ClickTest : public MouseTest {
protected:
    // Turns a zone of the grid into a point to click, using row and position only where the zone
    // needs them. The x of 10 meets the row numbers only while they are shown, so the RowNumber
    // and Corner cases set rowNumbers.
    POINT PointOf(Where where, int row, int position) const {
        switch (where) {
        case Where::DataCell:
        case Where::BelowRows: return {ColumnMiddle(position), RowMiddle(row)};
        case Where::ColumnTitle: return {ColumnMiddle(position), TitleMiddle()};
        case Where::RowNumber: return {10, RowMiddle(row)};
        case Where::Corner: return {10, TitleMiddle()};
        // The grids of the table have five columns, so position 6 lies just past the last one.
        case Where::RightOfColumns: return {ColumnMiddle(6), RowMiddle(row)};
        }
        // Every enumerator has returned by now; this line gives the function a value on the path
        // after the switch.
        return {0, 0};
    }
};

TEST_F(ClickTest, EachCaseMovesCursorAndSelectionAndReports) {
    for (const ClickCase& c : Cases) {
        SCOPED_TRACE(c.name);
        MakeGrid(Rows, 5, c.fixed);
        if (c.rowNumbers) ShowRowNumbers();
        Send(BRM_SETSELECTCOLUMNONCLICK, c.selectColumnOnClick ? 1 : 0);
        // Gives the grid a cursor and an anchor; without this click the case starts with a fresh
        // grid.
        if (c.firstRow) Click(ColumnMiddle(c.firstPosition), RowMiddle(c.firstRow));
        if (c.shiftRow) {
            MoveTo(ColumnMiddle(c.shiftPosition), RowMiddle(c.shiftRow));
            KeyDown(VK_SHIFT);
            Press();
            Release();
            KeyUp(VK_SHIFT);
        }
        // Let the set-up's messages arrive before the record is emptied, or late ones would count
        // as the tested click's.
        Settle();
        record.Clear();

        const POINT p = PointOf(c.where, c.row, c.position);
        // The pointer first, then the modifier: a pointer entering a window may make the window
        // system read the keyboard state afresh.
        MoveTo(p.x, p.y);
        if (c.modifier) KeyDown(c.modifier);
        Press(c.right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
        Release(c.right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
        if (c.modifier) KeyUp(c.modifier);

        // The table gives the cursor as row and position, the grid as one cell number, with -1 for
        // no cursor.
        const int expectedCursor = c.cursorRow < 0 ? -1 : Cell(c.cursorRow, c.cursorPosition);
        EXPECT_EQ(CursorCell(), expectedCursor);
        EXPECT_EQ(CurrentSelection(), c.selection);
        EXPECT_EQ(Send(BRM_GETSELECTEDROW), c.selectedRow);
        if (c.selectedColumn)
            EXPECT_EQ(Send(BRM_GETSELECTEDCOLUMN), c.selectedColumn);
        else
            EXPECT_LE(Send(BRM_GETSELECTEDCOLUMN), 0);
        // No expected list names BRN_MOUSEMOVE, although the pointer moves after the record is
        // cleared; MovesReportThePointerCell counts that code from the raw record.
        EXPECT_EQ(CodesText(Reported()), CodesText(c.codes));
        EXPECT_EQ(GetCapture(), nullptr) << "a click leaves the mouse free";
        // The next case makes its own grid, so this one must go first.
        DestroyWindow(grid);
    }
}

// The pointer queries follow the pointer; each move reports notification 1.
TEST_F(ClickTest, MovesReportThePointerCell) {
    MakeGrid(Rows);
    MoveTo(ColumnMiddle(3), RowMiddle(4));
    EXPECT_EQ(Send(BRM_GETMOUSEROW), 4);
    EXPECT_EQ(Send(BRM_GETMOUSECOLUMN), 3);
    MoveTo(ColumnMiddle(2), TitleMiddle());
    EXPECT_EQ(Send(BRM_GETMOUSEROW), 0);
    EXPECT_EQ(Send(BRM_GETMOUSECOLUMN), 2);
    const std::vector<int> codes = record.Codes();
    // At least two, one for each MoveTo; extra move messages do no harm.
    EXPECT_GE(std::count(codes.begin(), codes.end(), BRN_MOUSEMOVE), 2);
}

// The cursor that follows the pointer is no new start: Shift+click and Shift+Down still extend
// the selection from the cell clicked before.
TEST_F(ClickTest, WithCursorFollowingShiftExtendsFromTheClickedCell) {
    MakeGrid(Rows);
    Send(BRM_SETCURSORFOLLOWMOUSE, 1);
    Click(ColumnMiddle(2), RowMiddle(2));
    MoveTo(ColumnMiddle(3), RowMiddle(3));
    MoveTo(ColumnMiddle(3), RowMiddle(4));
    // The rest proves something only if the cursor has really left the clicked cell (2, 2).
    ASSERT_EQ(CursorCell(), Cell(4, 3));
    KeyDown(VK_SHIFT);
    Press();
    Release();
    // An anchor that had moved along with the cursor would leave just the cell (4, 3) selected.
    EXPECT_EQ(CurrentSelection(), (Selection{2, 4, 2, 3, 1}));
    KeyDown(VK_DOWN);
    KeyUp(VK_DOWN);
    KeyUp(VK_SHIFT);
    // The key moves the cursor from row 4 to 5, and the selection's bottom goes with it while its
    // top stays at 2.
    EXPECT_EQ(CursorCell(), Cell(5, 3));
    EXPECT_EQ(CurrentSelection(), (Selection{2, 5, 2, 3, 1}));
}

// With CURSORFOLLOWMOUSE the cursor follows the pointer over data cells only, and only while
// the grid has the focus.
TEST_F(ClickTest, CursorFollowsTheMouseOnlyWithFocus) {
    MakeGrid(Rows);
    Send(BRM_SETCURSORFOLLOWMOUSE, 1);
    MoveTo(ColumnMiddle(3), RowMiddle(4));
    EXPECT_EQ(CursorCell(), Cell(4, 3));
    MoveTo(ColumnMiddle(2), TitleMiddle());
    EXPECT_EQ(CursorCell(), Cell(4, 3)) << "the title row is not a place for the cursor";
    MoveTo(ColumnMiddle(2), RowMiddle(Rows + 2));
    EXPECT_EQ(CursorCell(), Cell(4, 3)) << "below the rows the cursor stays";

    // Codes caused by the focus change itself are settled and cleared, so the count below sees the
    // move alone.
    SetFocus(host);
    Settle();
    record.Clear();
    MoveTo(ColumnMiddle(1), RowMiddle(2));
    EXPECT_EQ(CursorCell(), Cell(4, 3));
    const std::vector<int> codes = record.Codes();
    // Without the focus the move is not even reported.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), BRN_MOUSEMOVE), 0);
}

// A button cell: pressed and released inside reports 21; 1222 names it only while pressed.
TEST_F(ClickTest, ButtonCellPressReportsOnRelease) {
    MakeGrid(Rows);
    Send(BRM_SETCELLTYPE, static_cast<WPARAM>(Cell(3, 2)), BRCT_BUTTON);
    EXPECT_EQ(Send(BRM_GETBUTTONCELL), -1);
    MoveTo(ColumnMiddle(2), RowMiddle(3));
    Press();
    EXPECT_EQ(Send(BRM_GETBUTTONCELL), Cell(3, 2));
    EXPECT_EQ(CodesText(Reported()), CodesText({BRN_CELLCLICK, BRN_CURSORMOVED}));
    // Separates the codes of the press from those of the release.
    record.Clear();
    Release();
    EXPECT_EQ(CodesText(Reported()), CodesText({BRN_BUTTONUP}));
    EXPECT_EQ(Send(BRM_GETBUTTONCELL), -1) << "the press is over";
}

TEST_F(ClickTest, ButtonCellLeftBeforeReleaseReportsNothing) {
    MakeGrid(Rows);
    Send(BRM_SETCELLTYPE, static_cast<WPARAM>(Cell(3, 2)), BRCT_BUTTON);
    MoveTo(ColumnMiddle(2), RowMiddle(3));
    Press();
    MoveTo(ColumnMiddle(2) + 5, RowMiddle(3) + 3);
    EXPECT_EQ(Send(BRM_GETBUTTONCELL), Cell(3, 2)) << "still inside the cell";
    // Leaving the cell ends the press at once, with the mouse button still down.
    MoveTo(ColumnMiddle(3), RowMiddle(3));
    EXPECT_EQ(Send(BRM_GETBUTTONCELL), -1);
    record.Clear();
    Release();
    // Only BRN_BUTTONUP is ruled out; other codes may come.
    for (int code : Reported()) EXPECT_NE(code, BRN_BUTTONUP);
}

// The pointer shape of each hot zone: the module's pointers 111, 112 and 113, else the arrow.
TEST_F(ClickTest, HotZonesShowTheirPointers) {
    MakeGrid(Rows);
    ShowRowNumbers();
    // Needed for the row-height grip: without it the corner shows the plain arrow.
    Send(BRM_SETALLOWROWSIZING, 1);
    Send(BRM_SETCOLUMNWIDTH, 3, 0);  // column 3 hidden between positions 2 and 4
    Send(BRM_REFRESH);
    Settle();
    HMODULE brintal = BrintalModule();
    // Three pixels left of the border is inside the zone that resizes column 1.
    MoveTo(BorderX(1) - 3, TitleMiddle());
    // Handles can be compared because LoadCursor returns the same shared handle each time a
    // resource is loaded.
    EXPECT_EQ(GetCursor(), LoadCursorA(brintal, MAKEINTRESOURCEA(111))) << "column border";
    // Right of the border after column 2, where the hidden column 3 can be dragged open.
    MoveTo(BorderX(2) + 3, TitleMiddle());
    EXPECT_EQ(GetCursor(), LoadCursorA(brintal, MAKEINTRESOURCEA(112))) << "border of the hidden column";
    MoveTo(10, TitleMiddle());
    EXPECT_EQ(GetCursor(), LoadCursorA(brintal, MAKEINTRESOURCEA(113))) << "row-height grip";
    MoveTo(ColumnMiddle(1), RowMiddle(2));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW)) << "a cell";
    Send(BRM_SETALLOWCOLUMNRESIZING, 0);
    MoveTo(BorderX(1) - 2, TitleMiddle());
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW)) << "resizing switched off";
}

}  // namespace
