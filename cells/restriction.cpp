// Input restrictions: the check of whole texts.
#include "cells/restriction.h"

namespace {

enum : int64_t { SignedInteger = 1, Digits = 2, SignedDecimal = 3, Decimal = 4 };

bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }
bool IsSign(unsigned char ch) { return ch == '+' || ch == '-'; }
bool TakesSign(int64_t r) { return r == SignedInteger || r == SignedDecimal; }
bool TakesPoint(int64_t r) { return r == SignedDecimal || r == Decimal; }

}  // namespace

bool RestrictionLimitsInput(int64_t restriction) { return restriction >= 1 && restriction <= 4; }

bool TextFitsRestriction(int64_t r, const char* text) {
    if (!RestrictionLimitsInput(r)) return true;
    if (!text) return true;
    int points = 0;
    for (const char* p = text; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (ch == '.') ++points;
        else if (IsSign(ch) && p != text) return false;
        else if (!IsSign(ch) && !IsDigit(ch)) return false;
    }
    if (points > (TakesPoint(r) ? 1 : 0)) return false;
    return TakesSign(r) || !IsSign(static_cast<unsigned char>(text[0]));
}
