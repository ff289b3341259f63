// Layout: visible rows, data top, scroll bars, home row and column, the fill column and the repaints.
#include "render_fixture.h"

namespace {

// The bars are child controls, found by their IDs: 909 is the vertical one, 902 the horizontal
// one. Tests change a setting, paint so that the layout is computed, and then read bar ranges,
// widths and line pixels.
class Layout : public RenderTest {
protected:
    SCROLLINFO Bar(int id) const {
        SCROLLINFO si = {sizeof(si), SIF_ALL};
        GetScrollInfo(GetDlgItem(grid, id), SB_CTL, &si);
        return si;
    }
    int BarThickness(int id, bool vertical) const {
        // A bar that takes no room is expected to measure 0, so the tests check thickness instead
        // of visibility.
        RECT rc;
        GetWindowRect(GetDlgItem(grid, id), &rc);
        return vertical ? rc.right - rc.left : rc.bottom - rc.top;
    }
    // A 20-pixel grid title, a 20-pixel column-title row and rows of 22 pixels in 400 x 300.
    void MakeTitledTable(int rows) {
        // Of 300 pixels the two titles leave 260. A row and its line take 23, so 11 rows fill 253
        // and 7 remain. The column titles are emptied and set in font 0 so that their text does
        // not make the title row grow beyond 20.
        MakeTable(rows);
        SetWindowTextA(grid, "T");
        Send(BRM_SETCELLFONT, 0, 0);  // a 12-pixel title fits a 20-pixel panel
        Send(BRM_SETGRIDTITLEHEIGHT, 20);
        Send(BRM_SETCOLUMNTITLEHEIGHT, 20);
        for (int c = 1; c <= 5; ++c) {
            SetText(c, "");
            Send(BRM_SETCELLFONT, c, 0);
        }
    }
};

TEST_F(Layout, RowsBelowTitlesFollowTheRowPitch) {
    MakeTitledTable(5);
    Capture c = Paint();
    EXPECT_EQ(Send(BRM_GETVISIBLEROWS), 11);
    EXPECT_EQ(Send(BRM_GETGRIDWIDTH), 400);
    EXPECT_EQ(FirstYWith(c, 30, LineColour), 40);
    for (int j = 0; j <= 5; ++j) EXPECT_EQ(c.At(30, 40 + j * 23), LineColour) << j;
    EXPECT_NE(c.At(30, 41), LineColour);

    Send(BRM_SETSTRETCHCOLUMNTITLE, 1);
    c = Paint();
    EXPECT_EQ(FirstYWith(c, 30, LineColour), 47) << "260 - 11 x 23 = 7 pixels join the title row";
    EXPECT_EQ(c.At(30, 47 + 23), LineColour);
    Send(BRM_SETCOLUMNTITLEHEIGHT, 0);  // no column titles: no title row to stretch
    c = Paint();
    EXPECT_EQ(FirstYWith(c, 30, LineColour), 20) << "the rows start right below the grid title";
    EXPECT_EQ(c.At(30, 20 + 23), LineColour);
    Send(BRM_SETCOLUMNTITLEHEIGHT, 20);

    Send(BRM_SETROWHEIGHT, 30);
    Send(BRM_SETSTRETCHCOLUMNTITLE, 0);
    c = Paint();
    EXPECT_EQ(c.At(30, 40 + 31), LineColour);
    EXPECT_EQ(Send(BRM_GETVISIBLEROWS), 260 / 31);
}

TEST_F(Layout, VerticalBarAppearsWhenRowsOverflow) {
    MakeTitledTable(30);
    Paint();
    SCROLLINFO si = Bar(909);
    EXPECT_EQ(si.nMin, 1);
    EXPECT_EQ(si.nMax, 30);
    EXPECT_EQ(si.nPage, 11u);
    EXPECT_EQ(BarThickness(909, true), GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(Send(BRM_GETGRIDWIDTH), 400 - GetSystemMetrics(SM_CXVSCROLL));

    // With the automatic bar off, 30 rows still overflow but the full width stays free; the
    // explicit setting brings the bar back.
    Send(BRM_SETAUTOVSCROLL, 0);
    Paint();
    EXPECT_EQ(Send(BRM_GETGRIDWIDTH), 400);
    Send(BRM_SETSHOWVSCROLL, 1);
    Paint();
    EXPECT_EQ(Send(BRM_GETGRIDWIDTH), 400 - GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(Layout, ElevenRowsNeedNoVerticalBarAndNoRowsGiveAnEmptyRange) {
    MakeTitledTable(11);
    Paint();
    EXPECT_EQ(Send(BRM_GETGRIDWIDTH), 400);
    EXPECT_EQ(BarThickness(909, true), 0);
    // Without rows the range is 0 to 0, not 1 to 0.
    Send(BRM_CLEARGRID, 1);
    Paint();
    SCROLLINFO si = Bar(909);
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 0);
}

TEST_F(Layout, HomeRowStaysInsideTheRows) {
    MakeTitledTable(30);
    Paint();
    Send(BRM_SETHOMEROW, 25);
    // The last full page of 11 starts at 30 - 11 + 1 = 20, so 25 is cut to 20; three up from there
    // is 17.
    EXPECT_EQ(Bar(909).nPos, 20);
    Send(BRM_HOMEROWUP, 3);
    EXPECT_EQ(Bar(909).nPos, 17);
    Send(BRM_HOMEROWUP, 100);
    EXPECT_EQ(Bar(909).nPos, 1);
    Send(BRM_SETHOMEROW, 25);
    // Home row 20 would lie past the five rows left, so the refresh has to pull it back.
    for (int r = 0; r < 25; ++r) Send(BRM_DELETEROW, 1);
    Send(BRM_REFRESH);
    EXPECT_EQ(Bar(909).nPos, 1) << "five rows all fit";
}

// The scroll counts are 64-bit; a negative count moves the other way. Whatever the count, the
// home row stays within 1 and the last full page, the home column within the scrolling positions.
struct ScrollCase {
    UINT message;
    WPARAM n;
    int position;  // the thumb of the bar afterwards
};
// Cut to 32 bits, High would turn negative and reverse the move, and Beyond would become a single
// step. Both must count as large positive moves.
const WPARAM High = WPARAM(0x80000000), Beyond = (WPARAM(1) << 32) + 1;
// Least has no positive counterpart in 64 bits, so reversing the direction by plain negation would
// overflow.
const WPARAM Most = WPARAM(INT64_MAX), Least = WPARAM(INT64_MIN);

TEST_F(Layout, ScrollCountsOfAnySizeKeepTheHomeRowAndColumnInRange) {
    const ScrollCase rows[] = {
        // from home row 10 of 30, 11 visible: home rows 1 to 20
        {BRM_HOMEROWUP, 3, 7},       {BRM_HOMEROWUP, High, 1},      {BRM_HOMEROWUP, Beyond, 1},
        {BRM_HOMEROWUP, Most, 1},    {BRM_HOMEROWUP, Least, 20},    {BRM_HOMEROWUP, WPARAM(-3), 13},
        {BRM_HOMEROWDOWN, 3, 13},    {BRM_HOMEROWDOWN, Beyond, 20}, {BRM_HOMEROWDOWN, Most, 20},
        {BRM_HOMEROWDOWN, Least, 1}, {BRM_HOMEROWDOWN, High, 20},
    };
    const ScrollCase columns[] = {
        // from position 5 of 8 with 2 fixed: positions 3 to 8, thumb 1 to 6
        {BRM_HOMECOLUMNLEFT, 1, 2},       {BRM_HOMECOLUMNLEFT, High, 1},
        {BRM_HOMECOLUMNLEFT, Beyond, 1},  {BRM_HOMECOLUMNLEFT, Most, 1},
        {BRM_HOMECOLUMNLEFT, Least, 6},   {BRM_HOMECOLUMNLEFT, WPARAM(-2), 5},
        {BRM_HOMECOLUMNRIGHT, 1, 4},      {BRM_HOMECOLUMNRIGHT, Most, 6},
        {BRM_HOMECOLUMNRIGHT, Least, 1},  {BRM_HOMECOLUMNRIGHT, WPARAM(-1), 2},
        {BRM_HOMECOLUMNRIGHT, Beyond, 6},
    };
    MakeTitledTable(30);
    Paint();
    for (const ScrollCase& c : rows) {
        // Back to the same start, so that no case depends on the one before it.
        Send(BRM_SETHOMEROW, 10);
        Send(c.message, c.n);
        EXPECT_EQ(Bar(909).nPos, c.position) << c.message << " " << std::hex << c.n;
    }
    DestroyWindow(grid);
    MakeTable(3, 8, 2);
    Paint();
    for (const ScrollCase& c : columns) {
        // A hundred to the left reaches thumb 1 whatever came before, and two to the right gives
        // thumb 3, which is position 5 because two columns are fixed.
        Send(BRM_HOMECOLUMNLEFT, 100);
        Send(BRM_HOMECOLUMNRIGHT, 2);
        ASSERT_EQ(Bar(902).nPos, 3);
        Send(c.message, c.n);
        EXPECT_EQ(Bar(902).nPos, c.position) << c.message << " " << std::hex << c.n;
    }
}

TEST_F(Layout, HorizontalBarFollowsTheScrollingColumns) {
    MakeTable(3, 8, 2);
    Send(BRM_SETCOLUMNWIDTH, 4, 0);
    Paint();
    SCROLLINFO si = Bar(902);
    EXPECT_EQ(si.nMin, 1);
    EXPECT_EQ(si.nMax, 5) << "positions 3..8 less the hidden one";
    EXPECT_EQ(si.nPos, 1);
    EXPECT_EQ(BarThickness(902, false), GetSystemMetrics(SM_CYHSCROLL)) << "480 pixels of columns in 400";

    Send(BRM_HOMECOLUMNRIGHT, 2);  // position 4 is hidden and does not count
    // Two steps lead from position 3 to 5; the thumb counts the visible ones up to there, 3 and 5,
    // and so stands at 2.
    EXPECT_EQ(Bar(902).nPos, 2);
    Send(BRM_HOMECOLUMNLEFT, 10);
    EXPECT_EQ(Bar(902).nPos, 1) << "never left of the first scrolling position";
}

TEST_F(Layout, HomeColumnBeyondTheFirstShowsTheBarEvenWhenAllFits) {
    MakeTable(3, 3);
    Paint();
    EXPECT_EQ(BarThickness(902, false), 0);
    // Three columns of 60 fit in 400, but with column 1 scrolled away the bar is the way back.
    Send(BRM_HOMECOLUMNRIGHT, 1);
    Paint();
    EXPECT_EQ(BarThickness(902, false), GetSystemMetrics(SM_CYHSCROLL));
    Send(BRM_SETAUTOHSCROLL, 0);
    Paint();
    EXPECT_EQ(BarThickness(902, false), 0);
    Send(BRM_SETSHOWHSCROLL, 1);
    Paint();
    EXPECT_EQ(BarThickness(902, false), GetSystemMetrics(SM_CYHSCROLL));
}

TEST_F(Layout, HugeColumnWidthsNeedTheBarAndStillPaint) {
    MakeTable(3);
    // Two such widths already exceed a signed 32-bit sum, so the layout must add them without
    // wrapping.
    for (int c = 1; c <= 5; ++c) Send(BRM_SETCOLUMNWIDTH, c, 0x7FFFFFFF);
    Send(BRM_SETCOLUMNBCOLOR, 1, CellIndex);
    const Capture c = Paint();
    EXPECT_EQ(BarThickness(902, false), GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(CellPixel(c, 2, 1), CellColour);
    EXPECT_EQ(c.At(300, RowMiddle(2)), CellColour) << "the first column covers the grid";
}

TEST_F(Layout, RowHeightIsAtLeastOne) {
    MakeTable(0);
    // A negative height arrives as a huge unsigned WPARAM and must be read as signed to end at 1
    // and not at the upper limit.
    for (WPARAM h : {WPARAM(0), static_cast<WPARAM>(-5)}) {
        Send(BRM_SETROWHEIGHT, h);
        EXPECT_EQ(Send(BRM_GETROWHEIGHT), 1);
    }
    Send(BRM_SETROWHEIGHT, 17);
    EXPECT_EQ(Send(BRM_GETROWHEIGHT), 17);
    Send(BRM_SETROWHEIGHT, 0x7FFFFFFF);
    EXPECT_EQ(Send(BRM_GETROWHEIGHT), 32767) << "the row pitch stays inside 32 bits";
    Paint();
    // A row taller than the window still counts as one visible row.
    EXPECT_EQ(Send(BRM_GETVISIBLEROWS), 1);
}

TEST_F(Layout, FillColumnTakesTheFreeWidth) {
    MakeTable(2);
    Send(BRM_SETFILLCOLUMN, 3);
    // WM_SIZE makes the grid lay out the fill column: 400 - 4 x 60 = 160, and 260 after the window
    // grows to 500.
    SendMessageA(grid, WM_SIZE, 0, 0);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 3), 400 - 4 * 60);
    MoveWindow(grid, 0, 0, 500, 300, TRUE);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 3), 500 - 4 * 60) << "the stretch starts again from its own width";

