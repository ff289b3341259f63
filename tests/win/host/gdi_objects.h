// Counting the process's GDI objects, to see a leak of one per action.
#pragma once

#include <windows.h>

// The live GDI objects of the process, found by asking the type of every handle index (a handle
// is its 16-bit index with a generation above it; the index alone still names a live object).
// Where the system's own counter answers 0, as it does under Wine, this one still sees a leak.
int LiveGdiObjects();
// The system's own count of the process's GDI objects (GetGuiResources).
DWORD CountedGdiObjects();
