// Filling the store through messages: rows of ten text cells, cells per second and bytes per cell.
#include <cstdio>
#include <string>
#include <vector>

#include "bench.h"

namespace {

// The texts a host typically writes: short words and numbers of a few digits.
std::vector<std::string> SampleTexts() {
    std::vector<std::string> texts;
    // 7919 shares no factor with 100000, so the 1,000 texts all differ, and their numbers vary in
    // length: i = 12 gives "item 95028", i = 13 gives "item 2947".
    for (int i = 0; i < 1000; ++i) texts.push_back("item " + std::to_string(i * 7919 % 100000));
    return texts;
}

void FillRows(HWND grid, int rows, int columns, const std::vector<std::string>& texts) {
    // k runs on across rows, so the texts repeat after 1,000 cells, which is every 100 rows of
    // ten.
    size_t k = 0;
    for (int r = 0; r < rows; ++r) {
        const LRESULT first = SendMessageA(grid, BRM_APPENDROW, 0, 0);
        for (int c = 0; c < columns; ++c, ++k)
            SendMessageA(grid, BRM_SETCELLTEXT, first + c, reinterpret_cast<LPARAM>(texts[k % texts.size()].c_str()));
    }
}

void MeasureFill(BenchContext& ctx, int rows) {
    const int columns = 10;
    const std::vector<std::string> texts = SampleTexts();
    size_t textBytes = 0;
    // The 1 added to each text is its terminating zero.
    for (int k = 0; k < rows * columns; ++k) textBytes += texts[k % texts.size()].size() + 1;
    HWND grid = CreateBenchGrid(ctx);
    SendMessageA(grid, BRM_SETCOLUMNS, columns, 0);
    // Taken after the texts, the window and its columns exist, so the difference covers just what
    // the fill itself adds.
    const size_t before = PrivateBytes();
    const double seconds = SecondsOf([&] { FillRows(grid, rows, columns, texts); });
    const size_t after = PrivateBytes();
    const double cells = double(rows) * columns;
    char note[160];
    std::snprintf(note, sizeof note, "%.0f cells/s; %.1f bytes/cell in memory (48 record + %.1f text)",
                  cells / seconds, double(after - before) / cells, double(textBytes) / cells);
    // The fill runs once, hence a spread of 0.
    ctx.Report({"Append " + std::to_string(rows) + " rows x 10 text cells (grid alone)", seconds, 0, "", -1, cells, note});
    DestroyWindow(grid);
}

}  // namespace

BENCH_WORKLOAD(StoreFill, 10) {
    for (int rows : {10000, 100000}) MeasureFill(ctx, rows);
    if (!ctx.quick) MeasureFill(ctx, 1000000);
}
