// Fuzz target: the state file loader's line parsing, application and all-or-nothing rule on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cells/store.h"
#include "cells/values.h"
#include "exchange/state_load.h"
#include "exchange/state_writer.h"

namespace {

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
        SetCellText(g, 0, "title");
        SetCellText(g, 6, "kept");
        g.Palette[20] = 0x123456;
        const std::string before = GridStateText(g);
        const StateLoadResult result = LoadInTwoPieces(g, text, size, rules);
        // A load that failed leaves the grid as it was; whatever was loaded must be a grid the
        // writer can walk.
        if (result != StateLoadResult::Loaded && GridStateText(g) != before) std::abort();
        if (result == StateLoadResult::Loaded && g.ROWS < 64 && g.COLUMNS < 64) GridStateText(g);
    }
    return 0;
}
