// The grid's fonts 0 to 11: its own at its DPI (Tahoma and Courier New in the classic look, the
// system's message font with ClearType in the visual styles), or the host's font (WM_SETFONT) as
// fonts 0 and 2 with the others made from it; the fonts its children show; WM_SETFONT and WM_GETFONT.
#include <vector>

#include "module/module_win.h"
#include "render/render_win.h"
#include "render/style_colours.h"

#include <commctrl.h>
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

struct FontSpec {
    int height;  // at 96 dpi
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
// The panel font and the default cell font: the host's font stands for both.
constexpr int PanelFont = 0, CellFont = 2;

HFONT CreateOwnFont(const FontSpec& f, int32_t dpi) {
    return CreateFontA(LengthAtDpi(f.height, dpi), 0, 0, 0, f.weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, f.pitchAndFamily, f.face);
}

// The message font of the system (Segoe UI on current Windows) at the grid's DPI; Tahoma of the
// classic panel size where the system gives none.
LOGFONTA MessageFont(int32_t dpi) {
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
        metrics.lfMessageFont.lfFaceName[0]) {
        // The system gives it at the system's DPI.
        HDC screen = GetDC(nullptr);
        const int systemDpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : BaseDpi;
        if (screen) ReleaseDC(nullptr, screen);
        metrics.lfMessageFont.lfHeight =
            MulDiv(metrics.lfMessageFont.lfHeight, dpi, systemDpi > 0 ? systemDpi : BaseDpi);
        return metrics.lfMessageFont;
    }
    LOGFONTA font = {};
    font.lfHeight = LengthAtDpi(GridFonts[PanelFont].height, dpi);
    lstrcpynA(font.lfFaceName, "Tahoma", LF_FACESIZE);
    return font;
}

// In a visual style the Tahoma fonts become the message font: 0 to 3 at its size (regular and
// bold, for the panels and the cells alike), 4 and 5 at the larger classic height; the Courier New
// fonts keep their sizes. All are smoothed with ClearType.
HFONT CreateStyledFont(const FontSpec& f, int index, const LOGFONTA& message, int32_t dpi) {
    LOGFONTA font = message;
    const bool proportional = index < 6;
    if (!proportional) {
        font = {};
        font.lfHeight = LengthAtDpi(f.height, dpi);
        font.lfPitchAndFamily = static_cast<BYTE>(f.pitchAndFamily);
        lstrcpynA(font.lfFaceName, f.face, LF_FACESIZE);
    } else if (index >= 4) {
        font.lfHeight = LengthAtDpi(f.height, dpi);
    }
    font.lfWidth = 0;
    font.lfWeight = f.weight >= 700 ? f.weight : FW_NORMAL;
    font.lfItalic = font.lfUnderline = font.lfStrikeOut = FALSE;
    font.lfQuality = CLEARTYPE_QUALITY;
    return CreateFontIndirectA(&font);
}

// Font i made from the host's font as the grid's own font i is made from font 0 (the panel fonts
// 0 and 1) or font 2 (the cell fonts 2 to 11): the same proportion of height, its own weight, and
// the host's face except for the fixed-pitch ones.
HFONT CreateFontFromHost(const FontSpec& f, int index, const LOGFONTA& host) {
    LOGFONTA lf = host;
    const int base = GridFonts[index < CellFont ? PanelFont : CellFont].height;
    lf.lfHeight = MulDiv(f.height, host.lfHeight, base);
    lf.lfWidth = 0;
    if (f.weight != 100) lf.lfWeight = f.weight;
    if (f.pitchAndFamily == Fixed) {
        lf.lfPitchAndFamily = static_cast<BYTE>(Fixed);
        lstrcpynA(lf.lfFaceName, f.face, LF_FACESIZE);
    }
    return CreateFontIndirectA(&lf);
}

// The fonts of the table the grid made, taken out of it.
std::vector<HFONT> TakeOwnFonts(GridWindows& w) {
    std::vector<HFONT> own;
    for (int i = 0; i < GridFontCount; ++i) {
        if ((w.OwnedFonts & (1u << i)) && w.FontTable[i]) own.push_back(w.FontTable[i]);
        w.FontTable[i] = nullptr;
    }
    w.OwnedFonts = 0;
    return own;
}

