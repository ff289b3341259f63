// The colour rules of a data cell, applied in order so that later rules override earlier ones.
#include "render/cell_painting_win.h"

namespace {

bool RangeSelected(const CGrid& g) { return g.SelectionAnchor > 0 && g.SelectionAnchor != g.SelectionEnd; }

bool OnCursorRow(const CGrid& g, int32_t row) {
    return g.HIGHLIGHTCURSORROW && row == g.CursorRow && g.SelectionAnchor > 0 &&
           g.SelectionAnchor == g.SelectionEnd;
}

bool InSelection(const CGrid& g, int32_t row, int32_t position) {
    return RangeSelected(g) && row >= g.SelectionTop && row <= g.SelectionBottom &&
           position >= g.SelectionLeft && position <= g.SelectionRight;
}

void Highlight(const CGrid& g, const GridCell& cell, CellColours& colours, bool keepButtonText) {
    colours.transparentAllowed = false;
    if (g.TINTSELECTION) {
        colours.back = Blend(g, PaletteColor(g, cell.CELLBCOLOR), true);
        colours.text = Blend(g, PaletteColor(g, cell.CELLFCOLOR), true);
        return;
    }
    colours.back = PaletteColor(g, g.HighlightColor);
    if (!(keepButtonText && cell.CELLTYPE == 5)) colours.text = PaletteColor(g, g.HighlightTextColor);
}

COLORREF Inverted(COLORREF c) { return c ^ 0xFFFFFF; }

}  // namespace

CellColours ColoursOfCell(const CGrid& g, const GridCell& cell, int32_t row, int32_t position) {
    CellColours colours = {PaletteColor(g, cell.CELLFCOLOR), PaletteColor(g, cell.CELLBCOLOR), true};
    if (g.ALTERNATEROWCOLORS && g.ALTERNATEROWPERIOD > 0 && row % g.ALTERNATEROWPERIOD == 0 &&
        cell.CELLBCOLOR == g.Defaults.DEFAULTBCOLOR)
        colours.back = PaletteColor(g, g.ALTERNATEROWCOLOR);
    if (!g.HasFocus && g.GRAYBGONLOSTFOCUS) colours.back = Blend(g, colours.back, false);
    if (OnCursorRow(g, row)) Highlight(g, cell, colours, true);
    if (InSelection(g, row, position)) Highlight(g, cell, colours, false);
    if (g.MARKTEXT && (cell.CELLMARK == 1 || cell.CELLMARK == 2)) {
        colours.transparentAllowed = false;
        if (cell.CELLMARK == 2) {
            colours.text = g.Palette[16];
            colours.back = g.Palette[15];
        } else if (g.BlinkPhase == 0) {
            colours.text = Inverted(colours.text);
            colours.back = Inverted(colours.back);
        }
    }
    return colours;
}
