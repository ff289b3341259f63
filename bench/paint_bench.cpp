// Painting and auto-sizing workloads: one full repaint must cost the same for 100 and 1,000,000 rows;
// the modern style next to the classic look and to the system list view.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench.h"

#include <commctrl.h>

namespace {

// Builds grids through window messages, then times their repaint and the auto-sizing of one
// column. Each workload shapes a grid with MakeGrid, asks it for its visible row count and hands
// ReportPaint that count times the columns, so the time is set against the cells on screen and not
// against all rows. MakeGrid ends with a finished paint, so that none is pending when timing
// starts.
LRESULT Send(HWND grid, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(grid, message, wParam, lParam);
}

// A grid of the given shape; rows up to filledRows get a text in every column.
HWND MakeGrid(BenchContext& ctx, int columns, int rows, int filledRows) {
    HWND grid = CreateBenchGrid(ctx);
    Send(grid, BRM_SETCOLUMNS, static_cast<WPARAM>(columns), 0);
    // Integer division shares the 1280 pixels out evenly: 128 for each of 10 columns, 64 for each
    // of 20.
    for (int c = 1; c <= columns; ++c) Send(grid, BRM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), 1280 / columns);
    char text[32];
    for (int r = 1; r <= rows; ++r) {
        const LRESULT first = Send(grid, BRM_APPENDROW);
        // Rows past filledRows are still appended, so the row count can grow while the amount of
        // text stays the same.
        if (r > filledRows) continue;
        for (int c = 0; c < columns; ++c) {
            if (c % 3 == 0)
                snprintf(text, sizeof text, "Item %d-%d", r, c);
            else
                snprintf(text, sizeof text, "%d.%02d", (r * 37 + c * 101) % 100000, (r + c) % 100);
            Send(grid, BRM_SETCELLTEXT, static_cast<WPARAM>(first + c), reinterpret_cast<LPARAM>(text));
        }
    }
    Send(grid, BRM_REFRESH);
    UpdateWindow(grid);
    return grid;
}

// The median time of full repaints through the window's own WM_PAINT.
Timing RepaintTime(HWND grid, int times) {
    // UpdateWindow sends WM_PAINT only when part of the window is invalid, so without the
    // InvalidateRect before it a timed call would paint nothing.
    return Repeat(
        times, [&] { InvalidateRect(grid, nullptr, FALSE); }, [&] { UpdateWindow(grid); });
}

void ReportPaint(BenchContext& ctx, const std::string& what, HWND grid, int cells) {
    const Timing t = RepaintTime(grid, ctx.quick ? 3 : 21);
    BenchRow row;
    row.workload = what;
    row.gridSeconds = t.median;
    row.gridSpread = t.spread;
    row.operations = cells;
    row.note = std::to_string(Send(grid, BRM_GETVISIBLEROWS)) + " visible rows";
    ctx.Report(row);
}

}  // namespace

BENCH_WORKLOAD(PaintFilledGrid, 50) {
    const int rows = ctx.quick ? 10000 : 100000;
    HWND grid = MakeGrid(ctx, 10, rows, rows);
    const int visible = static_cast<int>(Send(grid, BRM_GETVISIBLEROWS));
    ReportPaint(ctx, "full paint 1280x800, 10 columns, " + std::to_string(rows) + " rows filled", grid,
                visible * 10);

    const int column = 2;
    // Nothing is reset between runs, so the later ones measure a column that the first has already
    // sized.
    const Timing t = Repeat(
        ctx.quick ? 1 : 5, [] {}, [&] { Send(grid, BRM_AUTOSIZECOLUMN, column); });
    BenchRow row;
    row.workload = "AutoSizeColumn over " + std::to_string(rows) + " rows";
    row.gridSeconds = t.median;
    row.gridSpread = t.spread;
    row.operations = rows;
    row.note = "per row";
    ctx.Report(row);
    DestroyWindow(grid);
}

BENCH_WORKLOAD(PaintCostIgnoresRowCount, 51) {
    const int many = ctx.quick ? 100000 : 1000000;
    for (int rows : {100, many}) {
        // Both sizes get the same 100 filled rows, which leaves the row count as the only
        // difference between the two grids.
        HWND grid = MakeGrid(ctx, 20, rows, 100);
        const int visible = static_cast<int>(Send(grid, BRM_GETVISIBLEROWS));
        ReportPaint(ctx, "full paint 1280x800, 20 columns, " + std::to_string(rows) + " rows", grid,
                    visible * 20);
        DestroyWindow(grid);
    }
}

TurnTimes PaintInTurns(HWND a, HWND b, int times) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 1280, 800);
    HGDIOBJ old = SelectObject(dc, bitmap);
    auto paint = [dc](HWND w) {
        return SecondsOf([&] { SendMessageA(w, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); });
    };
    for (int i = 0; i < 5; ++i) paint(a), paint(b);  // caches, fonts and glyphs first
    TurnTimes t;
    for (int i = 0; i < times; ++i) {
        if (i % 2) {
            t.a.push_back(paint(a));
            t.b.push_back(paint(b));
        } else {
            t.b.push_back(paint(b));
            t.a.push_back(paint(a));
        }
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return t;
}