void DeleteFonts(const std::vector<HFONT>& fonts) {
    for (HFONT font : fonts) DeleteObject(font);
}

}  // namespace

void CreateGridFonts(CGrid& g) {
    GridWindows& w = WindowsOf(g);
    DeleteFonts(TakeOwnFonts(w));
    LOGFONTA host = {};
    const bool fromHost = w.HostFont && GetObjectA(w.HostFont, sizeof host, &host) == sizeof host;
    const bool styled = g.Settings.VISUALSTYLE != StyleClassic;
    const LOGFONTA message = styled && !fromHost ? MessageFont(g.Scale.Dpi) : LOGFONTA{};
    for (int i = 0; i < GridFontCount; ++i) {
        if (fromHost && (i == PanelFont || i == CellFont)) {
            w.FontTable[i] = w.HostFont;
            continue;
        }
        if (fromHost)
            w.FontTable[i] = CreateFontFromHost(GridFonts[i], i, host);
        else if (styled)
            w.FontTable[i] = CreateStyledFont(GridFonts[i], i, message, g.Scale.Dpi);
        else
            w.FontTable[i] = CreateOwnFont(GridFonts[i], g.Scale.Dpi);
        if (w.FontTable[i]) w.OwnedFonts |= 1u << i;
    }
}

void DeleteGridFonts(CGrid& g) { DeleteFonts(TakeOwnFonts(WindowsOf(g))); }

void GiveChildrenFonts(CGrid& g) {
    const WPARAM cellFont = reinterpret_cast<WPARAM>(WindowsOf(g).FontTable[CellFont]);
    const WPARAM panelFont = reinterpret_cast<WPARAM>(WindowsOf(g).FontTable[PanelFont]);
    for (int slot : {SlotEditPanelBox, SlotInPlaceEdit, SlotSearchBox})
        SendMessageA(ChildWindow(g, slot), WM_SETFONT, cellFont, FALSE);
    for (int slot = SlotSearchButtonFirst; slot < SlotSearchButtonFirst + 4; ++slot)
        SendMessageA(ChildWindow(g, slot), WM_SETFONT, panelFont, FALSE);
    SendMessageA(ChildWindow(g, SlotMatchLabel), WM_SETFONT, panelFont, FALSE);
    SendMessageA(ChildWindow(g, SlotDropDown), WM_SETFONT, panelFont, FALSE);
}

void RenewGridFonts(CGrid& g) {
    // The children let go of the old fonts before they are deleted, the date picker's calendar too.
    const std::vector<HFONT> old = TakeOwnFonts(WindowsOf(g));
    CreateGridFonts(g);
    GiveChildrenFonts(g);
    HWND picker = ChildWindow(g, SlotDatePicker);
    const HFONT calendar = reinterpret_cast<HFONT>(SendMessageA(picker, DTM_GETMCFONT, 0, 0));
    for (HFONT font : old)
        if (calendar && calendar == font)
            SendMessageA(picker, DTM_SETMCFONT, reinterpret_cast<WPARAM>(WindowsOf(g).FontTable[CellFont]),
                         FALSE);
    DeleteFonts(old);
}

// As for a common control: the font is the host's and stays the host's; null gives the grid its
// own fonts back. The grid repaints when lParam asks for it.
LRESULT OnWindowSetFont(CGrid& g, WPARAM wParam, LPARAM lParam) {
    HFONT font = reinterpret_cast<HFONT>(wParam);
    // A handle that is no font leaves the grid's fonts as they are.
    if (font && GetObjectType(font) != OBJ_FONT) return 0;
    WindowsOf(g).HostFont = font;
    RenewGridFonts(g);
    if (LOWORD(lParam)) {
        RefreshGrid(g);
        InvalidateRect(GridWindow(g), nullptr, TRUE);
    }
    return 0;
}

LRESULT OnWindowGetFont(CGrid& g, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(WindowsOf(g).FontTable[CellFont]);
}
