// Display formats: number and date texts of number and date cells, and their format setters.
#pragma once

#include <cstdint>
#include <string>

#include "cells/grid.h"

constexpr uint8_t PercentFormat = 1;
constexpr int MaxCellFieldValue = 126;  // largest format, width and precision a cell takes

// "%*.*f" (or "%*.*f%%" of value x 100 when percent) for any double, width and precision,
// independent of the locale and identical on every platform.
std::string FormatNumber(double value, int width, int precision, bool percent);
// The serial of a date cell: its number truncated toward zero, kept inside 32 bits.
int32_t SerialOfNumber(double number);

// The text a number cell shows, from CELLDNUM, CELLFORMAT, CELLWIDTH and CELLPRECISION.
std::string NumberText(const GridCell& cell);
// The text a date cell shows, from the serial in CELLDNUM and CELLFORMAT.
std::string DateText(const GridCell& cell);
// Store the rendered text as the cell's text (the index must be inside the store).
void RenderNumber(CGrid& g, int64_t index);
void RenderDate(CGrid& g, int64_t index);

void SetCellFormat(CGrid& g, int64_t index, int code);
void SetCellNumWidth(CGrid& g, int64_t index, int width);
void SetCellNumPrecision(CGrid& g, int64_t index, int precision);
