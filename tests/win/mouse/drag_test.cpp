// Drags with real input: selections, column widths, the row height, and the end of every drag.
#include "mouse_fixture.h"

namespace {

constexpr int Rows = 6;

using DragTest = MouseTest;

TEST_F(DragTest, CellDragSelectsTheRectangleAndKeepsTheCursor) {
    MakeGrid(Rows);
    MoveTo(ColumnMiddle(2), RowMiddle(2));
    Press();
    EXPECT_EQ(GetCapture(), grid) << "the drag holds the mouse";
    MoveTo(ColumnMiddle(4), RowMiddle(4));
    EXPECT_EQ(CurrentSelection(), (Selection{2, 4, 2, 4, 1}));
    MoveTo(ColumnMiddle(3), RowMiddle(5));
    EXPECT_EQ(CurrentSelection(), (Selection{2, 5, 2, 3, 1}));
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(CursorCell(), Cell(2, 2));
    EXPECT_EQ(CodesText(Reported()), CodesText({BRN_CELLCLICK, BRN_CURSORMOVED}));
    MoveTo(ColumnMiddle(1), RowMiddle(1));
    EXPECT_EQ(CurrentSelection(), (Selection{2, 5, 2, 3, 1})) << "after the release moves change nothing";
}

TEST_F(DragTest, DragUpAndLeftOfTheGridStopsAtTheFirstVisibleCell) {
    MakeGrid(Rows);
    MoveTo(ColumnMiddle(3), RowMiddle(3));
    Press();
    MoveTo(-30, -20);  // captured: left of and above the grid
    EXPECT_EQ(CurrentSelection(), (Selection{1, 3, 1, 3, 1}));
    Release();
}

TEST_F(DragTest, TitleDragSelectsWholeColumns) {
    MakeGrid(Rows);
    MoveTo(ColumnMiddle(2), TitleMiddle());
    Press();
    EXPECT_EQ(GetCapture(), grid);
    MoveTo(ColumnMiddle(4), TitleMiddle());
    EXPECT_EQ(CurrentSelection(), (Selection{1, Rows, 2, 4, 1}));
    MoveTo(ColumnMiddle(3), RowMiddle(5));  // the row does not matter
    EXPECT_EQ(CurrentSelection(), (Selection{1, Rows, 2, 3, 1}));
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Send(BRM_GETSELECTEDCOLUMN), 2);
    EXPECT_EQ(CursorCell(), -1);
}

TEST_F(DragTest, RowNumberDragSelectsWholeRows) {
    MakeGrid(Rows);
    ShowRowNumbers();
    MoveTo(10, RowMiddle(2));
    Press();
    MoveTo(10, RowMiddle(5));
    EXPECT_EQ(CurrentSelection(), (Selection{2, 5, 1, 5, 1}));
    MoveTo(ColumnMiddle(2), RowMiddle(4));  // the column does not matter
    EXPECT_EQ(CurrentSelection(), (Selection{2, 4, 1, 5, 1}));
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), 2);
    EXPECT_EQ(CodesText(Reported()), CodesText({BRN_ROWNUMBERCLICK}));
}

// A press within the 8 pixels left of a title border drags the width of the column left of it.
TEST_F(DragTest, ColumnBorderDragSetsTheWidth) {
    MakeGrid(Rows);
    const int start = BorderX(2) - 3;
    MoveTo(start, TitleMiddle());
    Press();
    EXPECT_EQ(GetCapture(), grid);
    MoveTo(start + 20, TitleMiddle());
    EXPECT_EQ(Width(2), ColumnWidth + 20);
    MoveTo(start - 25, TitleMiddle());
    EXPECT_EQ(Width(2), ColumnWidth - 25);
    MoveTo(start + GridWidth, TitleMiddle());
    EXPECT_EQ(Width(2), 0) << "wider than the window hides the column";
    MoveTo(-40, TitleMiddle());
    EXPECT_EQ(Width(2), 0) << "left of the column start";
    MoveTo(start + 10, TitleMiddle() + 200);  // captured: the row does not matter
    EXPECT_EQ(Width(2), ColumnWidth + 10);
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Width(1), ColumnWidth);
    EXPECT_EQ(Width(3), ColumnWidth);
    EXPECT_LE(Send(BRM_GETSELECTEDCOLUMN), 0) << "a resize selects no column";
}

TEST_F(DragTest, ColumnBorderDragWithRowNumbers) {
    MakeGrid(Rows);
    ShowRowNumbers();
    MoveTo(BorderX(1), TitleMiddle());  // exactly on the border
    Press();
    MoveTo(BorderX(1) + 15, TitleMiddle());
    Release();
    EXPECT_EQ(Width(1), ColumnWidth + 15);
    EXPECT_EQ(Width(2), ColumnWidth);
}

