// The row-number column, the grid background, the bottom filler and the horizontal grid lines.
#include "render/painting_win.h"

namespace {

int DecimalDigitsBelowOne(int32_t n) {  // integer part of log10(n) for n >= 1
    int digits = 0;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

int32_t RowNumbersWidth(const CGrid& g, HDC dc) {
    if (!g.ROWNUMBERS) return 0;
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    const int digits = g.ROWS > 0 ? DecimalDigitsBelowOne(g.ROWS) + 2 : 0;
    const int32_t width = static_cast<int32_t>(digits * tm.tmAveCharWidth * 1.2);
    return width > 30 ? width : 30;
}

// The right edge of the last column the paint draws.
int32_t DrawnColumnsRight(const CGrid& g) {
    int64_t x = g.ROWNUMBERSWIDTH;
    for (int32_t p = 1; p <= g.FIXEDCOLUMNS; ++p) x += WidthAtPosition(g, p);
    for (int32_t p = g.HOMECOLUMN; p <= g.LastVisiblePosition; ++p) x += WidthAtPosition(g, p);
    return x < g.ClientWidth ? static_cast<int32_t>(x) : g.ClientWidth;  // nothing is drawn beyond the client
}

}  // namespace

void MeasureRowNumbers(CGrid& g, HDC dc) {
    HGDIOBJ previous = SelectObject(dc, GridFont(g, g.ROWNUMBERFONT));
    g.ROWNUMBERSWIDTH = RowNumbersWidth(g, dc);
    SelectObject(dc, previous);
}

void PaintRowNumbers(CGrid& g, HDC dc) {
    HGDIOBJ previous = SelectObject(dc, GridFont(g, g.ROWNUMBERFONT));
    const int32_t width = g.ROWNUMBERSWIDTH;
    if (width > 0) {
        const int32_t pitch = RowPitch(g);
        int32_t last = g.HOMEROW + g.VisibleRows - 1;
        if (last > g.ROWS) last = g.ROWS;
        PanelFace(dc, 0, g.PanelStackHeight, width, g.DataTop, g.HasFocus || g.RAISEDCORNER ? 0 : DFCS_FLAT);
        SetTextColor(dc, PaletteColor(g, g.RowNumberTextColor));
        int32_t bottom = g.DataTop;
        for (int32_t r = g.HOMEROW, i = 1; r <= last; ++r, ++i) {
            const int32_t top = g.DataTop + 1 + (i - 1) * pitch;
            bottom = top + 1 + g.ROWHEIGHT;
            PanelFace(dc, 0, i == 1 ? top - 1 : top, width, bottom);
            char number[16];
            wsprintfA(number, "%d", r);
            RECT text = {0, top, width - 3, bottom};
            DrawTextA(dc, number, -1, &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
        PanelFace(dc, 0, bottom, width, g.GridBottom, DFCS_FLAT);
    }
    SelectObject(dc, previous);
}

void PaintBackground(CGrid& g, HDC dc) {
    const int32_t x0 = g.ROWNUMBERS ? g.ROWNUMBERSWIDTH : 0;
    if (g.Defaults.DEFAULTBCOLOR != 17) {
        FillSolid(dc, x0, g.PanelStackHeight, g.ClientWidth, g.ClientHeight, g.BACKGROUNDCOLOR);
        return;
    }
    HBITMAP bitmap = static_cast<HBITMAP>(WindowsOf(g).BACKGROUNDBITMAP);
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info)) return;  // nothing to show through
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, bitmap);
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, x0, g.DataTop, g.GridRight - x0, g.GridBottom - g.DataTop, source, 0, 0, info.bmWidth,
               info.bmHeight, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

void PaintRowLines(CGrid& g, HDC dc) {
    const int32_t pitch = RowPitch(g);
    int32_t drawn = g.ROWS - g.HOMEROW + 1;
    if (drawn > g.VisibleRows) drawn = g.VisibleRows;
    g.RowsDrawn = drawn > 0 ? drawn : 0;
    g.DrawnRowsBottom = g.DataTop + g.RowsDrawn * pitch;
    if (g.DataTop <= g.DrawnRowsBottom && g.DrawnRowsBottom < g.GridBottom && g.Defaults.DEFAULTBCOLOR != 17)
        FillSolid(dc, 0, g.DrawnRowsBottom, g.GridRight, g.GridBottom, g.BACKGROUNDCOLOR);
    if (!g.SHOWGRIDLINES) return;
    const COLORREF line = PaletteColor(g, g.GRIDLINECOLOR);
    const int32_t right = DrawnColumnsRight(g);
    for (int32_t j = 0; j <= g.RowsDrawn; ++j) {
        const int32_t y = g.DataTop + j * pitch;
        FillSolid(dc, g.ROWNUMBERSWIDTH, y, right, y + 1, line);
    }
}
