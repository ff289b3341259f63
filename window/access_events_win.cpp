// Accessibility events of the table and its cells, as the grid's client object names them.
#include "cells/store.h"
#include "window/window_win.h"

void AnnounceCell(const CGrid& g, DWORD event, int64_t index) {
    if (index < 1 || index > INT32_MAX || !g.Windows) return;
    if (event != EVENT_OBJECT_FOCUS && !WindowsOf(g).AccessClients) return;
    NotifyWinEvent(event, GridWindow(g), OBJID_CLIENT, static_cast<LONG>(AccessibleIdOfCell(index)));
}

void AnnounceTable(const CGrid& g, DWORD event) {
    if (g.Windows && WindowsOf(g).AccessClients)
        NotifyWinEvent(event, GridWindow(g), OBJID_CLIENT, CHILDID_SELF);
}
