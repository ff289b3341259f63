// Fuzz target: the state file loader's line parsing, application and all-or-nothing rule on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cells/store.h"
#include "cells/values.h"
#include "exchange/state_load.h"
#include "exchange/state_writer.h"

// Any index the store can hold is loaded, so a few bytes may ask for the store's ceiling (1.5 GiB).
// Allocations above 64 MB are refused here as a machine without the memory would refuse them: the
// fuzzer stays far below its memory limit and walks the store's refusal path as well.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:max_allocation_size_mb=64";
}

namespace {

// A grid with a title and a column title of its own, small enough to copy for every input.
void Prepare(CGrid& g) {
    SetCellText(g, 0, "title");
    SetCellText(g, 2, "kept");
    g.View.Palette[20] = 0x123456;
}

const std::string& PreparedText() {
    static const std::string text = [] {
        CGrid g;
        Prepare(g);
        return GridStateText(g);
    }();
    return text;
}

// Fed in two pieces so that lines and CR LF pairs also cross the boundary between reads.
StateLoadResult LoadInTwoPieces(CGrid& g, const char* data, size_t size, StateFileRules rules) {
    StateLoad load;
    BeginStateLoad(load, g, {}, rules);
    const size_t half = size / 2;
    if (FeedStateLoad(load, data, half)) FeedStateLoad(load, data + half, size - half);
    return FinishStateLoad(load);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    for (StateFileRules rules : {StateFileRules::AnyLines, StateFileRules::WholeFile}) {
        CGrid g;
        Prepare(g);
        const StateLoadResult result = LoadInTwoPieces(g, text, size, rules);
        // A load that failed after reading lines leaves the grid as it was (one refused at its
        // first line has read none); whatever was loaded must be a grid the writer can walk (the
        // whole file's lines are the same lines, walked once).
        if ((result == StateLoadResult::Truncated || result == StateLoadResult::NoRoom) &&
            GridStateText(g) != PreparedText())
            std::abort();
        if (result == StateLoadResult::Loaded && rules == StateFileRules::AnyLines && g.Table.ROWS < 64 &&
            g.Table.COLUMNS < 64)
            GridStateText(g);
    }
    return 0;
}
