// Counting the process's GDI objects: every handle index probed, and the system's counter.
#include "gdi_objects.h"

int LiveGdiObjects() {
    int live = 0;
    for (ULONG_PTR index = 1; index <= 0xFFFF; ++index)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0) ++live;
    return live;
}

DWORD CountedGdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }
