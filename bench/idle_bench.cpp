// An idle grid: what the blink timer costs over a few of its periods, with no cell marked and with one.
#include <cstdio>
#include <string>
#include <vector>

#include "bench.h"

namespace {

// Measures the painting an untouched grid does while its messages are pumped, first with no cell
// marked and then with one. WatchIdle puts WatchedProc in front of the grid's own window procedure
// for a fixed time, and WatchedProc adds each paint to the tally that WatchIdle returns. The two
// share the globals below, so only one grid can be watched at a time.
constexpr int BlinkPeriodMs = 550;

LRESULT Send(HWND grid, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(grid, message, wParam, lParam);
}

// The paints a grid window gets while it is watched: how many, the time inside them and the
// pixels of their update regions.
struct PaintTally {
    int paints = 0;
    double seconds = 0;
    long long pixels = 0;
};

// Points at a local of WatchIdle and is null outside it, so it must be cleared before that
// function returns.
PaintTally* tally = nullptr;
WNDPROC gridProc = nullptr;

long long RegionPixels(HWND window) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    long long pixels = 0;
    // Greater than NULLREGION leaves out both an empty region and a failed call, which returns 0.
    if (GetUpdateRgn(window, region, FALSE) > NULLREGION) {
        // The first call only asks for the size in bytes; the second fills the buffer.
        std::vector<char> bytes(GetRegionData(region, 0, nullptr));
        auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
        GetRegionData(region, static_cast<DWORD>(bytes.size()), data);
        const RECT* rects = reinterpret_cast<const RECT*>(data->Buffer);
        for (DWORD i = 0; i < data->rdh.nCount; ++i)
            pixels +=
                static_cast<long long>(rects[i].right - rects[i].left) * (rects[i].bottom - rects[i].top);
    }
    DeleteObject(region);
    return pixels;
}

LRESULT CALLBACK WatchedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT || !tally) return CallWindowProcA(gridProc, hwnd, message, wParam, lParam);
    ++tally->paints;
    // Read before the grid paints, because painting validates the update region and would leave
    // nothing to count. It also stays outside the timed call.
    tally->pixels += RegionPixels(hwnd);
    LRESULT answer = 0;
    tally->seconds += SecondsOf([&] { answer = CallWindowProcA(gridProc, hwnd, message, wParam, lParam); });
    return answer;
}

// Delivers every message for a while, as an idle program's loop does.
PaintTally WatchIdle(HWND grid, int milliseconds) {
    PaintTally t;
    tally = &t;
    gridProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchedProc)));
    // The unsigned subtraction gives the right elapsed time even when the tick counter wraps to 0
    // during the watch.
    for (const DWORD start = GetTickCount(); static_cast<int>(GetTickCount() - start) < milliseconds;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // Sleeps until a message arrives or 5 ms pass, so the loop neither spins nor misses its
        // deadline by much.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    SetWindowLongPtrA(grid, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gridProc));
    tally = nullptr;
    return t;
}

}  // namespace

BENCH_WORKLOAD(IdleBlinkTimer, 56) {
    const int rows = 10000, columns = 10, periods = ctx.quick ? 2 : 4;
    HWND grid = CreateBenchGrid(ctx);
    Send(grid, BRM_SETCOLUMNS, columns, 0);
    char text[32];
    for (int r = 1; r <= rows; ++r) {
        const LRESULT first = Send(grid, BRM_APPENDROW);
        for (int c = 0; c < columns; ++c) {
            snprintf(text, sizeof text, "Item %d-%d", r, c);
            Send(grid, BRM_SETCELLTEXT, static_cast<WPARAM>(first + c), reinterpret_cast<LPARAM>(text));
        }
    }
    for (bool marked : {false, true}) {
        if (marked) Send(grid, BRM_MARKCELL, 5 * columns + 3);
        Send(grid, BRM_REFRESH);
        // Carries out the pending paint now, so it is not counted as idle work.
        UpdateWindow(grid);
        // The extra half period keeps the end away from a timer tick: 4 periods last 2,475 ms.
        const PaintTally t = WatchIdle(grid, periods * BlinkPeriodMs + BlinkPeriodMs / 2);
        BenchRow row;
        char name[128], note[96];
        snprintf(name, sizeof name, "idle 1280x800 grid of %d rows x %d, %s, over %d blink periods", rows,
                 columns, marked ? "one cell blinking" : "nothing marked", periods);
        snprintf(note, sizeof note, "%d paints, %lld pixels repainted on screen", t.paints, t.pixels);
        row.workload = name;
        row.gridSeconds = t.seconds;
        row.operations = t.paints;
        row.note = note;
        ctx.Report(row);
    }
    DestroyWindow(grid);
}
