// 10,000,000 rows x 10 in memory (./scripts/bench --large): fill, sort by number, paint and save
// against their floors, and the state file loaded back into a new grid.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench.h"

#include <psapi.h>

namespace {

// Takes one very large grid through filling, painting, sorting and saving, then loads the saved
// file into a second grid. CellText derives each text from its row and column alone, so Key can
// recompute the sort column without asking the grid. The steps build on each other: the save needs
// the filled grid, and the load needs the saved file. Apart from the paints, each step is timed
// once.
constexpr int Columns = 10;

// The text of a cell: words and numbers, as the fill against the list view uses.
void CellText(int row, int column, char* text, size_t size) {
    static const char* words[] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel"};
    // Unsigned arithmetic, so the product wraps around for large rows instead of overflowing, and
    // a cell gets the same text in every run.
    const unsigned h = static_cast<unsigned>(row) * 2654435761u + static_cast<unsigned>(column) * 40503u;
    // Row 1 gives "alpha 76264" in column 1 and "369206.67" in column 2. Of the others, odd
    // columns hold numbers below 1,000 and even ones a single word.
    if (column == 1)
        std::snprintf(text, size, "%s %u", words[h % 8], h % 100000);
    else if (column == 2)
        std::snprintf(text, size, "%u.%02u", (h >> 8) % 1000000, h % 100);
    else if (column % 2)
        std::snprintf(text, size, "%u", h % 1000);
    else
        std::snprintf(text, size, "%s", words[(h >> 4) % 8]);
}

// Formats the text of column 2 and parses it back, so the baseline sorts the same values the grid
// holds in that column.
double Key(int row) {
    char text[32];
    CellText(row, 2, text, sizeof text);
    return std::atof(text);
}

double PlainWrite(const std::string& path, size_t bytes) {
    const std::vector<char> block(64 * 1024, 'x');
    return SecondsOf([&] {
        FILE* f = std::fopen(path.c_str(), "wb");
        for (size_t done = 0; done < bytes; done += block.size())
            std::fwrite(block.data(), 1, bytes - done < block.size() ? bytes - done : block.size(), f);
        std::fclose(f);
    });
}

// As a host loads a large table: room for the rows made once (BRM_ALLOCATEROWS), then row after row.
HWND FilledGrid(BenchContext& ctx, int rows) {
    HWND grid = CreateBenchGrid(ctx);
    SendMessageA(grid, BRM_SETCOLUMNS, Columns, 0);
    SendMessageA(grid, BRM_ALLOCATEROWS, static_cast<WPARAM>(rows), 0);
    char text[48];
    for (int r = 1; r <= rows; ++r) {
        // Returns the number of the new row's first cell; the other columns follow it directly, so
        // column c is at first + c - 1.
        const LRESULT first = SendMessageA(grid, BRM_APPENDROW, 0, 0);
        if (first < 0) break;  // the store refused: the report says how far it got
        for (int c = 1; c <= Columns; ++c) {
            CellText(r, c, text, sizeof text);
            SendMessageA(grid, BRM_SETCELLTEXT, static_cast<WPARAM>(first + c - 1),
                         reinterpret_cast<LPARAM>(text));
        }
    }
    return grid;
}

// The process's committed bytes: the heap walk does not see blocks of this size.
size_t CommittedBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    return counters.PagefileUsage;
}

Timing PaintTime(HWND grid) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's context because a new memory context is monochrome, and a bitmap
    // compatible with it would be too.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 1280, 800);
    HGDIOBJ old = SelectObject(dc, bitmap);
    auto paint = [&] { SendMessageA(grid, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); };
    // Three untimed paints come first, so work done only on early paints stays out of the figures.
    for (int i = 0; i < 3; ++i) paint();
    const Timing t = Repeat(
        21, [] {}, paint);
    // The bitmap has to be deselected before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return t;
}

}  // namespace