TEST_F(DragTest, ColumnResizingSwitchedOffSelectsTheColumnInstead) {
    MakeGrid(Rows);
    Send(BRM_SETALLOWCOLUMNRESIZING, 0);
    MoveTo(BorderX(2) - 3, TitleMiddle());
    Press();
    MoveTo(BorderX(2) + 30, TitleMiddle());
    Release();
    EXPECT_EQ(Width(2), ColumnWidth);
    EXPECT_EQ(CurrentSelection(), (Selection{1, Rows, 2, 3, 1}));
}

// Just right of the border at a hidden column (7 pixels; 8 beyond the last border) a press drags
// the hidden column open; just left of it, the visible column resizes.
struct RevealCase {
    int hidden;  // the hidden column
    int offset;  // pixels right of the border left of it (negative: left of it)
    int drag;  // pixels dragged right
    int hiddenWidth;  // afterwards
    int leftWidth;  // of the column left of the border
};
constexpr int Wide = 60;  // every column before the drag
const RevealCase RevealCases[] = {
    {3, 3, 30, 30, Wide},      {3, 1, 20, 20, Wide}, {3, 7, 25, 25, Wide}, {3, 8, 25, 0, Wide},
    {3, -2, 25, 0, Wide + 25}, {5, 5, 40, 40, Wide}, {5, 8, 20, 20, Wide}, {5, 9, 20, 0, Wide},
};

TEST_F(DragTest, HiddenColumnBorderDragRevealsIt) {
    for (const RevealCase& c : RevealCases) {
        SCOPED_TRACE("hidden column " + std::to_string(c.hidden) + ", " + std::to_string(c.offset) + " px");
        MakeGrid(Rows);
        Send(BRM_SETCOLUMNWIDTH, static_cast<WPARAM>(c.hidden), 0);
        Send(BRM_REFRESH);
        Settle();
        const int start = BorderX(c.hidden - 1) + c.offset;
        MoveTo(start, TitleMiddle());
        Press();
        MoveTo(start + c.drag, TitleMiddle());
        Release();
        EXPECT_EQ(Width(c.hidden), c.hiddenWidth);
        EXPECT_EQ(Width(c.hidden - 1), c.leftWidth);
        DestroyWindow(grid);
    }
}

// The grip above the row numbers drags the row height: at least 2, at most half the data area,
// also with the pointer far above the grid.
TEST_F(DragTest, RowGripDragSetsTheRowHeightWithinItsLimits) {
    MakeGrid(Rows);
    ShowRowNumbers();
    Send(BRM_SETALLOWROWSIZING, 1);
    const int start = TitleMiddle();
    MoveTo(10, start);
    Press();
    EXPECT_EQ(GetCapture(), grid);
    MoveTo(10, start + 10);
    EXPECT_EQ(Send(BRM_GETROWHEIGHT), Pitch - 1 + 10);
    MoveTo(10, start - 14);
    EXPECT_EQ(Send(BRM_GETROWHEIGHT), Pitch - 1 - 14);
    MoveTo(10, -60);  // above the window
    EXPECT_EQ(Send(BRM_GETROWHEIGHT), 2);
    MoveTo(-50, start + 250);
    EXPECT_EQ(Send(BRM_GETROWHEIGHT), (GridHeight - TitleHeight) / 2);
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragTest, RowSizingSwitchedOffLeavesTheHeight) {
    MakeGrid(Rows);
    ShowRowNumbers();
    MoveTo(10, TitleMiddle());
    Press();
    MoveTo(10, TitleMiddle() + 30);
    Release();
    EXPECT_EQ(Send(BRM_GETROWHEIGHT), Pitch - 1);
}

// The corner above the row numbers has no column border, whatever the pointer passed before.
TEST_F(DragTest, CornerPressAfterABorderStartsNoResize) {
    MakeGrid(Rows);
    ShowRowNumbers();
    MoveTo(BorderX(1) - 3, TitleMiddle());
    MoveTo(10, TitleMiddle());
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
    Press();
    MoveTo(70, TitleMiddle());
    Release();
    EXPECT_EQ(Width(1), ColumnWidth);
    EXPECT_EQ(Send(BRM_GETROWNUMBERSWIDTH), rowNumbersWidth);
    EXPECT_EQ(GetCapture(), nullptr);
}

