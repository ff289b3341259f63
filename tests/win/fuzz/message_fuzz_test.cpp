// Message fuzzing: every message with hostile arguments, then random steps from fixed seeds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_host.h"
#include "step_guard.h"

namespace {

// Bounded for the test run; the long mode sets both through the environment.
uint64_t EnvironmentNumber(const char* name, uint64_t fallback) {
    // An unset or empty variable gives the fallback. Text that does not start with a decimal
    // number reads as 0, not as the fallback.
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

struct SlowStep {
    double ms;
    std::string what;
};

// Keeps the few slowest steps for the summary.
class SlowSteps {
public:
    void Add(double ms, const std::string& what) {
        // Adds, sorts with the slowest first and drops the last when there are six. With 90, 70,
        // 50, 30 and 10 ms held, a step of 40 ms pushes out the 10.
        slowest_.push_back({ms, what});
        std::sort(slowest_.begin(), slowest_.end(),
                  [](const SlowStep& a, const SlowStep& b) { return a.ms > b.ms; });
        if (slowest_.size() > 5) slowest_.pop_back();
    }
    // Lets the caller skip building the long description for ordinary steps. The last entry is
    // read only when five are held, so an empty list is never touched.
    bool Worth(double ms) const { return slowest_.size() < 5 || ms > slowest_.back().ms; }
    void Print() const {
        for (const SlowStep& s : slowest_) std::printf("  %9.1f ms  %s\n", s.ms, s.what.c_str());
    }

private:
    std::vector<SlowStep> slowest_;
};

// Files the grid writes for text arguments land in a folder of their own.
class ScratchDirectory {
public:
    ScratchDirectory() {
        char base[MAX_PATH], previous[MAX_PATH];
        GetTempPathA(sizeof base, base);
        GetCurrentDirectoryA(sizeof previous, previous);
        previous_ = previous;
        // The process id keeps runs at the same time apart. GetTempPath ends its answer with a
        // backslash, so none is added. Pool texts such as fuzz.state are relative names and
        // resolve against the directory set here.
        path_ = std::string(base) + "brintal-fuzz-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(path_.c_str(), nullptr);
        SetCurrentDirectoryA(path_.c_str());
    }
    ~ScratchDirectory() {
        // Leaving the folder comes first, because Windows does not remove a directory that is a
        // process's current one. For the same reason the search handle is closed before the
        // removal.
        SetCurrentDirectoryA(previous_.c_str());
        WIN32_FIND_DATAA data;
        HANDLE find = FindFirstFileA((path_ + "\\*").c_str(), &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                // Skips the entries for the folder itself and its parent. Real subfolders are
                // skipped too, and one of them would make the final removal fail.
                if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    DeleteFileA((path_ + "\\" + data.cFileName).c_str());
            } while (FindNextFileA(find, &data));
            FindClose(find);
        }
        RemoveDirectoryA(path_.c_str());
    }

private:
    std::string path_, previous_;
};

class MessageFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(BrintalModule(), nullptr);
        InstallStepGuard();
    }

    // One step and the check after it, inside the crash and hang guard. False on a finding.
    bool Guarded(FuzzHost& host, const Step& step, const std::string& where) {
        // Built before the step runs, from the step as generated; Run may send a clamped wParam
        // instead.
        const std::string what = where + ": " + host.Describe(step);
        BeginStep(what);
        const auto start = std::chrono::steady_clock::now();
        std::string fault = host.Run(step);
        // Only Run is timed. The sanity check validates all heaps, and its cost would hide the
        // differences between steps.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Runs inside the guard as well, since a damaged grid may crash or hang only when it is
        // asked something. It is skipped when the buffers already showed a fault, so the first
        // finding is the one reported.
        if (fault.empty()) fault = host.CheckSanity();
        EndStep();
        ++steps_;
        if (slow_.Worth(ms))
            slow_.Add(ms, what + " [then " + std::to_string(host.Columns()) + " columns, " +
                              std::to_string(host.Rows()) + " rows, capacity " +
                              std::to_string(SendMessageA(host.Grid(), BRM_GETCAPACITY, 0, 0)) + "]");
        if (fault.empty()) return true;
        // ADD_FAILURE records the failure without leaving the test, so callers have to stop on the
        // false returned here.
        ADD_FAILURE() << fault << "\nafter " << what << "\nrecent steps, oldest first:\n" << RecentSteps();
        return false;
    }

    void PrintSummary(const char* phase, double seconds, const ModalAnswerer& modal) {
        std::printf("%s: %llu steps in %.1f s, %d dialogs, boxes or menus answered; slowest steps:\n", phase,
                    static_cast<unsigned long long>(steps_), seconds, modal.Answered());
        slow_.Print();
    }

    // Googletest builds a new fixture for each test, so the count and the slowest steps belong to
    // one phase.
    uint64_t steps_ = 0;
    SlowSteps slow_;
};

