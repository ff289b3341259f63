// The search box's search at every key over a million rows: a key that extends the text, the first
// key, a backspace, and Next from the first mark, each from the character to the repaint request.
#include <cstdio>
#include <string>

#include "bench.h"

namespace {

constexpr int Columns = 10;

LRESULT Send(HWND grid, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(grid, message, wParam, lParam);
}

// n rows x 10 of texts like "Item 123456 c7", every 3,000th cell holding "NeEdLe".
HWND MakeSearchGrid(BenchContext& ctx, int n) {
    HWND grid = CreateBenchGrid(ctx);
    Send(grid, BRM_SETCOLUMNS, Columns);
    Send(grid, BRM_ALLOCATEROWS, static_cast<WPARAM>(n));
    char text[48];
    for (int r = 1; r <= n; ++r) {
        const LRESULT first = Send(grid, BRM_APPENDROW);
        for (int c = 0; c < Columns; ++c) {
            const LRESULT index = first + c;
            if (index % 3000 == 0)
                snprintf(text, sizeof text, "Item %d NeEdLe c%d", r, c + 1);
            else
                snprintf(text, sizeof text, "Item %d c%d", r, c + 1);
            Send(grid, BRM_SETCELLTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        }
    }
    Send(grid, BRM_SHOWSEARCH, 1);
    Send(grid, BRM_SETSEARCHEACHKEYSTROKE, 1);
    Send(grid, BRM_REFRESH);
    UpdateWindow(grid);
    return grid;
}

std::string Label(HWND grid) {
    char text[64] = {};
    GetWindowTextA(GetDlgItem(grid, 617), text, sizeof text);
    return text;
}

// Empties the box as a user does, by selecting all and a backspace: its search clears the marks.
void ClearBox(HWND box) {
    if (GetWindowTextLengthA(box) == 0) return;
    Send(box, EM_SETSEL, 0, -1);
    Send(box, WM_CHAR, '\b');
}

}  // namespace

BENCH_WORKLOAD(SearchEachKeystroke, 71) {
    const int n = ctx.quick ? 20000 : 1000000;
    const int times = ctx.quick ? 5 : 9;
    HWND grid = MakeSearchGrid(ctx, n);
    HWND box = GetDlgItem(grid, 700);
    // The box holds before, then the key comes as the box's character: the search it starts, the
    // paint it requests dropped.
    auto key = [&](const char* before, WPARAM character) {
        return Repeat(
            times,
            [&] {
                ClearBox(box);
                // Typed key by key, as a user does, so that each text extends the one before.
                for (const char* p = before; *p; ++p) Send(box, WM_CHAR, static_cast<WPARAM>(*p));
                ValidateRect(grid, nullptr);
            },
            [&] { Send(box, WM_CHAR, character); });
    };
    const std::string size = std::to_string(n) + " rows x " + std::to_string(Columns);
    struct Row {
        const char* what;
        const char* before;
        WPARAM character;
    };
    const Row rows[] = {
        {"first key (n)", "", 'n'},
        {"key extending the text (needl + e)", "needl", 'e'},
        {"key extending the text (ne + e)", "ne", 'e'},
        {"backspace (needle - e)", "needle", '\b'},
        {"key extending a text every cell holds (ite + m)", "ite", 'm'},
    };
    for (const Row& r : rows) {
        const Timing t = key(r.before, r.character);
        ctx.Report(
            {"search box, " + std::string(r.what) + ", " + size, t.median, t.spread, "", -1, 1, Label(grid)});
    }
    // Next from the cursor at the first mark, back there before each step.
    ClearBox(box);
    for (const char* p = "needle"; *p; ++p) Send(box, WM_CHAR, static_cast<WPARAM>(*p));
    const LRESULT first = 3000;
    const Timing next = Repeat(
        times,
        [&] {
            Send(grid, BRM_SETCURSORCELL, static_cast<WPARAM>(first));
            ValidateRect(grid, nullptr);
        },
        [&] {
            Send(grid, WM_COMMAND, MAKEWPARAM(615, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(grid, 615)));
        });
    ctx.Report({"search panel Next from the first mark, " + size, next.median, next.spread, "", -1, 1, ""});
    const Timing previous = Repeat(
        times,
        [&] {
            Send(grid, BRM_SETCURSORCELL, static_cast<WPARAM>(first));
            ValidateRect(grid, nullptr);
        },
        [&] {
            Send(grid, WM_COMMAND, MAKEWPARAM(614, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(grid, 614)));
        });
    ctx.Report({"search panel Previous from the first mark (none before it), " + size, previous.median,
                previous.spread, "", -1, 1, ""});
    // Next from the first data cell to the one mark, in the last row that holds the needle.
    const int lastRow = static_cast<int>(((int64_t{n} + 1) * Columns / 3000 * 3000 - 1) / Columns);
    const std::string only = "item " + std::to_string(lastRow) + " needle";
    ClearBox(box);
    for (const char ch : only) Send(box, WM_CHAR, static_cast<WPARAM>(ch));
    const std::string onlyLabel = Label(grid);
    const Timing distant = Repeat(
        times,
        [&] {
            Send(grid, BRM_SETCURSORCELL, Columns + 1);
            ValidateRect(grid, nullptr);
        },
        [&] {
            Send(grid, WM_COMMAND, MAKEWPARAM(615, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(grid, 615)));
        });
    ctx.Report({"search panel Next from the first cell to the one mark in the last rows, " + size,
                distant.median, distant.spread, "", -1, 1, onlyLabel});
    DestroyWindow(grid);
}
