// The quicksort's explicit stack of pending row ranges, held in the grid record.
#include "sort/sort_stack.h"

// Keeps row bounds on a bounded last-in, first-out stack; a range goes in low first, so its high
// pops first.
void (*SortStackOverflowAlert)(const CGrid& g) = nullptr;

static bool Overflow(const CGrid& g) {
    if (SortStackOverflowAlert) SortStackOverflowAlert(g);
    return false;
}

bool PushSortStack(CGrid& g, int32_t v) {
    if (g.Sort.SortStackCount >= SortStackSize) return Overflow(g);
    g.Sort.SortStack[g.Sort.SortStackCount++] = v;
    return true;
}

int32_t PopSortStack(CGrid& g) {
    return g.Sort.SortStackCount > 0 ? g.Sort.SortStack[--g.Sort.SortStackCount] : -1;
}

int32_t SortStackDepth(const CGrid& g) { return g.Sort.SortStackCount; }

bool PushSortRange(CGrid& g, int32_t low, int32_t high) {
    // Room for two is checked up front: at SortStackSize - 1 entries low would still fit and high
    // be dropped.
    if (g.Sort.SortStackCount > SortStackSize - 2) return Overflow(g);
    PushSortStack(g, low);
    return PushSortStack(g, high);
}
