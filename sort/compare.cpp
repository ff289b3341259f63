// The row comparison of the sort engine: type classes, case-insensitive texts and the tie rules.
#include "sort/compare.h"

#include <cmath>

#include "cells/store.h"
#include "sort/text_keys.h"

static int FoldCase(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

int CompareTextsNoCase(const char* a, const char* b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++x, ++y) {
        const int d = FoldCase(*x) - FoldCase(*y);
        if (d != 0) return d < 0 ? -1 : 1;
        if (*x == 0) return 0;
    }
}

SortKey SortKeyOfCell(const CGrid& g, int64_t index) {
    if (!IsCellInStore(g, index)) return {ClassEmpty, "", 0.0};
    const GridCell& c = g.Table.Cells[index];
    const char* text = c.CELLTEXT ? c.CELLTEXT : "";
    // In UTF-8 mode the sort compares the texts' collation keys.
    if (g.Sort.TextKeys && c.CELLTEXT) text = g.Sort.TextKeys->KeyOf(c.CELLTEXT);
    return {SortClassOf(c.CELLTYPE), text, c.CELLDNUM};
}

namespace {

int CompareNumbers(double a, double b) { return a < b ? -1 : (a == b ? 0 : 1); }

// The tie rules on the secondary cells, first match decides; literal, so not an order.
// Returns the result and whether the swapped cells give the opposite answer.
struct Tie {
    int result;
    bool ordered;
};
Tie CompareSecondary(const SortKey& a, const SortKey& b) {
    if (a.cls == ClassFalse) return {-1, b.cls != ClassFalse};
    if (b.cls == ClassFalse) return {1, true};
    if (a.cls == ClassTrue) return {-1, b.cls != ClassTrue};
    if (b.cls == ClassTrue) return {1, true};
    if (a.cls == ClassEmpty) return {1, b.cls != ClassEmpty};
    if (b.cls == ClassEmpty) return {-1, true};
    if (a.cls == ClassNumber) {
        if (b.cls == ClassNumber) {
            if (std::isnan(a.number) || std::isnan(b.number)) return {1, false};
            return {CompareNumbers(a.number, b.number), true};
        }
        return {-1, b.cls == ClassText};
    }
    if (a.cls == ClassText) {
        if (b.cls == ClassNumber) return {1, true};
        if (b.cls == ClassText) return {CompareTextsNoCase(a.text, b.text), true};
        return {-1, false};
    }
    return {-1, false};  // a is other, b is a number, a text or other: -1 either way round
}

RowOrder Decided(int result) { return {result, result, true}; }

// No secondary key (column 0, or one outside the columns): ties compare 0.
RowOrder BreakTie(const SortKey* sx, const SortKey* sy) {
    Tie t = {0, true};
    if (sx && sy) t = CompareSecondary(*sx, *sy);
    const int order = t.ordered ? t.result : 0;
    return {t.result, order, t.ordered};
}

}  // namespace

RowOrder CompareSortKeys(const SortKey& x, const SortKey& y, const SortKey* sx, const SortKey* sy) {
    if (x.cls != ClassOther && y.cls != ClassOther && x.cls != y.cls) return Decided(x.cls < y.cls ? -1 : 1);
    if (x.cls == ClassOther || y.cls == ClassOther) return {-1, 0, false};
    if (x.cls == ClassText) {
        const int r = CompareTextsNoCase(x.text, y.text);
        if (r != 0) return Decided(r);
    } else if (x.cls == ClassNumber) {
        const bool nanX = std::isnan(x.number), nanY = std::isnan(y.number);
        // The rules answer -1 for any NaN; the sort puts NaN below every number, NaNs together.
        if (nanX != nanY) return {-1, nanX ? -1 : 1, true};
        if (nanX) {
            RowOrder o = BreakTie(sx, sy);
            o.result = -1;
            return o;
        }
        const int r = CompareNumbers(x.number, y.number);
        if (r != 0) return Decided(r);
    }
    return BreakTie(sx, sy);
}

RowOrder CompareRowsOrdered(const CGrid& g, int32_t a, int32_t b, int32_t column) {
    const int64_t C = g.Table.COLUMNS;
    const SortKey x = SortKeyOfCell(g, a * C + column), y = SortKeyOfCell(g, b * C + column);
    // Secondary column 0 would read the last cell of the row above: it means no secondary key.
    const int32_t s = g.Sort.SecondarySortColumn;
    if (s < 1 || s > g.Table.COLUMNS) return CompareSortKeys(x, y, nullptr, nullptr);
    const SortKey sx = SortKeyOfCell(g, a * C + s), sy = SortKeyOfCell(g, b * C + s);
    return CompareSortKeys(x, y, &sx, &sy);
}

int CompareRows(const CGrid& g, int32_t a, int32_t b, int32_t column) {
    return CompareRowsOrdered(g, a, b, column).result;
}