    for (int c : {1, 2, 4, 5}) Send(BRM_SETCOLUMNWIDTH, c, 125);
    SendMessageA(grid, WM_SIZE, 0, 0);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 3), 0) << "no room left: the fill column is hidden";

    Send(BRM_SETFILLCOLUMN, 0);
    Send(BRM_SETCOLUMNWIDTH, 3, 33);
    SendMessageA(grid, WM_SIZE, 0, 0);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 3), 33);
    Send(BRM_SETFILLCOLUMN, 6);  // beyond the columns: off
    SendMessageA(grid, WM_SIZE, 0, 0);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 3), 33);
}

TEST_F(Layout, RefreshRequestsInvalidateTheirAreas) {
    MakeTable(3);
    Paint();
    // The update region has to be empty first, or an earlier request would pass for the one under
    // test.
    UpdateWindow(grid);
    RECT rc;
    EXPECT_FALSE(GetUpdateRect(grid, &rc, FALSE));
    Send(BRM_SETSHOWGRIDLINES, 1);  // RefreshRows
    ASSERT_TRUE(GetUpdateRect(grid, &rc, FALSE));
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, 400);
    UpdateWindow(grid);  // the paint takes the request

    SetDropDownInUse(1);  // an open list is not painted over
    Send(BRM_SETSHOWVSCROLL, 0);
    EXPECT_FALSE(GetUpdateRect(grid, &rc, FALSE));
    SetDropDownInUse(0);
    // The same message goes out again with just the flag changed, so the flag alone accounts for
    // the missing repaint before.
    Send(BRM_SETSHOWVSCROLL, 0);
    EXPECT_TRUE(GetUpdateRect(grid, &rc, FALSE));
}

