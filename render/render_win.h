// What rendering offers the rest of the Win32 layer: the repaint requests, the horizontal scroll
// bar, column auto-sizing, the title's measure, and the editor windows it places over the cursor.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// Repaint requests, each after the layout they need.
void InvalidateBelowTitle(CGrid& g);
void RefreshGrid(CGrid& g);
void RefreshRows(CGrid& g);
// The repaint after a change of the table's shape or of the selection: everything below the title
// while the about panel shows, else the grid.
void RefreshGridOrBelowTitle(CGrid& g);
// The blink timer's repaint: the cells whose colours the blink phase turns, and those that blinked
// at the last tick; nothing while no cell blinks.
void RefreshBlinkingCells(CGrid& g);
// Repaints of one strip, without a layout: the column titles, the row numbers, a data row.
void RefreshColumnTitles(CGrid& g);
void RefreshRowNumbers(CGrid& g);
void RefreshRow(CGrid& g, int64_t row);
// Sets the horizontal scroll bar from HOMECOLUMN; the number of scrolling positions with a width.
int SyncHorizontalScrollBar(CGrid& g);

// Gives the column the width its title lines and cell texts need, and repaints.
void AutoSizeColumn(CGrid& g, int32_t column);
// After an edit of cell in column, which may only grow: narrower than its title and cell texts it
// widens to fit them, else it stays; and repaints.
void WidenColumnToFit(CGrid& g, int32_t column, int64_t cell);
// For a change to a cell or to what measures it, made without a message the window procedure
// counts: no column's width is known to fit its cells any more.
inline void ForgetColumnFits(CGrid& g) { ++g.View.FitInputChanges; }
// Measures the grid title as the next paint would; true when its height changed.
bool MeasureGridTitle(CGrid& g);

// The visual style the grid is drawn in (BRVS_*); drawing it in another: its painter (a style whose
// painter cannot be made leaves the grid classic), its children, a full repaint. The fonts are the
// caller's to renew.
int32_t ShownVisualStyle(const CGrid& g);
void UseVisualStyle(CGrid& g, int32_t style);
// The visual style's painter and what it styled go with the window.
void ReleaseVisualStyle(CGrid& g);
// Runs a change of the children's own procedures beneath the style's subclass of them.
void UnderChildrenStyle(CGrid& g, void (*change)(CGrid&));

// The editor windows stand over the cursor cell while they are open (every paint places them).
// The in-place box is open for an edit started on the grid or by typing in the edit panel's box.
inline bool InPlaceBoxOpen(const CGrid& g) { return g.Edit.EditBoxInUse || g.Edit.PanelBoxInUse; }
// True when rows moved or went away since the open editor opened: its cell may hold another row.
bool EditorOutdated(const CGrid& g);
// Closes any editor that is open without storing its text.
void AbandonEdit(CGrid& g);
