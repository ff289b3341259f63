// Fixed rows (BRM_SETFIXEDROWS) painted, read back through WM_PRINTCLIENT: the first rows stay at
// the top while the rows below them scroll, and with fixed columns the top-left block stays put.
#include "render_fixture.h"

namespace {

constexpr COLORREF ScrolledColour = RGB(90, 30, 160);
constexpr int ScrolledIndex = 24;

class FixedRowsPainting : public RenderTest {
protected:
    // 40 rows and eight columns, the first fixed: row 1 in the cell colour, row 2 in the other
    // colour, row 20 in the scrolled colour, and cell (1, 1) with the text colour as background.
    void MakeColouredTable() {
        MakeTable(40, 8, 1);
        Send(BRM_SETCOLOR, ScrolledIndex, ScrolledColour);
        Send(BRM_SETROWBCOLOR, 1, CellIndex);
        Send(BRM_SETROWBCOLOR, 2, OtherIndex);
        Send(BRM_SETROWBCOLOR, 20, ScrolledIndex);
        Send(BRM_SETCELLBCOLOR, static_cast<WPARAM>(Cell(1, 1)), TextIndex);
    }
};

TEST_F(FixedRowsPainting, TheFirstRowsStayOnTopWhileTheOthersScroll) {
    MakeColouredTable();
    Send(BRM_SETHOMEROW, 20);
    Capture c = Paint();
    EXPECT_EQ(CellPixel(c, 1, 2), ScrolledColour) << "without fixed rows row 20 is at the top";
    Send(BRM_SETFIXEDROWS, 2);
    Send(BRM_SETHOMEROW, 20);
    c = Paint();
    EXPECT_EQ(CellPixel(c, 1, 2), CellColour) << "row 1 in the first slot";
    EXPECT_EQ(CellPixel(c, 2, 2), OtherColour) << "row 2 in the second";
    EXPECT_EQ(CellPixel(c, 3, 2), ScrolledColour) << "then HOMEROW, 20";
    EXPECT_EQ(CellPixel(c, 1, 1), TextColour);
    EXPECT_EQ(c.At(30, 23), LineColour) << "the grid line below the first fixed row";
    EXPECT_EQ(c.At(30, 2 * 23), LineColour) << "and below the second";
}

TEST_F(FixedRowsPainting, WithFixedColumnsTheTopLeftBlockStaysPut) {
    MakeColouredTable();
    Send(BRM_SETFIXEDROWS, 2);
    Send(BRM_SETHOMEROW, 20);
    Send(BRM_HOMECOLUMNRIGHT, 3);  // the scrolling columns start at position 5
    const Capture c = Paint();
    EXPECT_EQ(CellPixel(c, 1, 1), TextColour) << "the cell of the fixed row and column";
    EXPECT_EQ(CellPixel(c, 1, 2), CellColour) << "row 1 of the first scrolling column shown";
    EXPECT_EQ(CellPixel(c, 3, 1), ScrolledColour) << "row 20 of the fixed column";
    EXPECT_EQ(CellPixel(c, 3, 2), ScrolledColour);
}

}  // namespace
