// The row-number column, the grid background, the bottom filler and the horizontal grid lines.
#include "render/painter_win.h"
#include "render/painting_win.h"

#include <cstdio>

#include "cells/cell_source.h"
#include "render/row_slots.h"

namespace {

int DecimalDigitsBelowOne(int64_t n) {  // integer part of log10(n) for n >= 1
    int digits = 0;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// The width comes from the font selected in dc, so the caller selects the row-number font first,
// as MeasureRowNumbers does.
int32_t RowNumbersWidth(const CGrid& g, HDC dc) {
    if (!g.Settings.ROWNUMBERS) return 0;
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    const int64_t rows = DataRowCount(g);
    // One more character than the highest row number has digits: 1500 rows give 3 + 2 = 5, and at
    // an average character width of 6 that makes 5 * 6 * 1.2 = 36 pixels. Without rows the count
    // is 0 and the narrowest width applies.
    const int digits = rows > 0 ? DecimalDigitsBelowOne(rows) + 2 : 0;
    const int32_t width = static_cast<int32_t>(digits * tm.tmAveCharWidth * 1.2);
    const int32_t narrowest = Scaled(g, NarrowestRowNumbers);
    return width > narrowest ? width : narrowest;
}

// The right edge of the last column the paint draws.
int32_t DrawnColumnsRight(const CGrid& g) {
    // Summed in 64 bits because column widths may be huge; the cut to the client width brings the
    // result back into 32 bits. With 2 fixed columns, home position 5 and last visible 8, it adds
    // positions 1, 2 and 5 to 8, skipping the ones scrolled away.
    int64_t x = g.Settings.ROWNUMBERSWIDTH;
    for (int32_t p = 1; p <= g.Table.FIXEDCOLUMNS; ++p) x += WidthAtPosition(g, p);
    for (int32_t p = g.View.HOMECOLUMN; p <= g.View.LastVisiblePosition; ++p) x += WidthAtPosition(g, p);
    return x < g.View.ClientWidth ? static_cast<int32_t>(x)
                                  : g.View.ClientWidth;  // nothing is drawn beyond the client
}

// A row number under the pointer is hot, and pressed while the press on it selects rows.
HeaderState RowNumberState(const CGrid& g, int64_t row) {
    if (g.Mouse.HoverColumn != 0 || g.Mouse.HoverRow != row) return HeaderState::Normal;
    return g.Mouse.RowDragging && g.Selection.SelectedRow == row ? HeaderState::Pressed : HeaderState::Hot;
}

}  // namespace

// Stores the width that the row numbers, the background and the grid lines start from, so it has
// to run before them.
void MeasureRowNumbers(CGrid& g, HDC dc) {
    HGDIOBJ previous = SelectObject(dc, GridFont(g, g.Settings.ROWNUMBERFONT));
    g.Settings.ROWNUMBERSWIDTH = RowNumbersWidth(g, dc);
    SelectObject(dc, previous);
}

void PaintRowNumbers(CGrid& g, HDC dc) {
    HGDIOBJ previous = SelectObject(dc, GridFont(g, g.Settings.ROWNUMBERFONT));
    const int32_t width = g.Settings.ROWNUMBERSWIDTH;
    if (width > 0) {
        const GridPainter& painter = PainterOf(g);
        const int32_t pitch = RowPitch(g);
        const int32_t slots = SlotsWithRows(g);
        painter.Corner(dc, {0, g.View.PanelStackHeight, width, g.View.DataTop},
                       g.HasFocus || g.Settings.RAISEDCORNER);
        SetTextColor(dc, painter.Colour(g, g.View.RowNumberTextColor));
        // Without rows the loop leaves this at DataTop, and the area below the row numbers then
        // starts right under the corner.
        int32_t bottom = g.View.DataTop;
        for (int32_t i = 1; i <= slots; ++i) {
            // With DataTop 40, ROWHEIGHT 20 and a pitch of 21, row 1 spans 41 to 62 and row 2
            // starts at 62.
            const int32_t top = g.View.DataTop + 1 + (i - 1) * pitch;
            bottom = top + 1 + g.Settings.ROWHEIGHT;
            const int64_t row = RowAtSlot(g, i - 1);
            // The first row number starts one pixel higher, at DataTop, so that no gap stays
            // between it and the corner.
            painter.RowNumber(dc, {0, i == 1 ? top - 1 : top, width, bottom}, RowNumberState(g, row));
            // Room for any 64-bit number: at most 20 characters with the sign, and the closing
            // zero.
            char number[24];
            std::snprintf(number, sizeof number, "%lld", static_cast<long long>(row));
            RECT text = {0, top, width - Scaled(g, RowNumberInset), bottom};
            DrawTextA(dc, number, -1, &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
        painter.BelowRowNumbers(dc, {0, bottom, width, g.View.GridBottom});
    }
    SelectObject(dc, previous);
}

void PaintBackground(CGrid& g, HDC dc) {
    const int32_t x0 = g.Settings.ROWNUMBERS ? g.Settings.ROWNUMBERSWIDTH : 0;
    // Background 17 selects the bitmap instead of a solid colour.
    if (g.Table.Defaults.DEFAULTBCOLOR != 17) {
        FillSolid(dc, x0, g.View.PanelStackHeight, g.View.ClientWidth, g.View.ClientHeight,
                  PainterOf(g).Background(g));
        return;
    }
    HBITMAP bitmap = static_cast<HBITMAP>(WindowsOf(g).BACKGROUNDBITMAP);
    BITMAP info = {};
    if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info)) return;  // nothing to show through
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, bitmap);
    SetStretchBltMode(dc, HALFTONE);
    // HALFTONE stretching needs the brush origin set again after the mode is chosen, or the brush
    // may be misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, x0, g.View.DataTop, g.View.GridRight - x0, g.View.GridBottom - g.View.DataTop, source, 0,
               0, info.bmWidth, info.bmHeight, SRCCOPY);
    // The bitmap belongs to the grid and is used again by later paints, so it is taken out of the
    // memory DC before that is deleted, and is not deleted itself.
    SelectObject(source, previous);
    DeleteDC(source);
}

// Sets RowsDrawn and DrawnRowsBottom, which PaintColumn relies on for its cells, filler and
// vertical line, so it must run before the columns are painted.
void PaintRowLines(CGrid& g, HDC dc) {
    const int32_t pitch = RowPitch(g);
    g.View.RowsDrawn = SlotsWithRows(g);
    g.View.DrawnRowsBottom = g.View.DataTop + g.View.RowsDrawn * pitch;
    // The filler covers what is left under the last row; with background 17 it is left out so the
    // bitmap stays visible.
    if (g.View.DataTop <= g.View.DrawnRowsBottom && g.View.DrawnRowsBottom < g.View.GridBottom &&
        g.Table.Defaults.DEFAULTBCOLOR != 17)
        FillSolid(dc, 0, g.View.DrawnRowsBottom, g.View.GridRight, g.View.GridBottom,
                  PainterOf(g).Background(g));
    if (!g.Settings.SHOWGRIDLINES) return;
    const COLORREF line = PainterOf(g).Colour(g, g.Settings.GRIDLINECOLOR);
    const int32_t right = DrawnColumnsRight(g);
    // One line more than there are rows, from DataTop to DrawnRowsBottom. The last lies on the
    // filler's first pixel row, so the lines must come after the filler.
    for (int32_t j = 0; j <= g.View.RowsDrawn; ++j) {
        const int32_t y = g.View.DataTop + j * pitch;
        FillSolid(dc, g.Settings.ROWNUMBERSWIDTH, y, right, y + 1, line);
    }
}
