// UTF-8 mode next to ANSI mode: the same bytes filled, sorted by text and painted in both modes.
#include <string>
#include <vector>

#include "bench.h"

namespace {

// Times a grid in UTF-8 mode and one in ANSI mode on identical bytes and reports the pair as one
// row, UTF-8 as the grid's time and ANSI as the comparison. MakeTexts builds one flat list of
// texts, row after row, and Fill relies on that layout to send each text to its cell. The fill and
// sort workload makes a new grid for every run, while the paint workload keeps one filled grid per
// mode alive and lets them take turns.
constexpr int Columns = 10;

// Names in several scripts, as UTF-8: Latin with accents, Greek, Cyrillic, CJK, Arabic, Hebrew.
const char* const Names[] = {"Jos\xC3\xA9 Mu\xC3\xB1oz",
                             "Zo\xC3\xAB M\xC3\xBCller",
                             "\xC5\x81ukasz Kowalski",
                             "Fran\xC3\xA7oise Dubois",
                             "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7",  // Ελένη
                             "\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82",  // Νίκος
                             "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD",  // Иван
                             "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0",  // Анна
                             "\xE7\x94\xB0\xE4\xB8\xAD \xE5\xA4\xAA\xE9\x83\x8E",  // 田中 太郎
                             "\xE7\x8E\x8B \xE8\x8A\xB3",  // 王 芳
                             "\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF",  // محمد
                             "\xD7\xA9\xD7\xA8\xD7\x94",  // שרה
                             "Andr\xC3\xA9 Lef\xC3\xA8vre",
                             "Smith",
                             "\xC3\x85sa Str\xC3\xB6m",
                             "Cafe"};
constexpr int NameCount = sizeof Names / sizeof Names[0];

// rows x Columns texts: a name and a number in column 1, names and numbers elsewhere.
std::vector<std::string> MakeTexts(int rows) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(rows) * Columns);
    unsigned seed = 2027;
    // A linear congruential generator on wrapping unsigned arithmetic with a fixed seed, so every
    // run sees the same texts. The shift drops the low 8 bits, which repeat with short periods
    // when the modulus is a power of two, and leaves 24 bits.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFFFF; };
    for (int r = 0; r < rows; ++r) {
        texts.push_back(std::string(Names[next() % NameCount]) + " " + std::to_string(next() % 100000));
        // Odd c gives a number and even c a name, so in 1-based terms columns 2, 4, 6, 8 and 10
        // hold numbers and 3, 5, 7 and 9 hold names.
        for (int c = 1; c < Columns; ++c)
            texts.push_back(c % 2 ? std::to_string(next() % 100000) : std::string(Names[next() % NameCount]));
    }
    return texts;
}

HWND CreateGrid(BenchContext& ctx, bool utf8) {
    HWND grid = CreateBenchGrid(ctx);
    // The mode is chosen while the grid is still empty, so each text that follows arrives in the
    // mode being measured.
    SendMessageA(grid, BRM_SETUTF8, utf8 ? 1 : 0, 0);
    SendMessageA(grid, BRM_SETCOLUMNS, Columns, 0);
    // Ten columns of 128 pixels add up to 1280, the width named in the paint row.
    for (int c = 1; c <= Columns; ++c) SendMessageA(grid, BRM_SETCOLUMNWIDTH, c, 128);
    return grid;
}

void Fill(HWND grid, const std::vector<std::string>& texts) {
    const int rows = static_cast<int>(texts.size() / Columns);
    for (int r = 0; r < rows; ++r) {
        // The answer to the append is taken as the index of the new row's first cell; the row's
        // other cells follow it one by one.
        const LRESULT first = SendMessageA(grid, BRM_APPENDROW, 0, 0);
        for (int c = 0; c < Columns; ++c)
            SendMessageA(grid, BRM_SETCELLTEXT, first + c,
                         reinterpret_cast<LPARAM>(texts[static_cast<size_t>(r) * Columns + c].c_str()));
    }
}

