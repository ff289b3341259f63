// Mouse settings and queries: column resizing, row sizing and the last double-clicked title.
#include "window/handlers_win.h"

void OnSetAllowColumnResizing(CGrid& g, bool on, Unused) { g.Settings.ALLOWCOLUMNRESIZING = on; }

void OnSetAllowRowSizing(CGrid& g, bool on, Unused) { g.Settings.ALLOWROWSIZING = on; }

int64_t OnGetLastTitleDoubleClick(CGrid& g, Unused, Unused) { return g.Mouse.LastTitleDoubleClick; }