// The lParam values tried with every wParam of the pool (and the wParam values with every lParam).
const int64_t CompanionValues[] = {0, 1, -1, 7};

TEST_F(MessageFuzz, EveryMessageTakesEveryHostileArgument) {
    // The order of these three matters at the end, when they are destroyed in reverse: the grid
    // goes first, while dialogs are still answered, and the scratch folder last, once nothing uses
    // it.
    ScratchDirectory scratch;
    ModalAnswerer modal;
    FuzzHost host;
    const bool full = EnvironmentNumber("BRINTAL_FUZZ_FULL_SWEEP", 0) != 0;
    const auto start = std::chrono::steady_clock::now();
    for (const MessageEntry& m : CatalogueMessages()) {
        // Each message starts from a fresh table, but its own steps run one after another on the
        // same grid and see what the earlier ones did.
        host.ResetGrid();
        std::vector<Step> steps;
        for (size_t w = 0; w < HostileValueCount; ++w) {
            if (m.kind != LParamKind::Number) {
                // A pointer message gets 23 values times 4 variants, 92 steps. The value's
                // position also serves as the text number, so the last two wrap round to pool
                // items 0 and 1.
                for (int v = 0; v < static_cast<int>(PointerVariant::Count); ++v)
                    steps.push_back({m.number, static_cast<WPARAM>(HostileValues[w]), 0,
                                     static_cast<PointerVariant>(v), static_cast<int>(w)});
                continue;
            }
            // The full sweep pairs each value with every other, 23 * 23 = 529 steps a message. The
            // short form below needs 23 * 4 twice, 184 steps, with some pairs repeated.
            if (full) {
                for (size_t l = 0; l < HostileValueCount; ++l)
                    steps.push_back({m.number, static_cast<WPARAM>(HostileValues[w]),
                                     static_cast<LPARAM>(HostileValues[l])});
                continue;
            }
            for (int64_t l : CompanionValues)
                steps.push_back({m.number, static_cast<WPARAM>(HostileValues[w]), static_cast<LPARAM>(l)});
            for (int64_t c : CompanionValues)
                steps.push_back({m.number, static_cast<WPARAM>(c), static_cast<LPARAM>(HostileValues[w])});
        }
        for (const Step& step : steps)
            if (!Guarded(host, step, std::string("sweep of ") + m.name)) return;
    }
    PrintSummary("sweep", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                 modal);
}

// Sequences that once made a step take seconds to minutes, or gigabytes, each from a fresh grid.
struct KnownSequence {
    const char* what;
    std::vector<Step> steps;
};

// Run finds no catalogue entry for WM_PAINT and passes it to the window message path, which
// repaints the whole grid at once.
Step Paint() { return {WM_PAINT, 0, 0}; }

