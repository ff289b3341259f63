// The grid title panel: cell 0 drawn on a button face that grows to fit the title text.
#include "render/painter_win.h"
#include "render/painting_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"

namespace {

// The title panel only grows while a title is set; without one it keeps room for an icon only.
void FitTitleHeight(CGrid& g, HDC dc, const GridCell& title, int32_t width) {
    if (!HasText(title)) {
        // Set outright rather than grown, so clearing the text can shrink the panel, down to 0
        // when there is no icon either.
        g.Settings.GRIDTITLEHEIGHT = title.CELLICON ? Scaled(g, TitleIconOnlyHeight) : 0;
        return;
    }
    const TextMode mode = TextModeOf(g);
    const int32_t blockBottom = TextHeight(
        dc, mode, title.CELLTEXT, {0, 0, width, g.Settings.GRIDTITLEHEIGHT}, JustifyFlags(title.CELLJUSTIFY));
    const int32_t lineHeight =
        TextHeight(dc, mode, title.CELLTEXT, {0, 0, width, 0}, DT_SINGLELINE | DT_NOPREFIX);
    const int32_t margin = Scaled(g, TitleTextMargin);
    // One line plus the margin is the minimum, and a taller text block then raises it. From height
    // 0 with a line of 16, a margin of 4 and a block of 48, the height becomes 20, then 52.
    if (g.Settings.GRIDTITLEHEIGHT < lineHeight + margin) g.Settings.GRIDTITLEHEIGHT = lineHeight + margin;
    if (g.Settings.GRIDTITLEHEIGHT < blockBottom) g.Settings.GRIDTITLEHEIGHT = blockBottom + margin;
}

}  // namespace

// Writes the fitted height straight into the settings and returns true when it differs from the
// old one, whether larger or smaller.
bool MeasureGridTitle(CGrid& g) {
    GridCell scratch;
    const GridCell& title = CellOrDefault(g, 0, scratch);
    RECT client = {};
    GetClientRect(GridWindow(g), &client);
    const int32_t before = g.Settings.GRIDTITLEHEIGHT;
    HDC dc = GetDC(GridWindow(g));
    // The title's font has to be in the DC before the fitting, because text is measured in the
    // selected font.
    HGDIOBJ previous = SelectObject(dc, GridFont(g, title.CELLFONT));
    FitTitleHeight(g, dc, title, client.right);
    SelectObject(dc, previous);
    ReleaseDC(GridWindow(g), dc);
    return g.Settings.GRIDTITLEHEIGHT != before;
}

// Paints at the stored GRIDTITLEHEIGHT without measuring, so a changed title needs
// MeasureGridTitle first.
void PaintGridTitle(CGrid& g, HDC dc) {
    GridCell scratch;
    const GridCell& title = CellOrDefault(g, 0, scratch);
    RECT client = {};
    GetClientRect(GridWindow(g), &client);
    const int32_t width = client.right;
    const GridPainter& painter = PainterOf(g);
    HGDIOBJ previous = SelectObject(dc, GridFont(g, title.CELLFONT));
    SetTextColor(dc, painter.Colour(g, title.CELLFCOLOR));
    const int32_t height = g.Settings.GRIDTITLEHEIGHT;
    painter.Panel(dc, {0, 0, width, height});
    int32_t textStart = 0;
    if (title.CELLICON) {
        const int32_t inset = Scaled(g, TitleIconInset);
        // The icon gets a square: height 40 with an inset of 4 leaves 32, and the text area starts
        // at 40, before LEFTINDENT.
        DrawIcon(g, dc, title.CELLICON, inset, inset, height - 2 * inset);
        textStart = height;
    }
    if (HasText(title)) {
        RECT rc = {textStart + g.Settings.LEFTINDENT, 0, width - g.Settings.RIGHTINDENT, height - 2};
        DrawFittedText(dc, TextModeOf(g), title.CELLTEXT, rc, JustifyFlags(title.CELLJUSTIFY));
    }
    SelectObject(dc, previous);
}

void OnShowTitle(CGrid& g, bool show, Unused) {
    g.Settings.SHOWTITLE = show;
    InvalidateBelowTitle(g);
}

// Stores the height unchecked; the next MeasureGridTitle may raise it for a text, or replace it
// when there is none.
void OnSetGridTitleHeight(CGrid& g, int32_t height, Unused) { g.Settings.GRIDTITLEHEIGHT = height; }
