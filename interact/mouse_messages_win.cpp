// Mouse settings and queries: column resizing, row sizing and the last double-clicked title.
#include "window/handlers_win.h"

void OnSetAllowColumnResizing(CGrid& g, bool on, Unused) { g.ALLOWCOLUMNRESIZING = on; }

void OnSetAllowRowSizing(CGrid& g, bool on, Unused) { g.ALLOWROWSIZING = on; }

int64_t OnGetLastTitleDoubleClick(CGrid& g, Unused, Unused) { return g.LastTitleDoubleClick; }
