// One data cell: background, icon, and the content its type asks for (check box, text or button), the last
// shared with printing.
#include "render/cell_painting_win.h"

#include "render/render_win.h"

namespace {

bool EditorCovers(const CGrid& g, int64_t index) {
    return index == g.Cursor.CURSORCELL &&
           (InPlaceBoxOpen(g) || g.Edit.DropDownInUse || g.Edit.DatePickerInUse);
}

void NoteCursorCell(CGrid& g, const GridCell& cell, const CellArea& a) {
    g.View.CursorDrawn = 1;
    g.View.CursorRect[0] = a.left;
    g.View.CursorRect[1] = a.top;
    g.View.CursorRect[2] = a.bottom;
    g.View.CursorRect[3] = a.right;
    g.View.CursorCellIsButton = cell.CELLTYPE == 5;
}

void DrawContent(CGrid& g, HDC dc, const GridCell& cell, int64_t index, RECT rc, int32_t span) {
    if (g.Settings.MERGEROWS && span > 1) {
        DrawCellText(dc, cell, rc);
        return;
    }
    const bool pushed = cell.CELLTYPE == 5 && index == g.Cursor.CURSORCELL && g.Mouse.ButtonDrawnPressed;
    ContentRects place;
    place.text = rc;
    place.face = {rc.left - g.Settings.LEFTINDENT, rc.top, rc.right + g.Settings.RIGHTINDENT, rc.bottom};
    place.checkBox = {rc.left, rc.top + Scaled(g, CheckBoxTopInset), rc.right, rc.bottom};
    if (pushed) place.text.top += Scaled(g, PressedTextShift);
    DrawCellContent(dc, cell, place, pushed ? DFCS_PUSHED : 0, EditorCovers(g, index));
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
    if (!(cell.CELLBCOLOR == 17 && colours.transparentAllowed))
        FillSolid(dc, a.left, g.Settings.SHOWGRIDLINES ? a.top : a.top - 1, a.right, a.bottom, colours.back);
    else
        FillUnder(g, pass, a.rowTop);
    RECT rc = {a.left, a.top, a.right, a.bottom};
    const int32_t rh = g.Settings.ROWHEIGHT;
    const bool iconSpace = HasIconSpace(g, ColumnAtPosition(g, position));
    if (cell.CELLICON != 0) {
        const int32_t y = g.Settings.MERGEROWS ? a.top + ((a.bottom - a.top) / 2 - rh / 2) : a.top;
        const int32_t inset = Scaled(g, CellIconInset);
        DrawIcon(g, dc, cell.CELLICON, a.left + inset, y + inset, rh - 2 * inset);
        rc.left += rh;
    } else if (iconSpace) {
        rc.left += rh;
    }
    rc.left += g.Settings.LEFTINDENT;
    rc.right -= g.Settings.RIGHTINDENT;
    DrawContent(g, dc, cell, index, rc, a.span);
}

void DrawCellText(HDC dc, const GridCell& cell, RECT rc) {
    if (!HasText(cell)) return;
    DrawFittedText(dc, cell.CELLTEXT, rc, JustifyFlags(cell.CELLJUSTIFY));
}

// The frame control costs by the size of its square, and a row may be 32767 pixels high: a box
// larger than the surface drawn on is drawn on the part of its cell that the surface shows.
void DrawCheckBox(HDC dc, RECT box, bool checked) {
    if (IsRectEmpty(&box)) return;
    RECT visible = {};
    if (GetClipBox(dc, &visible) != NULLREGION && (box.right - box.left > visible.right - visible.left ||
                                                   box.bottom - box.top > visible.bottom - visible.top)) {
        if (!IntersectRect(&box, &box, &visible)) return;
    }
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0));
}

void DrawCellContent(HDC dc, const GridCell& cell, ContentRects place, UINT faceState, bool textCovered) {
    switch (cell.CELLTYPE) {
    case 0:
    case 1: DrawCheckBox(dc, place.checkBox, cell.CELLTYPE == 1); break;
    case 2:
    case 3:
    case 4:
        if (!textCovered) DrawCellText(dc, cell, place.text);
        break;
    case 5:
        PanelFace(dc, place.face.left, place.face.top, place.face.right, place.face.bottom, faceState);
        DrawCellText(dc, cell, place.text);
        break;
    default: break;  // no content to show
    }
}
