// The grid side by side with the system list view in report mode: fill, sort, paint and memory.
#include "bench.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Columns = 10;

// One table of texts both controls receive: column 1 words, column 2 numbers, the rest mixed.
struct Table {
    int rows = 0;
    std::vector<std::string> cells;  // rows * Columns
    const std::string& At(int row, int column) const { return cells[size_t(row) * Columns + column]; }
};

Table MakeTable(int rows) {
    static const char* words[] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel"};
    Table t;
    t.rows = rows;
    t.cells.reserve(size_t(rows) * Columns);
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
    for (int r = 0; r < rows; ++r) {
        t.cells.push_back(std::string(words[next() % 8]) + " " + std::to_string(next() % 100000));
        char number[32];
        std::snprintf(number, sizeof number, "%u.%02u", next() % 1000000, next() % 100);
        t.cells.push_back(number);
        for (int c = 2; c < Columns; ++c)
            t.cells.push_back(c % 2 ? std::to_string(next() % 1000) : words[next() % 8]);
    }
    return t;
}

size_t TextBytes(const Table& t) {
    size_t n = 0;
    for (const std::string& s : t.cells) n += s.size() + 1;
    return n;
}

// --- the grid ---

HWND CreateFilledGrid(BenchContext& ctx, const Table& t) {
    HWND grid = CreateBenchGrid(ctx);
    SendMessageA(grid, BRM_SETCOLUMNS, Columns, 0);
    for (int r = 0; r < t.rows; ++r) {
        const LRESULT first = SendMessageA(grid, BRM_APPENDROW, 0, 0);
        for (int c = 0; c < Columns; ++c)
            SendMessageA(grid, BRM_SETCELLTEXT, first + c, reinterpret_cast<LPARAM>(t.At(r, c).c_str()));
    }
    return grid;
}

// --- the list view ---

HWND CreateListView(BenchContext& ctx) {
    HWND lv = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 1280, 800,
                              ctx.host, reinterpret_cast<HMENU>(2), GetModuleHandleA(nullptr), nullptr);
    for (int c = 0; c < Columns; ++c) {
        char title[16];
        std::snprintf(title, sizeof title, "-%d-", c + 1);
        LVCOLUMNA col = {};
        col.mask = LVCF_TEXT | LVCF_WIDTH;
        col.cx = 120;
        col.pszText = title;
        SendMessageA(lv, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&col));
    }
    return lv;
}

// As a host fills it in bulk: the item count announced, redrawing off until the end.
void FillListView(HWND lv, const Table& t) {
    SendMessageA(lv, WM_SETREDRAW, FALSE, 0);
    SendMessageA(lv, LVM_SETITEMCOUNT, t.rows, 0);
    for (int r = 0; r < t.rows; ++r) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = r;
        item.pszText = const_cast<char*>(t.At(r, 0).c_str());
        const int at = int(SendMessageA(lv, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        for (int c = 1; c < Columns; ++c) {
            LVITEMA sub = {};
            sub.iSubItem = c;
            sub.pszText = const_cast<char*>(t.At(r, c).c_str());
            SendMessageA(lv, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&sub));
        }
    }
    SendMessageA(lv, WM_SETREDRAW, TRUE, 0);
}

HWND CreateFilledListView(BenchContext& ctx, const Table& t) {
    HWND lv = CreateListView(ctx);
    FillListView(lv, t);
    return lv;
}

struct SortRequest {
    HWND lv;
    int column;
    bool numeric;
};

std::string ItemText(HWND lv, LPARAM index, int column) {
    char buffer[256];
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    SendMessageA(lv, LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(&item));
    return buffer;
}

// What a host writes for the list view: read both texts and compare them as the column wants.
int CALLBACK CompareItems(LPARAM a, LPARAM b, LPARAM request) {
    const SortRequest& s = *reinterpret_cast<const SortRequest*>(request);
    const std::string x = ItemText(s.lv, a, s.column), y = ItemText(s.lv, b, s.column);
    if (s.numeric) {
        const double dx = std::strtod(x.c_str(), nullptr), dy = std::strtod(y.c_str(), nullptr);
        return dx < dy ? -1 : dx > dy ? 1 : 0;
    }
    return lstrcmpiA(x.c_str(), y.c_str());
}

