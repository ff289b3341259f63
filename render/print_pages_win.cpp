// The pages of a printout on a printer context: measuring the columns once, then every band and page.
#include <algorithm>
#include <cstring>
#include <vector>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "render/cell_painting_win.h"
#include "render/page_plan.h"
#include "render/painter_win.h"
#include "render/print_win.h"

namespace {

// Everything a job computes before its first page.
struct PrintJob {
    PageMetrics m;
    std::vector<int32_t> titleHeights;  // per column number
    int32_t titleBand = 0;
    int32_t tallestTitle = 0;
    int32_t rowsPerPage = 1;
    int32_t repeatedRows = 0;  // the fixed rows, printed again at the top of every page
    int32_t pagesDown = 1;
    std::vector<Band> bands;
    PagePlaces places;
    HPEN gridPen = nullptr;
    TextMode mode = TextMode::Ansi;
    PaperFonts* fonts = nullptr;  // the font of each text, selected before it is measured or printed
};

const char* TextOf(const GridCell& cell) { return HasText(cell) ? cell.CELLTEXT : ""; }

// Height of a cell's text drawn with its flags in a rectangle of the given width.
int32_t CellTextHeight(HDC dc, const PrintJob& job, const GridCell& cell, int32_t width) {
    job.fonts->SelectFor(TextOf(cell));
    return TextHeight(dc, job.mode, TextOf(cell), {0, 0, width, 0}, JustifyFlags(cell.CELLJUSTIFY));
}

// The widest of a column's title lines and cell texts in the print font, plus the indents.
int32_t MeasurePrintedColumn(const CGrid& g, HDC dc, const PrintJob& job, int32_t c) {
    const PageMetrics& m = job.m;
    int64_t widest = 0;
    // A virtual grid's column is measured over its title and the rows on screen, as auto-size does.
    const bool hosts = IsVirtual(g);
    const int64_t first = hosts ? g.View.HOMEROW : 1;
    const int64_t last =
        hosts ? std::min<int64_t>(g.View.HOMEROW + g.View.VisibleRows - 1, DataRowCount(g)) : g.Table.ROWS;
    SourcedCell scratch;
    for (int64_t r = 0; g.Table.Cells && r <= last; r = r == 0 ? first : r + 1) {
        const int64_t index = r * g.Table.COLUMNS + c;
        if (!hosts && !IsCellInStore(g, index)) continue;
        const GridCell& cell = SourceCellAt(g, index, scratch, SourceText | SourceAttributes);
        const char* text = TextOf(cell);
        job.fonts->SelectFor(text);
        int64_t w =
            r == 0 ? WidestLine(dc, job.mode, text) : LineWidth(dc, job.mode, text, std::strlen(text));
        if (cell.CELLICON) w += m.rowHeight;
        widest = std::max(widest, w);
    }
    return static_cast<int32_t>(std::min<int64_t>(m.leftIndent + widest + m.rightIndent, INT32_MAX / 2));
}

// Title heights per column number, and the columns as they go on paper with their printed widths.
std::vector<PaperColumn> MeasureColumns(const CGrid& g, HDC dc, PrintJob& job) {
    const size_t slots = static_cast<size_t>(std::max(g.Table.COLUMNS, 0)) + 1;
    job.titleHeights.assign(slots, 0);
    std::vector<PaperColumn> paper;
    GridCell scratch;
    for (int32_t p = 1; p <= g.Table.VISIBLECOLUMNS; ++p) {
        const int32_t c = ColumnAtPosition(g, p);
        if (c < 1 || static_cast<size_t>(c) >= slots || WidthOfColumn(g, c) < 1) continue;
        const int32_t w = MeasurePrintedColumn(g, dc, job, c);
        const int32_t h = CellTextHeight(dc, job, CellOrDefault(g, c, scratch), w);
        job.titleHeights[static_cast<size_t>(c)] = h;
        job.tallestTitle = std::max(job.tallestTitle, h);
        paper.push_back({c, w});
    }
    return paper;
}

void PrintGridTitle(const CGrid& g, HDC dc, const PrintJob& job) {
    GridCell scratch;
    const GridCell& title = CellOrDefault(g, 0, scratch);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT rc = {job.m.left, job.places.titleTop, job.m.pageWidth, job.places.titleTop + job.titleBand};
    job.fonts->SelectFor(TextOf(title));
    DrawTextIn(job.mode, dc, TextOf(title), -1, &rc, JustifyFlags(title.CELLJUSTIFY));
}

void PrintColumnTitles(const CGrid& g, HDC dc, const PrintJob& job, const Band& band) {
    const int32_t y0 = job.places.columnTitleTop, bottom = y0 + job.tallestTitle;
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    GridCell scratch;
    for (const PlacedColumn& placed : band) {
        const int32_t x = job.m.left + placed.x;
        Rectangle(dc, x, y0, x + placed.width, bottom);
        const GridCell& title = CellOrDefault(g, placed.column, scratch);
        SetTextColor(dc, PaletteColor(g, title.CELLFCOLOR));
        RECT rc = {x + job.m.leftIndent, bottom - job.titleHeights[static_cast<size_t>(placed.column)],
                   x + placed.width - job.m.rightIndent, bottom};
        job.fonts->SelectFor(TextOf(title));
        DrawCellText(dc, job.mode, title, rc);
    }
}

void PrintCell(const CGrid& g, HDC dc, const PrintJob& job, const GridCell& cell, int32_t x, int32_t top,
               int32_t width) {
    const int32_t bottom = top + job.m.rowHeight;
    // Background 17 is transparent on screen; on paper the sheet shows through.
    if (cell.CELLBCOLOR == 17) {
        SelectObject(dc, GetStockObject(NULL_BRUSH));
    } else {
        SelectObject(dc, GetStockObject(DC_BRUSH));
        SetDCBrushColor(dc, PaletteColor(g, cell.CELLBCOLOR));
    }
    Rectangle(dc, x, top, x + width, bottom);
    SetTextColor(dc, PaletteColor(g, cell.CELLFCOLOR));
    ContentRects place;
    place.text = {x + job.m.leftIndent, top, x + width - job.m.rightIndent, bottom};
    place.face = {x, top, x + width, bottom};
    place.checkBox = place.text;
    job.fonts->SelectFor(TextOf(cell));
    DrawCellContent(ClassicPainter(), dc, job.mode, cell, place, CellFace{}, false);
}

void PrintRow(const CGrid& g, HDC dc, const PrintJob& job, const Band& band, int64_t row, int32_t top) {
    SourcedCell scratch;
    for (const PlacedColumn& placed : band) {
        const GridCell& cell = SourceCellAt(g, row * g.Table.COLUMNS + placed.column, scratch);
        PrintCell(g, dc, job, cell, job.m.left + placed.x, top, placed.width);
    }
}

// The repeated fixed rows first, then the page's own rows.
void PrintRows(const CGrid& g, HDC dc, const PrintJob& job, const Band& band, int32_t page) {
    const PageRows rows = RowsOfPage(page, job.rowsPerPage, DataRowCount(g), job.repeatedRows);
    SelectObject(dc, job.gridPen);
    int32_t top = job.places.firstRowTop;
    HintRowsToCome(g, 1, job.repeatedRows);
    for (int64_t r = 1; r <= job.repeatedRows; ++r, top += job.m.rowHeight)
        PrintRow(g, dc, job, band, r, top);
    HintRowsToCome(g, rows.first, rows.last);
    for (int64_t r = rows.first; r <= rows.last; ++r, top += job.m.rowHeight)
        PrintRow(g, dc, job, band, r, top);
}

void PrintPageLabel(HDC dc, const PrintJob& job, int32_t page, int32_t band) {
    const std::string label = PageLabel(page, band, job.pagesDown, static_cast<int32_t>(job.bands.size()));
    job.fonts->SelectFor(label.c_str());
    SetTextColor(dc, RGB(0, 0, 0));
    RECT rc = {job.m.left, job.places.labelTop, job.m.pageWidth, job.places.labelTop + job.m.rowHeight};
    DrawTextA(dc, label.c_str(), -1, &rc, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
}

PrinterGeometry GeometryOf(const CGrid& g, HDC dc) {
    PrinterGeometry p;
    p.dotsPerInchX = GetDeviceCaps(dc, LOGPIXELSX);
    p.dotsPerInchY = GetDeviceCaps(dc, LOGPIXELSY);
    p.physicalWidth = GetDeviceCaps(dc, PHYSICALWIDTH);
    p.physicalHeight = GetDeviceCaps(dc, PHYSICALHEIGHT);
    p.pointSize = g.Settings.PRINTPOINTSIZE;
    // Paper has the printer's DPI: the indents go there as the 96-dpi lengths they are on screen.
    p.leftIndent = SettingAt96(g, &GridSettings::LEFTINDENT);
    p.rightIndent = SettingAt96(g, &GridSettings::RIGHTINDENT);
    return p;
}

HFONT CreatePrintFont(const PageMetrics& m) {
    return CreateFontA(m.fontHeight, 0, 0, 0, 100, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_ONLY_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS, "Arial");
}

bool PrintAllPages(const CGrid& g, HDC dc, const PrintJob& job) {
    const int32_t bands = static_cast<int32_t>(job.bands.size());
    for (int32_t a = 1; a <= bands; ++a) {
        for (int32_t d = 1; d <= job.pagesDown; ++d) {
            if (StartPage(dc) <= 0) return false;
            PrintGridTitle(g, dc, job);
            PrintColumnTitles(g, dc, job, job.bands[a - 1]);
            PrintRows(g, dc, job, job.bands[a - 1], d);
            PrintPageLabel(dc, job, d, a);
            if (EndPage(dc) <= 0) return false;
        }
    }
    return true;
}

}  // namespace

bool PrintPages(CGrid& g, HDC dc) {
    PrintJob job;
    job.m = MetricsOfPage(GeometryOf(g, dc));
    const int savedState = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    HFONT font = CreatePrintFont(job.m);
    if (font) SelectObject(dc, font);
    job.mode = TextModeOf(g);
    bool printed = false;
    {
        // The fonts go before the context is restored: the print font is still selected then.
        PaperFonts fonts(dc, job.mode);
        job.fonts = &fonts;
        GridCell scratch;
        job.titleBand = CellTextHeight(dc, job, CellOrDefault(g, 0, scratch), job.m.pageWidth) + 20;
        job.bands = PlanBands(MeasureColumns(g, dc, job), job.m.pageWidth);
        job.rowsPerPage = RowsPerPage(job.m, job.titleBand, job.tallestTitle);
        job.repeatedRows = RepeatedRows(g.Settings.FIXEDROWS, DataRowCount(g), job.rowsPerPage);
        job.pagesDown = PagesDown(DataRowCount(g), job.rowsPerPage, job.repeatedRows);
        job.places = PlaceOnPage(job.m, job.titleBand, job.tallestTitle, job.rowsPerPage);
        job.gridPen = CreatePen(PS_SOLID, 1, PaletteColor(g, g.Settings.GRIDLINECOLOR));
        printed = PrintAllPages(g, dc, job);
    }
    RestoreDC(dc, savedState);
    if (job.gridPen) DeleteObject(job.gridPen);
    if (font) DeleteObject(font);
    return printed;
}
