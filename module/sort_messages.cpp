// Sorting messages: the quicksort by a column, ascending and descending, and the sorting switch.
#include "module/shell.h"
#include "sort/quicksort.h"
#include "sort/sort_stack.h"

namespace {

void ShowSortStackOverflow() { MessageBoxA(nullptr, "Sort stack overflow", "Error", MB_OK); }

LRESULT SortByColumn(CGrid& g, WPARAM wParam, LPARAM lParam, bool ascending) {
    // Secondary column 0 is accepted: it means no secondary key (ties stay as they compare).
    const bool columnOk = wParam >= 1 && wParam <= static_cast<WPARAM>(g.COLUMNS);
    const bool secondaryOk = lParam >= 0 && lParam <= g.COLUMNS;
    if (!columnOk || !secondaryOk || g.ROWS < 2) return 0;
    SortRowsByColumn(g, static_cast<int32_t>(wParam), static_cast<int32_t>(lParam), ascending);
    return 0;
}

}  // namespace

void SortRowsByColumn(CGrid& g, int32_t column, int32_t secondary, bool ascending) {
    g.SecondarySortColumn = secondary;
    SortStackOverflowAlert = ShowSortStackOverflow;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    SetFocus(GridWindow(g));
    QuickSortRows(g, column, ascending);
    NotifyParent(g, BRN_SORTED);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    RefreshRows(g);
}

LRESULT OnSortAscending(CGrid& g, WPARAM wParam, LPARAM lParam) { return SortByColumn(g, wParam, lParam, true); }

LRESULT OnSortDescending(CGrid& g, WPARAM wParam, LPARAM lParam) { return SortByColumn(g, wParam, lParam, false); }

LRESULT OnSetAllowSorting(CGrid& g, WPARAM wParam, LPARAM) {
    // The toolbar's sort buttons read it at the next column selection.
    g.ALLOWSORTING = wParam == 1;
    return 0;
}
