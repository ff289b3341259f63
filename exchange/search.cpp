// Text search over the data cells and the marks it sets.
#include "exchange/search.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "cells/utf8.h"

namespace {
inline unsigned char LowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// The search text folded once with its prefix table, so that each cell costs one pass over its
// own text whatever the two texts hold (a plain restart at every character can take the product
// of their lengths on texts of repeated letters). Characters are bytes in the ANSI code page, and
// code points in UTF-8 mode.
template <typename Char>
struct Pattern {
    std::basic_string<Char> folded;
    std::vector<size_t> fallback;  // fallback[k]: the longest proper border of folded[0..k)
    void MakeFallback() {
        fallback.assign(folded.size() + 1, 0);
        size_t k = 0;
        for (size_t i = 1; i < folded.size(); ++i) {
            while (k > 0 && folded[i] != folded[k]) k = fallback[k];
            if (folded[i] == folded[k]) ++k;
            fallback[i + 1] = k;
        }
    }
    // One more character of the text: true once the whole pattern has been met.
    bool Step(size_t& k, Char c) const {
        while (k > 0 && folded[k] != c) k = fallback[k];
        return folded[k] == c && ++k == folded.size();
    }
};

Pattern<char> BytePattern(const char* text) {
    Pattern<char> p;
    p.folded = text ? text : "";
    for (char& c : p.folded) c = static_cast<char>(LowerAscii(static_cast<unsigned char>(c)));
    p.MakeFallback();
    return p;
}

// The code point at s (a NUL ends the text) folded, and the bytes it took.
inline char32_t FoldedAt(const unsigned char* s, CaseFold fold, size_t& length) {
    if (*s < 0x80) {
        length = 1;
        return LowerAscii(*s);
    }
    size_t available = 1;
    while (available < 4 && s[available] != 0) ++available;
    const Utf8Step step = ReadUtf8(s, available);
    length = step.length;
    return fold(step.codePoint);
}

Pattern<char32_t> CodePointPattern(const char* text, CaseFold fold) {
    Pattern<char32_t> p;
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(text ? text : ""); *s;) {
        size_t length = 1;
        p.folded += FoldedAt(s, fold, length);
        s += length;
    }
    p.MakeFallback();
    return p;
}

// The search text as the mode compares it.
struct Needle {
    CaseFold fold;
    Pattern<char> bytes;
    Pattern<char32_t> codePoints;
    Needle(const char* text, CaseFold f) : fold(f) {
        if (fold)
            codePoints = CodePointPattern(text, fold);
        else
            bytes = BytePattern(text);
    }
};

bool Contains(const char* text, const Needle& needle) {
    if (!needle.fold) {
        const Pattern<char>& p = needle.bytes;
        if (p.folded.empty()) return true;
        if (!text) return false;
        size_t k = 0;
        for (const char* s = text; *s; ++s)
            if (p.Step(k, static_cast<char>(LowerAscii(static_cast<unsigned char>(*s))))) return true;
        return false;
    }
    const Pattern<char32_t>& p = needle.codePoints;
    if (p.folded.empty()) return true;
    if (!text) return false;
    size_t k = 0;
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(text); *s;) {
        size_t length = 1;
        if (p.Step(k, FoldedAt(s, needle.fold, length))) return true;
        s += length;
    }
    return false;
}

int64_t LastDataCell(const CGrid& g) { return (int64_t{g.Table.ROWS} + 1) * g.Table.COLUMNS; }

int32_t FindFolded(const CGrid& g, int64_t start, int64_t column, const Needle& needle) {
    const int64_t C = g.Table.COLUMNS, last = LastDataCell(g);
    if (C < 1 || column > C || start > last) return 0;
    int64_t index = start > C + 1 ? start : C + 1;
    int64_t step = 1;
    if (column > 0) {
        // Only that column's cells: move to the first of them at or after index, then by rows.
        const int64_t offset = (column - ColumnOfIndex(g, index) + C) % C;
        index += offset;
        step = C;
    }
    for (; index <= last; index += step)
        if (Contains(CellText(g, index), needle)) return static_cast<int32_t>(index);
    return 0;
}

int32_t SearchedColumn(const CGrid& g) {
    return g.Selection.SelectedColumn > 0 ? g.Selection.SelectedColumn : 0;
}

