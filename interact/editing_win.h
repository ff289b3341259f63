// What the in-place editors share: starting, committing and cancelling edits, and the boxes' texts.
#pragma once

#include <string>

#include "interact/interact_win.h"
#include "window/window_win.h"

// Command codes the subclassed boxes send to the grid in the high word of WM_COMMAND's wParam.
constexpr int EditCancelCode = 0x444;  // Escape
constexpr int EditCommitCode = 0x501;  // Enter
// Tab and Shift+Tab in an edit box: commit, then one column right or left.
constexpr int EditCommitRightCode = 0x502;
constexpr int EditCommitLeftCode = 0x503;

inline int SlotOfBox(EditBox box) { return box == PanelBox ? SlotEditPanelBox : SlotInPlaceEdit; }

// The whole text of an editor, however long, in the grid's text mode.
std::string EditorText(const CGrid& g, HWND window);
// The text an edit box shows for a cell: a number with its precision (two more decimals for a
// percent number when asked), anything else as its text.
std::string EditTextOfCell(const CGrid& g, int64_t cell, bool percentDecimals);
// Gives a box a cell's text and remembers it as that box's unchanged text.
void ShowCellInBox(CGrid& g, EditBox box, int64_t cell, const std::string& text);
// Gives a box a text that did not come from a cell.
void SetBoxText(CGrid& g, EditBox box, const char* text);
// The font of a cell for an editor (font 2 when the cell's slot is empty).
WPARAM EditorFont(const CGrid& g, int64_t cell);

// True when the cursor stands on a data cell of a row that exists.
bool CursorOnDataCell(const CGrid& g);
void StartEditBox(CGrid& g, int firstCharacter);  // -1: no character (double click)
void StartDropDown(CGrid& g, bool byDoubleClick);
void StartDatePicker(CGrid& g);
// The editor that double click or typing opens for the cursor cell's edit mode.
void StartEditAtCursor(CGrid& g);

// The commits, into the edited cell: by the commit keys, or when the cursor leaves the cell (no
// advance, and the painter hides the editor). A host that moves the cursor while it answers
// notification 4 does not change where the edit goes.
void CommitEditText(CGrid& g, EditBox box, bool cursorLeaves, int advance);
void CommitDate(CGrid& g, bool cursorLeaves);
void CommitDropDown(CGrid& g);
void CancelEditBox(CGrid& g, EditBox box);
void CancelDatePicker(CGrid& g);
void CancelDropDown(CGrid& g);
// Moves the cursor by the cursor cell's advance code; direction > 0 overrides it.
void AdvanceAfterCommit(CGrid& g, int direction);
// Stores what an open editor holds before the cursor leaves its cell. When the parent refuses it
// (EDITVALIDATION), the editor stays open and the cursor goes back onto its cell.
void CommitEditorsOnCursorMove(CGrid& g);
// A boolean cell takes the other value, as a double click or the space key gives it.
void ToggleBoolean(CGrid& g, int64_t cell);
