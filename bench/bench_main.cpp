// The benchmark host: runs every registered workload and prints a markdown table and JSON.
#include "bench.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "heap_walk.h"

namespace {

// Runs the registered workloads and reports their times. Each BenchRegistrar appends an entry to
// one shared list; main then reads the options, loads the grid's DLL, creates the host window,
// measures the message floor and runs the selected entries in ascending order. Workloads time
// their work with SecondsOf or Repeat and hand rows to BenchContext::Report, which collects them
// for the table and the optional JSON. The floor has to be measured before the table is printed,
// because the per-operation column divides by it. Progress goes to stderr, so stdout carries the
// table alone.
struct Registered {
    const char* name;
    int order;
    BenchWorkload workload;
};

// The list is a function-local static, built on first call, so a registrar that runs during static
// initialisation of another source file still finds it constructed.
std::vector<Registered>& Workloads() {
    static std::vector<Registered> all;
    return all;
}

LRESULT CALLBACK QuietProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Answered here without DefWindowProcA, so the floor holds the cost of sending and nothing of
    // default handling.
    if (message == WM_USER + 77) return 0;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND CreateHost() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = QuietProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "BrintalBenchHost";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "BrintalBenchHost", "Brintal benchmark", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                           1320, 860, nullptr, nullptr, wc.hInstance, nullptr);
}

// The floor every per-cell figure is a multiple of: SendMessage to a window that does nothing.
double MeasureFloor(HWND host) {
    const int n = 1000000;
    // Takes the median of five batches and divides it by the batch size: a batch of 0.2 s gives a
    // floor of 0.2 us per send.
    Timing t = Repeat(
        5, [] {},
        [&] {
            for (int i = 0; i < n; ++i) SendMessageA(host, WM_USER + 77, i, 0);
        });
    return t.median / n;
}

std::string Format(double seconds) {
    char text[32];
    // A negative time means there is nothing to show, so callers pass -1 for a missing comparison.
    // Otherwise the unit follows the size: 0.00042 becomes "420.0 us" and 0.25 becomes "250.0 ms".
    if (seconds < 0) return "";
    if (seconds < 1e-3)
        snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    else if (seconds < 1)
        snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    else
        snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

void PrintTable(const BenchContext& ctx, FILE* out) {
    fprintf(out,
            "| workload | grid | spread | compared with | its time | ratio | per op (x floor) | notes |\n");
    fprintf(out, "|---|---|---|---|---|---|---|---|\n");
    for (const BenchRow& r : ctx.rows) {
        // Both stay empty unless their divisors are positive, so a row without a comparison or an
        // operation count prints blank cells.
        char ratio[32] = "", perOp[48] = "";
        if (r.comparisonSeconds > 0)
            snprintf(ratio, sizeof ratio, "%.2f", r.gridSeconds / r.comparisonSeconds);
        // For example, 0.5 s over 1,000,000 operations is 0.5 us each; with a floor of 0.1 us the
        // cell reads "0.5 us (5.0)".
        if (r.operations > 0 && ctx.floorSeconds > 0)
            snprintf(perOp, sizeof perOp, "%s (%.1f)", Format(r.gridSeconds / r.operations).c_str(),
                     r.gridSeconds / r.operations / ctx.floorSeconds);
        fprintf(out, "| %s | %s | %s | %s | %s | %s | %s | %s |\n", r.workload.c_str(),
                Format(r.gridSeconds).c_str(), r.gridSpread > 0 ? Format(r.gridSpread).c_str() : "",
                r.comparison.c_str(), Format(r.comparisonSeconds).c_str(), ratio, perOp, r.note.c_str());
    }
    fflush(out);
}

void WriteJson(const BenchContext& ctx, const char* path) {
    FILE* f = fopen(path, "w");
    if (!f) return;
    // Times are written as plain seconds, so a missing comparison appears as the -1 its row
    // carries, not as a blank.
    fprintf(f, "{\n  \"floor_seconds\": %.9g,\n  \"rows\": [\n", ctx.floorSeconds);
    for (size_t i = 0; i < ctx.rows.size(); ++i) {
        const BenchRow& r = ctx.rows[i];
        fprintf(f,
                "    {\"workload\": %s, \"grid_seconds\": %.9g, \"grid_spread\": %.9g, \"comparison\": %s, "
                "\"comparison_seconds\": %.9g, \"operations\": %.0f, \"note\": %s}%s\n",
                JsonString(r.workload).c_str(), r.gridSeconds, r.gridSpread, JsonString(r.comparison).c_str(),
                r.comparisonSeconds, r.operations, JsonString(r.note).c_str(),
                i + 1 < ctx.rows.size() ? "," : "");
    }
    fprintf(f, "  ]\n}\n");
    fclose(f);
}

}  // namespace

