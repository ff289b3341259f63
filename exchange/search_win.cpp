// Search and marking in the window: message 1095, its two switches and the search panel's commands.
#include <cstdio>
#include <vector>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "exchange/exchange_win.h"
#include "exchange/search.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {
constexpr int SearchEnterCode = 1281;
// The search box takes at most 256 characters; the read is bounded by this buffer either way.
constexpr int SearchTextBytes = 300;

HWND SearchBox(const CGrid& g) { return ChildWindow(g, SlotSearchBox); }
HWND SearchButton(const CGrid& g, int id) { return ChildWindow(g, SlotSearchButtonFirst + (id - 613)); }

void ShowMatchCount(CGrid& g, int32_t count) {
    char label[32];
    std::snprintf(label, sizeof label, "%d matches", static_cast<int>(count));
    SetWindowTextA(ChildWindow(g, SlotMatchLabel), label);
}

void ReturnFocus(CGrid& g) { SetFocus(GridWindow(g)); }

// A virtual grid marks nothing: the search moves the cursor to the next match the host finds, or that
// the grid finds in the rows the host names, from the cell after from; the label counts it.
void StepToHostMatch(CGrid& g, const char* text, int64_t from, int direction) {
    const int64_t cell = FindHostMatch(g, text, from < 0 ? 0 : from, direction);
    if (g.WindowGone) return;
    g.Search.MatchCount = cell > 0 ? 1 : 0;
    ShowMatchCount(g, g.Search.MatchCount);
    if (cell > 0)
        SendSelf(g, BRM_GOTOCELL, static_cast<WPARAM>(cell), 0);
    else if (text[0])
        MessageBeep(0);
}

// Clears every mark, marks the hits of the box's text and shows their number.
void SearchFromBox(CGrid& g, bool byEnter) {
    ClearAllMarks(g);
    char text[SearchTextBytes] = {};
    GetWindowTextA(SearchBox(g), text, SearchTextBytes);
    text[SearchTextBytes - 1] = '\0';
    g.Search.MatchCount = 0;
    if (IsVirtual(g)) {
        StepToHostMatch(g, text, g.Cursor.CURSORCELL - 1, 1);
        return;
    }
    if (text[0])
        g.Search.MatchCount =
            static_cast<int32_t>(SendSelf(g, BRM_MARKMATCHES, 0, reinterpret_cast<LPARAM>(text)));
    if (g.WindowGone) return;
    ShowMatchCount(g, g.Search.MatchCount);
    RefreshRows(g);
    if (byEnter && g.Settings.SEARCHGOTOFIRST && g.Search.MatchCount > 0)
        SendSelf(g, BRM_GOTOCELL, g.Search.FirstMatch, 0);
}

// The nearest mark 1 before or after the cursor that BRM_GOTOCELL moves to; 0 for none. Marks it
// refuses (a fixed column, a column not shown, a cell beyond the rows) are passed over, so that
// they never hold the cursor up before the marks behind them.
int32_t NearestReachableMark(const CGrid& g, int direction) {
    const std::vector<int32_t> positions = ShownPositions(g);
    int32_t cell = NearestMark(g, g.Cursor.CURSORCELL, direction);
    while (cell > 0 && !IsGotoTarget(g, cell, positions[static_cast<size_t>(ColumnOfIndex(g, cell))]))
        cell = NearestMark(g, cell, direction);
    return cell;
}

// Moves the cursor to the nearest mark 1 before or after it, or beeps where there is none; in a
// virtual grid to the nearest match of the search box's text.
void StepToMark(CGrid& g, int direction) {
    if (IsVirtual(g)) {
        char text[SearchTextBytes] = {};
        GetWindowTextA(SearchBox(g), text, SearchTextBytes);
        text[SearchTextBytes - 1] = '\0';
        StepToHostMatch(g, text, g.Cursor.CURSORCELL, direction);
        if (!g.WindowGone) ReturnFocus(g);
        return;
    }
    const int32_t cell = NearestReachableMark(g, direction);
    if (cell > 0)
        SendSelf(g, BRM_GOTOCELL, cell, 0);
    else
        MessageBeep(0);
    if (!g.WindowGone) ReturnFocus(g);
}

void CopyTick(CGrid& g, int id, int32_t& setting) {
    setting = IsTicked(SearchButton(g, id)) ? 1 : 0;
    RefreshRows(g);
    ReturnFocus(g);
}
}  // namespace

int64_t OnMarkMatches(CGrid& g, Unused, const char* text) {
    if (!text || IsVirtual(g)) return 0;  // a virtual grid's marks are the host's
    const int32_t count = MarkMatches(g, text);
    if (count > 0) RefreshRows(g);
    return count;
}

void OnSetSearchEachKeystroke(CGrid& g, bool on, Unused) { g.Settings.SEARCHEACHKEYSTROKE = on; }

// The search panel's "Clear mark on visit" box shows the same state.
void OnSetChangeMarkOnCursor(CGrid& g, bool on, Unused) {
    g.Settings.CHANGEMARKONCURSOR = on;
    TickButton(SearchButton(g, 616), on);
}

void OnSearchPanelCommand(CGrid& g, int id, int code) {
    switch (id) {
    case 700:
        if (code == SearchEnterCode)
            SearchFromBox(g, true);
        else if (code == EN_CHANGE && g.Settings.SEARCHEACHKEYSTROKE)
            SearchFromBox(g, false);
        break;
    case 613: CopyTick(g, 613, g.Settings.MARKTEXT); break;
    case 614: StepToMark(g, -1); break;
    case 615: StepToMark(g, 1); break;
    case 616: CopyTick(g, 616, g.Settings.CHANGEMARKONCURSOR); break;
    default: break;
    }
}
