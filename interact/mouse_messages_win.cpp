// Mouse settings and queries: column resizing, row sizing and the last double-clicked title.
#include "module/shell.h"

LRESULT OnSetAllowColumnResizing(CGrid& g, WPARAM wParam, LPARAM) {
    g.ALLOWCOLUMNRESIZING = wParam == 1;
    return 0;
}

LRESULT OnSetAllowRowSizing(CGrid& g, WPARAM wParam, LPARAM) {
    g.ALLOWROWSIZING = wParam == 1;
    return 0;
}

LRESULT OnGetLastTitleDoubleClick(CGrid& g, WPARAM, LPARAM) { return g.LastTitleDoubleClick; }
