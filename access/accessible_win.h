// What the accessible objects share: the weak link to their grid, the grid's access record, and
// making an object for a node of the table.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include "access/accessible_table.h"
#include "window/window_win.h"

// The one link from every object of a grid to the grid: the grid clears it when its window is
// destroyed, after which every object answers CO_E_OBJNOTCONNECTED. Counted by its holders.
struct AccessLink {
    LONG refs = 1;
    CGrid* grid = nullptr;
    HWND window = nullptr;
    void AddRef() { InterlockedIncrement(&refs); }
    void Release() {
        if (InterlockedDecrement(&refs) == 0) delete this;
    }
};

// What was last announced to accessibility clients.
struct AnnouncedState {
    int32_t cursor = -1, hasFocus = 0;
    int32_t anchor = 0, end = 0, active = 0, multi = 0;
    int32_t top = 0, bottom = 0, left = 0, right = 0;
    uint32_t reshaped = 0;
    int32_t rows = 0, columns = 0;
    uint64_t columnOrder = 0;
    int32_t editors = 0;  // bit 0 the in-place box, 1 the drop-down list, 2 the date picker
};

// A grid's access record (GridWindows::Access): the link, the root object once a client asked,
// and what the last announcement saw.
struct GridAccess {
    AccessLink* link = nullptr;
    IAccessible* root = nullptr;
    IUnknown* uiaRoot = nullptr;  // the UI Automation fragment root, once a client asked
    bool announcedOnce = false;  // what the client may read has been seen since it asked
    bool focusSeen = false;  // the cursor and the focus have been seen before any client asked
    AnnouncedState announced;
};

// The grid's access record, made on first use; null when memory runs out.
GridAccess* AccessOf(CGrid& g);
// A new object for a node of the link's grid, counted once; null when memory runs out.
IAccessible* NewAccessible(AccessLink* link, const TableNode& node);
// An enumeration of the selected cells of the link's grid, made one by one as they are asked for.
IEnumVARIANT* NewSelectionEnumeration(AccessLink* link, int64_t first);
