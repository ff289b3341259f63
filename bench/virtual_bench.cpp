// A virtual grid of 100,000,000 rows x 6 against the list view in owner-data mode (LVS_OWNERDATA,
// LVN_GETDISPINFO), both asking one parent that computes every text from (row, column): full
// repaints at the top, middle and end, page down with its repaint, select all, and memory.
#include "bench.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Measures a virtual grid and an owner-data list view that share one parent, whose window
// procedure formats texts on request, so neither control is given stored rows. The workload first
// takes the grid's memory growth, then creates the list view and compares repaints at three places
// and paging down. Select all comes last, with a shorter list view of its own. Painting goes
// through Painter, which has a control draw into an off-screen bitmap and returns the seconds
// taken.
constexpr int Columns = 6;
constexpr int ColumnWidth = 120;

// The parent of both controls: the texts of row r, column c are "r<r>c<c>" for either.
LRESULT CALLBACK OwnerDataParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && lParam) {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        // The grid's rows and columns count from 1 and are printed as they come; the list view's
        // count from 0 and get 1 added below. Item 0, subitem 0 therefore reads "r1c1", like the
        // grid's first cell, and both controls draw equal texts.
        if (header->code == BRN_GETDISPINFO) {
            BRDISPINFO& d = *reinterpret_cast<BRDISPINFO*>(lParam);
            if ((d.mask & BRDI_TEXT) && d.text)
                std::snprintf(d.text, static_cast<size_t>(d.textMax), "r%lldc%d",
                              static_cast<long long>(d.row), d.column);
            return 0;
        }
        if (header->code == LVN_GETDISPINFOA) {
            NMLVDISPINFOA& d = *reinterpret_cast<NMLVDISPINFOA*>(lParam);
            if ((d.item.mask & LVIF_TEXT) && d.item.pszText)
                std::snprintf(d.item.pszText, static_cast<size_t>(d.item.cchTextMax), "r%dc%d",
                              d.item.iItem + 1, d.item.iSubItem + 1);
            return 0;
        }
        // Hints about rows soon to be needed call for no work, since a text is computed when it is
        // asked for and nothing is cached.
        if (header->code == BRN_CACHEHINT || header->code == LVN_ODCACHEHINT) return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND CreateParent(BenchContext& ctx) {
    // A window class can be registered only once under its name in a process, so the flag lets
    // later calls go straight to creating the window.
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = OwnerDataParent;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "BrintalBenchOwnerData";
        RegisterClassA(&wc);
        registered = true;
    }
    return CreateWindowExA(0, "BrintalBenchOwnerData", "", WS_CHILD | WS_VISIBLE, 0, 0, 1280, 800, ctx.host,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

HWND CreateVirtualGrid(HWND parent, long long rows) {
    HWND grid = CreateWindowExA(0, BRINTAL_CLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 1280, 800, parent,
                                reinterpret_cast<HMENU>(1), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(grid, BRM_SHOWTITLE, 0, 0);
    SendMessageA(grid, BRM_SETCOLUMNS, Columns, 0);
    for (int c = 1; c <= Columns; ++c) SendMessageA(grid, BRM_SETCOLUMNWIDTH, c, ColumnWidth);
    SendMessageA(grid, BRM_SETVIRTUALMODE, 1, 0);
    // The row count comes last, once the columns and virtual mode are set. The workload sends this
    // message again to go from 0 rows to the full count.
    SendMessageA(grid, BRM_SETVIRTUALROWCOUNT, static_cast<WPARAM>(rows), 0);
    return grid;
}

HWND CreateOwnerDataListView(HWND parent, int rows) {
    HWND lv =
        CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0, 0, 1280,
                        800, parent, reinterpret_cast<HMENU>(2), GetModuleHandleA(nullptr), nullptr);
    // The same six widths as the grid's, so both controls lay out 720 pixels of columns in a
    // client area of equal size.
    for (int c = 0; c < Columns; ++c) {
        char title[16];
        std::snprintf(title, sizeof title, "-%d-", c + 1);
        LVCOLUMNA col = {};
        col.mask = LVCF_TEXT | LVCF_WIDTH;
        col.cx = ColumnWidth;
        col.pszText = title;
        SendMessageA(lv, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&col));
    }
    // No items are inserted: an owner-data list view knows only their number and asks the parent
    // for the rest.
    SendMessageA(lv, LVM_SETITEMCOUNT, rows, 0);
    return lv;
}

// Where each control's view starts: the top, the middle and the last page.
enum class Place { Top, Middle, End };
const char* NameOf(Place p) { return p == Place::Top ? "top" : p == Place::Middle ? "middle" : "end"; }

void GridTo(HWND grid, long long rows, Place p) {
    // For 100,000,000 rows the middle is home row 50,000,000, and the end asks for the last row
    // itself.
    const long long home = p == Place::Top ? 1 : p == Place::Middle ? rows / 2 : rows;
    SendMessageA(grid, BRM_SETHOMEROW, static_cast<WPARAM>(home), 0);  // the layout keeps a full last page
}

void ListViewTo(HWND lv, int rows, Place p) {
    // Going back to the first item gives the relative scroll below a known start, wherever the
    // last measurement left the view.
    SendMessageA(lv, LVM_ENSUREVISIBLE, 0, FALSE);
    if (p == Place::Middle) {
        // The middle row on top, as the grid's home row: scrolled by pixels, from the top.
        RECT item = {LVIR_BOUNDS};
        // On input the rectangle's left member says which part of the item is wanted; on return
        // the rectangle holds the bounds, from which the row height is taken.
        SendMessageA(lv, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        // Row rows / 2 has the 0-based index rows / 2 - 1, hence that many row heights. With
        // 100,000,000 rows of 17 pixels this is 49,999,999 * 17 = 849,999,983. The product is
        // formed in 64 bits and capped at INT32_MAX, which rows of 43 pixels or more would pass.
        const long long dy = static_cast<long long>(rows / 2 - 1) * (item.bottom - item.top);
        SendMessageA(lv, LVM_SCROLL, 0, static_cast<LPARAM>(std::min<long long>(dy, INT32_MAX)));
    }
    if (p == Place::End) SendMessageA(lv, LVM_ENSUREVISIBLE, rows - 1, FALSE);
}

// Owns an off-screen surface of 1280 x 800, the size of both controls. The bitmap is made
// compatible with the screen, because one made from the fresh memory DC would be monochrome.
struct Painter {
    HDC screen, dc;
    HBITMAP bitmap;
    HGDIOBJ old;
    Painter()
        : screen(GetDC(nullptr)),
          dc(CreateCompatibleDC(screen)),
          bitmap(CreateCompatibleBitmap(screen, 1280, 800)) {
        old = SelectObject(dc, bitmap);
    }
    ~Painter() {
        // The bitmap must leave the DC before it is deleted, as GDI does not delete a bitmap that
        // is still selected.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
    }
    double Paint(HWND w) const {
        // SendMessage returns only after the control has handled the message, so the time covers
        // its whole drawing, background included.
        return SecondsOf([&] {
            SendMessageA(w, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
        });
    }
};

// Takes a copy because it sorts, leaving the caller's samples in order. The list must not be
// empty; of 41 samples it returns the 21st smallest, and of an even count the upper of the middle
// two.
double Median(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
double Spread(const std::vector<double>& t) {
    return *std::max_element(t.begin(), t.end()) - *std::min_element(t.begin(), t.end());
}

std::string Count(long long n) {
    std::string s = std::to_string(n);
    // Commas go in from the right, so the positions still to come do not shift: 100000000 has 9
    // digits and gets them at 6 and then 3, giving 100,000,000. Stopping before 0 avoids a leading
    // comma. Meant for counts of zero or more, as a minus sign would be taken for a digit.
    for (int at = static_cast<int>(s.size()) - 3; at > 0; at -= 3) s.insert(static_cast<size_t>(at), ",");
    return s;
}

// Full repaints taking turns, as the paint row against the list view does.
void RepaintAt(BenchContext& ctx, HWND grid, HWND lv, long long rows, Place p, const Painter& painter) {
    constexpr int Warmup = 3, Times = 41;
    GridTo(grid, rows, p);
    ListViewTo(lv, static_cast<int>(rows), p);
    // These first paints are not recorded, so one-time work after the jump stays out of the
    // samples.
    for (int i = 0; i < Warmup; ++i) painter.Paint(grid), painter.Paint(lv);
    std::vector<double> g, l;
    for (int i = 0; i < Times; ++i) {
        // The order swaps with each round, so neither control is always the one painted right
        // after the other.
        if (i % 2) {
            g.push_back(painter.Paint(grid));
            l.push_back(painter.Paint(lv));
        } else {
            l.push_back(painter.Paint(lv));
            g.push_back(painter.Paint(grid));
        }
    }
    char note[160];
    // The home row is read back from the grid, since at the end it is not the row that was asked
    // for.
    std::snprintf(note, sizeof note, "%d paints each, taking turns; grid home row %lld", Times,
                  static_cast<long long>(SendMessageA(grid, BRM_GETHOMEROW, 0, 0)));
    ctx.Report({std::string("Virtual ") + Count(rows) + " x 6: full repaint at the " + NameOf(p), Median(g),
                Spread(g), "list view LVS_OWNERDATA", Median(l), 0, note});
}

// SB_PAGEDOWN and the repaint it asks for, from the top down, page after page.
void PageDown(BenchContext& ctx, HWND grid, HWND lv, long long rows, const Painter& painter) {
    constexpr int Times = 41;
    GridTo(grid, rows, Place::Top);
    ListViewTo(lv, static_cast<int>(rows), Place::Top);
    // One paint at the top before the timing, so the first sample is a page step and not the jump
    // to the top.
    painter.Paint(grid);
    painter.Paint(lv);
    std::vector<double> g, l;
    for (int i = 0; i < Times; ++i) {
        g.push_back(SecondsOf([&] {
            SendMessageA(grid, WM_VSCROLL, SB_PAGEDOWN, 0);
            painter.Paint(grid);
        }));
        l.push_back(SecondsOf([&] {
            SendMessageA(lv, WM_VSCROLL, SB_PAGEDOWN, 0);
            painter.Paint(lv);
        }));
    }
    ctx.Report({"Virtual " + Count(rows) + " x 6: SB_PAGEDOWN + full repaint", Median(g), Spread(g),
                "list view LVS_OWNERDATA", Median(l), 0, std::to_string(Times) + " pages each"});
}

// The grid's select all at the full count; the list view's grows with the count (it walks its
// items), so it is measured at a count it finishes in time.
void SelectAll(BenchContext& ctx, HWND grid, long long rows, HWND parent) {
    // Cells 1 to Columns are the title row, so Columns + 1 is the first cell of row 1. The cursor
    // is put there before each run, outside the measured step.
    const Timing g = Repeat(
        21, [&] { SendMessageA(grid, BRM_SETCURSORCELL, Columns + 1, 0); },
        [&] { SendMessageA(grid, WM_COMMAND, MAKEWPARAM(764, 0), 0); });
    // Read back from the grid so that the note shows how far the selection really reached.
    const LRESULT bottom = SendMessageA(grid, BRM_GETSELECTIONBOTTOM, 0, 0);
    const int listRows = ctx.quick ? 10000 : 100000;
    HWND lv = CreateOwnerDataListView(parent, listRows);
    LVITEMA all = {};
    all.stateMask = LVIS_SELECTED;
    all.state = LVIS_SELECTED;
    // Item -1 applies the state to all items in one message. It is timed once, and the note
    // divides it by the rows: 0.05 s for 100,000 rows is 0.50 us per row.
    const double l = SecondsOf(
        [&] { SendMessageA(lv, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&all)); });
    DestroyWindow(lv);
    char note[200];
    std::snprintf(note, sizeof note, "grid: rows 1..%lld selected; list view at %s rows (%.2f us per row)",
                  static_cast<long long>(bottom), Count(listRows).c_str(), l / listRows * 1e6);
    ctx.Report({"Virtual " + Count(rows) + " x 6: select all", g.median, g.spread,
                "list view LVM_SETITEMSTATE(-1) at " + Count(listRows) + " rows", l, 0, note});
}

}  // namespace

BENCH_WORKLOAD(VirtualAgainstOwnerDataListView, 35) {
    const long long rows = ctx.quick ? 1000000 : 100000000;
    HWND parent = CreateParent(ctx);
    // Memory: the same grid at no rows and at the full count, painted at the top, middle and end.
    HWND grid = CreateVirtualGrid(parent, 0);
    const Painter painter;
    // A paint at 0 rows comes before the first reading, so what the grid allocates on its first
    // paint is not counted as growth.
    painter.Paint(grid);
    const size_t before = PrivateBytes();
    SendMessageA(grid, BRM_SETVIRTUALROWCOUNT, static_cast<WPARAM>(rows), 0);
    for (Place p : {Place::Top, Place::Middle, Place::End}) {
        GridTo(grid, rows, p);
        painter.Paint(grid);
    }
    // Read before the list view exists, so the difference holds none of its memory.
    const size_t after = PrivateBytes();
    HWND lv = CreateOwnerDataListView(parent, static_cast<int>(rows));
    for (Place p : {Place::Top, Place::Middle, Place::End}) RepaintAt(ctx, grid, lv, rows, p, painter);
    PageDown(ctx, grid, lv, rows, painter);
    DestroyWindow(lv);
    SelectAll(ctx, grid, rows, parent);
    char note[160];
    // Both sizes are unsigned, so they are converted before subtracting; a shrinking heap then
    // shows as a negative number and does not wrap.
    std::snprintf(note, sizeof note, "grid heap from %zu to %zu bytes: %+lld bytes", before, after,
                  static_cast<long long>(after) - static_cast<long long>(before));
    ctx.Report({"Virtual grid memory from 0 to " + Count(rows) + " rows", 0, 0, "", -1, 0, note});
    DestroyWindow(grid);
    DestroyWindow(parent);
}
