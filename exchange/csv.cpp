// CSV export's file format: the field encoder and the rows of a grid.
#include "exchange/csv.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "cells/values.h"

namespace {

bool IsExported(const CGrid& g, int32_t position) { return WidthAtPosition(g, position) > 0; }

// A boolean cell without text (a check box) is written as the word it stands for; every other
// cell as its text.
const char* ExportedText(const CGrid& g, int64_t index, SourcedCell& scratch) {
    if (!IsVirtual(g)) {
        const char* text = CellText(g, index);
        if (text && !*text) {
            const char* word = BooleanWord(g.Table.Cells[index].CELLTYPE);
            if (word) return word;
        }
        return text;
    }
    const GridCell& cell = SourceCellAt(g, index, scratch, SourceText | SourceType);
    if (cell.CELLTEXT) return cell.CELLTEXT;
    const char* word = BooleanWord(cell.CELLTYPE);
    return word ? word : "";
}

constexpr uint64_t EachByte = 0x0101010101010101ull;

// Whether one of the 8 bytes of w is c.
constexpr uint64_t HasByte(uint64_t w, unsigned char c) {
    const uint64_t x = w ^ (EachByte * c);
    return (x - EachByte) & ~x & (EachByte << 7);
}

bool NeedsQuotes(unsigned char c) { return c == ',' || c == '"' || c == '\n'; }
bool NeedsQuotes(uint64_t w) { return (HasByte(w, ',') | HasByte(w, '"') | HasByte(w, '\n')) != 0; }
// The bytes of w the quoted copy does not take as they are, each flagged in its top bit.
uint64_t ChangedInQuotes(uint64_t w) { return HasByte(w, '"') | HasByte(w, '\r'); }

// The place (0 to 7) of the lowest flagged byte. Only bytes above a true match can be flagged
// falsely, so the lowest flag is always a true one. The words are little-endian.
size_t FirstFlaggedByte(uint64_t flags) {
    const uint64_t lowest = (flags & (~flags + 1)) >> 7;  // 1 << (8 × place)
    return static_cast<size_t>((lowest * 0x0001020304050607ull) >> 56);
}

uint64_t Word(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

// Puts text[i] in quotes: a quote doubled, and a CR before an LF left out (the LF stands for the pair).
char* PutQuotedByte(char* at, const char* text, size_t i) {
    if (text[i] == '"') *at++ = '"';
    if (text[i] != '\r' || text[i + 1] != '\n') *at++ = text[i];
    return at;
}

// The quoted field. Runs of bytes taken as they are are copied 8 at a time: a word is stored
// whole (the room of 2 × length + 2 bytes holds it) and the end moves past the run only.
char* PutQuotedField(char* at, const char* text, size_t length) {
    *at++ = '"';
    size_t i = 0;
    while (i + 8 <= length) {
        const uint64_t w = Word(text + i);
        const uint64_t flags = ChangedInQuotes(w);
        std::memcpy(at, &w, 8);
        if (!flags) {
            at += 8;
            i += 8;
            continue;
        }
        const size_t run = FirstFlaggedByte(flags);
        at = PutQuotedByte(at + run, text, i + run);
        i += run + 1;
    }
    for (; i < length; ++i) at = PutQuotedByte(at, text, i);
    *at++ = '"';
    return at;
}

// Puts the field for a text of length bytes at `at`, which has room for 2 × length + 2 bytes;
// the end of what it put. The text is checked and copied 8 bytes at a time until a byte that
// needs the quotes.
char* PutCsvField(char* at, const char* text, size_t length) {
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        const uint64_t w = Word(text + i);
        if (NeedsQuotes(w)) return PutQuotedField(at, text, length);
        std::memcpy(at + i, &w, 8);
    }
    for (; i < length; ++i) {
        if (NeedsQuotes(static_cast<unsigned char>(text[i]))) return PutQuotedField(at, text, length);
        at[i] = text[i];
    }
    return at + length;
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
    for (int32_t p = g.Table.VISIBLECOLUMNS; p >= 1; --p)
        if (IsExported(g, p)) return p;
    return 0;
}

bool WriteCsvRows(const CGrid& g, char separator, int32_t firstRow, const ByteSink& sink,
                  bool byteOrderMark) {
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
    std::vector<char> block(OutputBlockSize);
    size_t used = 0;
    auto flush = [&] {
        const bool written = used == 0 || HandBlock(sink, block, used);
        used = 0;
        return written;
    };
    auto room = [&](size_t bytes) {
        if (used + bytes > block.size() && !flush()) return false;
        if (bytes > block.size()) block.resize(bytes);
        return true;
    };
    if (byteOrderMark) {
        std::memcpy(block.data(), Utf8ByteOrderMark, sizeof Utf8ByteOrderMark - 1);
        used = sizeof Utf8ByteOrderMark - 1;
    }
    // A virtual grid's rows are asked for one by one: what a row takes is its own texts alone.
    SourcedCell scratch;
    const int64_t rows = DataRowCount(g);
    for (int64_t row = firstRow; row <= rows; ++row) {
        HintRowsToCome(g, row, row);
        for (const Field& f : fields) {
            const char* text = ExportedText(g, CellIndexAt(g, row, f.column), scratch);
            const size_t length = text ? std::strlen(text) : 0;
            if (!room(2 * length + 3)) return false;
            char* at = PutCsvField(block.data() + used, text, length);
            if (f.separated) *at++ = separator;
            used = static_cast<size_t>(at - block.data());
        }
        if (!room(2)) return false;
        block[used++] = '\r';
        block[used++] = '\n';
        if (used >= OutputFlushSize && !flush()) return false;
    }
    return flush();
}

std::string CsvText(const CGrid& g, char separator, int32_t firstRow, bool byteOrderMark) {
    std::string text;
    WriteCsvRows(g, separator, firstRow, StringSink(text), byteOrderMark);
    return text;
}
