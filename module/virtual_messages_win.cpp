// Virtual mode's messages: the switch, and the host's row count.
#include "cells/cell_source.h"
#include "interact/interact_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"

int64_t OnSetVirtualMode(CGrid& g, bool on, Unused) {
    AbandonEdit(g);  // an open editor's cell goes with the rows
    const bool previous = SetVirtualMode(g, on);
    SyncCursor(g);
    RefreshGridOrBelowTitle(g);
    return previous;
}

int64_t OnSetVirtualRowCount(CGrid& g, int64_t count, Unused) {
    if (!IsVirtual(g) || count < 0 || count > MaxVirtualRows) return 0;
    if (count < g.Virtual.VirtualRows) AbandonEdit(g);
    SetVirtualRowCount(g, count);
    SyncCursor(g);
    RefreshGridOrBelowTitle(g);
    return 1;
}
