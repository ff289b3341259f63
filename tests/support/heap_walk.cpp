// The live heap blocks of the process: shared by the Windows tests and the benchmark host.
#include "heap_walk.h"

#include <windows.h>

HeapUse WalkBusyHeapBlocks() {
    HANDLE heaps[256];
    const DWORD count = GetProcessHeaps(256, heaps);
    HeapUse use;
    for (DWORD i = 0; i < count && i < 256; ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry)) {
            if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
            ++use.blocks;
            use.bytes += entry.cbData + entry.cbOverhead;
        }
        HeapUnlock(heaps[i]);
    }
    return use;
}
