// What the Win32 layer shares: CurrentGrid, the module handle, handler declarations and small helpers.
#pragma once

#include <windows.h>

#include "brintal.h"
#include "cells/grid.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

extern HINSTANCE ModuleInstance;
extern CGrid* CurrentGrid;

// Standard window messages the grid handles itself, with the name of their handler.
#define GRID_WINDOW_MESSAGES(X) \
    X(WM_SIZE, Size) \
    X(WM_PAINT, Paint) \
    X(WM_PRINTCLIENT, PrintClient) \
    X(WM_PRINT, Print) \
    X(WM_ERASEBKGND, EraseBackground) \
    X(WM_SETFOCUS, SetFocus) \
    X(WM_KILLFOCUS, KillFocus) \
    X(WM_SETTEXT, SetText) \
    X(WM_GETTEXT, GetText) \
    X(WM_GETTEXTLENGTH, GetTextLength) \
    X(WM_KEYDOWN, KeyDown) \
    X(WM_GETDLGCODE, GetDlgCode) \
    X(WM_CHAR, Char) \
    X(WM_NOTIFY, Notify) \
    X(WM_COMMAND, Command) \
    X(WM_TIMER, Timer) \
    X(WM_HSCROLL, HScroll) \
    X(WM_VSCROLL, VScroll) \
    X(WM_MOUSEWHEEL, MouseWheel) \
    X(WM_MOUSEMOVE, MouseMove) \
    X(WM_LBUTTONDOWN, LButtonDown) \
    X(WM_LBUTTONUP, LButtonUp) \
    X(WM_LBUTTONDBLCLK, LButtonDblClk) \
    X(WM_RBUTTONDOWN, RButtonDown) \
    X(WM_SETCURSOR, SetCursor) \
    X(WM_CAPTURECHANGED, CaptureChanged) \
    X(WM_CANCELMODE, CancelMode)

// The standard window messages' handlers take the raw arguments.
#define DECLARE_WINDOW_HANDLER(message, handler) \
    LRESULT OnWindow##handler(CGrid& g, WPARAM wParam, LPARAM lParam);
GRID_WINDOW_MESSAGES(DECLARE_WINDOW_HANDLER)
#undef DECLARE_WINDOW_HANDLER

LRESULT OnWindowCreate(HWND hwnd, const CREATESTRUCTA& cs);
LRESULT OnWindowDestroy(CGrid& g);

