// Mouse settings and queries: column resizing, row sizing and the last double-clicked title.
#include "window/handlers_win.h"

void OnSetAllowColumnResizing(CGrid& g, bool on, Unused) { g.Settings.ALLOWCOLUMNRESIZING = on; }

void OnSetAllowRowSizing(CGrid& g, bool on, Unused) { g.Settings.ALLOWROWSIZING = on; }

int64_t OnGetLastTitleDoubleClick(CGrid& g, Unused, Unused) { return g.Mouse.LastTitleDoubleClick; }

// A drag in progress goes on as it began; the next press follows the new setting.
int64_t OnSetColumnDrag(CGrid& g, bool on, Unused) {
    const int64_t previous = g.Settings.COLUMNDRAG;
    g.Settings.COLUMNDRAG = on;
    return previous;
}
