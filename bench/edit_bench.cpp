// The commit of one typed cell must cost the same for 100 and 100,000 rows of texts (Enter in the
// in-place box to repaint request, the column's widening on edit included).
#include <string>

#include "bench.h"

namespace {

LRESULT Send(HWND grid, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(grid, message, wParam, lParam);
}

}  // namespace

BENCH_WORKLOAD(CommitOfATypedCell, 57) {
    const int times = ctx.quick ? 21 : 101;
    for (int rows : {100, ctx.quick ? 10000 : 100000}) {
        HWND grid = FilledExchangeGrid(ctx, rows);
        Send(grid, BRM_SETCOLUMNEDIT, 0, BRE_TEXT);
        Send(grid, BRM_REFRESH);
        UpdateWindow(grid);
        const int middle = rows / 2;
        HWND box = nullptr;
        int typed = 0;
        const Timing commit = Repeat(
            times,
            [&] {
                Send(grid, BRM_SETCURSORCELL, static_cast<WPARAM>(middle * ExchangeColumns + 1));
                Send(grid, WM_CHAR, 'a' + typed++ % 26);  // opens the in-place box with the key
                box = GetFocus();
                ValidateRect(grid, nullptr);
            },
            [&] { Send(box, WM_CHAR, '\r'); });
        BenchRow row;
        row.workload = "Commit of one typed cell (Enter) on " + std::to_string(rows) + " rows x 10";
        row.gridSeconds = commit.median;
        row.gridSpread = commit.spread;
        row.operations = 1;
        row.note = box && box != grid ? "" : "the in-place box did not open";
        ctx.Report(row);
        DestroyWindow(grid);
    }
}
