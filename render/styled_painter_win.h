// The painter of the visual styles, and the sizes its drawings take.
#pragma once

#include "cells/metrics.h"
#include "render/painter_win.h"

// The states a panel's button is drawn in.
struct ButtonLook {
    bool hot = false, pressed = false, ticked = false, disabled = false;
};

// The visual styles' painter: with the system's visual style where one is active (the light style),
// hand-drawn flat surfaces otherwise and in the dark style. It also draws the grid's child
// windows while they are styled (render/styled_children_win.cpp).
class StyledPainter : public GridPainter {
public:
    // A toolbar button (the icon is drawn by the caller), a push button and a check box of the
    // search panel (box only), and the frame of an editor.
    virtual void ToolbarButton(HDC dc, const RECT& rc, const ButtonLook& look) const = 0;
    virtual void PushButton(HDC dc, const RECT& rc, const ButtonLook& look) const = 0;
    virtual void CheckButtonBox(HDC dc, const RECT& box, const ButtonLook& look) const = 0;
    virtual void EditorFrame(HDC dc, const RECT& rc) const = 0;
    // The closed face of the drop-down list; answers the room left for the chosen text.
    virtual RECT ComboFace(HDC dc, const RECT& rc, const ButtonLook& look) const = 0;
    // The colours of the children: text, the panels' surface and the editors' surface.
    virtual COLORREF TextColour() const = 0;
    virtual COLORREF PanelColour() const = 0;
    virtual COLORREF EditorColour() const = 0;
    // The side of a check box as this painter draws it.
    virtual int CheckBoxSide(HDC dc) const = 0;
    // The system's visual style was switched, turned on or off: the theme handles are opened again.
    virtual void ThemeChanged(HWND window) = 0;
    // A length of StyleMetric (cells/metrics.h) at the grid's DPI.
    virtual int Pixels(int32_t at96) const = 0;
};

// A painter of style 1 or 2 for the grid window; it draws at the DPI the grid's scale has.
StyledPainter* MakeStyledPainter(HWND window, const GridScale& scale, int32_t style);
// The grid's styled painter, or null while it is drawn classic.
StyledPainter* StyledPainterOf(const CGrid& g);
