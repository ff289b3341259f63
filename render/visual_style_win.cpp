// The visual style a grid is drawn in (its painter and its children), the hover tint
// (BRM_SETHOVERTINT), and what the style asks of the window: the system's theme changes and the editors'
// colours.
#include "render/render_win.h"

#include "render/painting_win.h"
#include "render/style_colours.h"
#include "render/styled_children_win.h"
#include "render/styled_painter_win.h"
#include "window/handlers_win.h"

int32_t ShownVisualStyle(const CGrid& g) {
    const StyledPainter* painter = StyledPainterOf(g);
    return painter ? painter->Style() : StyleClassic;
}

namespace {

void RepaintEverything(CGrid& g) {
    RedrawWindow(GridWindow(g), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace

void UseVisualStyle(CGrid& g, int32_t style) {
    UnstyleChildren(g);
    delete WindowsOf(g).Painter;
    WindowsOf(g).Painter = style == StyleClassic ? nullptr : MakeStyledPainter(GridWindow(g), g.Scale, style);
    g.Settings.VISUALSTYLE = ShownVisualStyle(g);
    if (WindowsOf(g).Painter) StyleChildren(g);
    RepaintEverything(g);
}

int64_t OnSetHoverTint(CGrid& g, bool on, Unused) {
    const int64_t previous = g.Settings.HOVERTINT;
    g.Settings.HOVERTINT = on;
    if (previous != g.Settings.HOVERTINT) RefreshRows(g);
    return previous;
}

// A visual style subclasses the children on top of the procedures the grid gave them: a change of
// those goes in under the style's, or the style's subclass would call itself through ours.
void UnderChildrenStyle(CGrid& g, void (*change)(CGrid&)) {
    const bool styled = WindowsOf(g).Painter != nullptr;
    if (styled) UnstyleChildren(g);
    change(g);
    if (styled) StyleChildren(g);
}

void ReleaseVisualStyle(CGrid& g) {
    UnstyleChildren(g);
    delete WindowsOf(g).Painter;
    WindowsOf(g).Painter = nullptr;
}

LRESULT OnWindowThemeChanged(CGrid& g, WPARAM wParam, LPARAM lParam) {
    if (StyledPainter* painter = StyledPainterOf(g)) {
        painter->ThemeChanged(GridWindow(g));
        RepaintEverything(g);
    }
    return DefWindowProcA(GridWindow(g), WM_THEMECHANGED, wParam, lParam);
}

namespace {

// The editors, the drop-down list and the labels take the style's colours; in the classic look
// they keep the system's.
LRESULT ControlColour(CGrid& g, UINT message, WPARAM wParam, LPARAM lParam) {
    StyledPainter* painter = StyledPainterOf(g);
    if (!painter) return DefWindowProcA(GridWindow(g), message, wParam, lParam);
    HDC dc = reinterpret_cast<HDC>(wParam);
    const bool onPanel = message == WM_CTLCOLORBTN || (message == WM_CTLCOLORSTATIC &&
                                                       !IsEditorSurface(g, reinterpret_cast<HWND>(lParam)));
    const COLORREF back = onPanel ? painter->PanelColour() : painter->EditorColour();
    SetTextColor(dc, painter->TextColour());
    SetBkColor(dc, back);
    SetDCBrushColor(dc, back);
    return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

}  // namespace

LRESULT OnWindowCtlColorEdit(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return ControlColour(g, WM_CTLCOLOREDIT, wParam, lParam);
}
LRESULT OnWindowCtlColorListBox(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return ControlColour(g, WM_CTLCOLORLISTBOX, wParam, lParam);
}
LRESULT OnWindowCtlColorStatic(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return ControlColour(g, WM_CTLCOLORSTATIC, wParam, lParam);
}
LRESULT OnWindowCtlColorButton(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return ControlColour(g, WM_CTLCOLORBTN, wParam, lParam);
}
