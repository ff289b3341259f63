// Pointer tracking: the row, column and hot zone under the pointer, and the pointer shape.
#include <windowsx.h>

#include "cells/store.h"
#include "cells/structure.h"
#include "interact/hit_test.h"
#include "interact/mouse_win.h"
#include "window/handlers_win.h"

namespace {

int32_t LeftEdgeOfCells(const CGrid& g) { return g.Settings.ROWNUMBERS ? g.Settings.ROWNUMBERSWIDTH : 0; }

// The hidden column just left of the pointer's column (or of the last border, right of the last
// column) becomes the one a press reveals; the zone says whether the pointer is close enough.
void FindHiddenColumnBorder(CGrid& g, bool rightOfLast) {
    const int32_t p = ColumnPosition(g, g.Mouse.MouseColumn);
    if (!(p > 1 || rightOfLast)) return;
    const int32_t k = rightOfLast ? g.Table.VISIBLECOLUMNS : p - 1;
    const int32_t hidden = ColumnAtPosition(g, k);
    if (hidden < 1 || WidthOfColumn(g, hidden) != 0) return;
    g.Mouse.ResizeColumn = hidden;
    // BorderGap counts back from the right border of the column found; right of the last
    // column it is minus the distance beyond the last border.
    const int64_t fromLeftBorder =
        rightOfLast ? -static_cast<int64_t>(g.Mouse.BorderGap)
                    : static_cast<int64_t>(WidthOfColumn(g, g.Mouse.MouseColumn)) - g.Mouse.BorderGap;
    // A border is near within BorderReach pixels (at 96 dpi) on the side of the column it resizes.
    const int64_t reach = rightOfLast ? Scaled(g, BorderReach) : Scaled(g, BorderReach) - 1;
    if (fromLeftBorder >= 1 && fromLeftBorder <= reach) g.Mouse.MouseZone = ZoneHiddenBorder;
}

void FindTitleRowZones(CGrid& g) {
    // A resize in progress keeps its column whatever else asks where the pointer is.
    if (g.Mouse.MouseRow != 0 || !g.Settings.ALLOWCOLUMNRESIZING || g.Mouse.ColumnResizing) return;
    const bool rightOfLast =
        g.Mouse.MouseColumn == -1 && g.Mouse.MouseX > LeftEdgeOfCells(g) && g.Mouse.BorderGap < 0;
    FindHiddenColumnBorder(g, rightOfLast);
    // Only a real column owns a border: the row-number column and "no column" never resize.
    if (g.Mouse.MouseColumn >= 1 && g.Mouse.BorderGap >= 0 && g.Mouse.BorderGap < Scaled(g, BorderReach))
        g.Mouse.MouseZone = ZoneColumnBorder;
}

void FindRowGrip(CGrid& g) {
    if (g.Mouse.MouseRow == 0 && g.Mouse.MouseColumn == 0 && g.Mouse.MouseGridY > 0 &&
        g.Settings.ALLOWROWSIZING)
        g.Mouse.MouseZone = ZoneRowGrip;
}

HCURSOR ZoneCursor(int zone) {
    switch (zone) {
    case ZoneColumnBorder: return LoadCursorA(ModuleInstance, MAKEINTRESOURCEA(111));
    case ZoneHiddenBorder: return LoadCursorA(ModuleInstance, MAKEINTRESOURCEA(112));
    case ZoneRowGrip: return LoadCursorA(ModuleInstance, MAKEINTRESOURCEA(113));
    default: return LoadCursor(nullptr, IDC_ARROW);
    }
}

}  // namespace

ClientPoint PointOfMessage(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

bool ShiftHeld(WPARAM keys) { return (keys & MK_SHIFT) || (GetKeyState(VK_SHIFT) & 0x8000); }

void TrackPointer(CGrid& g, ClientPoint p) {
    LocatePointer(g, p.x, p.y);
    g.Mouse.MouseRow = RowAtY(g, g.Mouse.MouseGridY);
    // The walk leaves BorderGap alone where it passes no border (the row-number column, x = 0):
    // an old value must not open a resize there.
    g.Mouse.BorderGap = -1;
    g.Mouse.MouseColumn = ColumnAtX(g, g.Mouse.MouseX);
    g.Mouse.MouseZone = ZoneOrdinary;
    FindTitleRowZones(g);
    FindRowGrip(g);
}

void ShowZoneCursor(const CGrid& g) { SetCursor(ZoneCursor(g.Mouse.MouseZone)); }

void ShowArrowCursor() { SetCursor(ZoneCursor(ZoneOrdinary)); }

LRESULT OnWindowSetCursor(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // The class has no pointer of its own: over the cells the grid keeps the shape of its zone.
    if (reinterpret_cast<HWND>(wParam) == GridWindow(g) && LOWORD(lParam) == HTCLIENT) {
        ShowZoneCursor(g);
        return TRUE;
    }
    return DefWindowProcW(GridWindow(g), WM_SETCURSOR, wParam, lParam);
}