std::string Label(int rows) { return std::to_string(rows) + " rows x " + std::to_string(Columns); }

// Filling a new grid, repeated while small.
Timing FillTime(BenchContext& ctx, const std::vector<std::string>& texts, bool utf8, int times) {
    HWND grid = nullptr;
    const Timing t = Repeat(
        times,
        [&] {
            // The grid of the previous run is destroyed here, in the setup step; the last one is
            // left for the call after Repeat.
            if (grid) DestroyWindow(grid);
            grid = CreateGrid(ctx, utf8);
        },
        [&] { Fill(grid, texts); });
    DestroyWindow(grid);
    return t;
}

// Sorting a filled grid ascending by its first column, made anew before each sort.
Timing SortTime(BenchContext& ctx, const std::vector<std::string>& texts, bool utf8, int times) {
    HWND grid = nullptr;
    const Timing t = Repeat(
        times,
        [&] {
            if (grid) DestroyWindow(grid);
            grid = CreateGrid(ctx, utf8);
            // Filling belongs to the setup, so the measured step is the sort alone, and it never
            // meets rows that an earlier run has already sorted.
            Fill(grid, texts);
        },
        [&] { SendMessageA(grid, BRM_SORTASCENDING, 1, 0); });
    DestroyWindow(grid);
    return t;
}

void Report(BenchContext& ctx, const std::string& what, const Timing& utf8, const Timing& ansi, double cells,
            const std::string& note) {
    BenchRow row;
    row.workload = what;
    row.gridSeconds = utf8.median;
    row.gridSpread = utf8.spread;
    row.comparison = "the same grid in ANSI mode";
    row.comparisonSeconds = ansi.median;
    // Fill passes rows times columns, the sort passes rows, and the paint passes 0.
    row.operations = cells;
    row.note = note;
    ctx.Report(row);
}

}  // namespace

BENCH_WORKLOAD(Utf8FillAndSort, 25) {
    for (int rows : ctx.quick ? std::vector<int>{1000} : std::vector<int>{10000, 100000}) {
        const std::vector<std::string> texts = MakeTexts(rows);
        // 1,000 and 10,000 rows are run 5 times, 100,000 rows 3 times.
        const int times = rows <= 10000 ? 5 : 3;
        const Timing fillUtf8 = FillTime(ctx, texts, true, times),
                     fillAnsi = FillTime(ctx, texts, false, times);
        Report(ctx, "Fill " + Label(rows) + " of names in several scripts, UTF-8 mode", fillUtf8, fillAnsi,
               double(rows) * Columns, "the same UTF-8 bytes in both modes");
        const Timing sortUtf8 = SortTime(ctx, texts, true, times),
                     sortAnsi = SortTime(ctx, texts, false, times);
        Report(ctx, "Sort " + Label(rows) + " by a text column of names, UTF-8 mode (locale order)", sortUtf8,
               sortAnsi, rows, "ANSI mode compares the bytes");
    }
}

BENCH_WORKLOAD(Utf8Paint, 53) {
    const int rows = ctx.quick ? 1000 : 100000;
    const std::vector<std::string> texts = MakeTexts(rows);
    HWND utf8 = CreateGrid(ctx, true), ansi = CreateGrid(ctx, false);
    Fill(utf8, texts);
    Fill(ansi, texts);
    // Carries out any pending WM_PAINT now, so that it does not fall among the measured paints.
    UpdateWindow(utf8);
    UpdateWindow(ansi);
    const TurnTimes t = PaintInTurns(utf8, ansi, ctx.quick ? 11 : 101);
    Report(ctx,
           "Paint 1280 x 800 of " + Label(rows) + " names in several scripts, UTF-8 mode (WM_PRINTCLIENT)",
           Summary(t.a), Summary(t.b), 0, "paints taking turns; ANSI mode draws the same bytes as ANSI text");
    DestroyWindow(utf8);
    DestroyWindow(ansi);
}
