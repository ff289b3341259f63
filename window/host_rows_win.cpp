// A virtual grid's host: the parent asked for data cells, given new values, told the rows a paint is
// about to read, asked to sort and to search, each with its WM_NOTIFY record; and the share of the
// system's memory a grid's store may take.
#include "window/window_win.h"

namespace {

NMHDR HeaderOf(const CGrid& g, UINT code) {
    NMHDR h = {};
    h.hwndFrom = GridWindow(g);
    h.idFrom = static_cast<UINT_PTR>(g.ControlId);
    h.code = code;
    return h;
}

LRESULT SendRecord(const CGrid& g, void* record) {
    return SendMessageA(static_cast<HWND>(WindowsOf(g).Parent), WM_NOTIFY, static_cast<WPARAM>(g.ControlId),
                        reinterpret_cast<LPARAM>(record));
}

BRDISPINFO RecordOf(const CGrid& g, UINT code, const HostCellValue& v) {
    BRDISPINFO d = {};
    d.hdr = HeaderOf(g, code);
    d.row = static_cast<INT_PTR>(v.row);
    d.column = v.column;
    d.mask = v.mask;
    d.text = v.text;
    d.textMax = v.textMax;
    d.type = v.type;
    d.number = v.number;
    d.justify = v.justify;
    d.fcolor = v.fcolor;
    d.bcolor = v.bcolor;
    d.font = v.font;
    d.icon = v.icon;
    d.mark = v.mark;
    d.edit = v.edit;
    d.restriction = v.restriction;
    return d;
}

}  // namespace

// Only the members the mask asked for are taken back: a host that wrote the others changes nothing.
void ParentRows::Get(HostCellValue& v) {
    BRDISPINFO d = RecordOf(*grid, BRN_GETDISPINFO, v);
    SendRecord(*grid, &d);
    if (v.mask & SourceType) v.type = d.type;
    if (v.mask & SourceNumber) v.number = d.number;
    if (v.mask & SourceAttributes) {
        v.justify = d.justify;
        v.fcolor = d.fcolor;
        v.bcolor = d.bcolor;
        v.font = d.font;
        v.icon = d.icon;
        v.mark = d.mark;
        v.edit = d.edit;
        v.restriction = d.restriction;
    }
}

bool ParentRows::Set(const HostCellValue& v) {
    BRDISPINFO d = RecordOf(*grid, BRN_SETDISPINFO, v);
    return SendRecord(*grid, &d) == 0;
}

void ParentRows::CacheHint(int64_t firstRow, int64_t lastRow) {
    BRCACHEHINT h = {};
    h.hdr = HeaderOf(*grid, BRN_CACHEHINT);
    h.firstRow = static_cast<INT_PTR>(firstRow);
    h.lastRow = static_cast<INT_PTR>(lastRow);
    SendRecord(*grid, &h);
}

bool ParentRows::Sort(int32_t column, bool ascending, int32_t secondary) {
    BRSORTREQUEST s = {};
    s.hdr = HeaderOf(*grid, BRN_SORTREQUEST);
    s.column = column;
    s.ascending = ascending ? 1 : 0;
    s.secondary = secondary;
    SendRecord(*grid, &s);
    return true;
}

bool ParentRows::Find(HostFind& find) {
    BRFINDREQUEST f = {};
    f.hdr = HeaderOf(*grid, BRN_FINDREQUEST);
    f.text = find.text;
    f.row = static_cast<INT_PTR>(find.row);
    f.column = find.column;
    f.direction = find.direction;
    f.firstRow = static_cast<INT_PTR>(find.firstRow);
    f.lastRow = static_cast<INT_PTR>(find.lastRow);
    const bool found = SendRecord(*grid, &f) != 0;
    find.row = f.row;
    find.column = f.column;
    find.firstRow = f.firstRow;
    find.lastRow = f.lastRow;
    return found;
}

uint64_t ShareOfAvailableMemory() {
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return 0;
    return status.ullAvailPhys / 2;
}
