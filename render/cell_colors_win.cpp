// The colour rules of a data cell, applied in order so that later rules override earlier ones.
#include "render/cell_painting_win.h"

namespace {

bool RangeSelected(const CGrid& g) {
    return g.Selection.SelectionAnchor > 0 && g.Selection.SelectionAnchor != g.Selection.SelectionEnd;
}

bool OnCursorRow(const CGrid& g, int64_t row) {
    return g.Settings.HIGHLIGHTCURSORROW && row == g.Cursor.CursorRow && g.Selection.SelectionAnchor > 0 &&
           g.Selection.SelectionAnchor == g.Selection.SelectionEnd;
}

bool InSelection(const CGrid& g, int64_t row, int32_t position) {
    return RangeSelected(g) && row >= g.Selection.SelectionTop && row <= g.Selection.SelectionBottom &&
           position >= g.Selection.SelectionLeft && position <= g.Selection.SelectionRight;
}

void Highlight(const CGrid& g, const GridCell& cell, CellColours& colours, bool keepButtonText) {
    colours.transparentAllowed = false;
    if (g.Settings.TINTSELECTION) {
        colours.back = Blend(g, PaletteColor(g, cell.CELLBCOLOR), true);
        colours.text = Blend(g, PaletteColor(g, cell.CELLFCOLOR), true);
        return;
    }
    colours.back = PaletteColor(g, g.View.HighlightColor);
    if (!(keepButtonText && cell.CELLTYPE == 5)) colours.text = PaletteColor(g, g.View.HighlightTextColor);
}

COLORREF Inverted(COLORREF c) { return c ^ 0xFFFFFF; }

}  // namespace

CellColours ColoursOfCell(const CGrid& g, const GridCell& cell, int64_t row, int32_t position) {
    CellColours colours = {PaletteColor(g, cell.CELLFCOLOR), PaletteColor(g, cell.CELLBCOLOR), true};
    if (g.Settings.ALTERNATEROWCOLORS && g.Settings.ALTERNATEROWPERIOD > 0 &&
        row % g.Settings.ALTERNATEROWPERIOD == 0 && cell.CELLBCOLOR == g.Table.Defaults.DEFAULTBCOLOR)
        colours.back = PaletteColor(g, g.Settings.ALTERNATEROWCOLOR);
    if (!g.HasFocus && g.Settings.GRAYBGONLOSTFOCUS) colours.back = Blend(g, colours.back, false);
    if (OnCursorRow(g, row)) Highlight(g, cell, colours, true);
    if (InSelection(g, row, position)) Highlight(g, cell, colours, false);
    if (g.Settings.MARKTEXT && (cell.CELLMARK == 1 || cell.CELLMARK == 2)) {
        colours.transparentAllowed = false;
        if (cell.CELLMARK == 2) {
            colours.text = g.View.Palette[16];
            colours.back = g.View.Palette[15];
        } else if (g.View.BlinkPhase == 0) {
            colours.text = Inverted(colours.text);
            colours.back = Inverted(colours.back);
        }
    }
    return colours;
}
