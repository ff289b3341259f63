// Grid painting read back through WM_PRINTCLIENT: cell colours, grid lines, colour rules, frame, merges.
#include <algorithm>

#include "render_fixture.h"

namespace {

// Tests give cells distinct colours, capture the client area and compare single pixels at known
// places in cells, lines and fillers. Text is checked by counting pixels of its colour, as glyph
// shapes depend on the font. Where the cursor frame would invert the pixels to be read, it is
// switched off.
class Painting : public RenderTest {
protected:
    COLORREF Palette(int index) const { return static_cast<COLORREF>(Send(BRM_GETCOLOR, index)); }
    // What a colour becomes when tinted (toward) or greyed (toward black) with the default weight 190.
    static COLORREF Weighed(COLORREF c, COLORREF toward) {
        // Here v is the channel of the colour, b that of the target, and 190 of 256 parts stay
        // with v. White toward RGB(0, 0, 200) gives 190 * 255 / 256 = 189 for red and green and
        // 200 + 190 * 55 / 256 = 240 for blue. The rounding must match the grid's exactly, since
        // the tests compare for equality.
        auto byte = [](int v, int b) { return b + 190 * (v - b) / 256; };
        return RGB(byte(GetRValue(c), GetRValue(toward)), byte(GetGValue(c), GetGValue(toward)),
                   byte(GetBValue(c), GetBValue(toward)));
    }
};

TEST_F(Painting, CellsShowTheirBackgroundAndTextColours) {
    MakeTable(3);
    Send(BRM_SETCELLBCOLOR, Cell(2, 2), CellIndex);
    Send(BRM_SETCELLFCOLOR, Cell(2, 2), TextIndex);
    Send(BRM_SETCELLFONT, Cell(2, 2), 5);
    SetText(Cell(2, 2), "WWW");
    Send(BRM_SETCELLJUSTIFY, Cell(2, 2), 1);
    const Capture c = Paint();
    EXPECT_EQ(CellPixel(c, 2, 2), CellColour);
    EXPECT_EQ(CellPixel(c, 1, 2), RGB(255, 255, 255)) << "default background is palette 7";
    EXPECT_GT(CountColour(c, ColumnLeft(2), RowTop(2), ColumnLeft(3) - 1, RowTop(3) - 1, TextColour), 0);
    EXPECT_EQ(CountColour(c, ColumnLeft(2), RowTop(1), ColumnLeft(3) - 1, RowTop(2) - 1, TextColour), 0);
    EXPECT_EQ(c.At(ColumnLeft(2) - 1, RowMiddle(2)), LineColour) << "the vertical line left of the cell";
    EXPECT_EQ(c.At(5, c.height - 5), Palette(8)) << "below the rows: the background colour";
}

TEST_F(Painting, GridLinesFollowTheRowPitch) {
    MakeTable(4);
    Capture c = Paint();
    for (int j = 0; j <= 4; ++j) EXPECT_EQ(c.At(30, j * 23), LineColour) << j;
    EXPECT_EQ(c.At(30, 5 * 23), Palette(8)) << "no line below the last row";
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(c.At(p * 60, 40), LineColour) << p;
    // The pitch becomes 31, so the old line place at 23 now lies inside row 1.
    Send(BRM_SETROWHEIGHT, 30);
    c = Paint();
    EXPECT_EQ(c.At(30, 31), LineColour);
    EXPECT_NE(c.At(30, 23), LineColour);
    Send(BRM_SETSHOWGRIDLINES, 0);
    c = Paint();
    EXPECT_EQ(c.At(30, 31), RGB(255, 255, 255)) << "cells cover the lines' places";
}

TEST_F(Painting, AlternateRowsColourOnlyDefaultBackgrounds) {
    MakeTable(4);
    Send(BRM_SETALTERNATEROWCOLORS, 2, OtherIndex);
    Send(BRM_SETCELLBCOLOR, Cell(4, 3), CellIndex);
    const Capture c = Paint();
    EXPECT_EQ(CellPixel(c, 1, 1), RGB(255, 255, 255));
    EXPECT_EQ(CellPixel(c, 2, 1), OtherColour);
    EXPECT_EQ(CellPixel(c, 3, 1), RGB(255, 255, 255));
    EXPECT_EQ(CellPixel(c, 4, 1), OtherColour);
    EXPECT_EQ(CellPixel(c, 4, 3), CellColour) << "a cell with its own background keeps it";
    Send(BRM_SETALTERNATEROWCOLORS, 0, OtherIndex);
    EXPECT_EQ(CellPixel(Paint(), 2, 1), RGB(255, 255, 255));
}

// The cursor row highlight goes through its conditions one at a time: tinting mixes the colour
// into what the cell shows, without tinting the colour covers it, and with no selection anchor or
// with the row highlight off the cell keeps its own background.
TEST_F(Painting, CursorRowIsTintedOrHighlighted) {
    MakeTable(3);
    Send(BRM_SETCELLBCOLOR, Cell(2, 1), CellIndex);
    Send(BRM_SETTINTCOLOR, 0, RGB(0, 0, 200));
    PutCursor(2, 3);
    Send(BRM_SETSHOWCURSOR, 0);
    Capture c = Paint();
    EXPECT_EQ(CellPixel(c, 2, 1), Weighed(CellColour, RGB(0, 0, 200)));
    EXPECT_EQ(CellPixel(c, 2, 5), Weighed(RGB(255, 255, 255), RGB(0, 0, 200)));
    EXPECT_EQ(CellPixel(c, 1, 1), RGB(255, 255, 255));

    Send(BRM_SETTINTSELECTION, 0);
    c = Paint();
    EXPECT_EQ(CellPixel(c, 2, 1), RGB(0, 0, 200)) << "palette 10 while the grid has the focus";

    ClearSelectionAnchor();
    EXPECT_EQ(CellPixel(Paint(), 2, 1), CellColour) << "no selection anchor, no highlight";
    PutCursor(2, 3);
    Send(BRM_SETHIGHLIGHTCURSORROW, 0);
    EXPECT_EQ(CellPixel(Paint(), 2, 1), CellColour);
}

TEST_F(Painting, SelectionIsHighlightedInsideItsRectangleOnly) {
    MakeTable(4);
    Send(BRM_SETTINTCOLOR, 0, RGB(200, 0, 0));
    Send(BRM_SETSHOWCURSOR, 0);
    // The corners are row 3, column 4 and row 2, column 2, so rows 2 to 3 and columns 2 to 4 are
    // inside.
    SelectRange(3, 4, 2, 2);  // corners in any order
    const Capture c = Paint();
    const COLORREF tinted = Weighed(RGB(255, 255, 255), RGB(200, 0, 0));
    for (int r = 1; r <= 4; ++r)
        for (int p = 1; p <= 5; ++p) {
            const bool inside = r >= 2 && r <= 3 && p >= 2 && p <= 4;
            EXPECT_EQ(CellPixel(c, r, p), inside ? tinted : RGB(255, 255, 255)) << r << "," << p;
        }
}

TEST_F(Painting, HiddenColumnDrawsOnlyItsLine) {
    MakeTable(2);
    Send(BRM_SETCOLUMNBCOLOR, 3, CellIndex);
    // Column 2 takes no pixels of its own, so column 3 fills 61 to 119 and its line moves from 180
    // to 120.
    Send(BRM_SETCOLUMNWIDTH, 2, 0);
    const Capture c = Paint();
    EXPECT_EQ(c.At(60, 10), LineColour);
    EXPECT_EQ(c.At(61, 10), CellColour) << "column 3 starts where column 2 would";
    EXPECT_EQ(c.At(119, 10), CellColour);
    EXPECT_EQ(c.At(120, 10), LineColour);
}

TEST_F(Painting, TransparentCellsShowTheBackgroundBitmap) {
    ASSERT_TRUE(CreateGrid("", 42, 400, 300));
    Send(BRM_SHOWTOOLBAR, 0);
    Send(BRM_SETCOLUMNTITLEHEIGHT, 0);
    Send(BRM_SETDEFAULTBCOLOR, 17);
    for (int r = 0; r < 3; ++r) Send(BRM_APPENDROW);
    const COLORREF brick = RGB(190, 90, 40);
    HDC screen = GetDC(nullptr);
    // Made from the screen DC, because a bitmap compatible with a fresh memory DC would be
    // monochrome and lose the brick colour.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(brick);
    RECT all = {0, 0, 8, 8};
    FillRect(dc, &all, brush);
    // A bitmap can be selected into one DC at a time, so it is released before the grid gets it.
    SelectObject(dc, old);
    DeleteObject(brush);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    Send(BRM_SETBACKGROUNDBITMAP, 0, reinterpret_cast<LPARAM>(bitmap));
    PutCursor(2, 1);
    Send(BRM_SETSHOWCURSOR, 0);
    Send(BRM_SETCELLBCOLOR, Cell(3, 2), 7);  // white: not transparent
    const Capture c = Paint();
    EXPECT_EQ(CellPixel(c, 1, 1), brick);
    EXPECT_EQ(CellPixel(c, 3, 1), brick);
    EXPECT_EQ(c.At(200, 200), brick) << "the bitmap covers the whole data area";
    EXPECT_EQ(CellPixel(c, 3, 2), RGB(255, 255, 255));
    EXPECT_EQ(CellPixel(c, 2, 1), Palette(10)) << "the cursor row is still filled, untinted";
    DestroyWindow(grid);
    DeleteObject(bitmap);
}

TEST_F(Painting, CursorFrameInvertsWhatItCovers) {
    MakeTable(3);
    Send(BRM_SETCOLUMNBCOLOR, 0, CellIndex);
    PutCursor(2, 2, false);
    Capture c = Paint();
    const int left = ColumnLeft(2);
    // One pixel inside the cell's left or top edge lies on the frame, the middle of the cell does
    // not. Column 4 of the same row shows that the frame goes around the cursor cell and not the
    // row.
    EXPECT_EQ(c.At(left + 1, RowMiddle(2)), Inverse(CellColour));
    EXPECT_EQ(c.At(ColumnLeft(2) + 30, RowTop(2) + 1), Inverse(CellColour));
    EXPECT_EQ(c.At(ColumnLeft(2) + 30, RowMiddle(2)), CellColour) << "hollow inside";
    EXPECT_EQ(c.At(ColumnLeft(4) + 30, RowTop(2) + 1), CellColour);

    Send(BRM_SETSHOWCURSORONLOSTFOCUS, 0);
    c = Paint();
    EXPECT_EQ(c.At(left + 1, RowMiddle(2)), CellColour) << "no focus, no frame";
    Send(BRM_SETSHOWCURSORONLOSTFOCUS, 1);
    Send(BRM_SETSHOWCURSOR, 0);
    EXPECT_EQ(Paint().At(left + 1, RowMiddle(2)), CellColour);
}

// Equal texts in rows 1 to 3 merge into one cell, seen by the missing lines at 23 and 46. The
// cursor row has to stay a row of its own, so with the cursor in row 2 both lines are drawn; with
// it in row 4 the merge is complete, and the line at 69 remains because the text changes there.
TEST_F(Painting, MergedRowsBreakAroundTheCursorRow) {
    MakeTable(4);
    for (int r = 1; r <= 3; ++r) SetText(Cell(r, 1), "same");
    SetText(Cell(4, 1), "other");
    Send(BRM_SETMERGEROWS, 1);
    EXPECT_EQ(SendMessageA(GetDlgItem(grid, 608), BM_GETCHECK, 0, 0), BST_CHECKED);
    Send(BRM_SETSHOWCURSOR, 0);
    Send(BRM_SETHIGHLIGHTCURSORROW, 0);
    PutCursor(2, 3);
    Capture c = Paint();
    // The probe at x = 3 keeps clear of the centred text, which could cover the place of a line.
    EXPECT_EQ(c.At(3, 23), LineColour) << "row 2 is the cursor row";
    EXPECT_EQ(c.At(3, 46), LineColour) << "row 3 follows the cursor row";

    PutCursor(4, 3);
    c = Paint();
    EXPECT_EQ(c.At(3, 23), RGB(255, 255, 255)) << "one cell over rows 1 to 3";
    EXPECT_EQ(c.At(3, 46), RGB(255, 255, 255));
    EXPECT_EQ(c.At(3, 69), LineColour);
    EXPECT_EQ(c.At(63, 23), LineColour) << "column 2 has no text and no merge";
    // Justification 1 centres the one text in the three-row height: it crosses the middle row.
    EXPECT_GT(CountColour(c, 1, RowTop(2), 59, RowTop(2) + 22, RGB(0, 0, 0)), 0);
    EXPECT_EQ(CountColour(c, 1, RowTop(1), 59, RowTop(1) + 20, RGB(0, 0, 0)), 0);
}

TEST_F(Painting, BooleanCellsNeverMergeAndDrawBoxesWithoutText) {
    MakeTable(3);
    // No cell type is sent: the text TRUE alone makes the cells type 1, as the last check
    // confirms. Equal texts would merge otherwise, so the lines at 23 and 46 show that the type
    // prevents it.
    for (int r = 1; r <= 3; ++r) SetText(Cell(r, 1), "TRUE");
    Send(BRM_SETMERGEROWS, 1);
    const Capture c = Paint();
    EXPECT_EQ(c.At(3, 23), LineColour);
    EXPECT_EQ(c.At(3, 46), LineColour);
    EXPECT_EQ(Send(BRM_GETCELLTYPE, Cell(1, 1)), 1);
}

TEST_F(Painting, CheckBoxesAndButtonsDrawTheirFaces) {
    MakeTable(2);
    Send(BRM_SETCELLTYPE, Cell(1, 1), 0);
    Send(BRM_SETCELLTYPE, Cell(1, 2), 1);
    SetText(Cell(2, 3), "Go");
    Send(BRM_SETCELLTYPE, Cell(2, 3), 5);
    const Capture c = Paint();
    int differing = 0;
    // Columns 1 and 2 are both 60 wide, so x and x + 60 are the same spot in the two boxes, and a
    // difference comes from the tick.
    for (int y = RowTop(1); y < RowTop(1) + 22; ++y)
        for (int x = 1; x < 60; ++x) differing += c.At(x, y) != c.At(x + 60, y);
    EXPECT_GT(differing, 0) << "the ticked box differs from the unticked one";
    EXPECT_EQ(c.At(ColumnLeft(3) + 3, RowMiddle(2)), GetSysColor(COLOR_BTNFACE)) << "a button face";
}

// A transparent cell shows what lies below it: under the first column the grid background, under
// any later one the filler the column before it laid (greyed like the filler right of the columns).
TEST_F(Painting, TransparentCellsShowTheFillerOfTheColumnBefore) {
    MakeTable(3);
    Send(BRM_SETGRAYBGONLOSTFOCUS, 1);
    Send(BRM_SETSHOWCURSOR, 0);
    // Transparent cells alternate with opaque ones, so columns 3 and 5 both have an opaque column
    // before them. Row 3 stays opaque throughout for comparison.
    for (int position : {1, 3, 5}) Send(BRM_SETCELLBCOLOR, Cell(1, position), 17);
    Send(BRM_SETCELLBCOLOR, Cell(2, 3), 17);
    ASSERT_EQ(HasFocus(), 0);
    const COLORREF background = Palette(8), greyed = Weighed(background, RGB(0, 0, 0));
    const COLORREF white = RGB(255, 255, 255), greyedWhite = Weighed(white, RGB(0, 0, 0));
    Capture c = Paint();
    EXPECT_EQ(CellPixel(c, 1, 1), background) << "nothing is laid under the first column";
    EXPECT_EQ(CellPixel(c, 1, 3), greyed);
    EXPECT_EQ(CellPixel(c, 2, 3), greyed) << "a second transparent row";
    EXPECT_EQ(CellPixel(c, 1, 5), greyed) << "the last column";
    EXPECT_EQ(CellPixel(c, 1, 2), greyedWhite) << "an opaque cell covers the filler";
    EXPECT_EQ(CellPixel(c, 3, 3), greyedWhite);
    // Column 3 now stands where column 2 stood, so the pixel read for position 2 belongs to the
    // transparent cell of column 3, and the filler below it comes from column 1.
    Send(BRM_SETCOLUMNWIDTH, 2, 0);
    c = Paint();
    EXPECT_EQ(CellPixel(c, 1, 2), greyed) << "behind a hidden column: the filler of the one before it";
    EXPECT_EQ(CellPixel(c, 1, 1), background);
    SetFocus(grid);
    ASSERT_EQ(GetFocus(), grid);
    c = Paint();
    EXPECT_EQ(CellPixel(c, 1, 2), background) << "with the focus the filler is not greyed";
    EXPECT_EQ(CellPixel(c, 3, 2), white);
}

TEST_F(Painting, GreyingWithoutFocusSparesHighlights) {
    MakeTable(3);
    Send(BRM_SETCOLUMNBCOLOR, 0, CellIndex);
    Send(BRM_SETGRAYBGONLOSTFOCUS, 1);
    Send(BRM_SETTINTSELECTION, 0);
    Send(BRM_SETSHOWCURSOR, 0);
    PutCursor(2, 1);
    ASSERT_EQ(HasFocus(), 0);
    const COLORREF black = RGB(0, 0, 0), background = Palette(8);
    const int beyondColumns = ColumnLeft(6) + 40;  // five columns of 60 in 400 pixels
    // An area pairs a point with its colour without and with the focus. Cells and the filler right
    // of the columns turn grey, the highlighted row and the filler below the rows do not.
    struct Area {
        const char* what;
        int x, y;
        COLORREF withoutFocus, withFocus;
    } areas[] = {
        {"a cell", ColumnLeft(1) + 2, RowTop(1) + 3, Weighed(CellColour, black), CellColour},
        {"the cursor row", ColumnLeft(1) + 2, RowTop(2) + 3, Palette(10), Palette(10)},
        {"the filler right of the columns", beyondColumns, RowMiddle(1), Weighed(background, black),
         background},
        {"the filler below the rows", beyondColumns, RowTop(5), background, background},
    };
    const Capture without = Paint();
    SetFocus(grid);
    ASSERT_EQ(GetFocus(), grid);
    const Capture with = Paint();
    for (const Area& a : areas) {
        EXPECT_EQ(without.At(a.x, a.y), a.withoutFocus) << a.what << " without the focus";
        EXPECT_EQ(with.At(a.x, a.y), a.withFocus) << a.what << " with the focus";
    }
}

TEST_F(Painting, MarksInvertOrRecolour) {
    MakeTable(2);
    Send(BRM_SETCOLUMNBCOLOR, 0, CellIndex);
    // The cell mark inverts the cell, while mark 2 on the column recolours it with palette 15.
    // Phase 0 is the half of the blink in which the marks show; in phase 1 the marked cell has its
    // own colour back.
    Send(BRM_MARKCELL, Cell(1, 1));
    Send(BRM_SETCOLUMNMARK, 2, 2);
    SetBlinkPhase(0);
    Capture c = Paint();
    EXPECT_EQ(CellPixel(c, 1, 1), Inverse(CellColour));
    EXPECT_EQ(CellPixel(c, 1, 2), Palette(15));
    SetBlinkPhase(1);
    c = Paint();
    EXPECT_EQ(CellPixel(c, 1, 1), CellColour);
    Send(BRM_SETMARKTEXT, 0);
    EXPECT_EQ(CellPixel(Paint(), 1, 2), CellColour);
}

TEST_F(Painting, RowNumberWidthGrowsWithTheDigits) {
    MakeTable(9);
    Send(BRM_SHOWROWNUMBERS, 1);
    Paint();
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(Send(BRM_GETFONT, 0)));
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    // The width is digits times the average character width times 1.2, cut to whole pixels, with
    // 30 as the least. With an average of 14, two digits give 33 and three give 50. Nine rows
    // count as two digits and ten as three, one more than the row count has.
    auto expected = [&](int digits) {
        return (std::max)(30, static_cast<int>(digits * tm.tmAveCharWidth * 1.2));
    };
    EXPECT_EQ(Send(BRM_GETROWNUMBERSWIDTH), expected(2));
    Send(BRM_APPENDROW);
    Paint();
    EXPECT_EQ(Send(BRM_GETROWNUMBERSWIDTH), expected(3));
    Send(BRM_CLEARGRID, 1);
    Paint();
    EXPECT_EQ(Send(BRM_GETROWNUMBERSWIDTH), 30);
}

