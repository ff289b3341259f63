// The modern styles' cells: check boxes as the visual style's check boxes (hand-drawn squares
// without one), button cells hot under the pointer, light grid lines.
#include "dpi.h"
#include "ink.h"
#include "input.h"
#include "look_fixture.h"

namespace {

using namespace LookGeometry;

// Starts each test with the look grid built and the pointer away from it, so no cell is hot in the
// first capture. The base SetUp runs first, and the style is left for each test to choose.
class ModernCells : public LookTest {
protected:
    void SetUp() override {
        LookTest::SetUp();
        MakeLookGrid();
        MoveMouseAway(host);
    }
    // The area of a data cell, inside its grid lines.
    RECT CellArea(int row, int column) const {
        // RowTop is already past the line above, and right and bottom are exclusive. For row 2 the
        // top is 159 + 23 + 1 = 183 and the bottom 205, so the last pixel row is 204 and the grid
        // line at 205 stays out.
        return {ColumnLeft(column), RowTop(row), ColumnLeft(column) + ColumnWidth - 2,
                RowTop(row) + RowPitch - 1};
    }
};

// Whether the picture's pixels stand somewhere in the area of the capture.
bool Contains(const Capture& c, const RECT& area, const Capture& picture) {
    // The edges are exclusive, hence <=: a picture exactly as large as the area still gets its one
    // position. A larger picture gets none and the answer is false.
    for (int top = area.top; top + picture.height <= area.bottom; ++top)
        for (int left = area.left; left + picture.width <= area.right; ++left) {
            bool same = true;
            // The first differing pixel ends both loops. The match is exact, so the picture must
            // be drawn on the same background as the cell; ThemePart draws on white.
            for (int y = 0; y < picture.height && same; ++y)
                for (int x = 0; x < picture.width && same; ++x)
                    same = c.At(left + x, top + y) == picture.At(x, y);
            if (same) return true;
        }
    return false;
}

TEST_F(ModernCells, CheckBoxesAreTheVisualStylesOrHandDrawnSquares) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    const Capture c = Paint();
    // Rows 1 and 3 are ticked, 2 and 4 not; the cells' background is the window colour.
    if (PrefixThemeActive()) {
        HTHEME theme = OpenThemeData(grid, L"BUTTON");
        ASSERT_NE(theme, nullptr);
        SIZE size = {};
        HDC screen = GetDC(nullptr);
        GetThemePartSize(theme, screen, BP_CHECKBOX, CBS_CHECKEDNORMAL, nullptr, TS_DRAW, &size);
        ReleaseDC(nullptr, screen);
        CloseThemeData(theme);
        // A picture of no width would match at every position, since no pixel could differ.
        ASSERT_GT(size.cx, 0);
        const Capture ticked = ThemePart(grid, L"BUTTON", BP_CHECKBOX, CBS_CHECKEDNORMAL, size.cx, size.cy);
        const Capture unticked =
            ThemePart(grid, L"BUTTON", BP_CHECKBOX, CBS_UNCHECKEDNORMAL, size.cx, size.cy);
        EXPECT_TRUE(Contains(c, CellArea(1, 2), ticked));
        EXPECT_TRUE(Contains(c, CellArea(2, 2), unticked));
        // Shows that the two pictures can be told apart, so the matches above mean something.
        EXPECT_FALSE(Contains(c, CellArea(2, 2), ticked));
    } else {
        // Taken near the top right corner of the unticked cell and used as the background for both
        // rows.
        const COLORREF back = c.At(CellArea(2, 2).right - 2, CellArea(2, 2).top + 2);
        for (int row : {1, 2}) {
            RECT area = CellArea(row, 2);
            const InkBox box = FindInk(c, area, back);
            ASSERT_FALSE(box.Empty()) << row;
            EXPECT_EQ(box.Width(), box.Height()) << row << ": a square";
            EXPECT_GE(box.Width(), 11) << row;
            EXPECT_LE(box.Width(), 16) << row;
        }
        // Both areas have the same size and the label isn't hashed, so only the pixels can make
        // the hashes differ.
        EXPECT_NE(PixelHash(c, {"ticked", CellArea(1, 2).left, CellArea(1, 2).top, CellArea(1, 2).right,
                                CellArea(1, 2).bottom}),
                  PixelHash(c, {"unticked", CellArea(2, 2).left, CellArea(2, 2).top, CellArea(2, 2).right,
                                CellArea(2, 2).bottom}));
    }
}