// Marks hits as MarkMatches says, one after another, and counts them.
class HitMarker {
public:
    explicit HitMarker(const CGrid& g) {
        // Each column's mark: 0 for one not on screen (beyond the shown positions, or moved there
        // by a reordering) or hidden, 2 at a fixed position, else 1; worked out once for all hits.
        const std::vector<int32_t> positions = ShownPositions(g);
        markOf.assign(positions.size(), 0);
        for (size_t c = 1; c < positions.size(); ++c)
            if (positions[c] != 0 && WidthOfColumn(g, static_cast<int64_t>(c)) > 0)
                markOf[c] = positions[c] <= g.Table.FIXEDCOLUMNS ? 2 : 1;
    }
    void Mark(CGrid& g, int32_t hit) {
        const uint8_t mark = markOf[static_cast<size_t>(ColumnOfIndex(g, hit))];
        if (mark == 0 || !IsCellInStore(g, hit)) return;
        g.Table.Cells[hit].CELLMARK = mark;
        g.Table.Modified = 1;
        ++count;
    }
    int32_t count = 0;

private:
    std::vector<uint8_t> markOf;
};

// The search the last hits are of: its text and fold, column and the table's shape.
void StartHits(CGrid& g, const char* text, CaseFold fold) {
    SearchHits& last = g.Search.Last;
    last.Valid = 0;
    last.Text = text ? text : "";
    last.Fold = fold;
    last.Column = SearchedColumn(g);
    last.Rows = g.Table.ROWS;
    last.Columns = g.Table.COLUMNS;
}
}  // namespace

bool ContainsIgnoringCase(const char* text, const char* needle, CaseFold fold) {
    return Contains(text, Needle(needle, fold));
}

namespace {

// The cells after (before) from in rows first..last, read from the host one by one.
int64_t ScanHostRows(const CGrid& g, const Needle& needle, int64_t from, int direction, int64_t first,
                     int64_t last, int32_t column) {
    const int64_t C = g.Table.COLUMNS;
    const std::vector<int32_t> positions = ShownPositions(g);
    first = first < 1 ? 1 : first;
    last = last > DataRowCount(g) ? DataRowCount(g) : last;
    if (first > last) return 0;
    const int64_t low = first * C + 1, high = last * C + C;
    int64_t index = direction > 0 ? (from + 1 > low ? from + 1 : low) : (from - 1 < high ? from - 1 : high);
    SourcedCell scratch;
    for (; index >= low && index <= high; index += direction > 0 ? 1 : -1) {
        const int64_t c = ColumnOfIndex(g, index);
        if ((column > 0 && c != column) || positions[static_cast<size_t>(c)] == 0 || WidthOfColumn(g, c) <= 0)
            continue;
        if (Contains(SourceTextAt(g, index, scratch), needle)) return index;
    }
    return 0;
}

}  // namespace

int64_t FindHostMatch(CGrid& g, const char* text, int64_t from, int direction, CaseFold fold) {
    if (!IsVirtual(g) || !g.Virtual.Host || !text || !*text || direction == 0) return 0;
    const int32_t column = g.Selection.SelectedColumn > 0 ? g.Selection.SelectedColumn : 0;
    HostFind find;
    find.text = text;
    find.row = from < 1 ? 0 : RowOfIndex(g, from);
    find.column = from < 1 ? 0 : static_cast<int32_t>(ColumnOfIndex(g, from));
    find.direction = direction > 0 ? 1 : -1;
    find.firstRow = 1;
    find.lastRow = 0;
    if (g.Virtual.Host->Find(find)) {
        const int64_t cell =
            find.row >= 1 && find.row <= DataRowCount(g) ? CellIndexAt(g, find.row, find.column) : -1;
        return cell > g.Table.COLUMNS ? cell : 0;
    }
    return ScanHostRows(g, Needle(text, fold), from, direction, find.firstRow, find.lastRow, column);
}

int32_t FindCellText(const CGrid& g, int64_t start, int64_t column, const char* text, CaseFold fold) {
    return FindFolded(g, start, column, Needle(text, fold));
}

int32_t MarkMatches(CGrid& g, const char* text, CaseFold fold) {
    const Needle needle(text, fold);
    StartHits(g, text, fold);
    std::vector<int32_t>& hits = g.Search.Last.Cells;
    hits.clear();
    const int32_t column = g.Search.Last.Column;
    int32_t hit = FindFolded(g, 0, column, needle);
    if (hit == 0) return 0;
    g.Search.FirstMatch = hit;
    HitMarker marker(g);
    for (; hit != 0; hit = FindFolded(g, int64_t{hit} + 1, column, needle)) {
        hits.push_back(hit);
        marker.Mark(g, hit);
    }
    return marker.count;
}

