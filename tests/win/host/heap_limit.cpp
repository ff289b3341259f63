// A heap that runs out for the grid: the DLL's imports of the C runtime's allocation functions are
// pointed, for a while, at ones that refuse large requests.
#include "heap_limit.h"

#include <cstdlib>
#include <cstring>

#include "host.h"

namespace {

size_t Largest = 0;
void* (*RealMalloc)(size_t) = nullptr;
void* (*RealCalloc)(size_t, size_t) = nullptr;
void* (*RealRealloc)(void*, size_t) = nullptr;

void* LimitedMalloc(size_t size) { return size > Largest ? nullptr : RealMalloc(size); }
void* LimitedCalloc(size_t count, size_t size) {
    return size != 0 && count > Largest / size ? nullptr : RealCalloc(count, size);
}
// A refused growth leaves the block as it was, as realloc does when the heap is full.
void* LimitedRealloc(void* block, size_t size) { return size > Largest ? nullptr : RealRealloc(block, size); }

// The slot of the module's import address table through which it calls function of dll.
void** ImportSlot(HMODULE module, const char* dll, const char* function) {
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress) return nullptr;
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name; ++d) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(
            base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* named = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(named->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

void WriteSlot(void** slot, void* value) {
    DWORD old = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, old, &old);
}

struct Import {
    const char* name;
    void* limited;
    void** real;
};

const Import Imports[] = {
    {"malloc", reinterpret_cast<void*>(LimitedMalloc), reinterpret_cast<void**>(&RealMalloc)},
    {"calloc", reinterpret_cast<void*>(LimitedCalloc), reinterpret_cast<void**>(&RealCalloc)},
    {"realloc", reinterpret_cast<void*>(LimitedRealloc), reinterpret_cast<void**>(&RealRealloc)},
};

}  // namespace

HeapLimit::HeapLimit(size_t largest) {
    HMODULE dll = BrintalModule();
    if (!dll) return;
    for (const Import& import : Imports)
        if (!ImportSlot(dll, "msvcrt.dll", import.name)) return;
    Largest = largest;
    for (const Import& import : Imports) {
        void** slot = ImportSlot(dll, "msvcrt.dll", import.name);
        *import.real = *slot;
        WriteSlot(slot, import.limited);
    }
    active_ = true;
}

HeapLimit::~HeapLimit() {
    if (!active_) return;
    for (const Import& import : Imports)
        WriteSlot(ImportSlot(BrintalModule(), "msvcrt.dll", import.name), *import.real);
}
