// Hovering: the column title, the row number or the data cell under the pointer, which the visual
// styles draw hot and BRM_SETHOVERTINT tints; only the strip whose look changes is repainted.
#include "cells/cell_source.h"
#include "cells/store.h"
#include "interact/hit_test.h"
#include "interact/mouse_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

bool OnColumnTitle(int64_t row, int32_t column) { return row == 0 && column >= 1; }
bool OnRowNumber(int64_t row, int32_t column) { return column == 0 && row >= 1; }
bool OnDataCell(int64_t row, int32_t column) { return row >= 1 && column >= 1; }

// Whether a data cell looks different under the pointer: tinted, or a check box or button a style
// draws hot.
bool HoverChangesCell(const CGrid& g, int64_t row, int32_t column) {
    if (!OnDataCell(row, column)) return false;
    if (g.Settings.HOVERTINT) return true;
    const int64_t cell = StoredCellAt(g, row, column);
    if (g.Settings.VISUALSTYLE == 0 || cell < 0 || (!IsVirtual(g) && !g.Table.Cells)) return false;
    SourcedCell scratch;
    const int type = SourceCellAt(g, cell, scratch, SourceType).CELLTYPE;
    return type == 0 || type == 1 || type == 5;
}

// The classic look draws nothing hot: only a style or the tint make the pointer's place show.
bool HoverShows(const CGrid& g) { return g.Settings.VISUALSTYLE != 0 || g.Settings.HOVERTINT; }

void SetHover(CGrid& g, int64_t row, int32_t column) {
    const int64_t oldRow = g.Mouse.HoverRow;
    const int32_t oldColumn = g.Mouse.HoverColumn;
    if (oldRow == row && oldColumn == column) return;
    g.Mouse.HoverRow = row;
    g.Mouse.HoverColumn = column;
    const bool styled = g.Settings.VISUALSTYLE != 0;
    if (styled && (OnColumnTitle(oldRow, oldColumn) || OnColumnTitle(row, column))) RefreshColumnTitles(g);
    if (styled && (OnRowNumber(oldRow, oldColumn) || OnRowNumber(row, column))) RefreshRowNumbers(g);
    const bool oldChanges = HoverChangesCell(g, oldRow, oldColumn),
               newChanges = HoverChangesCell(g, row, column);
    if (oldChanges) RefreshRow(g, oldRow);
    if (newChanges && !(oldChanges && row == oldRow)) RefreshRow(g, row);
}

}  // namespace

void TrackHover(CGrid& g, ClientPoint p) {
    if (!HoverShows(g)) return;
    // Asked again at every move: a capture (a drag, a resize) ends the system's tracking.
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, GridWindow(g), 0};
    if (TrackMouseEvent(&track)) g.Mouse.HoverTracked = 1;
    const PointerPlace place = PlaceAt(g, p.x, p.y);
    SetHover(g, place.row, place.column);
}

LRESULT OnWindowMouseLeave(CGrid& g, WPARAM, LPARAM) {
    g.Mouse.HoverTracked = 0;
    SetHover(g, -1, -1);
    return 0;
}