bool LastHitsCover(const CGrid& g, const char* text, CaseFold fold) {
    const SearchHits& last = g.Search.Last;
    return text && *text && !last.Text.empty() && last.Fold == fold && last.Column == SearchedColumn(g) &&
           last.Rows == g.Table.ROWS && last.Columns == g.Table.COLUMNS &&
           Contains(text, Needle(last.Text.c_str(), fold));
}

int32_t MarkAmongLastHits(CGrid& g, const char* text, CaseFold fold) {
    const Needle needle(text, fold);
    std::vector<int32_t> hits = std::move(g.Search.Last.Cells);
    StartHits(g, text, fold);
    HitMarker marker(g);
    size_t kept = 0;
    for (const int32_t hit : hits) {
        if (!Contains(CellText(g, hit), needle)) continue;
        hits[kept++] = hit;
        marker.Mark(g, hit);
    }
    hits.resize(kept);
    g.Search.Last.Cells = std::move(hits);
    if (kept > 0) g.Search.FirstMatch = g.Search.Last.Cells.front();
    return marker.count;
}

void ClearLastHits(CGrid& g) {
    for (const int32_t hit : g.Search.Last.Cells)
        if (IsCellInStore(g, hit) && g.Table.Cells) g.Table.Cells[hit].CELLMARK = 0;
}

void ClearAllMarks(CGrid& g) {
    if (!g.Table.Cells) return;
    const int64_t last = LastDataCell(g) < g.Table.Capacity - 1 ? LastDataCell(g) : g.Table.Capacity - 1;
    for (int64_t i = int64_t{g.Table.COLUMNS} + 1; i <= last; ++i) g.Table.Cells[i].CELLMARK = 0;
}

int32_t NearestMark(const CGrid& g, int64_t from, int direction) {
    if (!g.Table.Cells || direction == 0) return 0;
    const int64_t last = int64_t{g.Table.Capacity} - 1;
    if (direction < 0) {
        for (int64_t i = from - 1 < last ? from - 1 : last; i >= 0; --i)
            if (g.Table.Cells[i].CELLMARK == 1) return static_cast<int32_t>(i);
    } else {
        for (int64_t i = from + 1 > 0 ? from + 1 : 0; i <= last; ++i)
            if (g.Table.Cells[i].CELLMARK == 1) return static_cast<int32_t>(i);
    }
    return 0;
}

namespace {
// The first cell with mark 1 from first to last, stepping by step (either way), or 0.
int32_t ScanForMark(const CGrid& g, int64_t first, int64_t last, int step) {
    for (int64_t i = first; step > 0 ? i <= last : i >= last; i += step)
        if (g.Table.Cells[i].CELLMARK == 1) return static_cast<int32_t>(i);
    return 0;
}
}  // namespace

int32_t NearestMarkAmongLastHits(const CGrid& g, int64_t from, int direction) {
    if (!g.Table.Cells || direction == 0) return 0;
    const std::vector<int32_t>& hits = g.Search.Last.Cells;
    const int64_t top = int64_t{g.Table.Capacity} - 1, C = g.Table.COLUMNS;
    // The data cells end here; beyond, up to the top of the store, no search cleared the marks.
    const int64_t dataEnd = std::min(LastDataCell(g), top);
    if (direction > 0) {
        int32_t found = ScanForMark(g, std::max<int64_t>(from + 1, 0), std::min(C, top), 1);
        for (auto h = std::upper_bound(hits.begin(), hits.end(), from); !found && h != hits.end(); ++h)
            if (g.Table.Cells[*h].CELLMARK == 1) found = *h;
        return found ? found : ScanForMark(g, std::max(from + 1, dataEnd + 1), top, 1);
    }
    int32_t found = ScanForMark(g, std::min(from - 1, top), dataEnd + 1, -1);
    for (auto h = std::lower_bound(hits.begin(), hits.end(), from); !found && h != hits.begin();)
        if (g.Table.Cells[*--h].CELLMARK == 1) found = *h;
    return found ? found : ScanForMark(g, std::min({from - 1, C, top}), 0, -1);
}