TEST_F(Painting, CornerBetweenBothBarsTakesTheFaceColour) {
    MakeTable(2);
    Send(BRM_SETSHOWVSCROLL, 1);
    Send(BRM_SETSHOWHSCROLL, 1);
    const Capture c = Paint();
    EXPECT_EQ(c.At(c.width - 2, c.height - 2), Palette(8));
}

// The title row is measured before it is laid out: the very first capture is the grown one.
TEST_F(Painting, TwoLineTitleGrowsTheTitleRowInTheFirstPaint) {
    MakeTable(3);
    // Two lines of text do not fit in 20 pixels, so the row must grow; its height is read as the
    // first line-coloured pixel at x = 30.
    Send(BRM_SETCOLUMNTITLEHEIGHT, 20);
    SetText(1, "Two\nlines");
    Send(BRM_SETCELLJUSTIFY, 1, 10);
    Send(BRM_SETCELLFCOLOR, 1, TextIndex);
    const Capture first = CaptureClient(grid);
    const int grown = FirstYWith(first, 30, LineColour);
    EXPECT_GT(grown, 20);
    EXPECT_GT(CountColour(first, 1, 0, 59, grown, TextColour), 0);
    EXPECT_EQ(FirstYWith(CaptureClient(grid), 30, LineColour), grown) << "and then it stays";
}

