// Interpreting stores: numeric and date texts through BRM_SETCELLTEXT, and date interpretation itself.
#include <cstdio>
#include <string>
#include <vector>

#include "bench.h"
#include "dates/interpret.h"

namespace {

// Measures what interpreting texts costs, first as part of storing cells and then for
// InterpretDateText alone. The text builders each return 1,000 strings, and the measuring
// functions cycle through them by index modulo size, so a list must not be empty. MeasureStore
// fills one new grid with interpretation on and another with it off, which makes the plain fill
// the base line. MeasureInterpret needs no grid and calls the function directly.
constexpr int Columns = 10;

std::vector<std::string> NumericTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        const int v = i * 7919 % 1000000;
        // Every third text is a whole number, the next a negative decimal, the next a positive
        // one: i = 1 gives "-79.19", i = 2 gives "158.38". The last part is not padded, so i = 95
        // (752305) gives "7523.5".
        texts.push_back(i % 3 == 0 ? std::to_string(v)
                                   : (i % 3 == 1 ? "-" : "") + std::to_string(v / 100) + "." +
                                         std::to_string(v % 100));
    }
    return texts;
}

// One date in each of the common layouts, over many days.
std::vector<std::string> DateTexts() {
    const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
    std::vector<std::string> texts;
    char text[40];
    for (int i = 0; i < 1000; ++i) {
        // Days stop at 28, so every combination is a real date, February included. The three
        // cycles meet again only after 4,200 steps, so no date occurs twice in the 1,000. For
        // example, i = 1 gives "1901-02-02" and i = 3 gives "04-Apr-1903".
        const int y = 1900 + i % 200, m = i % 12 + 1, d = i % 28 + 1;
        switch (i % 5) {
        case 0: std::snprintf(text, sizeof text, "%d/%d/%04d", m, d, y); break;
        case 1: std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d); break;
        case 2: std::snprintf(text, sizeof text, "%s %d, %04d", months[m - 1], d, y); break;
        case 3: std::snprintf(text, sizeof text, "%02d-%s-%04d", d, months[m - 1], y); break;
        default: std::snprintf(text, sizeof text, "%s %d, %04d", names[m - 1], d, y); break;
        }
        texts.push_back(text);
    }
    return texts;
}

// Texts that are no dates: words, numbers, near misses and long texts.
std::vector<std::string> NonDateTexts() {
    std::vector<std::string> texts;
    const char* const samples[] = {"item 42",
                                   "12345",
                                   "-3.25",
                                   "TRUE",
                                   "Smith, John",
                                   "12/25/2020x",
                                   "Dec 25 2020",
                                   "2020.12.25",
                                   "n/a",
                                   "Sept 5, 2020",
                                   "The quick brown fox jumps over the dog"};
    // The length must match that of DateTexts, because DateInterpretation walks both lists with
    // one index.
    for (int i = 0; i < 1000; ++i) texts.push_back(samples[i % (sizeof samples / sizeof *samples)]);
    return texts;
}

// Stores cells texts into a grid of 10 columns, with interpretation on or off in every column.
double StoreTexts(BenchContext& ctx, const std::vector<std::string>& texts, int cells, bool interpret) {
    HWND grid = CreateBenchGrid(ctx);
    SendMessageA(grid, BRM_SETCOLUMNS, Columns, 0);
    // Rows are allocated before the clock starts; 1,000,000 cells ask for 100,001 rows.
    SendMessageA(grid, BRM_ALLOCATEROWS, cells / Columns + 1, 0);
    // The switches must be set before the first text is stored, since they decide how the timed
    // messages treat it.
    for (int c = 1; c <= Columns; ++c) {
        SendMessageA(grid, BRM_SETCOLUMNINTERPRETNUMERIC, c, interpret);
        SendMessageA(grid, BRM_SETCOLUMNINTERPRETDATES, c, interpret);
        SendMessageA(grid, BRM_SETCOLUMNINTERPRETBOOL, c, interpret);
    }
    const double seconds = SecondsOf([&] {
        // The first text goes to index 11, the start of row 1; indexes 1 to 10 belong to row 0.
        // With 1,000,000 cells the last index is 1,000,010.
        for (int k = 0; k < cells; ++k)
            SendMessageA(grid, BRM_SETCELLTEXT, Columns + 1 + k,
                         reinterpret_cast<LPARAM>(texts[k % texts.size()].c_str()));
    });
    DestroyWindow(grid);
    return seconds;
}

void MeasureStore(BenchContext& ctx, const char* what, const std::vector<std::string>& texts, int cells) {
    // Each call creates and destroys its own grid, so the second fill does not find cells left by
    // the first. Both run once, hence the spread of 0 in the report.
    const double interpreted = StoreTexts(ctx, texts, cells, true);
    const double plain = StoreTexts(ctx, texts, cells, false);
    char note[96];
    std::snprintf(note, sizeof note, "%.0f cells/s interpreted, %.0f cells/s as plain text",
                  cells / interpreted, cells / plain);
    ctx.Report({"BRM_SETCELLTEXT " + std::to_string(cells) + " " + what, interpreted, 0,
                "same texts, interpretation off", plain, double(cells), note});
}

void MeasureInterpret(BenchContext& ctx, const char* what, const std::vector<std::string>& texts, int calls) {
    // Being volatile, sink forces each result to be used; otherwise the compiler could drop calls
    // whose value nobody reads.
    volatile int32_t sink = 0;
    const Timing t = Repeat(
        5, [] {},
        [&] {
            for (int k = 0; k < calls; ++k) sink = sink + InterpretDateText(texts[k % texts.size()].c_str());
        });
    char note[64];
    std::snprintf(note, sizeof note, "%.0f calls/s", calls / t.median);
    ctx.Report({"InterpretDateText x " + std::to_string(calls) + ", " + what, t.median, t.spread, "", -1,
                double(calls), note});
}

}  // namespace

BENCH_WORKLOAD(InterpretingStores, 20) {
    const int cells = ctx.quick ? 100000 : 1000000;
    MeasureStore(ctx, "numeric texts", NumericTexts(), cells);
    MeasureStore(ctx, "date texts", DateTexts(), cells);
}

BENCH_WORKLOAD(DateInterpretation, 21) {
    const int calls = ctx.quick ? 100000 : 1000000;
    const std::vector<std::string> dates = DateTexts(), others = NonDateTexts();
    std::vector<std::string> mix;
    // Dates and other texts alternate, so 100,000 calls go through the 2,000 entries 50 times and
    // interpret exactly 50,000 dates.
    for (size_t i = 0; i < dates.size(); ++i) {
        mix.push_back(dates[i]);
        mix.push_back(others[i]);
    }
    MeasureInterpret(ctx, "half dates, half other texts", mix, calls);
    MeasureInterpret(ctx, "dates only", dates, calls);
    MeasureInterpret(ctx, "no dates", others, calls);
}
