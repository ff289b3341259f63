// The colour rules of a data cell, applied in order so that later rules override earlier ones.
#include "render/cell_painting_win.h"

#include "cells/structure.h"
#include "render/painter_win.h"

namespace {

// Works out the text and background colour of one data cell. ColoursOfCell starts from the cell's
// own colours and lets each later step change what the earlier ones left. Cursor row and range
// selection exclude each other, since one needs SelectionAnchor equal to SelectionEnd and the
// other needs them different, so at most one Highlight call runs per cell.
bool RangeSelected(const CGrid& g) {
    return g.Selection.SelectionAnchor > 0 && g.Selection.SelectionAnchor != g.Selection.SelectionEnd;
}

bool OnCursorRow(const CGrid& g, int64_t row) {
    return g.Settings.HIGHLIGHTCURSORROW && row == g.Cursor.CursorRow && g.Selection.SelectionAnchor > 0 &&
           g.Selection.SelectionAnchor == g.Selection.SelectionEnd;
}

// Bounds are inclusive, and left and right are display positions, not column numbers.
bool InSelection(const CGrid& g, int64_t row, int32_t position) {
    return RangeSelected(g) && row >= g.Selection.SelectionTop && row <= g.Selection.SelectionBottom &&
           position >= g.Selection.SelectionLeft && position <= g.Selection.SelectionRight;
}

// The data cell under the pointer, while the host asked for its tint.
bool HoverTinted(const CGrid& g, int64_t row, int32_t position) {
    return g.Settings.HOVERTINT && g.Mouse.HoverRow >= 1 && row == g.Mouse.HoverRow &&
           g.Mouse.HoverColumn >= 1 && ColumnAtPosition(g, position) == g.Mouse.HoverColumn;
}

void Highlight(const CGrid& g, const GridPainter& painter, const GridCell& cell, CellColours& colours,
               bool keepButtonText) {
    colours.transparentAllowed = false;
    // The tint starts again from the cell's own colours, so an alternate-row or greyed background
    // set earlier is dropped.
    if (g.Settings.TINTSELECTION) {
        colours.back = Blend(g, painter.Colour(g, cell.CELLBCOLOR), true);
        colours.text = Blend(g, painter.Colour(g, cell.CELLFCOLOR), true);
        return;
    }
    colours.back = painter.Colour(g, g.View.HighlightColor);
    // HighlightText is given the new background, so back must be set first.
    if (!(keepButtonText && cell.CELLTYPE == 5)) colours.text = painter.HighlightText(g, colours.back);
}

COLORREF Inverted(COLORREF c) { return c ^ 0xFFFFFF; }

}  // namespace

CellColours ColoursOfCell(const CGrid& g, const GridCell& cell, int64_t row, int32_t position) {
    const GridPainter& painter = PainterOf(g);
    CellColours colours = {painter.Colour(g, cell.CELLFCOLOR), painter.Colour(g, cell.CELLBCOLOR), true};
    // A period of 3 colours rows 3, 6 and 9; the test above zero keeps the remainder from dividing
    // by zero. Cells whose background differs from the default keep it.
    if (g.Settings.ALTERNATEROWCOLORS && g.Settings.ALTERNATEROWPERIOD > 0 &&
        row % g.Settings.ALTERNATEROWPERIOD == 0 && cell.CELLBCOLOR == g.Table.Defaults.DEFAULTBCOLOR)
        colours.back = painter.Colour(g, g.Settings.ALTERNATEROWCOLOR);
    if (!g.HasFocus && g.Settings.GRAYBGONLOSTFOCUS) colours.back = Blend(g, colours.back, false);
    const bool cursorRow = OnCursorRow(g, row), selected = InSelection(g, row, position);
    if (cursorRow) Highlight(g, painter, cell, colours, true);
    if (selected) Highlight(g, painter, cell, colours, false);
    if (!cursorRow && !selected && HoverTinted(g, row, position)) {
        colours.back = painter.HoverTint(g, colours.back);
        colours.transparentAllowed = false;
    }
    if (g.Settings.MARKTEXT && (cell.CELLMARK == 1 || cell.CELLMARK == 2)) {
        // Set in both blink phases, so a cell with mark 1 stays filled between inversions. Phase 0
        // turns 0x0000FF into 0xFFFF00.
        colours.transparentAllowed = false;
        if (cell.CELLMARK == 2) {
            colours.text = painter.Colour(g, 16);
            colours.back = painter.Colour(g, 15);
        } else if (g.View.BlinkPhase == 0) {
            colours.text = Inverted(colours.text);
            colours.back = Inverted(colours.back);
        }
    }
    return colours;
}
