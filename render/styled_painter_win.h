// The painter of the visual styles, and the sizes its drawings take.
#pragma once

#include "render/painter_win.h"

// The sizes of what the visual styles draw beyond the layout's rectangles, in pixels at 96 dpi;
// a painter scales them for its grid's DPI (StyledPainter::Pixels).
namespace StyleMetric {
constexpr int Line = 1;  // separators, borders
constexpr int CursorFrame = 2;  // the cursor frame's width
constexpr int SortArrowWidth = 8, SortArrowHeight = 4;  // the hand-drawn sort arrow
constexpr int ArrowGap = 4;  // between a title's arrow and its edge or text
constexpr int CheckBox = 13;  // a hand-drawn check box's side
constexpr int CheckMarkPen = 2;  // the tick's stroke
constexpr int ButtonInset = 2;  // a button cell's face inside its cell
constexpr int DropDownButton = 16;  // the drop-down sign's width at the right of its cell
constexpr int ChevronWidth = 7, ChevronHeight = 4;  // the hand-drawn drop-down sign
constexpr int ToolbarIcon = 16;  // a toolbar button's icon
constexpr int TextGap = 4;  // between a check box and its text, and a text and its field's edge
}  // namespace StyleMetric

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
};

// A painter of style 1 or 2 for the grid window.
StyledPainter* MakeStyledPainter(HWND window, int32_t style);
// The grid's styled painter, or null while it is drawn classic.
StyledPainter* StyledPainterOf(const CGrid& g);
