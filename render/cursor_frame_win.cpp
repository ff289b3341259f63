// The cursor frame around the cursor cell.
#include "render/painting_win.h"

void PaintCursorFrame(CGrid& g, HDC dc) {
    const int32_t left = g.View.CursorRect[0], top = g.View.CursorRect[1], bottom = g.View.CursorRect[2],
                  right = g.View.CursorRect[3];
    if (g.View.CursorCellIsButton) {
        RECT rc = {left + Scaled(g, FocusInsetLeftTop), top + Scaled(g, FocusInsetLeftTop),
                   right - Scaled(g, FocusInsetRight), bottom - Scaled(g, FocusInsetBottom)};
        DrawFocusRect(dc, &rc);
        return;
    }
    // Exclusive-or keeps the cell readable under the frame whatever its colours.
    HPEN pen = CreatePen(PS_SOLID, Scaled(g, CursorPenWidth), g.View.Palette[7]);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    const int oldMode = SetROP2(dc, R2_XORPEN);
    Rectangle(dc, left, top, right - 1, bottom);
    SetROP2(dc, oldMode);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}