inline HWND GridWindow(const CGrid& g) { return static_cast<HWND>(WindowsOf(g).Children[SlotGridWindow]); }
inline HWND ChildWindow(const CGrid& g, int slot) { return static_cast<HWND>(WindowsOf(g).Children[slot]); }
inline HWND ToolbarButton(const CGrid& g, int id) {
    return static_cast<HWND>(WindowsOf(g).Children[id - 601]);
}
// Shows a toolbar toggle as on or off.
inline void TickToolbarButton(const CGrid& g, int id, bool ticked) {
    SendMessageA(ToolbarButton(g, id), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// A 64-bit position result kept inside low..high.
inline int32_t ClampPosition(int64_t p, int32_t low, int32_t high) {
    return static_cast<int32_t>(p < low ? low : p > high ? high : p);
}

// True while the window still holds this record: a host may destroy the grid while the grid waits
// for it (a sent notification, a dialog), and then nothing of the record may be used.
inline bool StillThisGrid(HWND window, const CGrid& g) {
    return IsWindow(window) && GetWindowLongPtrA(window, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(&g);
}

// Sends a message to the grid itself; the nested message is handled completely first.
LRESULT SendSelf(CGrid& g, UINT message, WPARAM wParam, LPARAM lParam);

// Every message box of the grid: owner null for a box without owner. The thread's last error after
// it is the one before it, so an operation sets its error first. While SILENT is on nothing is shown
// and the box's safe answer comes back (No, Cancel, Abort or OK).
int ShowGridBox(const CGrid* g, HWND owner, const char* text, const char* caption, UINT type);
// "Not enough space on heap", with ERROR_NOT_ENOUGH_MEMORY as the thread's last error.
void ReportHeapExhausted(const CGrid* g, HWND owner);

// WM_COMMAND notification to the parent recorded at creation: codes 2, 4 and 6 are sent.
LRESULT NotifyParent(CGrid& g, int code);
// The notification sent whatever its code: the parent has handled it when this returns, and may
// have destroyed or re-shaped the grid meanwhile.
LRESULT SendNotification(CGrid& g, int code);
// Ctrl, Shift and Alt as they were held when the message being handled was queued.
struct Modifiers {
    bool ctrl, shift, alt;
};
Modifiers ReadModifiers();
// The WM_NOTIFY key record for a key the keyboard handling did not consume.
void NotifyUnconsumedKey(CGrid& g, WPARAM virtualKey, const Modifiers& held);

// Repaint requests: see render/.
void Layout(CGrid& g);
void InvalidateBelowTitle(CGrid& g);
void RefreshGrid(CGrid& g);
void RefreshRows(CGrid& g);
// Sets the horizontal scroll bar from HOMECOLUMN; the number of scrolling positions with a width.
int SyncHorizontalScrollBar(CGrid& g);
// Column auto-sizing (render/autosize_win.cpp) and the line measure it shares with printing.
int WidestLine(HDC dc, const char* text);
// The width of the first length bytes of text as one line.
int LineWidth(HDC dc, const char* text, size_t length);
void AutoSizeColumn(CGrid& g, int32_t column);
void WidenColumnToFit(CGrid& g, int32_t column);
// The repaint after a structural change: below the title while the about panel shows, else the grid.
void RefreshAfterStructureChange(CGrid& g);
// Closes any editor that is open without storing its text.
void AbandonEdit(CGrid& g);
// True when rows moved or went away since the open editor opened: its cell may hold another row.
bool EditorOutdated(const CGrid& g);
// Measures the grid title as the next paint would; true when its height changed.
bool MeasureGridTitle(CGrid& g);
// Brings the cursor and the edit panel in line (reports a moved cursor).
void SyncCursor(CGrid& g);
// The quicksort of the rows by a column, with the wait cursor and the sorted report.
void SortRowsByColumn(CGrid& g, int32_t column, int32_t secondary, bool ascending);
// Ends any drag or resize of the mouse: stops the automatic scroll and releases the capture.
void EndMouseDrag(CGrid& g);
// A boolean cell takes the other value, as a double click or the space key gives it.
void ToggleBoolean(CGrid& g, int32_t cell);
// Stores what an open editor holds before the cursor leaves its cell.
void CommitEditorsOnCursorMove(CGrid& g);
// A command from a child that is not an editor: the toolbar and search panel buttons, the search box.
void OnChildCommand(CGrid& g, int id, int code);
// A toolbar button's command (601 to 612); false for any other identifier.
bool RunToolbarCommand(CGrid& g, int id);
// The search panel's buttons, its label and its search box (613 to 617, 700).
void OnSearchPanelCommand(CGrid& g, int id, int code);
// Moves the cursor (cursor mode) or the selected row or column (line mode) in a direction of
// interact/navigation.h, with the notifications and repaints that go with it. A cursor move extends
// the selection when asked (Shift held with the key), else collapses it onto the cursor.
void NavigateKey(CGrid& g, int direction, bool extend);
// Exchanges the selected column with its visible neighbour; false when it has none there.
bool MoveColumn(CGrid& g, bool left);
// Selects every shown data cell and repaints, or beeps when there is none.
void SelectAllOrBeep(CGrid& g);
// The clipboard operations of the keyboard shortcuts and the context menu. The paste repaints
// and leaves its error as the thread's last error: ERROR_SUCCESS when every piece was stored.
void CopySelection(CGrid& g);
void CutSelection(CGrid& g);
void PasteAtCursor(CGrid& g);
// The context menu's commands (761 cut, 762 copy, 763 paste, 764 select all); false for other ids.
bool RunContextMenuCommand(CGrid& g, int id);
