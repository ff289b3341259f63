// The moves of the cursor and of the selected lines that keys, the wheel and commands make, with
// their notifications and repaints.
#pragma once

#include "window/window_win.h"

// Moves the cursor (cursor mode) or the selected row or column (line mode) in a direction of
// interact/navigation.h, with the notifications and repaints that go with it. A cursor move extends
// the selection when asked (Shift held with the key), else collapses it onto the cursor.
void NavigateKey(CGrid& g, int direction, bool extend);
// Exchanges the selected column with its visible neighbour; false when it has none there.
bool MoveColumn(CGrid& g, bool left);
// Ctrl, Shift and Alt as they were held when the message being handled was queued.
Modifiers ReadModifiers();
