// A sort the user or the host starts: the wait cursor, the focus, the sorted report and the repaint
// around the sort engine.
#include "cells/cell_source.h"
#include "interact/interact_win.h"
#include "render/render_win.h"
#include "sort/quicksort.h"
#include "sort/sort_order.h"
#include "sort/sort_stack.h"
#include "sort/text_keys.h"
#include "window/collation_win.h"
#include "window/text_win.h"
#include "window/window_win.h"

namespace {

void ShowSortStackOverflow(const CGrid& g) {
    SetLastError(ERROR_STACK_OVERFLOW);
    ShowGridBox(&g, nullptr, "Sort stack overflow", "Error", MB_OK);
}

// A virtual grid's host sorts its own rows when asked; the grid shows them from the top again.
void AskHostToSort(CGrid& g, int32_t column, int32_t secondary, bool ascending) {
    SetFocus(GridWindow(g));
    g.Virtual.Host->Sort(column, ascending, secondary);
    if (g.WindowGone) return;
    NotifyParent(g, BRN_SORTED);
    RefreshRows(g);
}

}  // namespace

void SortInTextOrder(CGrid& g, int32_t column, bool ascending, void (*sort)(CGrid&, int32_t, bool)) {
    if (TextModeOf(g) == TextMode::Ansi) {
        sort(g, column, ascending);
        return;
    }
    // The texts' collation keys stand in for them while the sort compares; without memory for the
    // keys the texts compare as themselves.
    SortTextKeys keys;
    const bool keyed = MakeSortTextKeys(g, column, g.Sort.SecondarySortColumn, keys);
    const SortTextKeysInUse use(g, keyed ? &keys : nullptr);
    sort(g, column, ascending);
}

void SortRowsByColumn(CGrid& g, int32_t column, int32_t secondary, bool ascending) {
    g.Sort.SecondarySortColumn = secondary;
    if (IsVirtual(g)) {
        if (g.Virtual.Host && column >= 1 && column <= g.Table.COLUMNS)
            AskHostToSort(g, column, secondary, ascending);
        return;
    }
    SortStackOverflowAlert = ShowSortStackOverflow;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    SetFocus(GridWindow(g));
    SortInTextOrder(g, column, ascending, QuickSortRows);
    NoteSortOrder(g, column, ascending);
    NotifyParent(g, BRN_SORTED);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    RefreshRows(g);
}