// A grid as a host makes it (the title row starts 1 pixel high) shows its titles in the first
// capture, through WM_PRINTCLIENT and through WM_PAINT alike.
TEST_F(Painting, FirstPaintOfANewGridShowsTheColumnTitles) {
    for (bool printClient : {true, false}) {
        ASSERT_TRUE(CreateGrid(""));
        Send(BRM_SETCOLOR, LineIndex, LineColour);
        Send(BRM_SETGRIDLINECOLOR, LineIndex);
        Send(BRM_APPENDROW);
        // UpdateWindow sends WM_PAINT at once, so the window paints itself before the captures are
        // taken. Without it the first paint is the capture.
        if (!printClient) UpdateWindow(grid);  // the first paint is the window's own
        const Capture first = CaptureClient(grid), second = CaptureClient(grid);
        const char* path = printClient ? "WM_PRINTCLIENT" : "WM_PAINT";
        EXPECT_GT(FirstYWith(second, 30, LineColour), 10) << path << ": a title row that holds the titles";
        // Comparing whole buffers catches text or lines that move between the captures, which a
        // few sampled points could miss.
        EXPECT_TRUE(first.pixels == second.pixels) << path << ": the first capture is already the right one";
        DestroyWindow(grid);
    }
}

TEST_F(Painting, TitleRowKeepsItsHeightWithOneVisibleRow) {
    // The window is 40 high: 10 for the titles leave 30, room for one row of 23. Growing for the
    // two lines would take that row's room, so the title height stays at 10.
    MakeTable(3, 5, 0, 400, 40);
    Send(BRM_SETCOLUMNTITLEHEIGHT, 10);
    SetText(1, "Two\nlines");
    Send(BRM_SETCELLJUSTIFY, 1, 10);
    const Capture c = Paint();
    EXPECT_EQ(FirstYWith(c, 30, LineColour), 10);
    EXPECT_EQ(Send(BRM_GETVISIBLEROWS), 1);
}