// --- measuring ---

// Small runs are repeated five times (median and spread); long ones run once.
Timing Measure(bool repeat, const std::function<void()>& setup, const std::function<void()>& work,
               const std::function<void()>& teardown) {
    if (!repeat) {
        setup();
        const double seconds = SecondsOf(work);
        teardown();
        return {seconds, 0};
    }
    bool first = true;
    return Repeat(
        5,
        [&] {
            if (!first) teardown();
            first = false;
            setup();
        },
        work);
}

std::string RowsLabel(int rows) { return std::to_string(rows) + " rows x " + std::to_string(Columns); }

void Fill(BenchContext& ctx, int rows, bool withListView) {
    const Table t = MakeTable(rows);
    const double cells = double(rows) * Columns;
    const bool repeat = rows <= 10000;
    HWND grid = nullptr, lv = nullptr;
    size_t before = 0, gridBytes = 0, lvBytes = 0;
    // The heap is walked outside the timed part: walking it costs time in proportion to its blocks.
    auto destroyGrid = [&] {
        gridBytes = PrivateBytes() - before;
        DestroyWindow(grid);
        grid = nullptr;
    };
    const Timing g = Measure(
        repeat,
        [&] {
            before = PrivateBytes();
            grid = CreateBenchGrid(ctx);
            SendMessageA(grid, BRM_SETCOLUMNS, Columns, 0);
        },
        [&] {
            for (int r = 0; r < t.rows; ++r) {
                const LRESULT first = SendMessageA(grid, BRM_APPENDROW, 0, 0);
                for (int c = 0; c < Columns; ++c)
                    SendMessageA(grid, BRM_SETCELLTEXT, first + c,
                                 reinterpret_cast<LPARAM>(t.At(r, c).c_str()));
            }
        },
        destroyGrid);
    if (grid) destroyGrid();
    BenchRow row{
        "Fill " + RowsLabel(rows) + " (append, set every text)", g.median, g.spread, "", -1, cells, ""};
    char note[200];
    if (withListView) {
        auto destroyListView = [&] {
            lvBytes = PrivateBytes() - before;
            DestroyWindow(lv);
            lv = nullptr;
        };
        const Timing l = Measure(
            repeat,
            [&] {
                before = PrivateBytes();
                lv = CreateListView(ctx);
            },
            [&] { FillListView(lv, t); }, destroyListView);
        if (lv) destroyListView();
        row.comparison = "list view LVM_INSERTITEM + LVM_SETITEMTEXT";
        row.comparisonSeconds = l.median;
        std::snprintf(note, sizeof note, "memory: grid %.1f B/cell, list view %.1f B/cell (text %.1f B/cell)",
                      double(gridBytes) / cells, double(lvBytes) / cells, double(TextBytes(t)) / cells);
    } else {
        std::snprintf(note, sizeof note, "%.0f cells/s; memory %.1f B/cell (text %.1f B/cell)",
                      cells / g.median, double(gridBytes) / cells, double(TextBytes(t)) / cells);
    }
    row.note = note;
    ctx.Report(row);
}

