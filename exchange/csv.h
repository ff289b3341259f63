// CSV export's file format: the field encoder and the rows of a grid.
#pragma once

#include <cstdint>
#include <string>

#include "cells/grid.h"
#include "exchange/state_codec.h"

// A text with a comma, a double quote or a LF is quoted, its quotes doubled and its CR LF pairs
// folded to LF; any other text is written as it is.
void AppendCsvField(std::string& out, const char* text);

// The last display position (1 to VISIBLECOLUMNS) whose column has a width above 0; 0 for none.
int32_t LastExportedPosition(const CGrid& g);
// The bytes a UTF-8 file may begin with so that readers know it for UTF-8: EF BB BF.
constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

// Rows firstRow to ROWS, the shown columns of non-zero width in display order, CR LF after each
// row; with byteOrderMark, Utf8ByteOrderMark before them. False when the sink refused bytes.
bool WriteCsvRows(const CGrid& g, char separator, int32_t firstRow, const ByteSink& sink,
                  bool byteOrderMark = false);
std::string CsvText(const CGrid& g, char separator, int32_t firstRow, bool byteOrderMark = false);
