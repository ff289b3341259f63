// Page metrics, column bands, rows of each page and the page labels of a printout.
#include "render/page_plan.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// Measures stay far inside 32 bits, so sums of a few of them cannot overflow.
constexpr int64_t LargestMeasure = int64_t{1} << 28;

// Raises v to low and then cuts it at LargestMeasure, all in 64 bits, so the narrowing cast cannot
// lose bits. Callers pass a low of 0 or 1.
int32_t Bounded(int64_t v, int64_t low) {
    return static_cast<int32_t>(std::min(std::max(v, low), LargestMeasure));
}

}  // namespace

PageMetrics MetricsOfPage(const PrinterGeometry& p) {
    const int64_t points = std::min(std::max(p.pointSize, MinPrintPointSize), MaxPrintPointSize);
    // Whole dots per point: 600 dpi gives 8. Below 72 dpi this is 0, which is why rowHeight gets a
    // lower bound of 1.
    const int64_t perPointY = p.dotsPerInchY / 72;
    const int64_t indentScale = p.dotsPerInchX / 75;
    PageMetrics m;
    // One inch comes off each dimension and half an inch of it becomes the left margin: 5100 dots
    // at 600 dpi leave a page width of 4500 starting at 300.
    m.pageWidth = Bounded(int64_t{p.physicalWidth} - p.dotsPerInchX, 1);
    m.pageHeight = Bounded(int64_t{p.physicalHeight} - p.dotsPerInchY, 1);
    m.left = Bounded(p.dotsPerInchX / 2, 0);
    m.top = Bounded(p.dotsPerInchY / 2 + 10, 0);
    m.leftIndent = Bounded(std::max(p.leftIndent, 0) * indentScale, 0);
    m.rightIndent = Bounded(std::max(p.rightIndent, 0) * indentScale, 0);
    m.fontHeight = Bounded(perPointY * points, 0);
    // A row is three points taller than its font: 10 points at 600 dpi give a font of 80 and a row
    // of 104.
    m.rowHeight = Bounded((points + 3) * perPointY, 1);
    return m;
}

int32_t RowsPerPage(const PageMetrics& m, int32_t titleBand, int32_t tallestTitle) {
    // Can go negative when the titles are taller than the page; the bound in the return then still
    // yields one row.
    const int64_t room = int64_t{m.pageHeight} - titleBand - tallestTitle - 10;
    // The row taken off leaves height for the label that PlaceOnPage puts below the last row. A
    // room of 5800 with rows of 104 holds 55, so 54 are used.
    return std::max<int32_t>(Bounded(room / std::max(m.rowHeight, 1) - 1, 1), 1);
}

int32_t RepeatedRows(int64_t fixedRows, int64_t rows, int32_t rowsPerPage) {
    // With one row per page this is 0, so nothing repeats and the page still advances through the
    // data.
    const int64_t most = std::min<int64_t>(rows, int64_t{rowsPerPage} - 1);
    return static_cast<int32_t>(std::max<int64_t>(std::min(fixedRows, most), 0));
}

int32_t PagesDown(int64_t rows, int32_t rowsPerPage, int32_t repeated) {
    const int64_t rest = rows - repeated;
    if (rest < 1) return 1;
    // Must match the step in RowsOfPage, or pages would skip or lack rows. The division rounds up:
    // 100 rows, 54 per page and 2 repeated leave 98 at 52 a page, so 2 pages.
    const int64_t per = std::max<int64_t>(int64_t{rowsPerPage} - repeated, 1);
    return static_cast<int32_t>(std::min<int64_t>((rest + per - 1) / per, INT32_MAX));
}

PageRows RowsOfPage(int32_t page, int32_t rowsPerPage, int64_t rows, int32_t repeated) {
    const int64_t per = std::max<int64_t>(int64_t{rowsPerPage} - repeated, 1);
    PageRows r;
    // With 100 rows, 54 per page and 2 repeated, page 1 holds rows 3 to 54 and page 2 starts at
    // 55, its end cut from 106 to 100.
    r.first = int64_t{repeated} + int64_t{page - 1} * per + 1;
    r.last = std::min(int64_t{repeated} + int64_t{page} * per, rows);
    return r;
}

std::vector<Band> PlanBands(const std::vector<PaperColumn>& columns, int32_t pageWidth) {
    // Starting with one empty band keeps back() valid and gives a result even when no column has a
    // width.
    std::vector<Band> bands(1);
    int64_t used = 0;
    for (const PaperColumn& column : columns) {
        if (column.width < 1) continue;  // takes no place on paper
        // The test for an empty band keeps an overwide first column from leaving a blank band
        // before it. On a page 100 wide, widths 60, 30, 50 and 250 give the bands 60+30, 50, and
        // 100 after clipping.
        if (!bands.back().empty() && used + column.width > pageWidth) {
            bands.emplace_back();
            used = 0;
        }
        // Alone in its band, a column wider than the page is cut at the page's edge.
        const int32_t width = std::min(column.width, pageWidth);
        bands.back().push_back({column.column, static_cast<int32_t>(used), width});
        used += width;
    }
    return bands;
}

std::string PageLabel(int32_t page, int32_t band, int32_t pages, int32_t bands) {
    char text[96];
    if (bands <= 1)
        std::snprintf(text, sizeof text, "Page %d of %d", page, pages);
    else
        std::snprintf(text, sizeof text, "Page %d:%d of %d:%d", page, band, pages, bands);
    return text;
}

PagePlaces PlaceOnPage(const PageMetrics& m, int32_t titleBand, int32_t tallestTitle, int32_t rowsPerPage) {
    PagePlaces p;
    p.titleTop = m.top - 10;
    // The title band starts 10 above the top margin, so this leaves 30 pixels between its lower
    // edge and the column titles.
    p.columnTitleTop = Bounded(int64_t{m.top} + 20 + titleBand, 0);
    p.firstRowTop = Bounded(int64_t{p.columnTitleTop} + tallestTitle + 10, 0);
    // Directly below the last row a page can hold, so the label never covers a row.
    p.labelTop = Bounded(int64_t{p.firstRowTop} + int64_t{rowsPerPage} * m.rowHeight, 0);
    return p;
}
