// Navigation workloads: one Down key and one page of the vertical bar must cost the same for 100
// and 1,000,000 rows (message in, repaint request out; the paint itself is not part of it).
#include <string>

#include "bench.h"

namespace {

LRESULT Send(HWND grid, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(grid, message, wParam, lParam);
}

HWND MakeRows(BenchContext& ctx, int rows) {
    HWND grid = CreateBenchGrid(ctx);
    Send(grid, BRM_SETCOLUMNS, 10, 0);
    Send(grid, BRM_ALLOCATEROWS, static_cast<WPARAM>(rows));
    for (int r = 1; r <= rows; ++r) Send(grid, BRM_APPENDROW);
    Send(grid, BRM_SETCELLTEXT, 11, reinterpret_cast<LPARAM>("first"));
    Send(grid, BRM_REFRESH);
    UpdateWindow(grid);
    return grid;
}

// Between two measured messages: the posted notifications delivered, the requested repaint dropped.
void Settle(BenchContext& ctx, HWND grid) {
    MSG msg;
    while (PeekMessageA(&msg, ctx.host, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    ValidateRect(grid, nullptr);
}

void ReportOne(BenchContext& ctx, const std::string& what, const Timing& t) {
    BenchRow row;
    row.workload = what;
    row.gridSeconds = t.median;
    row.gridSpread = t.spread;
    row.operations = 1;
    ctx.Report(row);
}

}  // namespace

BENCH_WORKLOAD(NavigationCostIgnoresRowCount, 55) {
    const int many = ctx.quick ? 100000 : 1000000;
    const int times = ctx.quick ? 21 : 201;
    for (int rows : {100, many}) {
        HWND grid = MakeRows(ctx, rows);
        const int columns = 10, middle = rows / 2;
        const Timing down = Repeat(
            times,
            [&] {
                Send(grid, BRM_SETCURSORCELL, static_cast<WPARAM>(middle * columns + 2));
                Settle(ctx, grid);
            },
            [&] { Send(grid, WM_KEYDOWN, VK_DOWN, 0); });
        ReportOne(ctx, "Down key on " + std::to_string(rows) + " rows (WM_KEYDOWN to repaint request)", down);
        const Timing page = Repeat(
            times,
            [&] {
                Send(grid, BRM_SETHOMEROW, 1);
                Settle(ctx, grid);
            },
            [&] { Send(grid, WM_VSCROLL, SB_PAGEDOWN, 0); });
        ReportOne(ctx, "SB_PAGEDOWN on " + std::to_string(rows) + " rows (WM_VSCROLL to repaint request)",
                  page);
        DestroyWindow(grid);
    }
}
