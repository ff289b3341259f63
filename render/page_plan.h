// The arithmetic of a printout, free of any window system: page metrics, column bands, pages and labels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the printer and the grid's settings give a job before anything is measured.
struct PrinterGeometry {
    int32_t dotsPerInchX = 0, dotsPerInchY = 0;
    int32_t physicalWidth = 0, physicalHeight = 0;
    int32_t pointSize = 0;  // PRINTPOINTSIZE
    int32_t leftIndent = 0, rightIndent = 0;  // LEFTINDENT, RIGHTINDENT as 96-dpi lengths
};

// The page measures in printer pixels.
struct PageMetrics {
    int32_t pageWidth = 0, pageHeight = 0;
    int32_t left = 0;  // x0, the left margin
    int32_t top = 0;  // the top margin
    int32_t leftIndent = 0, rightIndent = 0;
    int32_t fontHeight = 0;
    int32_t rowHeight = 0;  // never below 1
};

// Point sizes a printout accepts; others are out of range.
constexpr int32_t MinPrintPointSize = 1, MaxPrintPointSize = 32767;

PageMetrics MetricsOfPage(const PrinterGeometry& printer);

// Rows that fit below the title band and the tallest column title; at least 1.
int32_t RowsPerPage(const PageMetrics& m, int32_t titleBand, int32_t tallestTitle);
// The fixed rows (FIXEDROWS) a page repeats below its column titles: no more than the rows, and a
// row of each page left for the others.
int32_t RepeatedRows(int64_t fixedRows, int64_t rows, int32_t rowsPerPage);
// Pages needed down the rows, at least 1 (a grid without rows still prints its titles). With
// repeated rows, every page holds them and the rows after them share the rest of each page.
int32_t PagesDown(int64_t rows, int32_t rowsPerPage, int32_t repeated = 0);

// The rows of page d (from 1) after the repeated ones: first..last, empty (last < first) when
// the grid has none left for it.
struct PageRows {
    int64_t first = 1, last = 0;
};
PageRows RowsOfPage(int32_t page, int32_t rowsPerPage, int64_t rows, int32_t repeated = 0);

// A column as it goes on paper, in display order; hidden columns are not offered.
struct PaperColumn {
    int32_t column = 0;
    int32_t width = 0;  // printed width
};
// A column placed in a band: x from the left margin, width clipped to the page width.
struct PlacedColumn {
    int32_t column = 0;
    int32_t x = 0;
    int32_t width = 0;
};
using Band = std::vector<PlacedColumn>;

// Bands across: columns in display order, each band as many as fit the page width. A column wider
// than the page takes a band of its own, clipped to the page width. Always at least one band.
std::vector<Band> PlanBands(const std::vector<PaperColumn>& columns, int32_t pageWidth);

// "Page %d of %d" with one band, "Page %d:%d of %d:%d" (page, band, pages, bands) with several.
std::string PageLabel(int32_t page, int32_t band, int32_t pages, int32_t bands);

// Vertical places on a page, from the title band and the tallest column title.
struct PagePlaces {
    int32_t titleTop = 0;  // the grid title's band
    int32_t columnTitleTop = 0;  // y0
    int32_t firstRowTop = 0;
    int32_t labelTop = 0;
};
PagePlaces PlaceOnPage(const PageMetrics& m, int32_t titleBand, int32_t tallestTitle, int32_t rowsPerPage);
