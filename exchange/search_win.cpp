// Search and marking in the window: message 1095, its two switches and the search panel's commands.
#include <cstdio>
#include <string>
#include <vector>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "exchange/exchange_win.h"
#include "exchange/search.h"
#include "interact/mouse_win.h"
#include "render/render_win.h"
#include "window/collation_win.h"
#include "window/handlers_win.h"
#include "window/text_win.h"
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

// In UTF-8 mode every letter folds by the system's case mapping; in ANSI mode A to Z.
CaseFold CaseFoldOf(const CGrid& g) { return TextModeOf(g) == TextMode::Utf8 ? SystemCaseFold : nullptr; }

// A virtual grid marks nothing: the search moves the cursor to the next match the host finds, or that
// the grid finds in the rows the host names, from the cell after from; the label counts it.
void StepToHostMatch(CGrid& g, const char* text, int64_t from, int direction) {
    const int64_t cell = FindHostMatch(g, text, from < 0 ? 0 : from, direction, CaseFoldOf(g));
    if (g.WindowGone) return;
    g.Search.MatchCount = cell > 0 ? 1 : 0;
    ShowMatchCount(g, g.Search.MatchCount);
    if (cell > 0)
        SendSelf(g, BRM_GOTOCELL, static_cast<WPARAM>(cell), 0);
    else if (text[0])
        MessageBeep(0);
}

// The search box's text in the grid's text mode.
std::string SearchBoxText(CGrid& g) {
    if (TextModeOf(g) == TextMode::Utf8) return WindowTextIn(TextMode::Utf8, SearchBox(g));
    char bytes[SearchTextBytes] = {};
    GetWindowTextA(SearchBox(g), bytes, SearchTextBytes);
    bytes[SearchTextBytes - 1] = '\0';
    return bytes;
}

// Clears every mark, marks the hits of the box's text and shows their number. A text that holds
// the last one is searched among the last hits when no message since could have changed a cell.
void SearchFromBox(CGrid& g, bool byEnter) {
    const std::string text = SearchBoxText(g);
    SearchHits& last = g.Search.Last;
    const bool narrow =
        last.Valid && last.AtChange == g.Search.ChangesSeen && LastHitsCover(g, text.c_str(), CaseFoldOf(g));
    last.Valid = 0;
    if (narrow)
        ClearLastHits(g);
    else
        ClearAllMarks(g);
    g.Search.MatchCount = 0;
    if (IsVirtual(g)) {
        StepToHostMatch(g, text.c_str(), g.Cursor.CURSORCELL - 1, 1);
        return;
    }
    if (!text.empty()) {
        g.Search.BoxMarkPending = narrow ? 2 : 1;
        g.Search.BoxMarkAt = g.Search.ChangesSeen;
        g.Search.MatchCount =
            static_cast<int32_t>(SendSelf(g, BRM_MARKMATCHES, 0, reinterpret_cast<LPARAM>(text.c_str())));
        g.Search.BoxMarkPending = 0;
        // Only the box's own message may have come in (a host's subclass may send more around it).
        if (g.Search.ChangesSeen != g.Search.BoxMarkAt + 1) last.Valid = 0;
        last.AtChange = g.Search.ChangesSeen;
    }
    if (g.WindowGone) return;
    ShowMatchCount(g, g.Search.MatchCount);
    RefreshRows(g);
    if (byEnter && g.Settings.SEARCHGOTOFIRST && g.Search.MatchCount > 0)
        SendSelf(g, BRM_GOTOCELL, g.Search.FirstMatch, 0);
}

// True while the data cells hold marks only where the search box's last search left them.
bool LastHitsStand(const CGrid& g) {
    return g.Search.Last.Valid && g.Search.Last.AtChange == g.Search.ChangesSeen &&
           g.Search.Last.Rows == g.Table.ROWS && g.Search.Last.Columns == g.Table.COLUMNS;
}

