// The grid window as every Win32 part sees it: its record of child windows, device context, back
// buffer, fonts, icons and bitmap, the identifiers of its children, and sending to itself and its parent.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "brintal.h"
#include "cells/cell_source.h"
#include "cells/dpi.h"
#include "cells/grid.h"

// The library's own instance: its resources and the class of every child it creates.
extern HINSTANCE ModuleInstance;

// Slots of GridWindows::Children, in record order.
enum ChildSlot {
    SlotToolbarFirst = 0,  // buttons 601..612 in slots 0..11
    SlotSearchButtonFirst = 12,  // buttons 613..616 in slots 12..15
    SlotEditPanelBox = 16,
    SlotSearchBox = 17,
    SlotDropDown = 18,
    SlotInPlaceEdit = 19,
    SlotUnused = 20,
    SlotVScroll = 21,
    SlotHScroll = 22,
    SlotMatchLabel = 23,
    SlotGridWindow = 24,
    SlotDatePicker = 25,
    ChildSlotCount = 26
};

// A virtual grid's host: the parent, asked with the WM_NOTIFY records of brintal.h, each sent (the
// grid waits for the answer). CGrid::Virtual.Host points to the one in GridWindows.
class ParentRows final : public HostRows {
public:
    CGrid* grid = nullptr;
    void Get(HostCellValue& value) override;
    bool Set(const HostCellValue& value) override;
    void CacheHint(int64_t firstRow, int64_t lastRow) override;
    bool Sort(int32_t column, bool ascending, int32_t secondary) override;
    bool Find(HostFind& find) override;
};

// Half the physical memory the system has available now: the share a new grid's store may take
// (GridTable::StoreCeiling).
uint64_t ShareOfAvailableMemory();
// How the grid draws its surfaces in a visual style (render/styled_painter_win.h); none: classic.
class StyledPainter;

// Made with the grid window and deleted with it; CGrid::Windows points to it.
struct GridWindows {
    ParentRows Rows;
    HWND Parent = nullptr;  // receives the notifications
    HINSTANCE HostInstance = nullptr;
    HWND Children[ChildSlotCount] = {};
    HDC MemoryDC = nullptr;
    HBITMAP BackBuffer = nullptr;
    int32_t BackBufferWidth = 0;
    int32_t BackBufferHeight = 0;
    HICON IconTable[PaletteSize] = {};  // the host's; never deleted
    HFONT FontTable[PaletteSize] = {};  // 0..11 the grid's own, 20..127 the host's
    // The font the host gave with WM_SETFONT (the host's; null: none), and which of fonts 0..11 the
    // grid made and deletes (bit i for font i): fonts 0 and 2 are the host's font while it has one.
    HFONT HostFont = nullptr;
    uint32_t OwnedFonts = 0;
    // The toolbar buttons' icons at the grid's DPI; the grid destroys them unless they are the
    // module's shared 96-dpi ones.
    HICON ToolbarIcons[12] = {};
    bool ToolbarIconsOwned = false;
    HBITMAP BACKGROUNDBITMAP = nullptr;  // the host's; never deleted
    // The window text as the system last gave it (at creation, WM_SETTEXT): a switch of the text
    // mode reads a title that came from it again (BRM_SETUTF8).
    std::wstring WindowTitle;
    // The first half of a surrogate pair typed on the grid, until the second arrives.
    wchar_t TypedHighSurrogate = 0;
    StyledPainter* Painter = nullptr;  // the visual style's, with its theme handles; null for classic
    // What the accessible table keeps for the grid (access/): made when a client first asks or an
    // event is first announced, released with the window.
    struct GridAccess* Access = nullptr;
    // Set once a client was handed an object of this grid: until then only the focus is announced,
    // which is how a client finds the grid; everything else it reads when it gets there.
    bool AccessClients = false;
};

// Identifiers of the children that send commands: the editors and the search box (the buttons are
// 601 to 616, the match-count label 617).
constexpr int SearchBoxId = 700, EditPanelBoxId = 701, InPlaceEditId = 702, DropDownId = 750,
              DatePickerId = 888;

inline GridWindows& WindowsOf(const CGrid& g) { return *g.Windows; }

inline HWND GridWindow(const CGrid& g) { return static_cast<HWND>(WindowsOf(g).Children[SlotGridWindow]); }
inline HWND ChildWindow(const CGrid& g, int slot) { return static_cast<HWND>(WindowsOf(g).Children[slot]); }
inline HWND ToolbarButton(const CGrid& g, int id) {
    return static_cast<HWND>(WindowsOf(g).Children[id - 601]);
}
// A check button of the toolbar or the search panel: whether it is ticked, and showing it as on or off.
inline bool IsTicked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }
inline void TickButton(HWND button, bool ticked) {
    SendMessageA(button, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}
inline void TickToolbarButton(const CGrid& g, int id, bool ticked) {
    TickButton(ToolbarButton(g, id), ticked);
}

// True while the window still holds this record: a host may destroy the grid while the grid waits
// for it (a sent notification, a dialog), and then nothing of the record may be used.
inline bool StillThisGrid(HWND window, const CGrid& g) {
    return IsWindow(window) && GetWindowLongPtrA(window, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(&g);
}

// Holding the record across work that may destroy the window (a notification the grid waits for,
// a box): the record outlives its window until the last hold is released. ReleaseGrid deletes it
// then, and answers whether it did.
inline void HoldGrid(CGrid& g) { ++g.MessageDepth; }
inline bool ReleaseGrid(CGrid& g) {
    if (--g.MessageDepth != 0 || !g.WindowGone) return false;
    delete g.Windows;
    delete &g;
    return true;
}

// The DPI the window is drawn at: its own for a DPI-aware window, 96 for an unaware one (and where
// the system cannot say).
int32_t WindowDpi(HWND window);
// A system metric (a scroll bar's width, say) at dpi.
int SystemMetricAtDpi(int index, int32_t dpi);

// Accessibility events: NotifyWinEvent for a cell of the table (by its cell index) or for the
// table itself. Nothing but the focus is announced before a client has asked for the table.
void AnnounceCell(const CGrid& g, DWORD event, int64_t index);
void AnnounceTable(const CGrid& g, DWORD event);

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
// While EDITVALIDATION is on, notification 4 asks the parent before a check-box toggle, a
// drop-down choice or a pasted piece is stored into cell: an answer of 0 stores it. Meanwhile
// BRM_GETEDITCELL names the cell and BRM_GETEDITTEXT the text. Gone when the parent destroyed the
// grid or moved, inserted or removed rows meanwhile; without validation the answer is Store at once.
enum class StoreAnswer { Store, Refuse, Gone };
StoreAnswer AskParentToStore(CGrid& g, int64_t cell, const char* text);
// Ctrl, Shift and Alt as they were held when the message being handled was queued.
struct Modifiers {
    bool ctrl, shift, alt;
};
// The WM_NOTIFY key record for a key the keyboard handling did not consume.
void NotifyUnconsumedKey(CGrid& g, WPARAM virtualKey, const Modifiers& held);
