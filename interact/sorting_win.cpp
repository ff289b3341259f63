// A sort the user or the host starts: the wait cursor, the focus, the sorted report and the repaint
// around the sort engine.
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
    SortStackOverflowAlert = ShowSortStackOverflow;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    SetFocus(GridWindow(g));
    SortInTextOrder(g, column, ascending, QuickSortRows);
    NoteSortOrder(g, column, ascending);
    NotifyParent(g, BRN_SORTED);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    RefreshRows(g);
}
