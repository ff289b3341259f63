// What the mouse changes on screen: a pressed button cell, and the blink of marked cells.
#include "mouse_fixture.h"

#include <functional>

#include "record_writes.h"

namespace {

// The paints that reach a grid window while it lives, and the rectangles of their update regions.
class PaintWatch {
public:
    explicit PaintWatch(HWND grid) : window(grid) {
        watching = this;
        original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintWatch::Proc)));
    }
    ~PaintWatch() {
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        watching = nullptr;
    }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    int paints = 0;
    std::vector<RECT> areas;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        PaintWatch& w = *watching;
        if (message == WM_PAINT) w.NoteUpdateRegion();
        return CallWindowProcA(w.original, hwnd, message, wParam, lParam);
    }
    void NoteUpdateRegion() {
        ++paints;
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        if (GetUpdateRgn(window, region, FALSE) > NULLREGION) {
            std::vector<char> bytes(GetRegionData(region, 0, nullptr));
            auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
            GetRegionData(region, static_cast<DWORD>(bytes.size()), data);
            const RECT* rects = reinterpret_cast<const RECT*>(data->Buffer);
            areas.insert(areas.end(), rects, rects + data->rdh.nCount);
        }
        DeleteObject(region);
    }

    static inline PaintWatch* watching = nullptr;
    HWND window;
    WNDPROC original = nullptr;
};