BenchRegistrar::BenchRegistrar(const char* name, int order, BenchWorkload workload) {
    Workloads().push_back({name, order, workload});
}

void BenchContext::Report(const BenchRow& row) {
    rows.push_back(row);
    fprintf(stderr, "  %-50s %s\n", row.workload.c_str(), Format(row.gridSeconds).c_str());
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Only work is timed; setup runs before each repetition, off the clock. The result is the median
// and the distance from fastest to slowest: 12, 10 and 15 ms give 12 and 5. times must be at least
// 1, since an empty list has no middle element.
Timing Repeat(int times, const std::function<void()>& setup, const std::function<void()>& work) {
    std::vector<double> t;
    for (int i = 0; i < times; ++i) {
        setup();
        t.push_back(SecondsOf(work));
    }
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t.back() - t.front()};
}

std::string TemporaryPath(const char* name) {
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    return std::string(folder) + name;
}

size_t FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    // A file that cannot be queried counts as 0 bytes, the same answer as for an empty one.
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<size_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The grid is a child of ctx.host, so main creates the host before it runs a workload. The caller
// destroys the returned window.
HWND CreateBenchGrid(BenchContext& ctx, int width, int height) {
    return CreateWindowExA(0, BRINTAL_CLASSNAME, "Benchmark", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                           ctx.host, reinterpret_cast<HMENU>(1), GetModuleHandleA(nullptr), nullptr);
}

// Bytes in live heap blocks of every heap of the process: what the controls hold, whatever the
// heaps keep committed from earlier work.
size_t PrivateBytes() { return WalkBusyHeapBlocks().bytes; }

int main(int argc, char** argv) {
    BenchContext ctx;
    const char* json = nullptr;
    const char* only = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--quick"))
            ctx.quick = true;
        else if (!strcmp(argv[i], "--large"))
            ctx.large = true;
        else if (!strcmp(argv[i], "--json") && i + 1 < argc)
            json = argv[++i];
        else if (!strcmp(argv[i], "--only") && i + 1 < argc)
            only = argv[++i];
    }
    if (!LoadLibraryA("brintal.dll")) {
        fprintf(stderr, "brintal.dll could not be loaded\n");
        return 1;
    }
    ctx.host = CreateHost();
    ctx.floorSeconds = MeasureFloor(ctx.host);
    // The floor is scaled back up to a million sends with a million operations, so its own
    // per-operation cell reads the floor and (1.0).
    ctx.Report({"SendMessage floor (1,000,000 sends)", ctx.floorSeconds * 1e6, 0, "", -1, 1e6, ""});
    // Stable, so workloads with equal order values keep the sequence in which they registered.
    std::stable_sort(Workloads().begin(), Workloads().end(),
                     [](const Registered& a, const Registered& b) { return a.order < b.order; });
    for (const Registered& w : Workloads()) {
        if (only && !strstr(w.name, only)) continue;
        // The large workloads take minutes and gigabytes: they run with --large, and alone.
        if (ctx.large != (strncmp(w.name, "Large", 5) == 0)) continue;
        fprintf(stderr, "%s\n", w.name);
        w.workload(ctx);
    }
    PrintTable(ctx, stdout);
    if (json) WriteJson(ctx, json);
    DestroyWindow(ctx.host);
    return 0;
}
