// Messages of painting: colour rules, indents, cursor, grid lines, background, row-number font, tint.
#include "render/painting_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"

// Table indexes arrive decoded: 0..127, or -1 for anything else.

void OnSetGrayBgOnLostFocus(CGrid& g, bool on, Unused) {
    // RefreshGrid lays out again and repaints from the column titles down, but requests no repaint
    // while a drop-down list is open.
    SwitchAndRefreshGrid(g, g.Settings.GRAYBGONLOSTFOCUS, on);
}

void OnSetShowCursorOnLostFocus(CGrid& g, bool on, Unused) {
    SwitchAndRefreshGrid(g, g.Settings.SHOWCURSORONLOSTFOCUS, on);
}

void OnSetMergeRows(CGrid& g, bool on, Unused) {
    TickToolbarButton(g, 608, on);
    // RefreshRows repaints only from DataTop down, enough for settings that leave the column
    // titles alone.
    SwitchAndRefreshRows(g, g.Settings.MERGEROWS, on);
}

void OnSetShowCursor(CGrid& g, bool on, Unused) { SwitchAndRefreshRows(g, g.Settings.SHOWCURSOR, on); }
void OnSetHighlightCursorRow(CGrid& g, bool on, Unused) {
    SwitchAndRefreshRows(g, g.Settings.HIGHLIGHTCURSORROW, on);
}
void OnSetShowGridLines(CGrid& g, bool on, Unused) { SwitchAndRefreshRows(g, g.Settings.SHOWGRIDLINES, on); }
void OnSetTintSelection(CGrid& g, bool on, Unused) { SwitchAndRefreshRows(g, g.Settings.TINTSELECTION, on); }

void OnSetHighlightCursorRowInFixedColumns(CGrid& g, bool on, Unused) {
    g.Settings.HIGHLIGHTCURSORROWINFIXEDCOLUMNS = on;
    // The row highlight is forced on but never forced off here, so clearing the fixed-column
    // setting leaves it standing.
    if (on) g.Settings.HIGHLIGHTCURSORROW = 1;
    RefreshRows(g);
}

// An indent wider than any cell can be is refused like a negative one (see KeepIndentsInRange).
void OnSetLeftIndent(CGrid& g, int32_t pixels, Unused) {
    // A refused value keeps the previous indent. No repaint is requested, so a new indent shows
    // only when something else causes a paint.
    if (pixels >= 0 && pixels <= MaxIndent) g.Settings.LEFTINDENT = pixels;
}

void OnSetRightIndent(CGrid& g, int32_t pixels, Unused) {
    if (pixels >= 0 && pixels <= MaxIndent) g.Settings.RIGHTINDENT = pixels;
}

void OnSetAlternateRowColors(CGrid& g, int32_t period, int colour) {
    // The decoder has already turned a bad colour into -1, so testing the sign is enough. Period 0
    // also switches the alternation off.
    if (period != 0 && colour >= 0) {
        g.Settings.ALTERNATEROWCOLORS = 1;
        g.Settings.ALTERNATEROWCOLOR = static_cast<uint8_t>(colour);
        // Two is the shortest period: 1 and -4 are both stored as 2, and 5 stays 5.
        g.Settings.ALTERNATEROWPERIOD = period >= 2 ? period : 2;
    } else {
        g.Settings.ALTERNATEROWCOLORS = 0;
    }
}

void OnSetRaisedCorner(CGrid& g, bool on, Unused) { g.Settings.RAISEDCORNER = on; }

void OnSetLostFocusHighlightColor(CGrid& g, int colour, Unused) {
    // Without the test, -1 would be cast to 255, beyond the 0 to 127 of the table indexes.
    if (colour >= 0) g.Settings.LOSTFOCUSHIGHLIGHTCOLOR = static_cast<uint8_t>(colour);
}

void OnSetBackgroundBitmap(CGrid& g, Unused, void* bitmap) {
    WindowsOf(g).BACKGROUNDBITMAP = static_cast<HBITMAP>(bitmap);
}

void OnSetRowNumberFont(CGrid& g, int font, Unused) {
    // Here -1 selects font 2 instead of keeping the current one.
    g.Settings.ROWNUMBERFONT = font >= 0 ? static_cast<uint8_t>(font) : 2;
}

void OnSetBackgroundColor(CGrid& g, int colour, Unused) {
    // The fallback to entry 8 also keeps -1 from indexing before the palette. The colour is
    // copied, so RefreshGrid is not what updates it.
    g.Settings.BACKGROUNDCOLOR = g.View.Palette[colour >= 0 ? colour : 8];
}

void OnSetTintColor(CGrid& g, Unused, uint32_t colour) {
    // PaintDropMarker draws with entry 10 as well, so this also recolours the marker of a dragged
    // column.
    g.View.Palette[10] = colour;
    RefreshGrid(g);
}

void OnSetTintAlpha(CGrid& g, Unused, int64_t weight) {
    // The limits are applied to the 64-bit value, so 4294967296 gives 255 and not the 0 that
    // narrowing first would leave.
    g.Settings.TINTALPHA = weight < 0 ? 0 : (weight > 255 ? 255 : static_cast<int32_t>(weight));
    RefreshGrid(g);
}