// Each drag starts from its own first end: a row drag that reaches the cell where an earlier
// cell drag ended still grows the selection.
TEST_F(DragTest, RowDragAfterACellDragFollowsFromItsOwnStart) {
    MakeGrid(Rows);
    ShowRowNumbers();
    MoveTo(ColumnMiddle(3), RowMiddle(2));
    Press();
    MoveTo(ColumnMiddle(5), RowMiddle(4));
    Release();
    MoveTo(10, RowMiddle(2));
    Press();
    MoveTo(10, RowMiddle(4));
    EXPECT_EQ(CurrentSelection(), (Selection{2, 4, 1, 5, 1}));
    Release();
}

// Losing the mouse in the middle of a drag ends it: no capture, no further extension.
TEST_F(DragTest, LosingTheCaptureEndsTheDrag) {
    struct Loss {
        const char* name;
        void (*take)(HWND grid, HWND host);
    };
    const Loss losses[] = {
        {"WM_CANCELMODE", [](HWND g, HWND) { SendMessageA(g, WM_CANCELMODE, 0, 0); }},
        {"another window takes the capture", [](HWND, HWND h) { SetCapture(h); }},
        {"ReleaseCapture", [](HWND, HWND) { ReleaseCapture(); }},
        {"the focus goes elsewhere", [](HWND, HWND h) { SetFocus(h); }},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        MakeGrid(Rows);
        MoveTo(ColumnMiddle(2), RowMiddle(2));
        Press();
        MoveTo(ColumnMiddle(3), RowMiddle(3));
        ASSERT_EQ(GetCapture(), grid);
        loss.take(grid, host);
        Settle();
        EXPECT_NE(GetCapture(), grid);
        ReleaseCapture();
        MoveTo(ColumnMiddle(4), RowMiddle(5));
        EXPECT_EQ(CurrentSelection(), (Selection{2, 3, 2, 3, 1}));
        Release();
        DestroyWindow(grid);
    }
}

TEST_F(DragTest, LosingTheCaptureEndsAResize) {
    MakeGrid(Rows);
    MoveTo(BorderX(2) - 2, TitleMiddle());
    Press();
    MoveTo(BorderX(2) + 8, TitleMiddle());
    EXPECT_EQ(Width(2), ColumnWidth + 10);
    SendMessageA(grid, WM_CANCELMODE, 0, 0);
    MoveTo(BorderX(2) + 40, TitleMiddle());
    EXPECT_EQ(Width(2), ColumnWidth + 10);
    EXPECT_NE(GetCapture(), grid);
    Release();
}

TEST_F(DragTest, DestroyedMidDragLeavesNoCapture) {
    MakeGrid(40);
    MoveTo(ColumnMiddle(2), RowMiddle(2));
    Press();
    MoveTo(ColumnMiddle(2), GridHeight + 60);  // the automatic scroll runs
    Pump(150);
    DestroyWindow(grid);
    grid = nullptr;
    EXPECT_EQ(GetCapture(), nullptr);
    Pump(250);  // no timer of the gone grid may fire into anything
    Release();
}

// Drags on grids that have nothing to drag over stay inside the store.
TEST_F(DragTest, GridWithoutRowsDragsAlongTheTitles) {
    MakeGrid(0);
    Send(BRM_SETSELECTCOLUMNONCLICK, 0);
    MoveTo(ColumnMiddle(2), TitleMiddle());
    Press();
    EXPECT_EQ(CursorCell(), 2) << "the cursor on the title cell";
    MoveTo(ColumnMiddle(4), GridHeight + 80);
    Pump(350);
    EXPECT_EQ(CurrentSelection(), (Selection{0, 0, 2, 4, 1}));
    EXPECT_EQ(HomeRow(), 1);
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragTest, GridWithoutRowsTitleDragSelectsTitles) {
    MakeGrid(0);
    MoveTo(ColumnMiddle(2), TitleMiddle());
    Press();
    MoveTo(ColumnMiddle(3), GridHeight + 80);
    Pump(250);
    EXPECT_EQ(CurrentSelection(), (Selection{0, 0, 2, 3, 1}));
    Release();
}

TEST_F(DragTest, AllColumnsHiddenDragsWithoutHarm) {
    MakeGrid(30);
    ShowRowNumbers();
    for (int c = 1; c <= 5; ++c) Send(BRM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), 0);
    Send(BRM_REFRESH);
    Settle();
    MoveTo(10, RowMiddle(2));
    Press();
    MoveTo(200, GridHeight + 60);
    Pump(350);
    MoveTo(-30, -30);
    Pump(250);
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Send(BRM_GETSELECTEDROW), 2);
    MoveTo(200, RowMiddle(3));
    Press();
    MoveTo(100, GridHeight + 60);
    Pump(250);
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
