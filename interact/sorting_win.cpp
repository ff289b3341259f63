// A sort the user or the host starts: the wait cursor, the focus, the sorted report and the repaint
// around the sort engine.
#include "cells/cell_source.h"
#include "interact/interact_win.h"
#include "render/render_win.h"
#include "sort/quicksort.h"
#include "sort/sort_order.h"
#include "sort/sort_stack.h"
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
    QuickSortRows(g, column, ascending);
    NoteSortOrder(g, column, ascending);
    NotifyParent(g, BRN_SORTED);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    RefreshRows(g);
}
