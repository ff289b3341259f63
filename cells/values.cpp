// Cell values: the interpreting text store, types, integers, doubles, comparison and the range sum.
#include "cells/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

#include "cells/column_defaults.h"
#include "cells/format.h"
#include "cells/store.h"
#include "dates/interpret.h"
#include "dates/serial.h"

namespace {

constexpr uint8_t JustifyLeftMiddle = 1;
constexpr uint8_t JustifyRightMiddle = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text a date cell shows, or "Invalid Date" for a serial outside October 1752 .. 9999.
std::string CheckedDateText(const GridCell& cell) {
    return IsValidSerial(SerialOfNumber(cell.CELLDNUM)) ? DateText(cell) : "Invalid Date";
}

// Reads an optional '-', digits, an optional point and digits, up to the NUL. When the digits,
// read as one integer m, are at most 2^53 and k of them follow the point (k <= 22), m and 10^k
// are exact doubles, so the one division m / 10^k rounds the exact value as the full conversion
// does, provided the processor rounds to nearest. Anything else is left to the full conversion.
bool ShortDecimalOf(const char* p, double& value) {
#if defined(__x86_64__) || defined(_M_X64)
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr uint64_t MostExact = uint64_t{1} << 53;
    const bool negative = *p == '-';
    if (negative) ++p;
    uint64_t m = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; *p; ++p) {
        if (*p == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(*p)) return false;
        if (m > (MostExact - 9) / 10) return false;  // the next digit could pass 2^53
        m = m * 10 + static_cast<uint64_t>(*p - '0');
        ++digits;
        if (point && ++decimals > 22) return false;
    }
    if (digits == 0) return false;
    if ((_mm_getcsr() & 0x6000) != 0) return false;  // the rounding control is not "to nearest"
    const double v = static_cast<double>(m) / Powers[decimals];
    value = negative ? -v : v;
    return true;
#else
    (void)p;
    (void)value;
    return false;
#endif
}

}  // namespace

bool IsNumericText(const char* text) {
    if (!text || !*text) return false;
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    bool point = false;
    for (; *p; ++p) {
        if (*p == '.' && !point) {
            point = true;
        } else if (!IsDigit(*p)) {
            return false;
        }
    }
    return true;
}

BooleanText BooleanOfText(const char* text) {
    if (!text) return BooleanText::None;
    // Only the first six bytes matter: a longer text is no boolean word, whatever its length.
    size_t n = 0;
    while (n < 6 && text[n]) ++n;
    if (n != 4 && n != 5) return BooleanText::None;
    char upper[6] = {};
    for (size_t i = 0; i < n; ++i)
        upper[i] = (text[i] >= 'a' && text[i] <= 'z') ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
    if (std::memcmp(upper, "TRUE", 5) == 0) return BooleanText::True;
    if (std::memcmp(upper, "FALSE", 6) == 0) return BooleanText::False;
    return BooleanText::None;
}

double NumberOfText(const char* text) {
    if (!text) return 0.0;
    const char* p = text[0] == '+' ? text + 1 : text;
    double value = 0.0;
    if (ShortDecimalOf(p, value)) return value;
    const char* end = p + std::strlen(p);
    const auto r = std::from_chars(p, end, value);
    if (r.ec == std::errc::result_out_of_range) {
        // As the C conversion does: too large gives infinity, too small gives zero.
        const bool negative = *p == '-';
        const char* digits = negative ? p + 1 : p;
        while (*digits == '0') ++digits;
        const bool large = IsDigit(*digits);
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) value = -value;
    } else if (r.ec != std::errc()) {
        value = 0.0;  // a lone sign or point
    }
    return value;
}

