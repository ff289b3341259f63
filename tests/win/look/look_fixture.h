// Fixture of the look tests: a grid with every element the painters draw, at known places.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host.h"
#include "png_writer.h"

#include <uxtheme.h>
#include <vssym32.h>

// Where each element of the look grid is, from the heights and widths it is given.
namespace LookGeometry {
constexpr int Width = 520, Height = 330;
constexpr int TitleTop = 0, TitleBottom = 24;
constexpr int ToolbarBottom = TitleBottom + 30;
constexpr int EditBottom = ToolbarBottom + 30;
constexpr int SearchBottom = EditBottom + 55;
constexpr int ColumnTitleBottom = SearchBottom + 20;  // the data top
constexpr int ColumnWidth = 70, RowPitch = 23;
constexpr int Rows = 5;
}  // namespace LookGeometry

// A rectangle of a capture, right and bottom exclusive.
struct Area {
    const char* what;
    int left, top, right, bottom;
};

// FNV-1a over the area's pixels, row by row.
inline uint64_t PixelHash(const Capture& c, const Area& a) {
    uint64_t h = 1469598103934665603ull;
    for (int y = a.top; y < a.bottom; ++y)
        for (int x = a.left; x < a.right; ++x) {
            const uint32_t p = c.At(x, y);
            for (int k = 0; k < 4; ++k) {
                h ^= (p >> (8 * k)) & 0xFF;
                h *= 1099511628211ull;
            }
        }
    return h;
}

// The contrast ratio of two colours as accessibility guidelines define it (1 to 21).
inline double Contrast(COLORREF a, COLORREF b) {
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](COLORREF c) {
        return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) +
               0.0722 * channel(GetBValue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Keeps a capture as a PNG file in the folder BRINTAL_LOOK_PICTURES names, to be looked at.
inline void KeepPicture(const Capture& c, const std::string& name) {
    const char* folder = std::getenv("BRINTAL_LOOK_PICTURES");
    if (!folder || !*folder || c.pixels.empty()) return;
    std::vector<uint32_t> pixels(c.pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = c.pixels[i] & 0xFFFFFF;
    WritePng((std::string(folder) + "\\" + name + ".png").c_str(), c.width, c.height, pixels);
}

// A part of the system's visual style drawn on white into a box of that size.
inline Capture ThemePart(HWND window, const wchar_t* themeClass, int part, int state, int width, int height) {
    HTHEME theme = OpenThemeData(window, themeClass);
    Capture c = CapturePainting(width, height, [&](HDC dc) {
        RECT rc = {0, 0, width, height};
        FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (theme) DrawThemeBackground(theme, dc, part, state, &rc, nullptr);
    });
    if (theme) CloseThemeData(theme);
    return c;
}

class LookTest : public GridTest {
protected:
    // Title, toolbar, edit and search panels, row numbers, column titles of fixed height, and rows
    // of text, check boxes (unticked and ticked), button cells and numbers; the cursor on row 2.
    void MakeLookGrid() {
        using namespace LookGeometry;
        ASSERT_TRUE(CreateGrid("Pinned look", 42, Width, Height));
        Send(BRM_SETCOLUMNS, 4, 0);
        for (int c = 1; c <= 4; ++c) Send(BRM_SETCOLUMNWIDTH, c, ColumnWidth);
        const char* titles[] = {"Name", "Ready", "Act", "Count"};
        for (int c = 1; c <= 4; ++c) SendText(BRM_SETCELLTEXT, c, titles[c - 1]);
        Send(BRM_SETGRIDTITLEHEIGHT, TitleBottom - TitleTop);
        Send(BRM_SETCOLUMNTITLEHEIGHT, ColumnTitleBottom - SearchBottom);
        Send(BRM_SHOWTOOLBAR, 1);
        Send(BRM_SHOWEDIT, 1);
        Send(BRM_SHOWSEARCH, 1);
        Send(BRM_SHOWROWNUMBERS, 1);
        for (int r = 1; r <= Rows; ++r) {
            const int first = static_cast<int>(Send(BRM_APPENDROW));
            char name[16];
            wsprintfA(name, "Item %d", r);
            SendText(BRM_SETCELLTEXT, first, name);
            SendText(BRM_SETCELLTEXT, first + 1, r % 2 ? "TRUE" : "FALSE");
            SendText(BRM_SETCELLTEXT, first + 2, "Go");
            Send(BRM_SETCELLTYPE, first + 2, BRCT_BUTTON);
            SendText(BRM_SETCELLTEXT, first + 3, r == 3 ? "12.5" : "7");
        }
        Send(BRM_SETCURSORCELL, Cell(2, 1));
    }
    int Cell(int row, int column) const { return row * 4 + column; }
    // A client point of the grid on the screen.
    POINT OnScreen(int x, int y) const {
        POINT p = {x, y};
        ClientToScreen(grid, &p);
        return p;
    }
    int RowNumbersWidth() const { return static_cast<int>(Send(BRM_GETROWNUMBERSWIDTH)); }
    // The left edge of a column of the look grid, and the top of a data row.
    int ColumnLeft(int column) const { return RowNumbersWidth() + (column - 1) * LookGeometry::ColumnWidth; }
    static int RowTop(int row) {
        return LookGeometry::ColumnTitleBottom + (row - 1) * LookGeometry::RowPitch + 1;
    }
    // Paints twice: the first paint may still grow a title to fit its text.
    Capture Paint() const {
        CaptureClient(grid);
        return CaptureClient(grid);
    }
    // The areas of the look grid's elements.
    static std::vector<Area> ElementAreas(int rowNumbersWidth) {
        using namespace LookGeometry;
        const int dataTop = ColumnTitleBottom, dataBottom = dataTop + Rows * RowPitch + 1;
        auto column = [&](int c) { return rowNumbersWidth + (c - 1) * ColumnWidth; };
        return {
            {"grid title panel", 0, TitleTop, Width, TitleBottom},
            {"toolbar panel", 0, TitleBottom, Width, ToolbarBottom},
            {"edit panel", 0, ToolbarBottom, Width, EditBottom},
            {"search panel", 0, EditBottom, Width, SearchBottom},
            {"corner above the row numbers", 0, SearchBottom, rowNumbersWidth, dataTop},
            {"column titles", rowNumbersWidth, SearchBottom, column(5), dataTop},
            {"row numbers", 0, dataTop, rowNumbersWidth, dataBottom},
            {"below the row numbers", 0, dataBottom, rowNumbersWidth, Height},
            {"text cells and the cursor frame", column(1), dataTop, column(2), dataBottom},
            {"check boxes", column(2), dataTop, column(3), dataBottom},
            {"button cells", column(3), dataTop, column(4), dataBottom},
            {"number cells", column(4), dataTop, column(5), dataBottom},
            {"background right of the columns", column(5), dataTop, Width, Height},
            {"background below the rows", rowNumbersWidth, dataBottom, column(5), Height},
        };
    }
};
