// One data cell: background, icon, and the content its type asks for (check box, text or button), the last
// shared with printing.
#include "render/cell_painting_win.h"

#include "cells/structure.h"
#include "render/painter_win.h"
#include "render/render_win.h"

namespace {

// Paints one data cell in layers: background, icon, then content. PaintDataCell takes its colours
// from ColoursOfCell and narrows one rectangle step by step for the drop-down hint, the icon room
// and the indents. DrawContent derives the text, button and check-box areas from what is left, and
// DrawCellContent picks what to draw by cell type.
bool EditorCovers(const CGrid& g, int64_t index) {
    return index == g.Cursor.CURSORCELL &&
           (InPlaceBoxOpen(g) || g.Edit.DropDownInUse || g.Edit.DatePickerInUse);
}

void NoteCursorCell(CGrid& g, const GridCell& cell, const CellArea& a) {
    g.View.CursorDrawn = 1;
    g.View.CursorRect[0] = a.left;
    g.View.CursorRect[1] = a.top;
    // Bottom comes before right here, unlike in a RECT, so code using CursorRect must keep to this
    // order.
    g.View.CursorRect[2] = a.bottom;
    g.View.CursorRect[3] = a.right;
    g.View.CursorCellIsButton = cell.CELLTYPE == 5;
}

// The data cell under the pointer.
bool UnderPointer(const CGrid& g, int64_t row, int32_t position) {
    return g.Mouse.HoverRow >= 1 && row == g.Mouse.HoverRow && g.Mouse.HoverColumn >= 1 &&
           ColumnAtPosition(g, position) == g.Mouse.HoverColumn;
}

void DrawContent(CGrid& g, HDC dc, const GridCell& cell, int64_t index, RECT rc, int32_t span, bool hot) {
    // A block of several merged rows shows its text only, whatever the cell type, and does so even
    // where an editor covers the cell.
    if (g.Settings.MERGEROWS && span > 1) {
        DrawCellText(dc, TextModeOf(g), cell, rc);
        return;
    }
    ContentRects place;
    place.text = rc;
    // Adds back the indents PaintDataCell took off, but not the icon room: with a.left 100, row
    // height 20 and indent 4, the text starts at 124 and the face at 120.
    place.face = {rc.left - g.Settings.LEFTINDENT, rc.top, rc.right + g.Settings.RIGHTINDENT, rc.bottom};
    place.checkBox = {rc.left, rc.top + Scaled(g, CheckBoxTopInset), rc.right, rc.bottom};
    CellFace face;
    face.pushed = cell.CELLTYPE == 5 && index == g.Cursor.CURSORCELL && g.Mouse.ButtonDrawnPressed;
    face.hot = hot;
    // Only the text moves down; the face keeps its place.
    if (face.pushed) place.text.top += Scaled(g, PressedTextShift);
    DrawCellContent(PainterOf(g), dc, TextModeOf(g), cell, place, face, EditorCovers(g, index));
}

// The cursor cell that opens a drop-down list shows it (where the style draws a sign of it) while
// the list is closed.
bool ShowsDropDownHint(const CGrid& g, const GridCell& cell, int64_t index) {
    return index == g.Cursor.CURSORCELL && cell.CELLEDIT == BRE_DROPDOWN && !g.Edit.DropDownInUse;
}

}  // namespace

void FillUnder(const CGrid& g, const ColumnPass& pass, int32_t rowTop) {
    const ColumnFiller& f = pass.under;
    if (f.pending) FillSolid(pass.fonts.dc, f.left, rowTop, f.right, rowTop + g.Settings.ROWHEIGHT, f.colour);
}

void PaintDataCell(CGrid& g, ColumnPass& pass, const GridCell& cell, int64_t index, int64_t row,
                   int32_t position, const CellArea& a) {
    HDC dc = pass.fonts.dc;
    UseFont(pass.fonts, GridFont(g, cell.CELLFONT));
    const CellColours colours = ColoursOfCell(g, cell, row, position);
    if (index == g.Cursor.CURSORCELL) NoteCursorCell(g, cell, a);
    SetTextColor(dc, colours.text);
    // Without grid lines the fill starts one pixel higher, so no unfilled line is left above the
    // cell. A transparent cell gets the left column's filler instead, under its own row only, not
    // the whole merged block.
    if (!(cell.CELLBCOLOR == 17 && colours.transparentAllowed))
        FillSolid(dc, a.left, g.Settings.SHOWGRIDLINES ? a.top : a.top - 1, a.right, a.bottom, colours.back);
    else
        FillUnder(g, pass, a.rowTop);
    RECT rc = {a.left, a.top, a.right, a.bottom};
    // The hint takes its room first, so the right indent is measured from its edge.
    if (ShowsDropDownHint(g, cell, index)) rc.right = PainterOf(g).DropDownHint(dc, rc).right;
    const int32_t rh = g.Settings.ROWHEIGHT;
    const bool iconSpace = HasIconSpace(g, ColumnAtPosition(g, position));
    if (cell.CELLICON != 0) {
        // Centres the icon in a merged block: top 100, bottom 160 and row height 20 give 100 + (30
        // - 10) = 120.
        const int32_t y = g.Settings.MERGEROWS ? a.top + ((a.bottom - a.top) / 2 - rh / 2) : a.top;
        const int32_t inset = Scaled(g, CellIconInset);
        DrawIcon(g, dc, cell.CELLICON, a.left + inset, y + inset, rh - 2 * inset);
        rc.left += rh;
    } else if (iconSpace) {
        // Cells without an icon give up the same width, which keeps the column's texts aligned.
        rc.left += rh;
    }
    rc.left += g.Settings.LEFTINDENT;
    rc.right -= g.Settings.RIGHTINDENT;
    DrawContent(g, dc, cell, index, rc, a.span, UnderPointer(g, row, position));
}

void DrawCellText(HDC dc, TextMode mode, const GridCell& cell, RECT rc) {
    if (!HasText(cell)) return;
    DrawFittedText(dc, mode, cell.CELLTEXT, rc, JustifyFlags(cell.CELLJUSTIFY));
}

void DrawCellContent(const GridPainter& painter, HDC dc, TextMode mode, const GridCell& cell,
                     ContentRects place, CellFace face, bool textCovered) {
    switch (cell.CELLTYPE) {
    case 0:
    case 1:
        painter.CheckBox(dc, place.checkBox, cell.CELLTYPE == 1, face.hot, JustifyFlags(cell.CELLJUSTIFY));
        break;
    case 2:
    case 3:
    case 4:
        // An open editor hides the text of these types only; a button keeps its caption.
        if (!textCovered) DrawCellText(dc, mode, cell, place.text);
        break;
    case 5:
        // The face goes first, or it would cover the caption.
        painter.ButtonFace(dc, place.face, face.pushed, face.hot);
        DrawCellText(dc, mode, cell, place.text);
        break;
    default: break;  // no content to show
    }
}