int32_t TruncateToInt32(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

const char* BooleanWord(int type) { return type == 0 ? "FALSE" : type == 1 ? "TRUE" : nullptr; }

double CellNumber(const CGrid& g, int64_t index) {
    return IsCellInStore(g, index) ? g.Table.Cells[index].CELLDNUM : 0.0;
}

int CompareTexts(const char* a, const char* b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (; *x && *x == *y; ++x, ++y) {}
    return *x < *y ? -1 : (*x > *y ? 1 : 0);
}

ColumnFlagSet InterpretationOf(const CGrid& g, int64_t index) {
    if (index < 1 || g.Table.COLUMNS < 1) return ColumnFlagSet{0, 0, 0, 0};
    const int64_t column = ColumnOfIndex(g, index);
    if (column >= static_cast<int64_t>(g.Table.ColumnFlags.size())) return ColumnFlagSet{};
    return g.Table.ColumnFlags[static_cast<size_t>(column)];
}

void SetCellType(CGrid& g, int64_t index, int type) {
    if (index < 0 || !EnsureCell(g, index)) return;
    if (type < 0 || type > MaxCellFieldValue) return;
    GridCell& c = g.Table.Cells[index];
    c.CELLTYPE = static_cast<uint8_t>(type);
    if (type == 3) RenderNumber(g, index);
    if (type == 4) {
        StoreCellText(g, index, CheckedDateText(c).c_str());
        c.CELLJUSTIFY = JustifyOfValue(g, index, JustifyRightMiddle);
    }
    g.Table.Modified = 1;
}

void SetCellText(CGrid& g, int64_t index, const char* text) {
    if (!text) text = "";
    const bool columnTitle = index >= 1 && index <= g.Table.COLUMNS;
    if (columnTitle && !*text) {
        // Column titles are never left without text.
        if (!EnsureCell(g, index)) return;
        GridCell& title = g.Table.Cells[index];
        ReleaseCellText(g, title);
        title.CELLTEXT = DuplicateText(g, " ");
        title.CELLTYPE = 2;
        return;
    }
    if (index < 0 || !EnsureCell(g, index)) return;

    const ColumnFlagSet flags = InterpretationOf(g, index);
    if (index >= 1) {
        g.Settings.INTERPRETNUMERIC = flags.Numeric;
        g.Settings.INTERPRETDATES = flags.Dates;
        g.Settings.INTERPRETBOOL = flags.Boolean;
    }
    // The three tests exclude each other, so the later ones run only when the earlier fail.
    const bool numeric = flags.Numeric && IsNumericText(text);
    const BooleanText boolean = !numeric && flags.Boolean ? BooleanOfText(text) : BooleanText::None;
    const int32_t serial =
        !numeric && boolean == BooleanText::None && flags.Dates ? InterpretDateText(text) : 0;
    const double number = numeric ? NumberOfText(text) : 0.0;
    const bool dataCell = index > g.Table.COLUMNS;

    GridCell& c = g.Table.Cells[index];
    if (!*text) {
        ReleaseCellText(g, c);
        g.Table.Modified = 1;
        return;
    }
    RaiseLastUsedRow(g, static_cast<int32_t>(index));
    if (numeric || serial) {
        // The rendered text replaces the stored one at once; the given text is never kept.
        ReleaseCellText(g, c);
        c.CELLDNUM = numeric ? number : serial;
        if (numeric) {
            SetCellType(g, index, 3);
            if (dataCell) c.CELLJUSTIFY = JustifyOfValue(g, index, JustifyRightMiddle);
        } else {
            SetCellType(g, index, 4);  // right-middle, titles too
        }
    } else {
        char* copy = DuplicateText(g, text);  // before the release: text may be the cell's own
        ReleaseCellText(g, c);
        c.CELLTEXT = copy;
        c.CELLTYPE = boolean == BooleanText::True ? 1 : (boolean == BooleanText::False ? 0 : 2);
        if (dataCell) c.CELLJUSTIFY = JustifyOfValue(g, index, JustifyLeftMiddle);
    }
    g.Table.Modified = 1;
}

void SetCellInteger(CGrid& g, int64_t index, int32_t value) {
    if (index < 0 || !EnsureCell(g, index)) return;
    g.Table.Cells[index].CELLDNUM = value;
    g.Table.Cells[index].CELLPRECISION = 0;
    // The plain decimal text, without the field width: blanks would make it fail the number
    // test; the width applies when the number is rendered.
    char text[16];
    const auto r = std::to_chars(text, text + sizeof text - 1, value);
    *r.ptr = '\0';
    SetCellText(g, index, text);
    g.Table.Cells[index].CELLJUSTIFY = JustifyOfValue(g, index, JustifyRightMiddle);
    g.Table.Modified = 1;
}

void SetCellDouble(CGrid& g, int64_t index, double value) {
    if (index < 0 || !EnsureCell(g, index)) return;
    g.Table.Cells[index].CELLDNUM = value;
    g.Table.Modified = 1;
    SetCellType(g, index, 3);
    g.Table.Cells[index].CELLJUSTIFY = JustifyOfValue(g, index, JustifyRightMiddle);
}

void SumRange(CGrid& g, int64_t a, int64_t b) {
    g.Registers.RangeSum = 0.0;
    const int64_t C = g.Table.COLUMNS;
    if (C < 1) return;
    const int64_t r1 = RowOfIndex(g, a), r2 = RowOfIndex(g, b), c1 = ColumnOfIndex(g, a),
                  c2 = ColumnOfIndex(g, b);
    // Only rows and columns that can name a cell of the store are visited.
    const int64_t lastRow = (static_cast<int64_t>(g.Table.Capacity) - 1) / C - 1;
    const int64_t top = std::max<int64_t>(std::min(r1, r2), 0);
    const int64_t bottom = std::min<int64_t>(std::max(r1, r2), lastRow);
    const int64_t left = std::max<int64_t>(std::min(c1, c2), 1);
    const int64_t right = std::max(c1, c2);
    for (int64_t r = top; r <= bottom; ++r) {
        for (int64_t col = left; col <= right; ++col) {
            const int64_t i = r * C + col;
            if (IsCellInStore(g, i) && g.Table.Cells[i].CELLTYPE == 3)
                g.Registers.RangeSum += g.Table.Cells[i].CELLDNUM;
        }
    }
}
