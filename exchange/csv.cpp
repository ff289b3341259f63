// CSV export's file format: the field encoder and the rows of a grid.
#include "exchange/csv.h"

#include <cstring>
#include <vector>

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

namespace {

// Puts the field for a text of length bytes at `at`, which has room for 2 × length + 2 bytes;
// the end of what it put. The text is copied as it is until a byte that needs the quotes.
char* PutCsvField(char* at, const char* text, size_t length) {
    char* start = at;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == ',' || c == '"' || c == '\n') {
            at = start;
            *at++ = '"';
            for (const char* p = text; *p; ++p) {
                if (*p == '"') *at++ = '"';
                if (p[0] == '\r' && p[1] == '\n') continue;  // the LF that follows stands for the pair
                *at++ = *p;
            }
            *at++ = '"';
            return at;
        }
        *at++ = c;
    }
    return at;
}

}  // namespace

void AppendCsvField(std::string& out, const char* text) {
    if (!text) return;
    const size_t length = std::strlen(text);
    const size_t at = out.size();
    out.resize(at + 2 * length + 2);
    out.resize(static_cast<size_t>(PutCsvField(&out[at], text, length) - out.data()));
}

int32_t LastExportedPosition(const CGrid& g) {
    for (int32_t p = g.VISIBLECOLUMNS; p >= 1; --p)
        if (IsExported(g, p)) return p;
    return 0;
}

bool WriteCsvRows(const CGrid& g, char separator, int32_t firstRow, const ByteSink& sink) {
    const int32_t last = LastExportedPosition(g);
    // The exported columns in display order, each with whether a separator follows it.
    struct Field {
        int32_t column;
        bool separated;
    };
    std::vector<Field> fields;
    for (int32_t p = 1; p <= last; ++p)
        if (IsExported(g, p)) fields.push_back({ColumnAtPosition(g, p), p < last});
    // The fields go straight into one block, which is handed to the sink whenever it is full.
    std::vector<char> block(FlushSize + 4096);
    size_t used = 0;
    auto flush = [&] {
        const bool written = used == 0 || sink.write(sink.context, block.data(), used);
        used = 0;
        return written;
    };
    auto room = [&](size_t bytes) {
        if (used + bytes > block.size() && !flush()) return false;
        if (bytes > block.size()) block.resize(bytes);
        return true;
    };
    for (int32_t row = firstRow; row <= g.ROWS; ++row) {
        for (const Field& f : fields) {
            const char* text = ExportedText(g, CellIndexOf(g, row, f.column));
            const size_t length = text ? std::strlen(text) : 0;
            if (!room(2 * length + 3)) return false;
            char* at = PutCsvField(block.data() + used, text, length);
            if (f.separated) *at++ = separator;
            used = static_cast<size_t>(at - block.data());
        }
        if (!room(2)) return false;
        block[used++] = '\r';
        block[used++] = '\n';
        if (used >= FlushSize && !flush()) return false;
    }
    return flush();
}

std::string CsvText(const CGrid& g, char separator, int32_t firstRow) {
    std::string text;
    WriteCsvRows(g, separator, firstRow, StringSink(text));
    return text;
}
