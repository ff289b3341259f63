// Column auto-sizing: the widest title line or cell text in its font, indents, icon room, fill column.
#include <algorithm>

#include "render_fixture.h"

namespace {

// Tests set texts, fonts and indents, send the auto-size message and compare the width the grid
// reports with one measured here, so no font-dependent pixel count is written down.
class AutoSize : public RenderTest {
protected:
    int Width(int column) const { return static_cast<int>(Send(BRM_GETCOLUMNWIDTH, column)); }
    int TextWidth(const char* text, int font) const {
        HDC dc = CreateCompatibleDC(nullptr);
        // GetTextExtentPoint32A measures in the font the DC holds, so the grid's own font is
        // selected first. It goes back out before DeleteDC, because the grid still uses it.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(Send(BRM_GETFONT, font)));
        SIZE size = {};
        GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
        SelectObject(dc, old);
        DeleteDC(dc);
        return size.cx;
    }
};

TEST_F(AutoSize, FitsTheWidestCellInItsFont) {
    MakeTable(3);
    SetText(1, "T");
    SetText(Cell(1, 1), "a medium text");
    SetText(Cell(2, 1), "a medium text");
    // Rows 1 and 2 hold the same text, so the font of row 2 alone decides. The 10 pixels added at
    // first give way to 2 + 1 = 3 once the indents are set.
    Send(BRM_SETCELLFONT, Cell(2, 1), 5);
    SetText(Cell(3, 1), "short");
    Send(BRM_AUTOSIZECOLUMN, 1);
    EXPECT_EQ(Width(1), TextWidth("a medium text", 5) + 10) << "the bold 18-pixel font is wider";
    Send(BRM_SETLEFTINDENT, 2);
    Send(BRM_SETRIGHTINDENT, 1);
    Send(BRM_AUTOSIZECOLUMN, 1);
    EXPECT_EQ(Width(1), TextWidth("a medium text", 5) + 3);
}

TEST_F(AutoSize, TitleLinesCountOneByOne) {
    MakeTable(1);
    // Four lines, one of them empty: the widest single line counts, not the string as a whole.
    SetText(2, "top\nthe longer line\n\nend");
    SetText(Cell(1, 2), "x");
    Send(BRM_AUTOSIZECOLUMN, 2);
    const int font = static_cast<int>(Send(BRM_GETCELLFONT, 2));
    EXPECT_EQ(Width(2), TextWidth("the longer line", font) + 10);
}

TEST_F(AutoSize, TooWideForTheGridFitsTheTitleOnly) {
    MakeTable(1);
    SetText(3, "Title");
    SetText(Cell(1, 3), std::string(200, 'W').c_str());
    Paint();
    Send(BRM_AUTOSIZECOLUMN, 3);
    const int font = static_cast<int>(Send(BRM_GETCELLFONT, 3));
    EXPECT_EQ(Width(3), TextWidth("Title", font) + 10);
}

TEST_F(AutoSize, IconsWidenByTheRowHeight) {
    MakeTable(2);
    Send(BRM_SETICON, 1, reinterpret_cast<LPARAM>(LoadIcon(nullptr, IDI_APPLICATION)));
    SetText(1, "");
    SetText(Cell(1, 1), "wide text here");
    SetText(Cell(2, 1), "icon");
    Send(BRM_SETCELLICON, Cell(2, 1), 1);
    const int wide = TextWidth("wide text here", 2), icon = TextWidth("icon", 2);
    Send(BRM_AUTOSIZECOLUMN, 1);
    // The icon cell asks for its text plus 22, the row height, and competes with the wide text.
    // With icon space on the column, the 22 leaves the comparison and is added to the winner.
    EXPECT_EQ(Width(1), (std::max)(wide, icon + 22) + 10);
    Send(BRM_SETCOLUMNICONSPACE, 1, 1);
    Send(BRM_AUTOSIZECOLUMN, 1);
    EXPECT_EQ(Width(1), (std::max)(wide, icon) + 10 + 22) << "icon room is added once";
}

TEST_F(AutoSize, AllColumnsThenTheFillColumnTakesTheRest) {
    MakeTable(1, 3);
    for (int c = 1; c <= 3; ++c) {
        SetText(c, "");
        SetText(Cell(1, c), "abc");
    }
    Send(BRM_SETFILLCOLUMN, 2);
    Paint();
    Send(BRM_AUTOSIZEALLCOLUMNS);
    const int fit = TextWidth("abc", 2) + 10;
    EXPECT_EQ(Width(1), fit);
    EXPECT_EQ(Width(3), fit);
    EXPECT_EQ(Width(2), 400 - 2 * fit);
    SendMessageA(grid, WM_SIZE, 0, 0);
    EXPECT_EQ(Width(2), 400 - 2 * fit) << "the stretch starts from the fitted width";
}

TEST_F(AutoSize, ColumnsOutsideTheGridAreIgnored) {
    MakeTable(1);
    // Zero, one past the five columns and a huge unsigned value.
    for (WPARAM c : {WPARAM(0), WPARAM(6), static_cast<WPARAM>(-1)}) Send(BRM_AUTOSIZECOLUMN, c);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(Width(c), 60);
}

}  // namespace
