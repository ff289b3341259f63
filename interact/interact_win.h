// What interaction offers the rest of the Win32 layer: the cursor's report, the end of a drag, the
// editors' subclassing and commands, the toolbar's commands, select all, and a sort the user sees.
#pragma once

#include <windows.h>

#include <cstdint>

#include "cells/grid.h"

// Brings the cursor and the edit panel in line (reports a moved cursor).
void SyncCursor(CGrid& g);
// True while an editor stays open because the parent refused what it holds (EDITVALIDATION): the
// cursor move or click that tried to leave it does nothing more.
bool EditorStaysOpen(const CGrid& g);
// Ends any drag or resize of the mouse: stops the automatic scroll and releases the capture.
void EndMouseDrag(CGrid& g);
// True for a message of a text cell's editing that changes no cell, font, width or length a
// column's widening measures: the keys and the typing that open the in-place box, the arrows that
// move the cursor, the grid's focus coming and going, the boxes' changes, and their commits (which
// widen the column or forget the fits).
bool LeavesColumnFits(const CGrid& g, unsigned message, uint64_t wParam, int64_t lParam);
// Gives the editor children the procedures that turn Escape, Enter and Tab into commands.
void SubclassEditors(CGrid& g);
// Subclasses them again for the grid's text mode: as ANSI windows, or in UTF-8 mode as Unicode ones.
void SubclassEditorsForTextMode(CGrid& g);

// A character typed on the grid as the Unicode window procedure receives it (WM_CHAR of UTF-16).
LRESULT OnWindowCharWide(CGrid& g, WPARAM wParam, LPARAM lParam);

// The commands the editors send (WM_COMMAND codes of the boxes, the picker and the list).
void EditBoxCommand(CGrid& g, EditBox box, int code);
void DatePickerCommand(CGrid& g, int code);
void DropDownCommand(CGrid& g, int code);
// A toolbar button's command (601 to 612); false for any other identifier.
bool RunToolbarCommand(CGrid& g, int id);
// Selects every shown data cell and repaints, or beeps when there is none.
void SelectAllOrBeep(CGrid& g);

// The quicksort of the rows by a column, with the wait cursor and the sorted report.
void SortRowsByColumn(CGrid& g, int32_t column, int32_t secondary, bool ascending);
// Runs a sort of the rows by column, ties by the secondary sort column; in UTF-8 mode the texts go
// in the order of the user's locale.
void SortInTextOrder(CGrid& g, int32_t column, bool ascending, void (*sort)(CGrid&, int32_t, bool));
