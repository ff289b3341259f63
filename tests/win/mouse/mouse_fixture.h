// Fixture of the mouse tests: a grid of known geometry and real mouse and keyboard input.
#pragma once

#include "host.h"

#include <string>
#include <vector>

// The selection rectangle as the grid reports it: rows and display positions.
struct Selection {
    int top, bottom, left, right, active;
    bool operator==(const Selection& o) const {
        return top == o.top && bottom == o.bottom && left == o.left && right == o.right && active == o.active;
    }
};
std::ostream& operator<<(std::ostream& os, const Selection& s);
std::string CodesText(const std::vector<int>& codes);

// A grid placed inside the host, away from its edges, so that a captured pointer can go left of
// and above the grid. Without grid title: column titles 24 pixels high, rows of 19 pixels plus a
// grid line, columns 60 pixels wide.
class MouseTest : public GridTest {
protected:
    static constexpr int GridLeft = 120, GridTop = 90, GridWidth = 400, GridHeight = 300;
    static constexpr int TitleHeight = 24, Pitch = 20, ColumnWidth = 60;

    void SetUp() override;
    void TearDown() override;

    // Creates the grid with rows rows of text "r<row>c<column>", brings the host to the front
    // and focuses the grid; the notifications of the set-up are forgotten.
    void MakeGrid(int rows, int columns = 5, int fixed = 0);
    // The row-number column takes the width the paint gives it.
    void ShowRowNumbers();
    int Columns() const { return static_cast<int>(Send(BRM_GETCOLUMNS)); }
    int Cell(int row, int column) const { return row * Columns() + column; }
    void SetText(int index, const char* text) const {
        SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(index), text);
    }

    // Client coordinates of the grid.
    int CellsLeft() const { return rowNumbersWidth; }
    int ColumnMiddle(int position) const { return CellsLeft() + (position - 1) * ColumnWidth + 30; }
    // The right border pixel of the column at a display position (all columns 60 wide).
    int BorderX(int position) const {
        return CellsLeft() + position * ColumnWidth - (rowNumbersWidth ? 1 : 0);
    }
    int RowMiddle(int row) const { return TitleHeight + (row - 1) * Pitch + 11; }
    static int TitleMiddle() { return TitleHeight / 2; }

    // Real input, delivered before the call returns.
    void MoveTo(int x, int y);
    void Press(DWORD button = MOUSEEVENTF_LEFTDOWN);
    void Release(DWORD button = MOUSEEVENTF_LEFTUP);
    void Click(int x, int y);
    void RightClick(int x, int y);
    void DoubleClick(int x, int y);
    void KeyDown(WORD key);
    void KeyUp(WORD key);
    // Delivers what arrives in the next milliseconds.
    void Pump(int milliseconds);
    // Delivers until the queue is empty.
    void Settle();

    // Notification codes received, without pointer moves and focus changes.
    std::vector<int> Reported() const;
    int CursorCell() const { return static_cast<int>(Send(BRM_GETCURSORCELL)); }
    int HomeRow() const { return static_cast<int>(Send(BRM_GETHOMEROW)); }
    int Width(int column) const {
        return static_cast<int>(Send(BRM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
    }
    Selection CurrentSelection() const;

    int rowNumbersWidth = 0;
    bool shiftDown = false;
};
