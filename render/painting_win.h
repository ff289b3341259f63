// What the painters of render/ share: geometry helpers, colours, text flags and the paint steps.
#pragma once

#include <vector>

#include "cells/structure.h"
#include "window/text_win.h"
#include "window/window_win.h"

// The widest indent a cell text keeps from its cell's edges, like the tallest row: wider ones
// would only push the cell's text rectangles past 32-bit coordinates.
constexpr int32_t MaxIndent = 32767;

// Pixels one data row takes: the row and the grid line below it.
inline int32_t RowPitch(const CGrid& g) { return g.Settings.ROWHEIGHT + 1; }

// The column's ICONSPACE flag; false for a column outside the arrays.
bool HasIconSpace(const CGrid& g, int32_t c);
// Sum of the widths of columns 1..VISIBLECOLUMNS, plus the row-number column when shown.
int32_t TotalColumnWidth(const CGrid& g);

// The cell at index, or a record in the default state for an index outside the store.
const GridCell& CellOrDefault(const CGrid& g, int64_t index, GridCell& scratch);
inline bool HasText(const GridCell& c) { return c.CELLTEXT && c.CELLTEXT[0]; }

// Text-drawing flags of a justify code.
UINT JustifyFlags(int code);
// A text drawn as DrawTextA or, in UTF-8 mode, DrawTextW draw it, cut to what the rectangle can show
// (see draw_helpers_win.cpp).
void DrawFittedText(HDC dc, TextMode mode, const char* text, RECT rc, UINT flags);
// The height of a text drawn in rc with flags, measured (DT_CALCRECT) and not drawn.
int32_t TextHeight(HDC dc, TextMode mode, const char* text, RECT rc, UINT flags);
// A grid font by index; the system font stands in for an empty slot.
HGDIOBJ GridFont(const CGrid& g, int index);
// A DC's font through a run of drawing. Selecting a font costs a lookup even when it is the one
// already selected, so a font is selected only when it differs from the one in, and the DC's own
// font goes back once, at the end of the run.
struct FontRun {
    HDC dc;
    HGDIOBJ own;  // the DC's font when the run began
    HGDIOBJ now;  // the font the DC holds
};
FontRun BeginFontRun(HDC dc);
void UseFont(FontRun& run, HGDIOBJ font);
void EndFontRun(const FontRun& run);
// A colour index's value; entries beyond the table read as black.
inline COLORREF PaletteColor(const CGrid& g, int index) {
    return index >= 0 && index < PaletteSize ? g.View.Palette[index] : 0;
}
// Weighs c by TINTALPHA against black or against the tint colour (palette entry 10).
COLORREF Blend(const CGrid& g, COLORREF c, bool towardTint);

void FillSolid(HDC dc, int left, int top, int right, int bottom, COLORREF colour);
// A push-button face, the surface of every panel, title and button cell.
void PanelFace(HDC dc, int left, int top, int right, int bottom, UINT extraState = 0);
// Moves a child window of the grid only when it is not already there: a paint that places its
// children must not make them repaint, nor cost trips to the window server for nothing.
void PlaceChildWindow(const CGrid& g, HWND w, int x, int y, int width, int height);
void DrawIcon(const CGrid& g, HDC dc, int icon, int x, int y, int size);

// Lays out panels, titles, rows and scroll bars from the settings and the client size.
void Layout(CGrid& g);
// Switch messages: the setting takes the switch, then the named repaint.
void SwitchAndRefreshGrid(CGrid& g, int32_t& setting, bool on);
void SwitchAndRefreshRows(CGrid& g, int32_t& setting, bool on);

// Sets a scroll bar's range, page and position; a bar whose values changed is redrawn by the next paint.
void SetBar(CGrid& g, int slot, int minimum, int maximum, int page, int position);
void RedrawChangedScrollBars(CGrid& g);

// The widest line of a text, and the width of the first length bytes of a text as one line (column
// auto-sizing and printing measure with them).
int WidestLine(HDC dc, TextMode mode, const char* text);
int LineWidth(HDC dc, TextMode mode, const char* text, size_t length);

// Fill-column stretch: widens FILLCOLUMN by the width the columns leave free.
void StretchFillColumn(CGrid& g);

// The strip right of a painted column that lies under the next one: the next column draws it, and
// only under its cells that let what lies below show.
struct ColumnFiller {
    bool pending = false;
    int32_t left = 0, right = 0;
    COLORREF colour = 0;
};
// A title text's height as measured for column c in width w.
struct TitleMeasure {
    int32_t c, w, height;
};
// What the painting of the columns carries: the filler from one column to the next, and the title
// text heights measured before the layout, one for each painted position in order (w 0: none).
// painting is the index of the position being painted.
struct ColumnsPaint {
    ColumnFiller filler;
    std::vector<TitleMeasure> titles;
    size_t painting = 0;
};

// What a paint measures before it lays out and draws: the row-number width, and the column-title
// height grown to the tallest title among the display positions (true when it grew).
void MeasureRowNumbers(CGrid& g, HDC dc);
bool MeasureColumnTitles(CGrid& g, HDC dc, const std::vector<int32_t>& positions, ColumnsPaint& paint);

// Paint steps, in the order the paint runs them.
void PaintGridTitle(CGrid& g, HDC dc);
// The about panel's height follows its text; measured before the layout of the same paint.
void MeasureAboutPanel(CGrid& g, HDC dc);
// The toolbar, edit, search and about panels that are shown, with the child windows they place.
void PaintPanelsBelowTitle(CGrid& g, HDC dc);
void PaintRowNumbers(CGrid& g, HDC dc);
void PaintBackground(CGrid& g, HDC dc);
void PaintRowLines(CGrid& g, HDC dc);
// nextWidth: the width of the column painted next, -1 for the last one. The filler of paint is on
// entry the strip the column before left under this one, on return the strip this one leaves.
void PaintColumn(CGrid& g, HDC dc, int32_t position, int32_t nextWidth, ColumnsPaint& paint);
void PaintCursorFrame(CGrid& g, HDC dc);
void PlaceScrollBars(CGrid& g);
void PlaceEditors(CGrid& g);
void PaintScrollCorner(CGrid& g, HDC dc);
// After a paint: the cursor cell's mark 1 goes once the paint has shown it (when the host asks so).
void ClearVisitedMark(CGrid& g);
