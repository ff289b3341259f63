// What data exchange offers the rest of the Win32 layer: the clipboard operations, the context menu's
// commands, the CSV export with its boxes, and the search panel's commands.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// The clipboard operations of the keyboard shortcuts and the context menu. The paste repaints
// and leaves its error as the thread's last error: ERROR_SUCCESS when every piece was stored.
void CopySelection(CGrid& g);
void CutSelection(CGrid& g);
void PasteAtCursor(CGrid& g);
// The commands of the context menu, as WM_COMMAND brings them back.
enum ContextMenuCommand : int {
    CutCommand = 761,
    CopyCommand = 762,
    PasteCommand = 763,
    SelectAllCommand = 764
};

// 1 when the file was written; 0 when nothing was exported (GetLastError ERROR_NO_DATA), the
// dialog was cancelled (ERROR_CANCELLED) or the file could not be opened or written (the file
// system's error).
int ExportCsv(CGrid& g, uint32_t flags, const char* fileName);
// The information box that follows a completed export.
void ShowExportComplete(CGrid& g);

// The search panel's buttons, its label and its search box (613 to 617, 700).
void OnSearchPanelCommand(CGrid& g, int id, int code);
// Counts a message that reaches the window procedure and may change a cell's text or mark, or move
// cells; the messages that cannot leave the search box's last hits standing.
void CountPossibleChange(CGrid& g, unsigned message, uint64_t wParam);
// For a cell written outside any message (an accessibility client's action): the search box's last
// hits no longer stand.
inline void ForgetLastHits(CGrid& g) { ++g.Search.ChangesSeen; }
