// Loading a state file all or nothing: read into a record of its own, given to the grid when whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "cells/grid.h"
#include "exchange/state_keys.h"
#include "exchange/state_reader.h"

// How a load ended; any answer but Loaded leaves the grid exactly as it was.
enum class StateLoadResult : uint8_t {
    Loaded,
    NotAStateFile,  // the first line is not the header
    Truncated,  // the closing lines 501 to 503, which every save writes last, are missing
    NoRoom,  // an index beyond what the store may hold, or memory ran out
};

// What a load asks of the bytes as a whole.
enum class StateFileRules : uint8_t {
    WholeFile,  // a saved file: the header first, the closing lines last
    AnyLines,  // key lines alone, whatever comes before or after them
};

// One load. The file's lines are applied to a record of the load's own, which starts with the
// grid's settings, palette, cursor and scroll position (and reads the grid's table until a line
// changes it). What the grid is to be given is kept as steps, in the order the lines asked for
// it: settings, the messages of the hooks, and the table with the cursor, scroll position and
// palette. The steps reach the grid only once the whole file has been applied.
struct StateLoad {
    StateLoad() = default;
    StateLoad(const StateLoad&) = delete;
    StateLoad& operator=(const StateLoad&) = delete;

    struct Step {
        enum Kind : uint8_t { Setting, Message, Table } kind;
        const SettingKey* setting;
        int32_t value;
        uint32_t message;
        uint64_t wParam;
        int64_t lParam;
    };

    CGrid* grid = nullptr;
    StateHooks hooks;
    StateFileRules rules = StateFileRules::WholeFile;
    StateLoadResult failure = StateLoadResult::Loaded;  // the first failure met
    size_t headerMatched = 0;  // bytes of the header line found so far
    std::unique_ptr<CGrid> record;
    StateReader reader;
    std::vector<Step> steps;
    std::vector<int32_t> givenSettings;  // by place in SettingKeys: the value the steps leave
};

void BeginStateLoad(StateLoad& load, CGrid& g, const StateHooks& hooks, StateFileRules rules);
// False once the load has failed: the rest of the file need not be read.
bool FeedStateLoad(StateLoad& load, const char* data, size_t size);
// Applies the last line; when the whole file could be applied, gives the grid every step (through
// the hooks for the messages) and answers Loaded.
StateLoadResult FinishStateLoad(StateLoad& load);

// Bytes held in memory, as a file of them would load.
StateLoadResult LoadGridStateBytes(CGrid& g, const char* data, size_t size, const StateHooks& hooks = {},
                                   StateFileRules rules = StateFileRules::AnyLines);