TEST_F(Painting, EditorInUseCoversTheCursorCellAndHidesItsText) {
    MakeTable(3);
    SetText(Cell(2, 2), "WWWW");
    Send(BRM_SETCELLFCOLOR, Cell(2, 2), TextIndex);
    Send(BRM_SETSHOWCURSOR, 0);
    PutCursor(2, 2, false);
    SetEditBoxInUse(1);
    const Capture c = Paint();
    EXPECT_EQ(CountColour(c, ColumnLeft(2), RowTop(2), ColumnLeft(3) - 1, RowTop(3) - 1, TextColour), 0);
    HWND edit = GetDlgItem(grid, 702);
    EXPECT_TRUE(IsWindowVisible(edit));
    RECT rc;
    GetWindowRect(edit, &rc);
    // GetWindowRect gives screen coordinates; the RECT is mapped as its two corner points, so that
    // it compares with cell places in the client area.
    MapWindowPoints(nullptr, grid, reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.left, ColumnLeft(2));
    EXPECT_EQ(rc.top, RowTop(2));
    EXPECT_EQ(rc.right - rc.left, 60);
    EXPECT_EQ(rc.bottom - rc.top, 22);
    SetEditBoxInUse(0);
    Paint();
    EXPECT_FALSE(IsWindowVisible(edit));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(grid, 750)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(grid, 888)));
}

