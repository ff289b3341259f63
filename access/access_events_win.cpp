// The events of the accessible table: after each message the grid has finished, what changed
// since the last one is announced (the cursor, the selection, the order of rows and columns).
#include <algorithm>

#include "access/access_win.h"
#include "access/accessible_win.h"
#include "access/uia_provider_win.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "render/render_win.h"

namespace {

AnnouncedState StateNow(CGrid& g, bool withColumns) {
    const SelectedBlock block = BlockOf(g);
    AnnouncedState s;
    s.cursor = g.Cursor.CURSORCELL;
    s.hasFocus = g.HasFocus;
    s.anchor = g.Selection.SelectionAnchor;
    s.end = g.Selection.SelectionEnd;
    s.active = g.Selection.SelectionActive;
    s.multi = block.multi;
    s.top = static_cast<int32_t>(block.top);
    s.bottom = static_cast<int32_t>(block.bottom);
    s.left = static_cast<int32_t>(block.left);
    s.right = static_cast<int32_t>(block.right);
    s.reshaped = g.Table.RowsReshaped;
    s.rows = AccessibleRowCount(g);
    s.columns = g.Table.COLUMNS;
    // The column order costs a walk over the columns: only once a client has the table.
    if (withColumns)
        for (int32_t c : g.Table.COLUMNORDER)
            s.columnOrder = s.columnOrder * 1000003u + static_cast<uint32_t>(c);
    s.editors =
        (InPlaceBoxOpen(g) ? 1 : 0) | (g.Edit.DropDownInUse ? 2 : 0) | (g.Edit.DatePickerInUse ? 4 : 0);
    return s;
}

// An editor opened or closed over the cursor cell shows or hides its window.
void AnnounceEditors(const CGrid& g, int32_t was, int32_t now) {
    static const int slots[] = {SlotInPlaceEdit, SlotDropDown, SlotDatePicker};
    for (int i = 0; i < 3; ++i) {
        const int32_t bit = 1 << i;
        HWND editor = ChildWindow(g, slots[i]);
        if ((was & bit) != (now & bit) && editor)
            NotifyWinEvent(now & bit ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, editor, OBJID_WINDOW,
                           CHILDID_SELF);
    }
}

bool SelectionChanged(const AnnouncedState& a, const AnnouncedState& b) {
    if (a.multi != b.multi) return true;
    if (!b.multi) return a.cursor != b.cursor;
    return a.top != b.top || a.bottom != b.bottom || a.left != b.left || a.right != b.right;
}

int64_t BlockArea(const AnnouncedState& s) {
    if (!s.multi) return 1;
    return (static_cast<int64_t>(s.bottom) - s.top + 1) * (static_cast<int64_t>(s.right) - s.left + 1);
}

bool BlockContains(const AnnouncedState& outer, const AnnouncedState& inner, const CGrid& g) {
    if (!inner.multi) {
        const int64_t row = RowOfIndex(g, inner.cursor);
        const int32_t p = PositionOfColumn(g, ColumnOfIndex(g, inner.cursor));
        return row >= outer.top && row <= outer.bottom && p >= outer.left && p <= outer.right;
    }
    return inner.top >= outer.top && inner.bottom <= outer.bottom && inner.left >= outer.left &&
           inner.right <= outer.right;
}

// The same event for UI Automation clients, once one has asked for the grid's elements.
void AnnounceToAutomation(const CGrid& g, const GridAccess& access, EVENTID event, int64_t cell) {
    if (access.uiaRoot) RaiseUiaEvent(access.link, cell > 0 ? CellOfIndex(g, cell) : TableItself(), event);
}

// A single cell selected is the cursor cell; one cell more than before is an addition; any other
// change is announced on the table.
void AnnounceSelection(const CGrid& g, const GridAccess& access, const AnnouncedState& was,
                       const AnnouncedState& now) {
    if (!now.multi) {
        if (now.cursor <= g.Table.COLUMNS) return;
        AnnounceCell(g, EVENT_OBJECT_SELECTION, now.cursor);
        AnnounceToAutomation(g, access, UiaElementSelectedEvent, now.cursor);
    } else if (BlockArea(now) == BlockArea(was) + 1 && BlockContains(now, was, g)) {
        AnnounceCell(g, EVENT_OBJECT_SELECTIONADD, now.end);
        AnnounceToAutomation(g, access, UiaElementAddedToSelectionEvent, now.end);
    } else {
        AnnounceTable(g, EVENT_OBJECT_SELECTIONWITHIN);
        AnnounceToAutomation(g, access, UiaSelectionInvalidatedEvent, 0);
    }
}

// Before a client asked, only the focus: the cursor and whether the grid has the focus.
void AnnounceFocusOnly(CGrid& g, GridAccess& access) {
    AnnouncedState& was = access.announced;
    const bool cursorCell = g.Cursor.CURSORCELL > g.Table.COLUMNS;
    if (access.focusSeen && g.HasFocus && cursorCell && (was.cursor != g.Cursor.CURSORCELL || !was.hasFocus))
        AnnounceCell(g, EVENT_OBJECT_FOCUS, g.Cursor.CURSORCELL);
    was.cursor = g.Cursor.CURSORCELL;
    was.hasFocus = g.HasFocus;
    access.announcedOnce = false;  // the rest is seen afresh once a client asks
    access.focusSeen = true;
}

void Announce(CGrid& g, GridAccess& access) {
    if (!WindowsOf(g).AccessClients) {
        AnnounceFocusOnly(g, access);
        return;
    }
    const AnnouncedState now = StateNow(g, true);
    if (!access.announcedOnce) {
        access.announced = now;
        access.announcedOnce = true;
        return;
    }
    const AnnouncedState was = access.announced;
    access.announced = now;
    const bool reordered = was.reshaped != now.reshaped || was.rows != now.rows ||
                           was.columns != now.columns || was.columnOrder != now.columnOrder;
    if (reordered) AnnounceTable(g, EVENT_OBJECT_REORDER);
    if (was.editors != now.editors) AnnounceEditors(g, was.editors, now.editors);
    const bool cursorCell = now.cursor > g.Table.COLUMNS;
    if (now.hasFocus && cursorCell && (was.cursor != now.cursor || !was.hasFocus)) {
        AnnounceCell(g, EVENT_OBJECT_FOCUS, now.cursor);
        AnnounceToAutomation(g, access, UiaFocusChangedEvent, now.cursor);
    }
    if (SelectionChanged(was, now)) AnnounceSelection(g, access, was, now);
}

}  // namespace

void AnnounceChanges(CGrid& g) {
    try {
        if (GridAccess* access = AccessOf(g)) Announce(g, *access);
    } catch (...) {
        // Announcing is never worth an exception.
    }
}