TEST_F(Layout, SettersKeepTheirValuesUntilThePaint) {
    MakeTable(0);
    Send(BRM_SETROWNUMBERSWIDTH, 77);
    EXPECT_EQ(Send(BRM_GETROWNUMBERSWIDTH), 77);
    // A negative width is dropped and the 77 stays.
    Send(BRM_SETROWNUMBERSWIDTH, static_cast<WPARAM>(-1));
    EXPECT_EQ(Send(BRM_GETROWNUMBERSWIDTH), 77);
    Paint();
    EXPECT_EQ(Send(BRM_GETROWNUMBERSWIDTH), 0) << "every paint computes it again";
    Send(BRM_SHOWROWNUMBERS, 1);
    EXPECT_EQ(SendMessageA(GetDlgItem(grid, 609), BM_GETCHECK, 0, 0), BST_CHECKED);
    // The check box 609 is ticked for exactly 1, while the painting shows the numbers for 2 as
    // well.
    Send(BRM_SHOWROWNUMBERS, 2);
    EXPECT_EQ(SendMessageA(GetDlgItem(grid, 609), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Paint();
    EXPECT_GE(Send(BRM_GETROWNUMBERSWIDTH), 30) << "any nonzero value shows the row numbers";
}

}  // namespace

namespace {

// Tells a kept buffer from a new one by its GDI handle, with the drop-down flag as a second
// witness: a resize clears it, a plain repaint does not.
class BackBuffer : public RenderTest {};

TEST_F(BackBuffer, IsKeptWhileTheSizeStaysAndRenewedOnResize) {
    MakeTable(3);
    Paint();
    void* first = BackBufferHandle();
    ASSERT_NE(first, nullptr);
    SetDropDownPlaced(1);
    InvalidateRect(grid, nullptr, FALSE);
    UpdateWindow(grid);
    EXPECT_EQ(BackBufferHandle(), first);
    EXPECT_EQ(DropDownPlaced(), 1) << "a repaint leaves an open list where it is";
    MoveWindow(grid, 0, 0, 300, 200, TRUE);
    EXPECT_NE(BackBufferHandle(), first);
    EXPECT_EQ(DropDownPlaced(), 0);
    // GetObjectType returns 0 for a handle that names no live GDI object.
    EXPECT_EQ(GetObjectType(first), 0u) << "the old buffer is deleted";
    const Capture c = Paint();
    EXPECT_EQ(c.width, 300);
    EXPECT_EQ(c.At(30, 23), LineColour);
}

}  // namespace
