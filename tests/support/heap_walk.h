// The live heap blocks of the process: shared by the Windows tests and the benchmark host.
#pragma once

#include <cstddef>

struct HeapUse {
    size_t blocks = 0;  // busy blocks of every heap of the process
    size_t bytes = 0;  // their bytes with the heaps' overhead
};
HeapUse WalkBusyHeapBlocks();
