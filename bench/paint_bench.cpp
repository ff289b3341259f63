// Painting and auto-sizing workloads: one full repaint must cost the same for 100 and 1,000,000 rows.
#include <cstdio>
#include <string>

#include "bench.h"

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