BENCH_WORKLOAD(LargeInMemory, 90) {
    const int rows = ctx.quick ? 1000000 : 10000000;
    const double cells = double(rows) * Columns;
    const std::string label = std::to_string(rows / 1000000) + ",000,000 x 10";
    // Taken before the grid exists, so the difference after the fill is what the filled grid added
    // to the process.
    const size_t before = CommittedBytes();
    HWND grid = nullptr;
    const double fill = SecondsOf([&] { grid = FilledGrid(ctx, rows); });
    const size_t held = CommittedBytes() - before;
    // Asked from the grid because the fill stops early when a row is refused; the note then shows
    // the number reached.
    const LRESULT filled = SendMessageA(grid, BRM_GETROWS, 0, 0);
    char note[200];
    // Divided by the planned cells: 2.4 GB held for 10,000,000 rows of 10 gives 24.0 B/cell.
    std::snprintf(note, sizeof note, "%lld rows stored; memory %.1f B/cell", static_cast<long long>(filled),
                  double(held) / cells);
    ctx.Report({"In memory " + label + ": fill (room made once, append, set every text)", fill, 0, "", -1,
                cells, note});

    HWND small = FilledGrid(ctx, 100);
    const Timing paintSmall = PaintTime(small);
    DestroyWindow(small);
    SendMessageA(grid, BRM_SETHOMEROW, static_cast<WPARAM>(rows / 2), 0);
    const Timing paint = PaintTime(grid);
    // A ratio near 1 means painting does not slow down with the number of rows. The operation
    // count is 0, so the per-operation cell stays blank.
    ctx.Report({"In memory " + label + ": full paint 1280x800 (WM_PRINTCLIENT)", paint.median, paint.spread,
                "the same paint of 100 rows x 10", paintSmall.median, 0, "21 paints each"});

    std::vector<double> keys(static_cast<size_t>(rows));
    // The keys are built outside the timed sort, so the baseline is the sorting of plain doubles
    // alone.
    for (int r = 1; r <= rows; ++r) keys[static_cast<size_t>(r - 1)] = Key(r);
    const double stdSort = SecondsOf([&] { std::sort(keys.begin(), keys.end()); });
    keys.clear();
    // clear keeps the capacity; this asks for the memory back, 80 MB for ten million keys, before
    // the grid sorts.
    keys.shrink_to_fit();
    // Column 2 is the one Key reproduces; the two have to stay in step for the ratio to mean
    // anything.
    const double sort = SecondsOf([&] { SendMessageA(grid, BRM_SORTASCENDING, 2, 0); });
    ctx.Report({"In memory " + label + ": sort by a number column", sort, 0, "std::sort of the keys", stdSort,
                double(rows), ""});

    const std::string path = TemporaryPath("brintal-bench-large.brs"),
                      plain = TemporaryPath("brintal-bench-large.bin");
    LRESULT saved = 0;
    const double save = SecondsOf(
        [&] { saved = SendMessageA(grid, BRM_SAVESTATE, 0, reinterpret_cast<LPARAM>(path.c_str())); });
    const size_t bytes = FileSize(path);
    const double plainWrite = PlainWrite(plain, bytes);
    DeleteFileA(plain.c_str());
    std::snprintf(note, sizeof note, "%s; %.1f MB, %.1f MB/s (plain I/O %.1f MB/s)",
                  saved ? "saved" : "NOT SAVED", bytes / 1e6, bytes / 1e6 / save, bytes / 1e6 / plainWrite);
    ctx.Report({"In memory " + label + ": state save", save, 0, "fwrite of the same bytes", plainWrite, cells,
                note});
    // Destroyed before the load, so that two grids of this size are not in memory together.
    DestroyWindow(grid);

    HWND loaded = CreateBenchGrid(ctx);
    LRESULT ok = 0;
    const double load = SecondsOf(
        [&] { ok = SendMessageA(loaded, BRM_LOADSTATE, 0, reinterpret_cast<LPARAM>(path.c_str())); });
    // The row count comes from the new grid itself, so the note shows how much arrived and not
    // only what the call answered.
    std::snprintf(note, sizeof note, "%s, %lld rows", ok ? "loaded" : "NOT LOADED",
                  static_cast<long long>(SendMessageA(loaded, BRM_GETROWS, 0, 0)));
    ctx.Report({"In memory " + label + ": state load into a new grid", load, 0, "", -1, cells, note});
    DestroyWindow(loaded);
    DeleteFileA(path.c_str());
}
