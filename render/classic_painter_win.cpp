// The classic painter: push-button faces of the system, its check-box frame and the inverting
// cursor frame, in the palette's own colours.
#include "render/painter_win.h"
#include "render/styled_painter_win.h"

#include "render/painting_win.h"
#include "render/style_colours.h"

namespace {

class Classic final : public GridPainter {
public:
    int32_t Style() const override { return 0; }

    COLORREF Colour(const CGrid& g, int index) const override { return PaletteColor(g, index); }
    COLORREF Background(const CGrid& g) const override { return g.Settings.BACKGROUNDCOLOR; }
    COLORREF ScrollCorner(const CGrid& g) const override { return g.View.Palette[8]; }
    COLORREF HighlightText(const CGrid& g, COLORREF) const override {
        return PaletteColor(g, g.View.HighlightTextColor);
    }
    // A light touch of the tint colour.
    COLORREF HoverTint(const CGrid& g, COLORREF back) const override {
        return MixColours(back, g.View.Palette[10], 48);
    }

    void Panel(HDC dc, const RECT& rc) const override { PanelFace(dc, rc.left, rc.top, rc.right, rc.bottom); }
    RECT ColumnTitle(HDC dc, const RECT& rc, HeaderState, SortArrow) const override {
        PanelFace(dc, rc.left, rc.top, rc.right, rc.bottom);
        return rc;
    }
    void RowNumber(HDC dc, const RECT& rc, HeaderState) const override {
        PanelFace(dc, rc.left, rc.top, rc.right, rc.bottom);
    }
    void Corner(HDC dc, const RECT& rc, bool raised) const override {
        PanelFace(dc, rc.left, rc.top, rc.right, rc.bottom, raised ? 0 : DFCS_FLAT);
    }
    void BelowRowNumbers(HDC dc, const RECT& rc) const override {
        PanelFace(dc, rc.left, rc.top, rc.right, rc.bottom, DFCS_FLAT);
    }
    void ButtonFace(HDC dc, const RECT& rc, bool pushed, bool) const override {
        PanelFace(dc, rc.left, rc.top, rc.right, rc.bottom, pushed ? DFCS_PUSHED : 0);
    }
    // The frame control costs by the size of its square, and a row may be 32767 pixels high: a box
    // larger than the surface drawn on is drawn on the part of its cell that the surface shows.
    void CheckBox(HDC dc, const RECT& area, bool ticked, bool, UINT) const override {
        RECT box = area;
        if (IsRectEmpty(&box)) return;
        RECT visible = {};
        if (GetClipBox(dc, &visible) != NULLREGION && (box.right - box.left > visible.right - visible.left ||
                                                       box.bottom - box.top > visible.bottom - visible.top)) {
            if (!IntersectRect(&box, &box, &visible)) return;
        }
        DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (ticked ? DFCS_CHECKED : 0));
    }
    void CursorFrame(const CGrid& g, HDC dc, const RECT& cell, bool onButton) const override {
        if (onButton) {
            RECT rc = {cell.left + Scaled(g, FocusInsetLeftTop), cell.top + Scaled(g, FocusInsetLeftTop),
                       cell.right - Scaled(g, FocusInsetRight), cell.bottom - Scaled(g, FocusInsetBottom)};
            DrawFocusRect(dc, &rc);
            return;
        }
        // Exclusive-or keeps the cell readable under the frame whatever its colours.
        HPEN pen = CreatePen(PS_SOLID, Scaled(g, CursorPenWidth), g.View.Palette[7]);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
        const int oldMode = SetROP2(dc, R2_XORPEN);
        Rectangle(dc, cell.left, cell.top, cell.right - 1, cell.bottom);
        SetROP2(dc, oldMode);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(pen);
    }
    RECT DropDownHint(HDC, const RECT& rc) const override { return rc; }
};

const Classic TheClassicPainter;

}  // namespace

const GridPainter& ClassicPainter() { return TheClassicPainter; }

const GridPainter& PainterOf(const CGrid& g) {
    const StyledPainter* styled = StyledPainterOf(g);
    if (styled) return *styled;
    return TheClassicPainter;
}

StyledPainter* StyledPainterOf(const CGrid& g) { return g.Windows ? WindowsOf(g).Painter : nullptr; }