// Both cells are marked but the cursor visits just the first. A capture through WM_PRINTCLIENT
// leaves the marks alone, since drawing into another DC shows nothing on the screen; the WM_PAINT
// that UpdateWindow sends clears the mark of the cursor cell and keeps the other.
TEST_F(Painting, ShowingAVisitedMarkClearsIt) {
    MakeTable(2);
    PutCursor(1, 1, false);
    Send(BRM_MARKCELL, Cell(1, 1));
    Send(BRM_MARKCELL, Cell(2, 1));
    Paint();
    EXPECT_EQ(Send(BRM_GETCELLMARK, Cell(1, 1)), 1) << "a capture is no visit";
    InvalidateRect(grid, nullptr, FALSE);
    UpdateWindow(grid);
    EXPECT_EQ(Send(BRM_GETCELLMARK, Cell(1, 1)), 0);
    EXPECT_EQ(Send(BRM_GETCELLMARK, Cell(2, 1)), 1);
}

TEST_F(Painting, ColourSettingsTakeTheirValuesAsDocumented) {
    MakeTable(3);
    Send(BRM_SETSHOWCURSOR, 0);
    Send(BRM_SETBACKGROUNDCOLOR, OtherIndex);
    Send(BRM_SETCOLOR, OtherIndex, RGB(1, 2, 3));  // the colour was copied
    Send(BRM_SETALTERNATEROWCOLORS, 1, CellIndex);  // a period of 1 counts as 2
    Capture c = Paint();
    EXPECT_EQ(c.At(5, c.height - 5), OtherColour);
    EXPECT_EQ(CellPixel(c, 1, 1), RGB(255, 255, 255));
    EXPECT_EQ(CellPixel(c, 2, 1), CellColour);
    Send(BRM_SETBACKGROUNDCOLOR, 128);
    EXPECT_EQ(Paint().At(5, c.height - 5), Palette(8));

    Send(BRM_SETALTERNATEROWCOLORS, 2, 128);  // a colour beyond the palette switches them off
    Send(BRM_SETCOLUMNBCOLOR, 0, CellIndex);
    Send(BRM_SETTINTCOLOR, 0, RGB(0, 0, 0));
    // The weight is the cell colour's share. Cut to 255 it leaves almost the whole cell colour,
    // for example 200 * 255 / 256 = 199; a negative weight is raised to 0 and leaves the black
    // tint alone.
    Send(BRM_SETTINTALPHA, 0, 300);
    PutCursor(2, 3);
    c = Paint();
    EXPECT_EQ(CellPixel(c, 2, 1), RGB(GetRValue(CellColour) * 255 / 256, GetGValue(CellColour) * 255 / 256,
                                      GetBValue(CellColour) * 255 / 256))
        << "the weight is limited to 255";
    Send(BRM_SETTINTALPHA, 0, -4);
    EXPECT_EQ(CellPixel(Paint(), 2, 1), RGB(0, 0, 0));
}

