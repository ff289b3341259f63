// Copy and paste of a large block through the clipboard, next to building the same bytes with memcpy;
// the paste also next to the copy of the same block and to the notifications it sends alone.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench.h"
#include "clipboard_reader.h"

namespace {

// The context menu's commands, sent as the menu sends them.
void MenuCommand(HWND grid, int id) { SendMessageA(grid, WM_COMMAND, static_cast<WPARAM>(id), 0); }

// The lower bound: the grid's texts read back once, then the tab-separated bytes built by memcpy.
double PlainBuild(HWND grid, int rows) {
    // The texts are fetched before the timing starts, so the messages to the grid do not count
    // towards the lower bound.
    std::vector<std::string> texts;
    char buffer[256];
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= ExchangeColumns; ++c) {
            // Cells are numbered row by row with ten to a row, and row 0 takes 1 to 10. Row 1,
            // column 1 is therefore cell 11.
            SendMessageA(grid, BRM_GETCELLTEXT, r * ExchangeColumns + c, reinterpret_cast<LPARAM>(buffer));
            texts.push_back(buffer);
        }
    size_t checksum = 0;
    const double seconds = Repeat(
                               3, [] {},
                               [&] {
                                   size_t size = 0;
                                   // Two bytes per text is the upper limit for what follows it, a
                                   // tab or CR LF; the extra byte below is for the final zero.
                                   for (const std::string& t : texts) size += t.size() + 2;
                                   std::vector<char> out(size + 1);
                                   char* p = out.data();
                                   for (size_t i = 0; i < texts.size(); ++i) {
                                       std::memcpy(p, texts[i].data(), texts[i].size());
                                       p += texts[i].size();
                                       // After every tenth text the remainder is 0 and a line
                                       // break follows instead of a tab. The very last text gets
                                       // neither.
                                       if ((i + 1) % ExchangeColumns)
                                           *p++ = '\t';
                                       else if (i + 1 < texts.size())
                                           *p++ = '\r', *p++ = '\n';
                                   }
                                   *p = '\0';
                                   checksum += static_cast<size_t>(p - out.data());
                               })
                               .median;
    static volatile size_t Built;  // keeps the built bytes from being optimised away
    Built = checksum;
    return seconds;
}

// The paste target's parent: a host that listens to the grid, counting notifications 17.
long CellsReported = 0;

LRESULT CALLBACK ListenerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND) return DefWindowProcA(hwnd, message, wParam, lParam);
    if (HIWORD(wParam) == BRN_CELLCHANGED) ++CellsReported;
    return 0;
}

HWND CreateListener(HWND host) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ListenerProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "BrintalBenchListener";
        RegisterClassA(&wc);
        registered = true;
    }
    return CreateWindowExA(0, "BrintalBenchListener", "", WS_CHILD | WS_VISIBLE, 0, 0, 1280, 800, host,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

// The parent's share of a paste: one notification 17 per cell, sent to it as the grid sends it.
double NotificationsAlone(HWND parent, HWND grid, int count) {
    const WPARAM wParam = MAKEWPARAM(1, BRN_CELLCHANGED);
    return Repeat(
               3, [] {},
               [&] {
                   for (int i = 0; i < count; ++i)
                       SendMessageA(parent, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(grid));
               })
        .median;
}

// Handles what is waiting for the host and its child windows, then returns without blocking.
void Pump(HWND host) {
    MSG msg;
    while (PeekMessageA(&msg, host, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

}  // namespace

BENCH_WORKLOAD(ClipboardCopyAndPaste, 72) {
    const int rows = ctx.quick ? 10000 : 100000;
    const double cells = double(rows) * ExchangeColumns;
    HWND grid = FilledExchangeGrid(ctx, rows);
    MenuCommand(grid, 764);  // select all
    const Timing copy = Repeat(
        3, [] {}, [&] { MenuCommand(grid, 762); });
    const size_t bytes = ReadClipboardText(ctx.host).text.size();
    const double plain = PlainBuild(grid, rows);
    char note[128];
    std::snprintf(note, sizeof note, "%.1f MB of clipboard text", bytes / 1e6);
    ctx.Report({"clipboard copy " + std::to_string(rows) + " x 10", copy.median, copy.spread,
                "memcpy build of the same tab-separated bytes", plain, cells, note});

    // Into a grid of one row that adds the rest as the paste needs them.
    const HWND listener = CreateListener(ctx.host);
    HWND target = nullptr;
    const Timing paste = Repeat(
        3,
        [&] {
            if (target) DestroyWindow(target);
            Pump(ctx.host);
            target =
                CreateWindowExA(0, BRINTAL_CLASSNAME, "Benchmark", WS_CHILD | WS_VISIBLE, 0, 0, 1280, 800,
                                listener, reinterpret_cast<HMENU>(1), GetModuleHandleA(nullptr), nullptr);
            SendMessageA(target, BRM_SETCOLUMNS, ExchangeColumns, 0);
            SendMessageA(target, BRM_APPENDROW, 0, 0);
            SendMessageA(target, BRM_ALLOWPASTEADDROWS, 1, 0);
            SendMessageA(target, BRM_SETCURSORCELL, ExchangeColumns + 1, 0);
            CellsReported = 0;
        },
        [&] { MenuCommand(target, 763); });
    const LRESULT pastedRows = SendMessageA(target, BRM_GETROWS, 0, 0);
    std::snprintf(note, sizeof note, "%ld rows after the paste, %ld cells reported",
                  static_cast<long>(pastedRows), CellsReported);
    ctx.Report({"clipboard paste " + std::to_string(rows) + " x 10", paste.median, paste.spread,
                "memcpy build of the same tab-separated bytes", plain, cells, note});
    ctx.Report({"clipboard paste " + std::to_string(rows) + " x 10", paste.median, paste.spread,
                "clipboard copy of the same block", copy.median, cells, note});
    const double sends = NotificationsAlone(listener, target, static_cast<int>(cells));
    ctx.Report({"clipboard paste " + std::to_string(rows) + " x 10", paste.median, paste.spread,
                "its notifications 17 alone, sent to the same parent", sends, cells, ""});
    DestroyWindow(target);
    DestroyWindow(listener);
    DestroyWindow(grid);
    Pump(ctx.host);
}