Timing Summary(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t.back() - t.front()};
}

// The same table in the same 1280 x 800 window at 96 dpi and, told its DPI changed, at 144 dpi:
// fonts, rows and columns one and a half times as large, so each cell covers 2.25 times the area.
BENCH_WORKLOAD(PaintAtHighDpi, 52) {
    const int rows = ctx.quick ? 1000 : 100000;
    HWND at96 = MakeGrid(ctx, 20, rows, rows);
    HWND at144 = MakeGrid(ctx, 20, rows, rows);
    Send(at144, WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
    UpdateWindow(at144);
    const TurnTimes t = PaintInTurns(at144, at96, ctx.quick ? 11 : 101);
    const Timing high = Summary(t.a), base = Summary(t.b);
    BenchRow row;
    row.workload =
        "Paint 1280 x 800 at 144 dpi, 20 columns of " + std::to_string(rows) + " rows (WM_PRINTCLIENT)";
    row.gridSeconds = high.median;
    row.gridSpread = high.spread;
    row.comparison = "the same grid at 96 dpi";
    row.comparisonSeconds = base.median;
    row.note = std::to_string(Send(at144, BRM_GETVISIBLEROWS)) + " visible rows at 144 dpi, " +
               std::to_string(Send(at96, BRM_GETVISIBLEROWS)) + " at 96 dpi; paints taking turns";
    ctx.Report(row);
    DestroyWindow(at96);
    DestroyWindow(at144);
}

namespace {

// The system list view in report mode with the grid's table texts and column widths, as the
// modern style is meant to look like it.
HWND MakeListView(BenchContext& ctx, int columns, int rows) {
    HWND lv = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 1280, 800,
                              ctx.host, reinterpret_cast<HMENU>(3), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(lv, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    char text[32];
    for (int c = 0; c < columns; ++c) {
        snprintf(text, sizeof text, "%d", c + 1);
        LVCOLUMNA col = {};
        col.mask = LVCF_TEXT | LVCF_WIDTH;
        col.cx = 1280 / columns;
        col.pszText = text;
        SendMessageA(lv, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&col));
    }
    SendMessageA(lv, WM_SETREDRAW, FALSE, 0);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c % 3 == 0)
                snprintf(text, sizeof text, "Item %d-%d", r, c);
            else
                snprintf(text, sizeof text, "%d.%02d", (r * 37 + c * 101) % 100000, (r + c) % 100);
            LVITEMA item = {};
            item.mask = LVIF_TEXT;
            item.iItem = r - 1;
            item.iSubItem = c;
            item.pszText = text;
            if (c == 0)
                SendMessageA(lv, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
            else
                SendMessageA(lv, LVM_SETITEMTEXTA, r - 1, reinterpret_cast<LPARAM>(&item));
        }
    }
    SendMessageA(lv, WM_SETREDRAW, TRUE, 0);
    UpdateWindow(lv);
    return lv;
}

}  // namespace

// The same table in the modern style and in the classic look, paints taking turns; then the modern
// grid next to the system list view showing the same texts (the view's paint depends only on the
// rows it shows: it holds fewer rows, as a list view host would fill it).
BENCH_WORKLOAD(PaintInModernStyle, 53) {
    const int rows = ctx.quick ? 1000 : 100000;
    HWND classic = MakeGrid(ctx, 20, rows, rows);
    HWND modern = MakeGrid(ctx, 20, rows, rows);
    Send(modern, BRM_SETVISUALSTYLE, BRVS_MODERN);
    Send(modern, BRM_SORTASCENDING, 1);
    UpdateWindow(modern);
    const int times = ctx.quick ? 11 : 101;
    const TurnTimes t = PaintInTurns(modern, classic, times);
    const Timing styled = Summary(t.a), base = Summary(t.b);
    BenchRow row;
    row.workload = "Paint 1280 x 800 in the modern style, 20 columns of " + std::to_string(rows) +
                   " rows (WM_PRINTCLIENT)";
    row.gridSeconds = styled.median;
    row.gridSpread = styled.spread;
    row.comparison = "the same grid in the classic look";
    row.comparisonSeconds = base.median;
    row.note = std::to_string(Send(modern, BRM_GETVISIBLEROWS)) + " visible rows modern, " +
               std::to_string(Send(classic, BRM_GETVISIBLEROWS)) + " classic; sorted, the arrow shown";
    ctx.Report(row);
    DestroyWindow(classic);

    HWND lv = MakeListView(ctx, 20, ctx.quick ? 200 : 1000);
    const TurnTimes v = PaintInTurns(modern, lv, times);
    const Timing grid = Summary(v.a), list = Summary(v.b);
    BenchRow versus;
    versus.workload = "Paint 1280 x 800 in the modern style next to the list view (report mode, 20 columns)";
    versus.gridSeconds = grid.median;
    versus.gridSpread = grid.spread;
    versus.comparison = "SysListView32, LVS_REPORT, grid lines, full-row select";
    versus.comparisonSeconds = list.median;
    versus.note =
        std::to_string(SendMessageA(lv, LVM_GETCOUNTPERPAGE, 0, 0)) + " rows per page in the list view";
    ctx.Report(versus);
    DestroyWindow(lv);
    DestroyWindow(modern);
}
