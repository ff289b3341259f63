// Display formats: number and date texts of number and date cells, and their format setters.
#include "cells/format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "cells/store.h"
#include "dates/serial.h"

namespace {

// to_chars has no padding, so the width is applied after the digits are known. Typical numbers
// fit the first, local attempt; longer ones (up to 309 integer digits and 255 decimals) grow.
// The common case by hand: up to three decimals of a number below 10^12. The number times 10^3
// stays below 2^50, where every integer and every half is a double, and the product rounds
// monotonically in any rounding mode: it can land on a half but never cross one, so rounding it
// to an integer rounds the exact value. A product on a half (a tie, or one rounded onto it) is
// left to to_chars.
char* FixedDigitsByHand(char* at, double value, int precision) {
    if (precision > 3 || !(std::fabs(value) < 1e12)) return nullptr;
    static const uint64_t power[] = {1, 10, 100, 1000};
    const double product = std::fabs(value) * static_cast<double>(power[precision]);
    const double whole = std::floor(product);
    const double fraction = product - whole;
    if (fraction == 0.5) return nullptr;
    const uint64_t n = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (std::signbit(value)) *at++ = '-';
    at = std::to_chars(at, at + 24, n / power[precision]).ptr;
    if (precision > 0) {
        uint64_t decimals = n % power[precision];
        *at++ = '.';
        for (int i = precision - 1; i >= 0; --i) {
            at[i] = static_cast<char>('0' + decimals % 10);
            decimals /= 10;
        }
        at += precision;
    }
    return at;
}

std::string FixedDigits(double value, int precision) {
    char local[64];
    if (const char* end = FixedDigitsByHand(local, value, precision))
        return std::string(local, static_cast<size_t>(end - local));
    auto r = std::to_chars(local, local + sizeof local, value, std::chars_format::fixed, precision);
    if (r.ec == std::errc()) return std::string(local, r.ptr);
    std::string text(static_cast<size_t>(precision) + 320, '\0');
    for (;;) {
        r = std::to_chars(&text[0], &text[0] + text.size(), value, std::chars_format::fixed, precision);
        if (r.ec == std::errc()) {
            text.resize(static_cast<size_t>(r.ptr - &text[0]));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

}  // namespace

std::string FormatNumber(double value, int width, int precision, bool percent) {
    precision = Clamp(precision, 0, 255);
    width = Clamp(width, 0, 255);
    std::string digits = FixedDigits(percent ? value * 100.0 : value, precision);
    // The width is the number's field; the percent sign follows it.
    if (digits.size() < static_cast<size_t>(width))
        digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
    if (percent) digits += '%';
    return digits;
}

int32_t SerialOfNumber(double number) {
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (number >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(number);
}

std::string NumberText(const GridCell& cell) {
    return FormatNumber(cell.CELLDNUM, cell.CELLWIDTH, cell.CELLPRECISION, cell.CELLFORMAT == PercentFormat);
}

std::string DateText(const GridCell& cell) {
    const CalendarDate date = DateOfSerial(SerialOfNumber(cell.CELLDNUM));
    return FormatDateLayout(date.year, date.month, date.day, cell.CELLFORMAT);
}

void RenderNumber(CGrid& g, int64_t index) {
    if (!IsCellInStore(g, index)) return;
    StoreCellText(g, index, NumberText(g.Table.Cells[index]).c_str());
}

void RenderDate(CGrid& g, int64_t index) {
    if (!IsCellInStore(g, index)) return;
    StoreCellText(g, index, DateText(g.Table.Cells[index]).c_str());
}

void SetCellFormat(CGrid& g, int64_t index, int code) {
    if (index < 0 || !EnsureCell(g, index)) return;
    GridCell& c = g.Table.Cells[index];
    if (code < 0 || code > MaxCellFieldValue || code == c.CELLFORMAT) return;
    c.CELLFORMAT = static_cast<uint8_t>(code);
    if (c.CELLTYPE == 3) RenderNumber(g, index);
    if (c.CELLTYPE == 4) RenderDate(g, index);
    g.Table.Modified = 1;
}

namespace {

void SetNumberField(CGrid& g, int64_t index, int value, uint8_t GridCell::*field) {
    if (index < 0 || !EnsureCell(g, index)) return;
    GridCell& c = g.Table.Cells[index];
    if (value >= 0 && value <= MaxCellFieldValue) c.*field = static_cast<uint8_t>(value);
    if (c.CELLTYPE == 3) RenderNumber(g, index);
    g.Table.Modified = 1;
}

}  // namespace

void SetCellNumWidth(CGrid& g, int64_t index, int width) {
    SetNumberField(g, index, width, &GridCell::CELLWIDTH);
}

void SetCellNumPrecision(CGrid& g, int64_t index, int precision) {
    SetNumberField(g, index, precision, &GridCell::CELLPRECISION);
}
