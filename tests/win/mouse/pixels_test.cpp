// What the mouse changes on screen: a pressed button cell, and the blink of marked cells.
#include "mouse_fixture.h"

namespace {

class MousePixelsTest : public MouseTest {
protected:
    // The pixels of one cell's area in a fresh paint.
    std::vector<COLORREF> CellImage(int row, int position) const {
        const Capture c = CaptureClient(grid);
        std::vector<COLORREF> image;
        const int left = CellsLeft() + (position - 1) * ColumnWidth + 1;
        const int top = TitleHeight + (row - 1) * Pitch + 1;
        for (int y = top; y < top + Pitch - 2; ++y)
            for (int x = left; x < left + ColumnWidth - 2; ++x) image.push_back(c.At(x, y));
        return image;
    }
};

// The button face is drawn pushed in while the press lasts, and raised again after it.
TEST_F(MousePixelsTest, PressedButtonCellIsDrawnPushed) {
    MakeGrid(4);
    const int cell = Cell(2, 3);
    Send(BRM_SETCELLTYPE, static_cast<WPARAM>(cell), BRCT_BUTTON);
    MoveTo(ColumnMiddle(3), RowMiddle(2));
    Press();
    const std::vector<COLORREF> pressed = CellImage(2, 3);
    Release();
    const std::vector<COLORREF> released = CellImage(2, 3);
    EXPECT_NE(pressed, released);
    // Pressing again looks the same as the first press: the look follows the press only.
    MoveTo(ColumnMiddle(3) + 4, RowMiddle(2) + 2);
    Sleep(GetDoubleClickTime() + 50);  // a new press, not a double click
    Press();
    EXPECT_EQ(CellImage(2, 3), pressed);
    MoveTo(ColumnMiddle(4), RowMiddle(2));  // leaving the cell abandons the press
    EXPECT_EQ(CellImage(2, 3), released);
    Release();
}

// Timer 100 turns the blink phase every 550 ms: a marked cell swaps to its inverse and back.
TEST_F(MousePixelsTest, MarkedCellBlinks) {
    MakeGrid(4);
    const int cell = Cell(3, 2);
    Send(BRM_MARKCELL, static_cast<WPARAM>(cell), BRMK_BLINK);
    Send(BRM_REFRESH);
    // A pixel in the left indent: background only.
    const int x = ColumnMiddle(2) - 28, y = RowMiddle(3);
    const COLORREF first = CaptureClient(grid).At(x, y);
    COLORREF seen = first;
    const DWORD start = GetTickCount();
    while (seen == first && GetTickCount() - start < 1500) {
        Pump(20);
        seen = CaptureClient(grid).At(x, y);
    }
    EXPECT_EQ(seen, first ^ 0xFFFFFF) << "the blink shows the inverse colours";
    const DWORD turned = GetTickCount();
    while (seen != first && GetTickCount() - turned < 1500) {
        Pump(20);
        seen = CaptureClient(grid).At(x, y);
    }
    EXPECT_EQ(seen, first) << "and turns back";
    // An unmarked cell never changes.
    const COLORREF plain = CaptureClient(grid).At(ColumnMiddle(4) - 28, y);
    Pump(700);
    EXPECT_EQ(CaptureClient(grid).At(ColumnMiddle(4) - 28, y), plain);
}

}  // namespace
