// Small drawing and lookup helpers shared by the painters: columns, cells, fonts, colours, faces,
// and the placing of child windows.
#include "render/painting_win.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "cells/store.h"
#include "cells/utf8.h"

bool HasIconSpace(const CGrid& g, int32_t c) {
    return c >= 1 && c < static_cast<int32_t>(g.Table.ColumnFlags.size()) &&
           g.Table.ColumnFlags[c].ICONSPACE != 0;
}

int32_t TotalColumnWidth(const CGrid& g) {
    int64_t total = g.Settings.ROWNUMBERS ? g.Settings.ROWNUMBERSWIDTH : 0;
    for (int32_t c = 1; c <= g.Table.VISIBLECOLUMNS; ++c) total += WidthOfColumn(g, c);
    return total < INT32_MAX ? static_cast<int32_t>(total) : INT32_MAX;  // host widths may be huge
}

const GridCell& CellOrDefault(const CGrid& g, int64_t index, GridCell& scratch) {
    if (IsCellInStore(g, index) && g.Table.Cells) return g.Table.Cells[index];
    SetDefaultCell(g, scratch);
    return scratch;
}

UINT JustifyFlags(int code) {
    static const UINT flags[12] = {0x8A20, 0x8A24, 0x8A28, 0x8A21, 0x8A25, 0x8A29,
                                   0x8A22, 0x8A26, 0x8A2A, 0x8A04, 0x8A05, 0x8A06};
    return code >= 0 && code < 12 ? flags[code] : 0x8A26;
}

namespace {

// A line of UTF-8 as at most across UTF-16 units: no code point takes more than 4 bytes, and a
// surrogate pair that does not fit whole stays out.
void AppendWideLine(std::wstring& out, const char* line, size_t length, size_t across) {
    const size_t bytes = Utf8PrefixLength(line, length, across > SIZE_MAX / 4 ? length : across * 4);
    const WideText wide(TextMode::Utf8, line, bytes);
    size_t units = std::min(static_cast<size_t>(wide.size()), across);
    if (units < static_cast<size_t>(wide.size()) && units > 0 && IS_HIGH_SURROGATE(wide.c_str()[units - 1]))
        --units;
    out.append(wide.c_str(), units);
}

// The cut of DrawFittedText in UTF-8 mode, counted in UTF-16 units.
void DrawFittedUtf8(HDC dc, const char* text, size_t length, RECT rc, UINT flags, size_t across,
                    size_t down) {
    std::wstring shown;
    if (flags & DT_SINGLELINE) {
        AppendWideLine(shown, text, length, across);
    } else {
        for (size_t lines = 0; *text && lines < down; ++lines) {
            const char* end = std::strchr(text, '\n');
            const size_t n = end ? static_cast<size_t>(end - text) : std::strlen(text);
            AppendWideLine(shown, text, n, across);
            if (!end) break;
            shown += L'\n';
            text = end + 1;
        }
    }
    DrawWideText(dc, shown.c_str(), static_cast<int>(shown.size()), &rc, flags);
}

}  // namespace

// No line shows more characters than the rectangle has pixels across, nor more lines than it has
// pixels down, so the text is cut there (with room to spare) before it is drawn: fitting a line
// with an end ellipsis costs the square of its length, and a long text would otherwise cost
// seconds in every paint however little of it shows.
void DrawFittedText(HDC dc, TextMode mode, const char* text, RECT rc, UINT flags) {
    const size_t across = static_cast<size_t>(rc.right > rc.left ? rc.right - rc.left : 0) + 16;
    const size_t down = static_cast<size_t>(rc.bottom > rc.top ? rc.bottom - rc.top : 0) + 16;
    const size_t length = std::strlen(text);
    if (mode == TextMode::Utf8) {
        // A text of no more bytes than that has no more UTF-16 units.
        if (length <= across)
            DrawTextIn(mode, dc, text, static_cast<int>(length), &rc, flags);
        else
            DrawFittedUtf8(dc, text, length, rc, flags, across, down);
        return;
    }
    if (length <= across) {
        DrawTextA(dc, text, -1, &rc, flags);
        return;
    }
    std::string shown;
    if (flags & DT_SINGLELINE) {
        // One line however many line breaks it holds: cut as a whole, so that what overflows
        // still ends in the ellipsis.
        shown.assign(text, across);
        DrawTextA(dc, shown.c_str(), -1, &rc, flags);
        return;
    }
    for (size_t lines = 0; *text && lines < down; ++lines) {
        const char* end = std::strchr(text, '\n');
        const size_t length = end ? static_cast<size_t>(end - text) : std::strlen(text);
        shown.append(text, length < across ? length : across);
        if (!end) break;
        shown += '\n';
        text = end + 1;
    }
    DrawTextA(dc, shown.c_str(), -1, &rc, flags);
}

int32_t TextHeight(HDC dc, TextMode mode, const char* text, RECT rc, UINT flags) {
    DrawTextIn(mode, dc, text, -1, &rc, flags | DT_CALCRECT);
    return rc.bottom - rc.top;
}

HGDIOBJ GridFont(const CGrid& g, int index) {
    HFONT font = index >= 0 && index < PaletteSize ? WindowsOf(g).FontTable[index] : nullptr;
    return font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT);
}

FontRun BeginFontRun(HDC dc) {
    HGDIOBJ own = GetCurrentObject(dc, OBJ_FONT);
    return {dc, own, own};
}

void UseFont(FontRun& run, HGDIOBJ font) {
    if (font == run.now) return;
    if (SelectObject(run.dc, font)) {
        run.now = font;
        return;
    }
    // A handle that cannot be selected (a host font deleted since) leaves the DC's own font, as
    // putting that back after each use would.
    if (run.now != run.own) SelectObject(run.dc, run.own);
    run.now = run.own;
}

void EndFontRun(const FontRun& run) {
    if (run.now != run.own) SelectObject(run.dc, run.own);
}

static int BlendByte(int c, int base, int alpha) {
    const int v = base + alpha * (c - base) / 256;
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

COLORREF Blend(const CGrid& g, COLORREF c, bool towardTint) {
    const COLORREF b = towardTint ? g.View.Palette[10] : 0;
    const int a = g.Settings.TINTALPHA;
    return RGB(BlendByte(GetRValue(c), GetRValue(b), a), BlendByte(GetGValue(c), GetGValue(b), a),
               BlendByte(GetBValue(c), GetBValue(b), a));
}

void FillSolid(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    if (right <= left || bottom <= top) return;
    RECT rc = {left, top, right, bottom};
    SetDCBrushColor(dc, colour);
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void PanelFace(HDC dc, int left, int top, int right, int bottom, UINT extraState) {
    if (right <= left || bottom <= top) return;
    RECT rc = {left, top, right, bottom};
    DrawFrameControl(dc, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | extraState);
}

void PlaceChildWindow(const CGrid& g, HWND w, int x, int y, int width, int height) {
    if (!w) return;
    RECT now = {};
    GetWindowRect(w, &now);
    MapWindowPoints(nullptr, GridWindow(g), reinterpret_cast<POINT*>(&now), 2);
    if (now.left == x && now.top == y && now.right - now.left == width && now.bottom - now.top == height)
        return;
    MoveWindow(w, x, y, width, height, TRUE);
}

void DrawIcon(const CGrid& g, HDC dc, int icon, int x, int y, int size) {
    if (icon <= 0 || icon >= PaletteSize || !WindowsOf(g).IconTable[icon] || size <= 0) return;
    DrawIconEx(dc, x, y, static_cast<HICON>(WindowsOf(g).IconTable[icon]), size, size, 0, nullptr, DI_NORMAL);
}