const std::vector<KnownSequence>& KnownSequences() {
    // The cell numbers assume 5 columns: index 6 is the first cell of the first row, and 2^40 * 5
    // + 3 is the third cell of row 2^40, the last. Text item 12 is the one of 5000 letters. These
    // row counts go far beyond the 100000 that RandomStep allows.
    static const std::vector<KnownSequence> list = {
        {"a growth step of many columns",
         {{BRM_SETCOLUMNS, 4405u | (4405u << 16), 0}, {BRM_SETCELLADVANCE, 79257, -3}, {BRM_COMPACT, 7, 0}}},
        {"every one of 65535 columns fixed, then painted",
         {{BRM_SETCOLUMNS, 0xFFFFFFFFu, 65535}, Paint(), Paint()}},
        {"auto-sizing 65535 columns", {{BRM_SETCOLUMNS, 0xFFFFFFFFu, 0}, {BRM_AUTOSIZEALLCOLUMNS, 0, 0}}},
        {"a check box in the tallest and widest cell with the widest indents",
         {{BRM_SETRIGHTINDENT, 0x7FFFFFFF, 0},
          {BRM_SETLEFTINDENT, 0x7FFFFFFF, 0},
          {BRM_SETROWHEIGHT, 32767, 0},
          {BRM_SETCOLUMNWIDTH, 1, 0x7FFFFFFF},
          {BRM_SETCELLTYPE, 6, 1},
          Paint()}},
        {"a long text in a narrow cell",
         {{BRM_SETCELLTEXT, 6, 0, PointerVariant::AtGuard, 12},
          {BRM_SETCELLJUSTIFY, 6, 10},
          {BRM_SETCOLUMNWIDTH, 1, 3},
          Paint(),
          {BRM_SETCELLJUSTIFY, 6, 7},
          Paint()}},
        {"scrolling left by 2^31",
         {{BRM_HOMECOLUMNLEFT, 0x80000000u, 0}, Paint(), {BRM_HOMEROWUP, 0x80000000u, 0}, Paint()}},
        {"a virtual grid of 2^40 rows painted, paged, sorted and selected at its end",
         {{BRM_SETVIRTUALMODE, 1, 0},
          {BRM_SETVIRTUALROWCOUNT, 1ull << 40, 0},
          Paint(),
          {WM_VSCROLL, SB_PAGEDOWN, 0},
          {WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 65535), 0},
          {BRM_SETCURSORCELL, 0x7FFFFFFFFFFFFFFFu, 0},
          {BRM_GOTOCELL, (1ull << 40) * 5 + 3, 0},
          {BRM_SORTASCENDING, 2, 0},
          {BRM_AUTOSIZEALLCOLUMNS, 0, 0},
          {WM_COMMAND, MAKEWPARAM(764, 0), 0},
          Paint()}},
        {"indexes at the top of the 64-bit range",
         {{BRM_SETCELLTEXT, 0x7FFFFFFFFFFFFFFFu, 0, PointerVariant::AtGuard, 1},
          {BRM_SETCELLFCOLOR, 0x7FFFFFFFFFFFFFFFu, 3},
          {BRM_ALLOCATEROWS, 0x4CCCCCCCCCCCCCCBu, 0},
          Paint()}},
    };
    return list;
}

TEST_F(MessageFuzz, SequencesThatOnceStalledRunThrough) {
    ScratchDirectory scratch;
    ModalAnswerer modal;
    FuzzHost host;
    const auto start = std::chrono::steady_clock::now();
    for (const KnownSequence& sequence : KnownSequences()) {
        host.ResetGrid();
        // The steps of a sequence build on each other, so a finding ends the test instead of
        // moving on.
        for (const Step& step : sequence.steps)
            if (!Guarded(host, step, sequence.what)) return;
    }
    PrintSummary("known sequences",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), modal);
}

TEST_F(MessageFuzz, RandomStepsFromFixedSeeds) {
    ScratchDirectory scratch;
    ModalAnswerer modal;
    FuzzHost host;
    const uint64_t seeds = EnvironmentNumber("BRINTAL_FUZZ_SEEDS", 4);
    // The total is shared out: 4000 steps over 4 seeds make 1000 each, and a remainder is dropped.
    // Zero seeds would divide by zero, hence the 1; the loop below then runs no steps.
    const uint64_t perSeed = EnvironmentNumber("BRINTAL_FUZZ_STEPS", 4000) / (seeds ? seeds : 1);
    const auto start = std::chrono::steady_clock::now();
    // To replay a finding at seed 3, step 812, set the first seed to 3, the seeds to 1 and the
    // steps to at least 812. RandomStep also asks the grid for its columns and rows, so the replay
    // holds as long as the grid answers the same.
    const uint64_t first = EnvironmentNumber("BRINTAL_FUZZ_FIRST_SEED", 1);
    for (uint64_t seed = first; seed < first + seeds; ++seed) {
        // The multiplier is odd, so different seeds stay different even though the product wraps
        // at 64 bits.
        std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull);
        host.ResetGrid();
        for (uint64_t i = 1; i <= perSeed; ++i) {
            const Step step = host.RandomStep(random);
            // A finding ends only this seed; the next one starts with a new grid and its own
            // generator.
            if (!Guarded(host, step, "seed " + std::to_string(seed) + " step " + std::to_string(i))) break;
        }
    }
    std::printf("seeds %llu to %llu, %llu steps each\n", static_cast<unsigned long long>(first),
                static_cast<unsigned long long>(first + seeds - 1), static_cast<unsigned long long>(perSeed));
    PrintSummary("random phase",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), modal);
}

}  // namespace
