// The toolbar's buttons: panel and setting toggles, the selected column's sort and moves, export and print.
#include "exchange/exchange_win.h"
#include "interact/cursor_win.h"
#include "interact/interact_win.h"
#include "render/render_win.h"
#include "sort/selection_sort.h"
#include "sort/sort_order.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

void ToggleSetting(CGrid& g, int32_t& setting, int buttonId) {
    setting = IsTicked(ToolbarButton(g, buttonId)) ? 1 : 0;
    InvalidateBelowTitle(g);
}

// The edit panel follows its button; an open in-place edit keeps the keyboard.
void ToggleEditPanel(CGrid& g) {
    OnShowEdit(g, IsTicked(ToolbarButton(g, 601)), Unused{});
    HWND inPlace = ChildWindow(g, SlotInPlaceEdit);
    SetFocus(InPlaceBoxOpen(g) && inPlace ? inPlace : GridWindow(g));
}

// Above SORTLIMIT rows the toolbar sort runs only when the user agrees (or not at all); a sort
// refused in the box leaves ERROR_CANCELLED.
bool SortAllowedForRows(CGrid& g) {
    if (g.Table.ROWS <= g.Settings.SORTLIMIT) return true;
    if (!g.Settings.SORTWARNING) return false;
    if (ShowGridBox(&g, GridWindow(g), "Sorting may take an extended period of time.\nContinue with sort?",
                    "Sort Confirmation", MB_YESNO | MB_ICONQUESTION) == IDYES)
        return true;
    SetLastError(ERROR_CANCELLED);
    return false;
}

void ToolbarSort(CGrid& g, bool ascending) {
    const int32_t column = g.Selection.SelectedColumn;
    if (!g.Settings.ALLOWSORTING || column < 1 || column > g.Table.COLUMNS || !SortAllowedForRows(g)) return;
    // The box above ran a message loop: the selection may have changed under it.
    if (g.Selection.SelectedColumn != column || column > g.Table.COLUMNS) return;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    SetFocus(GridWindow(g));
    SortInTextOrder(g, column, ascending, SelectionSortRows);
    NoteSortOrder(g, column, ascending);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    RefreshRows(g);
}

void SetSecondaryFromSelection(CGrid& g) {
    if (g.Selection.SelectedColumn >= 0 && g.Selection.SelectedColumn <= g.Table.COLUMNS)
        g.Sort.SecondarySortColumn = g.Selection.SelectedColumn;
}

void ExportFromToolbar(CGrid& g) {
    if (ExportCsv(g, 0, nullptr) == 1) ShowExportComplete(g);
}

}  // namespace

bool RunToolbarCommand(CGrid& g, int id) {
    switch (id) {
    case 601: ToggleEditPanel(g); return true;  // the focus is set above
    case 602: OnShowSearch(g, IsTicked(ToolbarButton(g, 602)), Unused{}); break;
    case 603: ToolbarSort(g, true); break;
    case 604: ToolbarSort(g, false); break;
    case 605: SetSecondaryFromSelection(g); break;
    case 606: MoveColumn(g, true); return true;  // the move sets the focus itself
    case 607: MoveColumn(g, false); return true;
    case 608: ToggleSetting(g, g.Settings.MERGEROWS, 608); break;
    case 609: ToggleSetting(g, g.Settings.ROWNUMBERS, 609); break;
    case 610: ExportFromToolbar(g); break;
    case 611: PostMessageA(GridWindow(g), BRM_PRINT, 0, 0); break;
    case 612: ToggleSetting(g, g.Settings.SHOWABOUT, 612); break;
    default: return false;
    }
    // The dialogs above may have closed the grid: only a live one takes the focus. Taking it resets
    // the thread's last error, which says how the command went.
    const DWORD error = GetLastError();
    if (IsWindow(GridWindow(g))) SetFocus(GridWindow(g));
    SetLastError(error);
    return true;
}
