// Accessibility workloads: a screen reader's walk over the visible cells of a 1,000,000-row grid
// next to the same walk over the system list view, and cursor moves with a WinEvent listener
// installed next to none.
#include <windows.h>

#include <commctrl.h>
#include <ole2.h>
#include <oleacc.h>

#include <algorithm>
#include <string>

#include "bench.h"

namespace {

// SendMessage returns only after the window has handled the message, so callers may pass pointers
// to temporaries such as the cell texts below.
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(window, message, wParam, lParam);
}

// A VT_I4 variant owns nothing, so it can be passed by value and dropped without VariantClear.
VARIANT ChildId(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// What a reader asks of one item: its name, state and place.
void ReadItem(IAccessible* parent, long id) {
    BSTR name = nullptr;
    // Only S_OK comes with a string to free; an object without a name answers S_FALSE.
    if (parent->get_accName(ChildId(id), &name) == S_OK) SysFreeString(name);
    VARIANT state;
    VariantInit(&state);
    parent->get_accState(ChildId(id), &state);
    // The place is never looked at: only the cost of asking counts here.
    long l, t, w, h;
    parent->accLocation(&l, &t, &w, &h, ChildId(id));
}

IAccessible* ClientObject(HWND window) {
    // Stays null when the call fails, which is how callers tell, since the HRESULT is dropped.
    // Otherwise the caller owns one reference.
    IAccessible* a = nullptr;
    AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&a));
    return a;
}

// WM_GETOBJECT, then the rows from the top one shown and each row's cells, 40 in all.
int WalkGrid(HWND grid, int firstRowChild, int rows, int columns) {
    IAccessible* table = ClientObject(grid);
    if (!table) return 0;
    int read = 0;
    for (int r = 0; r < rows; ++r) {
        IDispatch* d = nullptr;
        // A row has to come back as an object of its own; one that does not is skipped and its
        // cells stay out of the count.
        if (table->get_accChild(ChildId(firstRowChild + r), &d) != S_OK || !d) continue;
        IAccessible* row = nullptr;
        d->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&row));
        // QueryInterface took its own reference, so this one can go whether or not it succeeded.
        d->Release();
        if (!row) continue;
        // Child ids start at 1, as 0 means the object itself. Ten rows of 4 columns bring read to
        // 40.
        for (int c = 1; c <= columns; ++c, ++read) ReadItem(row, c);
        row->Release();
    }
    table->Release();
    return read;
}

// WM_GETOBJECT, then 40 items of the list view by child id (its items are simple children).
int WalkListView(HWND lv, int first, int count) {
    IAccessible* list = ClientObject(lv);
    if (!list) return 0;
    for (int i = 0; i < count; ++i) ReadItem(list, first + i);
    list->Release();
    return count;
}

// Does nothing, so the listener adds no work of its own to the cost of events being raised for it.
void CALLBACK IgnoreEvent(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {}

// Empties the thread's queue, which is also when out-of-context WinEvents reach their callback,
// then drops what is left of the update region so that no old paint falls into the next timing.
void Settle(BenchContext& ctx, HWND grid) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    ValidateRect(grid, nullptr);
}

// A grid of rows x 4 with texts around the middle row, the cursor there and its rows shown.
HWND MiddleShownGrid(BenchContext& ctx, int rows, int columns) {
    HWND grid = CreateBenchGrid(ctx);
    Send(grid, BRM_SETCOLUMNS, columns, 0);
    Send(grid, BRM_ALLOCATEROWS, static_cast<WPARAM>(rows));
    for (int r = 1; r <= rows; ++r) Send(grid, BRM_APPENDROW);
    const int middle = rows / 2;
    // The bounds keep small grids in range: 10 rows give middle 5 and rows 1 to 10, while
    // 1,000,000 rows give 499,980 to 500,020, that is 41 rows or 164 cells. The other rows get no
    // text.
    for (int r = std::max(1, middle - 20); r <= std::min(rows, middle + 20); ++r)
        for (int c = 1; c <= columns; ++c)
            Send(grid, BRM_SETCELLTEXT, static_cast<WPARAM>(r * columns + c),
                 reinterpret_cast<LPARAM>(("cell " + std::to_string(r) + "." + std::to_string(c)).c_str()));
    // Cells are numbered row * columns + column: with 4 columns, row 500,000 starts at 2,000,001.
    Send(grid, BRM_GOTOCELL, static_cast<WPARAM>(middle * columns + 1), 0);
    Send(grid, BRM_REFRESH);
    // Paints now, so that the first paint is not part of a timed walk.
    UpdateWindow(grid);
    return grid;
}

// The walk over the ten rows shown from the top one.
Timing TimeWalk(HWND grid, int columns, int times, int& read) {
    // Read once, outside the timing. The child id of a row is one more than its number, hence top
    // + 1 below.
    const int top = static_cast<int>(Send(grid, BRM_GETHOMEROW));
    return Repeat(
        times, [] {}, [&] { read = WalkGrid(grid, top + 1, 10, columns); });
}

}  // namespace

