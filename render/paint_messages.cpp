// Messages of painting: colour rules, indents, cursor, grid lines, background, row-number font, tint.
#include "render/render.h"

namespace {

// WPARAM is unsigned, so a negative index arrives as a huge value and this one comparison refuses
// it too.
bool InPalette(WPARAM index) { return index < PaletteSize; }

}  // namespace

LRESULT OnSetGrayBgOnLostFocus(CGrid& g, WPARAM wParam, LPARAM) {
    return SwitchAndRefreshGrid(g, g.GRAYBGONLOSTFOCUS, wParam);
}

LRESULT OnSetShowCursorOnLostFocus(CGrid& g, WPARAM wParam, LPARAM) {
    return SwitchAndRefreshGrid(g, g.SHOWCURSORONLOSTFOCUS, wParam);
}

LRESULT OnSetMergeRows(CGrid& g, WPARAM wParam, LPARAM) {
    // BM_SETCHECK changes only the button's look and sends no click back. The tick needs exactly
    // 1, while the setting is handed the raw wParam.
    SendMessageA(ToolbarButton(g, 608), BM_SETCHECK, wParam == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
    return SwitchAndRefreshRows(g, g.MERGEROWS, wParam);
}

LRESULT OnSetShowCursor(CGrid& g, WPARAM wParam, LPARAM) { return SwitchAndRefreshRows(g, g.SHOWCURSOR, wParam); }
LRESULT OnSetHighlightCursorRow(CGrid& g, WPARAM wParam, LPARAM) {
    return SwitchAndRefreshRows(g, g.HIGHLIGHTCURSORROW, wParam);
}
LRESULT OnSetShowGridLines(CGrid& g, WPARAM wParam, LPARAM) {
    return SwitchAndRefreshRows(g, g.SHOWGRIDLINES, wParam);
}
LRESULT OnSetTintSelection(CGrid& g, WPARAM wParam, LPARAM) {
    return SwitchAndRefreshRows(g, g.TINTSELECTION, wParam);
}

LRESULT OnSetHighlightCursorRowInFixedColumns(CGrid& g, WPARAM wParam, LPARAM) {
    g.HIGHLIGHTCURSORROWINFIXEDCOLUMNS = wParam == 1;
    // Switching this on brings the general row highlight with it; switching it off leaves that
    // highlight as it was.
    if (wParam == 1) g.HIGHLIGHTCURSORROW = 1;
    RefreshRows(g);
    return 0;
}

// An indent wider than any cell can be is refused like a negative one (see KeepIndentsInRange).
LRESULT OnSetLeftIndent(CGrid& g, WPARAM wParam, LPARAM) {
    // The cast keeps the low 32 bits, so a -1 from the sender is negative again and the range test
    // refuses it, keeping the previous indent.
    const int32_t pixels = static_cast<int32_t>(wParam);
    if (pixels >= 0 && pixels <= MaxIndent) g.LEFTINDENT = pixels;
    return 0;
}

LRESULT OnSetRightIndent(CGrid& g, WPARAM wParam, LPARAM) {
    const int32_t pixels = static_cast<int32_t>(wParam);
    if (pixels >= 0 && pixels <= MaxIndent) g.RIGHTINDENT = pixels;
    return 0;
}

LRESULT OnSetAlternateRowColors(CGrid& g, WPARAM wParam, LPARAM lParam) {
    const int32_t period = static_cast<int32_t>(wParam);
    // A period of 0 or a colour outside 0 to 127 switches the alternation off.
    if (period != 0 && lParam >= 0 && lParam <= 127) {
        g.ALTERNATEROWCOLORS = 1;
        g.ALTERNATEROWCOLOR = static_cast<uint8_t>(lParam);
        // Periods below 2, negative ones included, become 2: a period of 1 is stored as 2, a
        // period of 3 stays 3.
        g.ALTERNATEROWPERIOD = period >= 2 ? period : 2;
    } else {
        // Colour and period keep their last values; only the switch is cleared.
        g.ALTERNATEROWCOLORS = 0;
    }
    return 0;
}

LRESULT OnSetRaisedCorner(CGrid& g, WPARAM wParam, LPARAM) {
    g.RAISEDCORNER = wParam == 1;
    return 0;
}

LRESULT OnSetLostFocusHighlightColor(CGrid& g, WPARAM wParam, LPARAM) {
    // An index outside the palette keeps the current colour, unlike the font and background
    // handlers below, which fall back to a fixed entry.
    if (InPalette(wParam)) g.LOSTFOCUSHIGHLIGHTCOLOR = static_cast<uint8_t>(wParam);
    return 0;
}

LRESULT OnSetBackgroundBitmap(CGrid& g, WPARAM, LPARAM lParam) {
    // Only the handle is stored; the bitmap it replaces is not deleted here.
    g.BACKGROUNDBITMAP = reinterpret_cast<Handle>(lParam);
    return 0;
}

LRESULT OnSetRowNumberFont(CGrid& g, WPARAM wParam, LPARAM) {
    g.ROWNUMBERFONT = InPalette(wParam) ? static_cast<uint8_t>(wParam) : 2;
    return 0;
}

LRESULT OnSetBackgroundColor(CGrid& g, WPARAM wParam, LPARAM) {
    // Stores the colour itself, not its index, so a later change to that palette entry does not
    // reach the background through this handler.
    g.BACKGROUNDCOLOR = g.Palette[InPalette(wParam) ? wParam : 8];
    return 0;
}

LRESULT OnSetTintColor(CGrid& g, WPARAM, LPARAM lParam) {
    g.Palette[10] = static_cast<uint32_t>(lParam);
    RefreshGrid(g);
    return 0;
}

LRESULT OnSetTintAlpha(CGrid& g, WPARAM, LPARAM lParam) {
    // Clamped before the cast: 300 becomes 255 and -5 becomes 0, while narrowing first could wrap
    // a huge value into the range.
    g.TINTALPHA = lParam < 0 ? 0 : (lParam > 255 ? 255 : static_cast<int32_t>(lParam));
    RefreshGrid(g);
    return 0;
}
