// Sorting messages: the quicksort by a column, ascending and descending, and the sorting switch.
#include "cells/cell_source.h"
#include "interact/interact_win.h"
#include "window/handlers_win.h"

namespace {

void SortByColumn(CGrid& g, int64_t column, int64_t secondary, bool ascending) {
    // Secondary column 0 is accepted: it means no secondary key (ties stay as they compare).
    const bool columnOk = column >= 1 && column <= g.Table.COLUMNS;
    const bool secondaryOk = secondary >= 0 && secondary <= g.Table.COLUMNS;
    if (!columnOk || !secondaryOk || DataRowCount(g) < 2) return;
    SortRowsByColumn(g, static_cast<int32_t>(column), static_cast<int32_t>(secondary), ascending);
}

}  // namespace

void OnSortAscending(CGrid& g, int64_t column, int64_t secondary) {
    SortByColumn(g, column, secondary, true);
}

void OnSortDescending(CGrid& g, int64_t column, int64_t secondary) {
    SortByColumn(g, column, secondary, false);
}

// The toolbar's sort buttons read it at the next column selection.
void OnSetAllowSorting(CGrid& g, bool on, Unused) { g.Settings.ALLOWSORTING = on; }