// The nearest mark 1 before or after the cursor that BRM_GOTOCELL moves to; 0 for none. Marks it
// refuses (a fixed column, a column not shown, a cell beyond the rows) are passed over, so that
// they never hold the cursor up before the marks behind them.
int32_t NearestReachableMark(const CGrid& g, int direction) {
    const std::vector<int32_t> positions = ShownPositions(g);
    const bool amongHits = LastHitsStand(g);
    auto nearest = [&](int64_t from) {
        return amongHits ? NearestMarkAmongLastHits(g, from, direction) : NearestMark(g, from, direction);
    };
    int32_t cell = nearest(g.Cursor.CURSORCELL);
    while (cell > 0 && !IsGotoTarget(g, cell, positions[static_cast<size_t>(ColumnOfIndex(g, cell))]))
        cell = nearest(cell);
    return cell;
}

// Moves the cursor to the nearest mark 1 before or after it, or beeps where there is none; in a
// virtual grid to the nearest match of the search box's text.
void StepToMark(CGrid& g, int direction) {
    if (IsVirtual(g)) {
        StepToHostMatch(g, SearchBoxText(g).c_str(), g.Cursor.CURSORCELL, direction);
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
    const int32_t pending = g.Search.BoxMarkPending;
    g.Search.BoxMarkPending = 0;
    if (!text || IsVirtual(g)) return 0;  // a virtual grid's marks are the host's
    // The search box's own message, with nothing between the box's clearing and it.
    const bool fromBox = pending != 0 && g.Search.ChangesSeen == g.Search.BoxMarkAt + 1;
    const CaseFold fold = CaseFoldOf(g);
    const int32_t count = fromBox && pending == 2 && LastHitsCover(g, text, fold)
                              ? MarkAmongLastHits(g, text, fold)
                              : MarkMatches(g, text, fold);
    g.Search.Last.Valid = fromBox ? 1 : 0;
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

namespace {
// The catalogue's getters (their names start with GET) read the grid and write no cell.
constexpr bool IsGetter(unsigned message) {
    switch (message) {
#define GETTER_CASE(number, name, handler, folder, wkind, lkind, answer, text) \
    case BRM_##name: return sizeof(#name) > 3 && #name[0] == 'G' && #name[1] == 'E' && #name[2] == 'T';
        BRINTAL_MESSAGES(GETTER_CASE)
#undef GETTER_CASE
    default: return false;
    }
}
}  // namespace

void CountPossibleChange(CGrid& g, unsigned message, uint64_t wParam) {
    if (IsGetter(message)) return;
    switch (message) {
    // Painting, sizing and the controls' colours change no cell (a paint may clear the mark of the
    // cursor cell, which the last hits allow: a cell outside them keeps mark 0).
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_NCPAINT:
    case WM_SIZE:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_SETCURSOR:
    case WM_NCHITTEST:
    case WM_GETDLGCODE: return;
    case BRM_SETCURSORCELL:
    case BRM_GOTOCELL:
    case BRM_SELECTROW:
    case BRM_SELECTCOLUMN:
        // A cursor move or a selection writes a cell only by committing an open editor (what a host
        // hears of it and answers with is counted as it comes in; the searched column is compared
        // by the search itself).
        if (!g.Edit.EditBoxInUse && !g.Edit.PanelBoxInUse && !g.Edit.DatePickerInUse && !g.Edit.DropDownInUse)
            return;
        break;
    case WM_TIMER:
        if (wParam == BlinkTimer) return;
        break;
    case WM_COMMAND:
        // The search box's codes: the search they start judges the last hits itself.
        if (LOWORD(wParam) == 700) return;
        // Previous and Next read the marks; the cursor's move they send is counted by itself.
        if ((LOWORD(wParam) == 614 || LOWORD(wParam) == 615) && HIWORD(wParam) == BN_CLICKED) return;
        break;
    default: break;
    }
    ++g.Search.ChangesSeen;
}
