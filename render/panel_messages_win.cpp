// Showing and hiding the toolbar, the edit panel and the search panel with their child windows.
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

void ShowSlot(const CGrid& g, int slot, bool show) {
    if (HWND w = ChildWindow(g, slot)) ShowWindow(w, show ? SW_SHOW : SW_HIDE);
}

// The toolbar buttons that the toolbar shows; 603 to 607 are never placed.
bool ShownOnToolbar(int buttonId) { return buttonId <= 602 || buttonId >= 608; }

}  // namespace

void OnShowToolbar(CGrid& g, bool show, Unused) {
    g.Settings.SHOWTOOLBAR = show;
    for (int id = 601; id <= 612; ++id) ShowSlot(g, id - 601, g.Settings.SHOWTOOLBAR && ShownOnToolbar(id));
    InvalidateBelowTitle(g);
}

void OnShowEdit(CGrid& g, bool show, Unused) {
    g.Settings.SHOWEDIT = show;
    TickToolbarButton(g, 601, g.Settings.SHOWEDIT);
    ShowSlot(g, SlotEditPanelBox, g.Settings.SHOWEDIT);
    InvalidateBelowTitle(g);
}

void OnShowSearch(CGrid& g, bool show, Unused) {
    g.Settings.SHOWSEARCH = show;
    TickToolbarButton(g, 602, g.Settings.SHOWSEARCH);
    const int controls[] = {SlotSearchBox,
                            SlotMatchLabel,
                            SlotSearchButtonFirst,
                            SlotSearchButtonFirst + 1,
                            SlotSearchButtonFirst + 2,
                            SlotSearchButtonFirst + 3};
    for (int slot : controls) ShowSlot(g, slot, g.Settings.SHOWSEARCH);
    InvalidateBelowTitle(g);
}
