// Fonts 0 to 11, the grid's own: Tahoma and Courier New of fixed heights in the classic look; in the
// visual styles the system's message font for the panels and the cells, all with ClearType.
#include "render/render_win.h"

#include "render/style_colours.h"
#include "window/window_win.h"

#include <commctrl.h>

namespace {

struct FontSpec {
    int height;
    int weight;
    const char* face;
    DWORD pitchAndFamily;
};

constexpr DWORD Variable = VARIABLE_PITCH | FF_MODERN;
constexpr DWORD Fixed = FIXED_PITCH | FF_MODERN;
constexpr int GridFontCount = 12;
const FontSpec GridFonts[GridFontCount] = {
    {12, 100, "Tahoma", Variable},   {12, 700, "Tahoma", Variable},   {14, 100, "Tahoma", Variable},
    {14, 700, "Tahoma", Variable},   {18, 100, "Tahoma", Variable},   {18, 700, "Tahoma", Variable},
    {14, 100, "Courier New", Fixed}, {14, 700, "Courier New", Fixed}, {16, 100, "Courier New", Fixed},
    {16, 900, "Courier New", Fixed}, {18, 100, "Courier New", Fixed}, {18, 700, "Courier New", Fixed},
};

HFONT ClassicFont(const FontSpec& f) {
    return CreateFontA(f.height, 0, 0, 0, f.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, f.pitchAndFamily, f.face);
}

// The message font of the system (Segoe UI on current Windows); Tahoma of the classic panel size
// where the system gives none.
LOGFONTA MessageFont() {
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0])
        return metrics.lfMessageFont;
    LOGFONTA font = {};
    font.lfHeight = GridFonts[0].height;
    lstrcpynA(font.lfFaceName, "Tahoma", LF_FACESIZE);
    return font;
}

// In a visual style the Tahoma fonts become the message font: 0 to 3 at its size (regular and
// bold, for the panels and the cells alike), 4 and 5 at the larger classic height; the Courier New
// fonts keep their sizes. All are smoothed with ClearType.
HFONT StyledFont(const FontSpec& f, int index, const LOGFONTA& message) {
    LOGFONTA font = message;
    const bool proportional = index < 6;
    if (!proportional) {
        font = {};
        font.lfHeight = f.height;
        font.lfPitchAndFamily = static_cast<BYTE>(f.pitchAndFamily);
        lstrcpynA(font.lfFaceName, f.face, LF_FACESIZE);
    } else if (index >= 4) {
        font.lfHeight = f.height;
    }
    font.lfWeight = f.weight >= 700 ? f.weight : FW_NORMAL;
    font.lfItalic = font.lfUnderline = font.lfStrikeOut = FALSE;
    font.lfQuality = CLEARTYPE_QUALITY;
    return CreateFontIndirectA(&font);
}

}  // namespace

void CreateGridFonts(CGrid& g) {
    const bool styled = g.Settings.VISUALSTYLE != StyleClassic;
    const LOGFONTA message = styled ? MessageFont() : LOGFONTA{};
    for (int i = 0; i < GridFontCount; ++i)
        WindowsOf(g).FontTable[i] = styled ? StyledFont(GridFonts[i], i, message) : ClassicFont(GridFonts[i]);
}

void DeleteGridFonts(CGrid& g) {
    for (int i = 0; i < GridFontCount; ++i) {
        if (WindowsOf(g).FontTable[i]) DeleteObject(WindowsOf(g).FontTable[i]);
        WindowsOf(g).FontTable[i] = nullptr;
    }
}

void RecreateGridFonts(CGrid& g) {
    HFONT old[GridFontCount];
    for (int i = 0; i < GridFontCount; ++i) old[i] = WindowsOf(g).FontTable[i];
    CreateGridFonts(g);
    // Every child that shows one of the old fonts takes its successor, the calendar of the date
    // picker too, before the old ones go.
    for (int slot = 0; slot < ChildSlotCount; ++slot) {
        HWND child = ChildWindow(g, slot);
        if (!child || child == GridWindow(g)) continue;
        const HFONT shown = reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0));
        for (int i = 0; i < GridFontCount; ++i)
            if (shown && shown == old[i])
                SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(WindowsOf(g).FontTable[i]), TRUE);
    }
    HWND picker = ChildWindow(g, SlotDatePicker);
    const HFONT calendar = reinterpret_cast<HFONT>(SendMessageA(picker, DTM_GETMCFONT, 0, 0));
    for (int i = 0; i < GridFontCount; ++i)
        if (calendar && calendar == old[i])
            SendMessageA(picker, DTM_SETMCFONT, reinterpret_cast<WPARAM>(WindowsOf(g).FontTable[i]), FALSE);
    for (HFONT font : old)
        if (font) DeleteObject(font);
}
