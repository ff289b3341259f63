// The benchmark host's small framework: workloads register themselves and report rows.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "brintal.h"

struct BenchRow {
    std::string workload;  // what was measured, with its size
    double gridSeconds = 0;  // the grid's time (median of the repetitions)
    double gridSpread = 0;  // max - min of the repetitions, 0 for a single run
    std::string comparison;  // what it is compared with ("" for none)
    double comparisonSeconds = -1;  // < 0: no comparison
    double operations = 0;  // messages or cells the grid's time covers, for per-operation costs
    std::string note;  // figures that are not times (bytes per cell, MB/s, ...)
};

struct BenchContext {
    HWND host = nullptr;
    bool quick = false;  // smaller sizes, for a fast check of the program itself
    bool large = false;  // the workloads named Large... alone: 10,000,000 rows in memory
    double floorSeconds = 0;  // a bare SendMessage to a window that does nothing
    void Report(const BenchRow& row);
    std::vector<BenchRow> rows;
};

using BenchWorkload = void (*)(BenchContext&);
struct BenchRegistrar {
    BenchRegistrar(const char* name, int order, BenchWorkload workload);
};

// Registers a workload; lower order runs first.
#define BENCH_WORKLOAD(name, order) \
    static void name(BenchContext&); \
    static BenchRegistrar name##Registrar(#name, order, name); \
    static void name(BenchContext& ctx)

double SecondsOf(const std::function<void()>& work);
// Runs setup (untimed) and work (timed) repeatedly: the median and the spread of the times.
struct Timing {
    double median = 0, spread = 0;
};
Timing Repeat(int times, const std::function<void()>& setup, const std::function<void()>& work);

// Paints of two 1280 x 800 windows into a memory DC through WM_PRINTCLIENT, taking turns so that a
// load coming and going on the machine falls on both alike, after five paints of each not counted.
struct TurnTimes {
    std::vector<double> a, b;
};
TurnTimes PaintInTurns(HWND a, HWND b, int times);
// The median and the spread of the times.
Timing Summary(std::vector<double> t);

// A grid window in the benchmark host, sized like a real one.
HWND CreateBenchGrid(BenchContext& ctx, int width = 1280, int height = 800);
size_t PrivateBytes();
// A file of that name in the temporary folder, and a file's size (0 when it cannot be read).
std::string TemporaryPath(const char* name);
size_t FileSize(const std::string& path);

// A grid of rows x ExchangeColumns: words, numbers with decimals, texts with commas and quotes, dates.
constexpr int ExchangeColumns = 10;
HWND FilledExchangeGrid(BenchContext& ctx, int rows);
