// Selecting cells, whole rows and whole columns, and the keyboard moves of a selected column (the
// rectangle they make is render/selection_rect.h's).
#pragma once

#include <cstdint>

#include "cells/grid.h"

// The anchor, end and active state given and the rectangle derived; the selection belongs to the
// cursor as it is now.
void SetSelection(CGrid& g, int64_t anchor, int64_t end, bool active);
// The anchor and end given, the selection active and its rectangle derived.
void SelectCells(CGrid& g, int64_t anchor, int64_t end);
// Where a Shift move (key or click) extends from: the anchor of the selection the cursor belongs
// to, or the cursor itself when it was placed apart from the selection (by the host, a search
// step, a state file) or the selection has no anchor in the grid.
int64_t ExtensionAnchor(const CGrid& g);
// Whether the selection was set with the cursor where it is now.
inline bool SelectionBelongsToCursor(const CGrid& g) {
    return g.Selection.SelectionCursor == g.Cursor.CURSORCELL;
}
// The cursor was placed apart from the selection: the next Shift move starts at the cursor.
inline void DetachSelectionFromCursor(CGrid& g) { g.Selection.SelectionCursor = -1; }
// The selection goes on belonging to the cursor where it is now.
inline void AttachSelectionToCursor(CGrid& g) { g.Selection.SelectionCursor = g.Cursor.CURSORCELL; }
// The row from display position 1 to VISIBLECOLUMNS.
void SelectWholeRow(CGrid& g, int64_t row);
// The column's cells from row 1 to the last row; nothing without rows.
void SelectColumnCells(CGrid& g, int64_t column);
// Every data cell of the shown columns; false (and nothing changes) when there is none.
bool SelectAllCells(CGrid& g);

// CanMoveColumnLeft/Right and the neighbour positions of SelectedColumn; its display position.
int32_t UpdateColumnMoveFlags(CGrid& g);
// Exchanges the selected column with its visible neighbour on that side (as found by
// UpdateColumnMoveFlags) and selects its cells; false when there is none to exchange with.
bool MoveSelectedColumn(CGrid& g, bool left);