TEST_F(Painting, HighlightAfterLosingTheFocusTakesTheChosenColour) {
    MakeTable(3);
    Send(BRM_SETTINTSELECTION, 0);
    Send(BRM_SETSHOWCURSOR, 0);
    Send(BRM_SETLOSTFOCUSHIGHLIGHTCOLOR, OtherIndex);
    Send(BRM_SETLOSTFOCUSHIGHLIGHTCOLOR, 200);  // ignored
    PutCursor(2, 3);
    SetFocus(grid);
    if (GetFocus() != grid) GTEST_SKIP() << "this desktop gives no keyboard focus";
    EXPECT_EQ(CellPixel(Paint(), 2, 1), Palette(10));
    SetFocus(host);
    EXPECT_EQ(CellPixel(Paint(), 2, 1), OtherColour);
}

// Cells 2 and 3 of row 1 have the same text and text colour, but cell 2 is a button and holds the
// cursor. In the highlighted row the text cell changes to the highlight text colour, while the
// button keeps its own.
TEST_F(Painting, ButtonCursorGetsAFocusRectangleAndKeepsItsTextColour) {
    MakeTable(2);
    Send(BRM_SETCOLUMNTYPE, 2, 5);
    Send(BRM_SETTINTSELECTION, 0);
    SetText(Cell(1, 2), "WWWW");
    Send(BRM_SETCELLTYPE, Cell(1, 2), 5);
    Send(BRM_SETCELLFCOLOR, Cell(1, 2), TextIndex);
    SetText(Cell(1, 3), "WWWW");
    Send(BRM_SETCELLFCOLOR, Cell(1, 3), TextIndex);
    PutCursor(1, 2);
    const Capture c = Paint();
    EXPECT_GT(CountColour(c, ColumnLeft(2), RowTop(1), ColumnLeft(3) - 1, RowTop(2) - 1, TextColour), 0);
    EXPECT_EQ(CountColour(c, ColumnLeft(3), RowTop(1), ColumnLeft(4) - 1, RowTop(2) - 1, TextColour), 0)
        << "a highlighted text cell takes the highlight text colour";
    int dotted = 0;  // the focus rectangle leaves a dotted line two pixels inside the face
    // The scan starts 4 pixels in to miss the button's edge. A dotted line changes just some of
    // the 46 pixels, so more than 5 is asked and not an exact number.
    for (int x = ColumnLeft(2) + 4; x < ColumnLeft(2) + 50; ++x)
        dotted += c.At(x, RowTop(1) + 2) != GetSysColor(COLOR_BTNFACE);
    EXPECT_GT(dotted, 5);
}

}  // namespace
