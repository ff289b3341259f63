// The demo's table in the system's list view, report mode, as a themed program shows it.
#include "listview_picture.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "listview_manifest.h"
#include "orders.h"

namespace {

// Common controls 6 for the windows made while it is active: the demo has no manifest of its own,
// so its other windows (and the grid's children) stay as a program without one sees them.
HANDLE CommonControlsContext(HINSTANCE instance) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(instance, path, MAX_PATH);
    ACTCTXA context = {};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = path;
    context.hModule = instance;
    context.lpResourceName = MAKEINTRESOURCEA(ListViewManifestId);
    return CreateActCtxA(&context);
}

void AddColumns(HWND list) {
    for (int c = 0; c < OrderColumns; ++c) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
        column.fmt = c >= 3 && c <= 5 ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = 60;
        column.pszText = const_cast<char*>(OrderTitles[c]);
        SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
    }
}

void AddRows(HWND list) {
    for (int r = 0; r < OrderRows; ++r) {
        const Order& o = Orders[r];
        char order[16];
        wsprintfA(order, "Order #%d", FirstOrderNumber + r);
        const char* texts[OrderColumns] = {
            o.region, o.product, o.carrier, o.units,
            o.price,  o.share,   o.shipped, lstrcmpA(o.inStock, "TRUE") ? "No" : "Yes",
            order};
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = r;
        item.pszText = const_cast<char*>(texts[0]);
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        for (int c = 1; c < OrderColumns; ++c) {
            item.iSubItem = c;
            item.pszText = const_cast<char*>(texts[c]);
            SendMessageA(list, LVM_SETITEMTEXTA, r, reinterpret_cast<LPARAM>(&item));
        }
    }
}

// Each column as wide as its widest text or its title, whichever is wider (the list view's own
// header-fitting size leaves the titles cut short under some systems).
void FitColumns(HWND list) {
    const int padding = 2 * GetSystemMetrics(SM_CXEDGE) + 12 + GetSystemMetrics(SM_CXVSCROLL) / 2;
    for (int c = 0; c < OrderColumns; ++c) {
        SendMessageA(list, LVM_SETCOLUMNWIDTH, c, LVSCW_AUTOSIZE);
        const int cells = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, c, 0));
        const int title = static_cast<int>(
            SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(OrderTitles[c])));
        const int arrow = c == 0 ? 20 : 0;  // the region's title also holds the sort arrow
        const int fit = title + padding + arrow;
        SendMessageA(list, LVM_SETCOLUMNWIDTH, c, cells > fit ? cells : fit);
    }
}

// The rows are in region order: the region column's header shows the up arrow.
void ShowSortedByRegion(HWND list) {
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    HDITEMA item = {};
    item.mask = HDI_FORMAT;
    SendMessageA(header, HDM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    item.fmt |= HDF_SORTUP;
    SendMessageA(header, HDM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

HWND CreateOrdersListView(HWND host, HINSTANCE instance) {
    HANDLE context = CommonControlsContext(instance);
    ULONG_PTR cookie = 0;
    const bool active = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie);
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS,
                                8, 8, 10, 10, host, reinterpret_cast<HMENU>(101), instance, nullptr);
    if (active) DeactivateActCtx(0, cookie);
    if (context != INVALID_HANDLE_VALUE) ReleaseActCtx(context);
    if (!list) return nullptr;
    SetWindowTheme(list, L"Explorer", nullptr);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER | LVS_EX_HEADERDRAGDROP);
    AddColumns(list);
    AddRows(list);
    FitColumns(list);
    ShowSortedByRegion(list);
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED;
    SendMessageA(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
    state.state = LVIS_FOCUSED;
    state.stateMask = LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, 4, reinterpret_cast<LPARAM>(&state));
    return list;
}