// A pixel as the window shows it now, not as a fresh paint would draw it.
COLORREF ShownPixel(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

constexpr int BlinkPeriod = 550;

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

// With no cell blinking the blink timer leaves the window alone: no paint for a few periods,
// whatever else the cells show.
TEST_F(MousePixelsTest, GridWithoutBlinkingCellsIsNotRepainted) {
    struct Case {
        const char* name;
        std::function<void()> mark;
    };
    const Case cases[] = {
        {"no marks", [] {}},
        {"highlighted marks", [this] { Send(BRM_SETROWMARK, 2, BRMK_HIGHLIGHT); }},
        {"blinking marks not shown",
         [this] {
             Send(BRM_MARKCELL, static_cast<WPARAM>(Cell(3, 2)));
             Send(BRM_SETMARKTEXT, 0);
         }},
        {"blinking mark scrolled out of sight",
         [this] {
             Send(BRM_MARKCELL, static_cast<WPARAM>(Cell(1, 2)));
             Send(BRM_SETHOMEROW, 10);
         }},
    };
    for (const Case& c : cases) {
        MakeGrid(40);
        c.mark();
        Send(BRM_REFRESH);
        UpdateWindow(grid);
        Pump(BlinkPeriod);  // a tick that still repaints what blinked before
        PaintWatch watch(grid);
        Pump(3 * BlinkPeriod + 100);
        EXPECT_EQ(watch.paints, 0) << c.name;
        DestroyWindow(grid);
    }
}

// A marked cell blinks on screen, even marked without a refresh; each tick repaints that cell
// alone, wherever the columns before it put it.
TEST_F(MousePixelsTest, BlinkRepaintsTheBlinkingCellOnly) {
    struct Case {
        const char* name;
        std::function<void()> make;
        int column;  // shown at display slot 2, in the third row on screen
        int row = 3;  // the row shown there
    };
    const Case cases[] = {
        {"plain", [this] { MakeGrid(4); }, 2},
        {"row numbers",
         [this] {
             MakeGrid(4);
             ShowRowNumbers();
         },
         2},
        {"a fixed column, scrolled by one",
         [this] {
             MakeGrid(4, 5, 1);
             Send(BRM_HOMECOLUMNRIGHT, 1);
             UpdateWindow(grid);
         },
         3},
        {"a fixed row, the others scrolled by four",
         [this] {
             MakeGrid(40);
             Send(BRM_SETFIXEDROWS, 1);
             Send(BRM_SETHOMEROW, 5);
             Send(BRM_REFRESH);
             UpdateWindow(grid);
             ASSERT_EQ(Send(BRM_GETHOMEROW), 5);
         },
         2, 6},
    };
    for (const Case& c : cases) {
        c.make();
        const int x = ColumnMiddle(2) - 20, y = RowMiddle(3);
        const COLORREF plain = ShownPixel(grid, x, y), neighbour = ShownPixel(grid, ColumnMiddle(3) - 20, y);
        PaintWatch watch(grid);
        Send(BRM_MARKCELL, static_cast<WPARAM>(Cell(c.row, c.column)));
        COLORREF seen = plain;
        for (DWORD start = GetTickCount(); seen == plain && GetTickCount() - start < 3 * BlinkPeriod;) {
            Pump(20);
            seen = ShownPixel(grid, x, y);
        }
        EXPECT_EQ(seen, plain ^ 0xFFFFFF) << c.name << ": the blink shows the inverse colours";
        for (DWORD turned = GetTickCount(); seen != plain && GetTickCount() - turned < 3 * BlinkPeriod;) {
            Pump(20);
            seen = ShownPixel(grid, x, y);
        }
        EXPECT_EQ(seen, plain) << c.name << ": and turns back";
        EXPECT_EQ(ShownPixel(grid, ColumnMiddle(3) - 20, y), neighbour) << c.name;
        EXPECT_GE(watch.paints, 2) << c.name;
        // The cell's area: from the pixel right of the border of the column on the left to its own
        // border pixel, from the grid line above the row to the one below it.
        const RECT cell = {BorderX(1) + 1, TitleHeight + 2 * Pitch, BorderX(2) + 1, TitleHeight + 3 * Pitch};
        for (const RECT& a : watch.areas) {
            EXPECT_GE(a.left, cell.left) << c.name;
            EXPECT_GE(a.top, cell.top) << c.name;
            EXPECT_LE(a.right, cell.right) << c.name;
            EXPECT_LE(a.bottom, cell.bottom) << c.name;
        }
        DestroyWindow(grid);
    }
}

// Merged rows draw a block of equal cells as one, in the colours of its last cell: a mark there
// blinks the whole block.
TEST_F(MousePixelsTest, MarkedLastCellOfAMergedBlockBlinksTheBlock) {
    MakeGrid(6);
    for (int row = 2; row <= 4; ++row) SetText(Cell(row, 2), "same");
    Send(BRM_SETMERGEROWS, 1);
    Send(BRM_REFRESH);
    UpdateWindow(grid);
    const int x = ColumnMiddle(2) - 20, top = RowMiddle(2) - 8;
    const COLORREF plain = ShownPixel(grid, x, top);
    Send(BRM_MARKCELL, static_cast<WPARAM>(Cell(4, 2)));
    COLORREF seen = plain;
    for (DWORD start = GetTickCount(); seen == plain && GetTickCount() - start < 3 * BlinkPeriod;) {
        Pump(20);
        seen = ShownPixel(grid, x, top);
    }
    EXPECT_EQ(seen, plain ^ 0xFFFFFF) << "the top of the block blinks with its last cell";
}

// A cell that stops blinking is shown as it is now after the next tick, whatever ended its blink:
// a message that repaints nothing, or the cursor's visit (the paint that shows the visited cell
// clears its mark after drawing it marked).
TEST_F(MousePixelsTest, CellThatStopsBlinkingIsShownUnmarked) {
    MakeGrid(12);
    const int x = ColumnMiddle(2) - 20;
    // The fresh paint of the cell next to what the window shows.
    auto shownAsNow = [&](int row) {
        return ShownPixel(grid, x, RowMiddle(row)) == CaptureClient(grid).At(x, RowMiddle(row));
    };
    Send(BRM_MARKCELL, static_cast<WPARAM>(Cell(3, 2)));
    Send(BRM_REFRESH);
    UpdateWindow(grid);
    Pump(2 * BlinkPeriod);
    Send(BRM_SETROWMARK, 3, BRMK_NONE);
    Pump(2 * BlinkPeriod + 100);
    EXPECT_TRUE(shownAsNow(3)) << "unmarked by a message";

    Click(ColumnMiddle(2), RowMiddle(5));
    bool shownMarked = false;
    for (int row = 6; row <= 10 && !shownMarked; ++row) {
        // Marked after the last tick looked, then visited in the phase that draws it inverted.
        Send(BRM_MARKCELL, static_cast<WPARAM>(Cell(row, 2)));
        SetBlinkPhaseInRecord(grid, 0);
        KeyDown(VK_DOWN);
        KeyUp(VK_DOWN);
        ASSERT_EQ(CursorCell(), Cell(row, 2));
        ASSERT_EQ(Send(BRM_GETCELLMARK, static_cast<WPARAM>(Cell(row, 2))), BRMK_NONE);
        shownMarked = !shownAsNow(row);  // else a tick came between
        if (!shownMarked) continue;
        Pump(2 * BlinkPeriod + 100);
        EXPECT_TRUE(shownAsNow(row)) << "unmarked by the cursor's visit";
    }
    EXPECT_TRUE(shownMarked);
}

}  // namespace
