// CSV export's file format: the field encoder and the rows of a grid.
#include "exchange/csv.h"

#include <cstring>

#include "cells/store.h"
#include "cells/structure.h"
#include "cells/values.h"

namespace {

constexpr size_t FlushSize = 1 << 20;

bool IsExported(const CGrid& g, int32_t position) { return WidthAtPosition(g, position) > 0; }

// A boolean cell without text (a check box) is written as the word it stands for; every other
// cell as its text.
const char* ExportedText(const CGrid& g, int64_t index) {
    const char* text = CellText(g, index);
    if (text && !*text) {
        const char* word = BooleanWord(g.Cells[index].CELLTYPE);
        if (word) return word;
    }
    return text;
}

}  // namespace

bool CsvFieldNeedsQuotes(const char* text) { return text && std::strpbrk(text, ",\"\n") != nullptr; }

void AppendCsvField(std::string& out, const char* text) {
    if (!text) return;
    if (!CsvFieldNeedsQuotes(text)) {
        out += text;
        return;
    }
    out += '"';
    for (const char* p = text; *p; ++p) {
        if (*p == '"') out += '"';
        if (p[0] == '\r' && p[1] == '\n') continue;  // the LF that follows stands for the pair
        out += *p;
    }
    out += '"';
}

int32_t LastExportedPosition(const CGrid& g) {
    for (int32_t p = g.VISIBLECOLUMNS; p >= 1; --p)
        if (IsExported(g, p)) return p;
    return 0;
}

bool WriteCsvRows(const CGrid& g, char separator, int32_t firstRow, const ByteSink& sink) {
    const int32_t last = LastExportedPosition(g);
    std::string buffer;
    buffer.reserve(FlushSize + 4096);
    for (int32_t row = firstRow; row <= g.ROWS; ++row) {
        for (int32_t p = 1; p <= last; ++p) {
            if (!IsExported(g, p)) continue;
            AppendCsvField(buffer, ExportedText(g, CellIndexOf(g, row, ColumnAtPosition(g, p))));
            if (p < last) buffer += separator;
        }
        buffer += "\r\n";
        if (buffer.size() >= FlushSize) {
            if (!sink.write(sink.context, buffer.data(), buffer.size())) return false;
            buffer.clear();
        }
    }
    return buffer.empty() || sink.write(sink.context, buffer.data(), buffer.size());
}

std::string CsvText(const CGrid& g, char separator, int32_t firstRow) {
    std::string text;
    WriteCsvRows(g, separator, firstRow, StringSink(text));
    return text;
}
