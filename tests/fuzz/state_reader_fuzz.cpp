// Fuzz target: the state file reader's line parsing and application on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "cells/store.h"
#include "exchange/state_reader.h"
#include "exchange/state_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CGrid g;
    // Fed in two pieces so that lines and CR LF pairs also cross the boundary between reads.
    StateReader reader;
    BeginStateLoad(reader, g, {}, size);
    const size_t half = size / 2;
    FeedStateBytes(reader, reinterpret_cast<const char*>(data), half);
    FeedStateBytes(reader, reinterpret_cast<const char*>(data) + half, size - half);
    FinishStateLoad(reader);
    // Whatever was loaded must be a grid the writer can walk.
    if (g.ROWS < 64 && g.COLUMNS < 64) GridStateText(g);
    return 0;
}