TEST_F(ModernCells, ButtonCellsAndCheckBoxesAreHotUnderThePointer) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    struct Case {
        const char* what;
        int column;
    };
    // Row 4 is unticked and isn't the cursor's row.
    for (const Case& k : {Case{"a check box", 2}, Case{"a button cell", 3}}) {
        const RECT area = CellArea(4, k.column);
        const Area whole = {k.what, area.left, area.top, area.right, area.bottom};
        const uint64_t away = PixelHash(Paint(), whole);
        MoveMouseTo(host, OnScreen((area.left + area.right) / 2, (area.top + area.bottom) / 2));
        EXPECT_NE(PixelHash(Paint(), whole), away) << k.what;
        MoveMouseAway(host);
        // Equal to the hash taken before the move: leaving must restore the cell's pixels, not
        // just change them again.
        EXPECT_EQ(PixelHash(Paint(), whole), away) << k.what;
    }
}

TEST_F(ModernCells, GridLinesAreLight) {
    for (int style : {BRVS_CLASSIC, BRVS_MODERN}) {
        Send(BRM_SETVISUALSTYLE, style);
        const Capture c = Paint();
        // The line below row 2 in the number column, and the cell background above it.
        const COLORREF line = c.At(ColumnLeft(4) + 10, RowTop(3) - 1);
        // RowTop(3) is 206, so the line is read at 205 and the background at 203, two pixels
        // higher.
        const COLORREF back = c.At(ColumnLeft(4) + 10, RowTop(3) - 3);
        if (style == BRVS_CLASSIC)
            EXPECT_EQ(line, GetSysColor(COLOR_BTNSHADOW));
        else
            EXPECT_LT(Contrast(line, back), 1.5) << "a light line";
        // Equal colours have a contrast of 1, so this bound fails when no line is drawn.
        EXPECT_GT(Contrast(line, back), 1.05) << style << ": a line that shows";
    }
}

}  // namespace

namespace {

class ModernToolbar : public LookTest {
protected:
    void SetUp() override {
        LookTest::SetUp();
        MakeLookGrid();
        MoveMouseAway(host);
    }
    // The export button (a push button, never ticked), placed by a paint of the window.
    HWND ExportButton() const {
        // RDW_UPDATENOW paints before the call returns, so the button is in place when its handle
        // is used.
        RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        return GetDlgItem(grid, 610);
    }
};

TEST_F(ModernToolbar, ButtonsAreFlatUntilThePointerIsOverThem) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    HWND button = ExportButton();
    const Capture flat = CaptureClient(button);
    ASSERT_GT(flat.width, 4);
    // Read at (2, 26), just inside the toolbar's top left corner, as the colour the button's
    // corners must blend into.
    const COLORREF panel = Paint().At(2, TitleBottom + 2);
    EXPECT_EQ(flat.At(0, 0), panel) << "no bevel, no frame";
    EXPECT_EQ(flat.At(flat.width - 1, flat.height - 1), panel);
    RECT rc;
    GetWindowRect(button, &rc);
    // GetWindowRect answers in screen coordinates, so the centre needs no OnScreen.
    MoveMouseTo(host, {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    const Capture hot = CaptureClient(button);
    EXPECT_NE(hot.pixels, flat.pixels) << "hot under the pointer";
    MoveMouseAway(host);
    EXPECT_EQ(CaptureClient(button).pixels, flat.pixels);
}

}  // namespace
