// The toolbar, edit, search and about panels: their faces, texts and the child windows they place.
#include "render/painter_win.h"
#include "render/painting_win.h"

#include <cstdio>

#include "brintal_version.h"
#include "render/panel_stack.h"

namespace {

// A child window placed on a panel: x from the client's left edge, y from the panel's top, all in
// pixels at 96 dpi. A width of 0 or less is taken from the client width (the edit panel's box spans
// the panel).
struct PanelChild {
    int slot;
    int x, y, width, height;
};

const PanelChild ToolbarChildren[] = {
    {601 - 601, 2, 2, 25, 25},   {602 - 601, 27, 2, 25, 25},  {608 - 601, 62, 2, 25, 25},
    {609 - 601, 87, 2, 25, 25},  {610 - 601, 122, 2, 25, 25}, {611 - 601, 147, 2, 25, 25},
    {612 - 601, 182, 2, 25, 25},
};

const PanelChild EditPanelChildren[] = {
    {SlotEditPanelBox, 15, 5, -25, 20},
};

const PanelChild SearchPanelChildren[] = {
    {SlotSearchBox, 60, 5, 70, 20},
    {SlotMatchLabel, 135, 5, 100, 20},
    {SlotSearchButtonFirst + 0, 240, 5, 80, 20},  // "Mark text"
    {SlotSearchButtonFirst + 1, 100, 30, 60, 18},  // "Previous"
    {SlotSearchButtonFirst + 2, 170, 30, 60, 18},  // "Next"
    {SlotSearchButtonFirst + 3, 240, 30, 120, 20},  // "Clear mark on visit"
};

void PlaceChild(const CGrid& g, const PanelChild& c, int32_t top) {
    int width = c.width > 0 ? Scaled(g, c.width) : g.View.ClientWidth + Scaled(g, c.width);
    if (width < 0) width = 0;  // a window narrower than the panel's margins
    PlaceChildWindow(g, ChildWindow(g, c.slot), Scaled(g, c.x), top + Scaled(g, c.y), width,
                     Scaled(g, c.height));
}

template <size_t N>
void PlaceChildren(const CGrid& g, const PanelChild (&children)[N], int32_t top) {
    for (const PanelChild& c : children) PlaceChild(g, c, top);
}

void PanelText(const CGrid& g, HDC dc, int font, const char* text, RECT rc, UINT flags) {
    HGDIOBJ previous = SelectObject(dc, GridFont(g, font));
    SetTextColor(dc, PainterOf(g).Colour(g, 0));
    DrawTextA(dc, text, -1, &rc, flags | DT_NOPREFIX);
    SelectObject(dc, previous);
}

// The about panel's two lines: the product with its version, and a short notice.
void AboutText(char (&text)[128]) {
    std::snprintf(text, sizeof text, "%s\n%s", "Brintal " BRINTAL_VERSION_STRING,
                  "A spreadsheet-like grid control for Windows programs.");
}

void PanelSurface(const CGrid& g, HDC dc, int32_t top, int32_t bottom) {
    PainterOf(g).Panel(dc, {0, top, g.View.ClientWidth, bottom});
}

void PaintToolbar(CGrid& g, HDC dc) {
    const int32_t top = PanelTop(g, PanelToolbar);
    PanelSurface(g, dc, top, top + g.Settings.TOOLBARHEIGHT);
    PlaceChildren(g, ToolbarChildren, top);
    // The about button is placed with the others but reached only by keyboard or command.
    if (HWND about = ToolbarButton(g, 612)) ShowWindow(about, SW_HIDE);
}

void PaintEditPanel(CGrid& g, HDC dc) {
    const int32_t top = PanelTop(g, PanelEdit);
    PanelSurface(g, dc, top, top + g.Settings.EDITPANELHEIGHT);
    PanelText(g, dc, 1, " =", {0, top, g.View.ClientWidth, top + g.Settings.EDITPANELHEIGHT},
              DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    PlaceChildren(g, EditPanelChildren, top);
}

void PaintSearchPanel(CGrid& g, HDC dc) {
    const int32_t top = PanelTop(g, PanelSearch);
    PanelSurface(g, dc, top, top + g.Settings.SEARCHPANELHEIGHT);
    PanelText(g, dc, 0, " Search for:",
              {0, top + Scaled(g, SearchLabelTop), g.View.ClientWidth, top + g.Settings.SEARCHPANELHEIGHT},
              DT_SINGLELINE | DT_LEFT | DT_TOP);
    PlaceChildren(g, SearchPanelChildren, top);
}

void PaintAboutPanel(CGrid& g, HDC dc) {
    const int32_t top = PanelTop(g, PanelAbout);
    const int32_t bottom = top + g.Settings.ABOUTPANELHEIGHT;
    PanelSurface(g, dc, top, bottom);
    char text[128];
    AboutText(text);
    PanelText(g, dc, 0, text, {0, top, g.View.ClientWidth, bottom}, DT_CENTER | DT_TOP);
    char build[32];
    std::snprintf(build, sizeof build, "Build %d  ", static_cast<int>(g.Registers.BuildNumber));
    PanelText(g, dc, 0, build, {0, top, g.View.ClientWidth, bottom}, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
}

}  // namespace

void MeasureAboutPanel(CGrid& g, HDC dc) {
    char text[128];
    AboutText(text);
    HGDIOBJ previous = SelectObject(dc, GridFont(g, 0));
    RECT rc = {0, 0, g.View.ClientWidth, 0};
    DrawTextA(dc, text, -1, &rc, DT_CENTER | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(dc, previous);
    g.Settings.ABOUTPANELHEIGHT = rc.bottom - rc.top + Scaled(g, AboutPanelMargin);
}

void PaintPanelsBelowTitle(CGrid& g, HDC dc) {
    if (g.Settings.SHOWTOOLBAR) PaintToolbar(g, dc);
    if (g.Settings.SHOWEDIT) PaintEditPanel(g, dc);
    if (g.Settings.SHOWSEARCH) PaintSearchPanel(g, dc);
    if (g.Settings.SHOWABOUT) PaintAboutPanel(g, dc);
}