void Sort(BenchContext& ctx, int rows, int column, bool numeric) {
    const Table t = MakeTable(rows);
    const bool repeat = rows <= 10000;
    HWND grid = CreateFilledGrid(ctx, t);
    const Timing g = Measure(
        repeat,
        [&] {
            DestroyWindow(grid);
            grid = CreateFilledGrid(ctx, t);
        },
        [&] { SendMessageA(grid, BRM_SORTASCENDING, column + 1, 0); }, [] {});
    DestroyWindow(grid);
    HWND lv = CreateFilledListView(ctx, t);
    SortRequest request{lv, column, numeric};
    const Timing l = Measure(
        repeat,
        [&] {
            DestroyWindow(lv);
            lv = request.lv = CreateFilledListView(ctx, t);
        },
        [&] {
            SendMessageA(lv, LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(&request),
                         reinterpret_cast<LPARAM>(CompareItems));
        },
        [] {});
    DestroyWindow(lv);
    ctx.Report(
        {std::string("Sort ") + RowsLabel(rows) + (numeric ? " by a number column" : " by a text column"),
         g.median, g.spread, "list view LVM_SORTITEMSEX with a comparison callback", l.median, double(rows),
         ""});
}

// Median and spread of one side's paint times, and the middle half of them (25th to 75th percentile).
struct PaintTimes {
    std::vector<double> t;
    double At(double q) const { return t[size_t(q * double(t.size() - 1) + 0.5)]; }
    Timing Summary() {
        std::sort(t.begin(), t.end());
        return {At(0.5), t.back() - t.front()};
    }
};

// Both controls paint the same table into the same kind of DC of the same size: a memory DC holding a
// bitmap compatible with the screen, as a host capturing them would use. Each paint fills the whole
// client area. The two sides take turns, starting alternately, so a load that comes and goes on the
// machine falls on both alike; the first paints of each (caches, fonts, glyphs) are not counted.
void Paint(BenchContext& ctx, int rows) {
    constexpr int Warmup = 5, Times = 101;
    const Table t = MakeTable(rows);
    HWND grid = CreateFilledGrid(ctx, t);
    // The list view's columns are 120 pixels wide: the grid's get the same width, so both show the
    // same texts in the same columns.
    for (int c = 1; c <= Columns; ++c) SendMessageA(grid, BRM_SETCOLUMNWIDTH, c, 120);
    HWND lv = CreateFilledListView(ctx, t);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 1280, 800);
    HGDIOBJ old = SelectObject(dc, bitmap);
    auto paint = [dc](HWND w) {
        return SecondsOf([&] {
            SendMessageA(w, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
        });
    };
    for (int i = 0; i < Warmup; ++i) paint(grid), paint(lv);
    PaintTimes g, l;
    for (int i = 0; i < Times; ++i) {
        if (i % 2) {
            g.t.push_back(paint(grid));
            l.t.push_back(paint(lv));
        } else {
            l.t.push_back(paint(lv));
            g.t.push_back(paint(grid));
        }
    }
    const Timing gt = g.Summary(), lt = l.Summary();
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    DestroyWindow(grid);
    DestroyWindow(lv);
    char note[200];
    std::snprintf(note, sizeof note,
                  "%d paints each, taking turns; middle half: grid %.2f-%.2f ms, list view %.2f-%.2f ms "
                  "(spread %.2f ms)",
                  Times, g.At(0.25) * 1e3, g.At(0.75) * 1e3, l.At(0.25) * 1e3, l.At(0.75) * 1e3,
                  lt.spread * 1e3);
    ctx.Report({"Paint 1280 x 800 of " + RowsLabel(rows) + " (WM_PRINTCLIENT)", gt.median, gt.spread,
                "list view", lt.median, 0, note});
}

}  // namespace

BENCH_WORKLOAD(FillAgainstListView, 10) {
    Fill(ctx, ctx.quick ? 1000 : 10000, true);
    if (ctx.quick) return;
    Fill(ctx, 100000, true);
    Fill(ctx, 1000000, false);
}

BENCH_WORKLOAD(SortAgainstListView, 20) {
    for (int rows : ctx.quick ? std::vector<int>{1000} : std::vector<int>{10000, 100000}) {
        Sort(ctx, rows, 0, false);
        Sort(ctx, rows, 1, true);
    }
}

BENCH_WORKLOAD(PaintAgainstListView, 30) {
    for (int rows : ctx.quick ? std::vector<int>{1000} : std::vector<int>{10000, 100000}) Paint(ctx, rows);
}
