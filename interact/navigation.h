// Keyboard navigation on the grid record: the cursor's moves in cursor mode and the moves of a
// selected row through the data in line mode.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// The directions of NavigateKey.
enum NavigateDirection {
    NavigateDown = 1,
    NavigateUp = 2,
    NavigateLeft = 3,
    NavigateRight = 4,
    NavigatePageUp = 5,
    NavigatePageDown = 6
};

// True in cursor mode: CURSORCELL names a data cell or a column title.
bool InCursorMode(const CGrid& g);
// Moves the cursor one step (scrolling with it) and sets the selection: from ExtensionAnchor to
// the cursor when extending, onto the cursor otherwise. False when the step leaves cursor and
// selection as they were (Down on the last row, Left or Right while a column is selected).
bool MoveCursor(CGrid& g, int direction, bool extend);

// Scrolls so that a data cell is shown: its row among the scrolling rows (a fixed row always is),
// its column among the scrolling positions (a fixed column always is).
void ScrollCellIntoView(CGrid& g, int64_t cell);

// What a row move asks of the view: scroll down or up by rows, or only repaint.
struct RowMove {
    bool moved = false;
    int32_t scrollDown = 0, scrollUp = 0;
};
// Moves SelectedRow one row (Up, Down) or a page (PageUp, PageDown) through the data by
// exchanges through a scratch row appended for the move and removed after it. Needs
// ALLOWSORTING. No data row is ever lost: the scratch row never takes part in an exchange.
RowMove MoveSelectedRow(CGrid& g, int direction);