// Times the same 40-cell walk on a 10-row grid, on the large grid and on a list view, then the
// Down key on the large grid without and with a listener. The large grid lives through both halves
// and is destroyed last.
BENCH_WORKLOAD(AccessibleWalkOfVisibleCells, 90) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The repetition counts are odd, so the median is a time that was really measured.
    const int rows = ctx.quick ? 100000 : 1000000, columns = 4, times = ctx.quick ? 11 : 101;
    int read = 0;
    HWND small = MiddleShownGrid(ctx, 10, columns);
    const Timing smallWalk = TimeWalk(small, columns, times, read);
    DestroyWindow(small);
    HWND grid = MiddleShownGrid(ctx, rows, columns);
    // Overwrites read from the small grid, so the rows reported below carry the count of this
    // walk.
    const Timing walk = TimeWalk(grid, columns, times, read);
    const int middle = rows / 2;

    HWND lv = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 1280, 800,
                              ctx.host, reinterpret_cast<HMENU>(2), GetModuleHandleA(nullptr), nullptr);
    LVCOLUMNA col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 120;
    col.pszText = const_cast<char*>("-1-");
    Send(lv, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&col));
    const int items = ctx.quick ? 10000 : 100000;
    // Redrawing is off and the item count announced before the inserts, so filling the list does
    // not repaint or regrow it item by item.
    Send(lv, WM_SETREDRAW, FALSE, 0);
    Send(lv, LVM_SETITEMCOUNT, items, 0);
    for (int i = 0; i < items; ++i) {
        std::string text = "item " + std::to_string(i);
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        // The structure wants a writable pointer; the list view copies the text, so the string may
        // die with this pass of the loop.
        item.pszText = &text[0];
        Send(lv, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    Send(lv, WM_SETREDRAW, TRUE, 0);
    Send(lv, LVM_ENSUREVISIBLE, items / 2, FALSE);
    // The top index counts from 0 and child ids from 1, so top index 100 becomes child 101.
    const int first = static_cast<int>(Send(lv, LVM_GETTOPINDEX)) + 1;
    const Timing listWalk = Repeat(
        times, [] {}, [&] { WalkListView(lv, first, 40); });
    // Remains -1 in the note if no object is obtained.
    long listChildren = -1;
    if (IAccessible* list = ClientObject(lv)) {
        list->get_accChildCount(&listChildren);
        list->Release();
    }
    DestroyWindow(lv);

    BenchRow row;
    row.workload = "WM_GETOBJECT and a walk of the " + std::to_string(read) +
                   " visible cells (name, state, place) of " + std::to_string(rows) + " rows";
    row.gridSeconds = walk.median;
    row.gridSpread = walk.spread;
    row.comparison = "the same walk of 40 items of a " + std::to_string(items) + "-item system list view";
    row.comparisonSeconds = listWalk.median;
    row.operations = read;
    row.note = "the list view's object has " + std::to_string(listChildren) + " children";
    ctx.Report(row);
    BenchRow same;
    same.workload = "the same walk of the grid, 1,000,000 rows next to 10";
    same.gridSeconds = walk.median;
    same.gridSpread = walk.spread;
    same.comparison = "the walk of a 10-row grid";
    same.comparisonSeconds = smallWalk.median;
    same.operations = read;
    ctx.Report(same);

    // Cursor moves with a listener for every event, out of context, next to none.
    Timing moves[2];
    // The first pass has no hook and fills moves[0]; the second listens to all processes and fills
    // moves[1].
    for (int listening = 0; listening < 2; ++listening) {
        HWINEVENTHOOK hook = listening ? SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, IgnoreEvent, 0, 0,
                                                         WINEVENT_OUTOFCONTEXT)
                                       : nullptr;
        SetFocus(grid);
        // Only the key is timed. It is sent straight to the window procedure, past the queue, so
        // callbacks wait for the next Settle and the time covers raising the events, not receiving
        // them.
        moves[listening] = Repeat(
            times,
            [&] {
                // Puts the cursor back before each key, so every Down starts from the same cell,
                // 2,000,002 in the full run, instead of wandering down the grid.
                Send(grid, BRM_SETCURSORCELL, static_cast<WPARAM>(middle * columns + 2));
                Settle(ctx, grid);
            },
            [&] { Send(grid, WM_KEYDOWN, VK_DOWN, 0); });
        if (hook) UnhookWinEvent(hook);
        Settle(ctx, grid);
    }
    BenchRow keys;
    keys.workload = "Down key on " + std::to_string(rows) + " rows with a WinEvent listener installed";
    keys.gridSeconds = moves[1].median;
    keys.gridSpread = moves[1].spread;
    keys.comparison = "the same without a listener";
    keys.comparisonSeconds = moves[0].median;
    keys.operations = 1;
    ctx.Report(keys);
    DestroyWindow(grid);
    // Comes last, after the accessible objects have been released and the windows destroyed.
    CoUninitialize();
}
