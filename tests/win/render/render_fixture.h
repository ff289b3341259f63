// Fixture of the render tests: a grid with known colours and geometry, and pixel helpers.
#pragma once

#include "host.h"

#include "record_writes.h"

// Host colours the tests paint with; each is unlike any system colour.
constexpr COLORREF LineColour = RGB(10, 200, 30);
constexpr COLORREF CellColour = RGB(240, 200, 40);
constexpr COLORREF OtherColour = RGB(40, 90, 230);
constexpr COLORREF TextColour = RGB(150, 0, 120);
constexpr int LineIndex = 20, CellIndex = 21, OtherIndex = 22, TextIndex = 23;

class RenderTest : public GridTest {
protected:
    // A grid without grid title and column titles, so the first data row starts at y = 1.
    void MakeTable(int rows, int columns = 5, int fixed = 0, int width = 400, int height = 300) {
        ASSERT_TRUE(CreateGrid("", 42, width, height));
        Send(BRM_SHOWTOOLBAR, 0);
        Send(BRM_SETCOLUMNS, static_cast<WPARAM>(columns), fixed);
        Send(BRM_SETCOLOR, LineIndex, LineColour);
        Send(BRM_SETCOLOR, CellIndex, CellColour);
        Send(BRM_SETCOLOR, OtherIndex, OtherColour);
        Send(BRM_SETCOLOR, TextIndex, TextColour);
        Send(BRM_SETGRIDLINECOLOR, LineIndex);
        Send(BRM_SETCOLUMNTITLEHEIGHT, 0);
        for (int r = 0; r < rows; ++r) Send(BRM_APPENDROW);
    }
    int Cell(int row, int column) const { return row * static_cast<int>(Send(BRM_GETCOLUMNS)) + column; }
    void SetText(int index, const char* text) const {
        SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(index), text);
    }
    // Paints twice: the first paint may still grow a title to fit its text.
    Capture Paint() const {
        CaptureClient(grid);
        return CaptureClient(grid);
    }
    // State that no built message sets yet, through the record (host/record_writes.h).
    void PutCursor(int row, int position, bool selected = true) const {
        PutCursorInRecord(grid, row, position, Cell(row, position), selected);
    }
    void SelectRange(int top, int left, int bottom, int right) const {
        SelectRangeInRecord(grid, Cell(top, left), Cell(bottom, right));
    }
    void ClearSelectionAnchor() const { ClearSelectionAnchorInRecord(grid); }
    void SetBlinkPhase(int phase) const { SetBlinkPhaseInRecord(grid, phase); }
    void SetEditBoxInUse(int inUse) const { SetEditBoxInUseInRecord(grid, inUse); }
    void SetDropDownInUse(int inUse) const { SetDropDownInUseInRecord(grid, inUse); }
    void SetDropDownPlaced(int placed) const { SetDropDownPlacedInRecord(grid, placed); }
    int DropDownPlaced() const { return DropDownPlacedInRecord(grid); }
    int HasFocus() const { return HasFocusInRecord(grid); }
    void* BackBufferHandle() const { return BackBufferInRecord(grid); }

    // Geometry of 60-pixel columns and 22-pixel rows below a data top of dataTop.
    int dataTop = 0;
    int RowTop(int row) const { return dataTop + (row - 1) * 23 + 1; }
    int RowMiddle(int row) const { return RowTop(row) + 11; }
    int ColumnLeft(int position) const { return (position - 1) * 60 + 1; }
    // A pixel of a cell inside its left indent, where no text reaches.
    COLORREF CellPixel(const Capture& c, int row, int position) const {
        return c.At(ColumnLeft(position) + 2, RowTop(row) + 3);
    }
};

// The first y at or below from where column x has the colour; -1 when none.
inline int FirstYWith(const Capture& c, int x, COLORREF colour, int from = 0) {
    for (int y = from; y < c.height; ++y)
        if (c.At(x, y) == colour) return y;
    return -1;
}

// How many pixels of the rectangle have exactly the colour.
inline int CountColour(const Capture& c, int left, int top, int right, int bottom, COLORREF colour) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) n += c.At(x, y) == colour;
    return n;
}

inline COLORREF Inverse(COLORREF c) { return c ^ 0xFFFFFF; }
