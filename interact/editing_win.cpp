// The editors' shared pieces: box texts, fonts, committing on a cursor move, advancing after a commit.
#include "interact/editing_win.h"

#include <cstdio>
#include <vector>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "interact/cursor_win.h"
#include "interact/navigation.h"
#include "interact/selection.h"
#include "render/render_win.h"
#include "window/text_win.h"

std::string EditorText(const CGrid& g, HWND window) { return WindowTextIn(TextModeOf(g), window); }

std::string EditTextOfCell(const CGrid& g, int64_t cell, bool percentDecimals) {
    if (!IsVirtual(g) && (!g.Table.Cells || !IsCellInStore(g, cell))) return std::string();
    if (IsVirtual(g) && !IsWritableDataCell(g, cell) && !IsCellInStore(g, cell)) return std::string();
    SourcedCell scratch;
    const GridCell& c = SourceCellAt(g, cell, scratch);
    if (c.CELLTYPE != 3) return c.CELLTEXT ? c.CELLTEXT : "";
    const int precision = c.CELLPRECISION + (percentDecimals && c.CELLFORMAT == 1 ? 2 : 0);
    char small[64];
    const int n = std::snprintf(small, sizeof small, "%.*f", precision, c.CELLDNUM);
    if (n < 0) return std::string();
    if (n < static_cast<int>(sizeof small)) return std::string(small, static_cast<size_t>(n));
    std::string text(static_cast<size_t>(n), '\0');  // huge values print hundreds of digits
    std::snprintf(&text[0], text.size() + 1, "%.*f", precision, c.CELLDNUM);
    return text;
}

void ShowCellInBox(CGrid& g, EditBox box, int64_t cell, const std::string& text) {
    HWND window = ChildWindow(g, SlotOfBox(box));
    // Without the edit panel the box is hidden, or placed nowhere (created visible, never placed).
    const bool offScreen = !g.Settings.SHOWEDIT || !(GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE);
    if (box == PanelBox && window && offScreen) {
        g.Edit.PanelBoxText = text;  // given by BringPanelBoxUpToDate before the box handles anything else
        g.Edit.PanelBoxBehind = 1;
    } else {
        SetWindowTextIn(TextModeOf(g), window, text.c_str());
    }
    g.Edit.ShownCell[box] = cell;
    g.Edit.ShownText[box] = text;
}

void SetBoxText(CGrid& g, EditBox box, const char* text) {
    SetWindowTextIn(TextModeOf(g), ChildWindow(g, SlotOfBox(box)), text);
    g.Edit.ShownCell[box] = -1;
    g.Edit.ShownText[box].clear();
}

WPARAM EditorFont(const CGrid& g, int64_t cell) {
    SourcedCell scratch;
    const int index = IsVirtual(g) || (g.Table.Cells && IsCellInStore(g, cell))
                          ? SourceCellAt(g, cell, scratch, SourceAttributes).CELLFONT
                          : g.Table.Defaults.DEFAULTFONT;
    const HFONT* fonts = WindowsOf(g).FontTable;
    HFONT font = index < PaletteSize ? fonts[index] : nullptr;
    return reinterpret_cast<WPARAM>(font ? font : fonts[2]);
}

namespace {

// The parent refused the edit the cursor was leaving: the cursor goes back onto the edited cell,
// shown, so that the editor stays over it.
void ReturnToRefusedEdit(CGrid& g) {
    const int64_t cell = g.Edit.EditedCell;
    if (g.Cursor.CURSORCELL == cell || !(IsCellInStore(g, cell) || IsWritableDataCell(g, cell))) return;
    g.Cursor.CURSORCELL = cell;
    g.Cursor.CursorRow = RowOfIndex(g, cell);
    g.Cursor.CursorColumn = static_cast<int32_t>(ColumnOfIndex(g, cell));
    SetSelection(g, cell, cell, true);
    ScrollCellIntoView(g, cell);
}

}  // namespace

void CommitEditorsOnCursorMove(CGrid& g) {
    if (g.Edit.CommitInProgress) return;  // a cursor moved by the host inside notification 4
    if (g.Edit.DatePickerInUse) CommitDate(g, true);
    if (InPlaceBoxOpen(g)) CommitEditText(g, InPlaceBox, true, 0);
    if (!g.WindowGone && EditorStaysOpen(g)) ReturnToRefusedEdit(g);
}

bool EditorStaysOpen(const CGrid& g) {
    return g.Edit.CommitRefused && (InPlaceBoxOpen(g) || g.Edit.DatePickerInUse);
}

void AdvanceAfterCommit(CGrid& g, int direction) {
    // A virtual grid's cells advance by the default byte: the host's record carries no advance.
    if (direction <= 0 && (IsVirtual(g) || (g.Table.Cells && IsCellInStore(g, g.Cursor.CURSORCELL)))) {
        static const int byAdvance[] = {0, NavigateRight, NavigateDown, NavigateLeft, NavigateUp};
        const int advance =
            IsVirtual(g) ? g.Table.Defaults.DEFAULTADVANCE : g.Table.Cells[g.Cursor.CURSORCELL].CELLADVANCE;
        direction = advance >= 1 && advance <= 4 ? byAdvance[advance] : 0;
    }
    // The advance is a step of its own: Shift held for Shift+Tab or Shift+Enter never extends.
    if (direction > 0 && g.Cursor.CURSORCELL >= 1) NavigateKey(g, direction, false);
}
