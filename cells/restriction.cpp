// Input restrictions: the key filter of the edit boxes and the check of whole texts.
#include "cells/restriction.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Filters input by character, either one key against the present text and caret or a whole text at
// once. Codes 1 to 4 combine two independent choices, sign and point; other codes let everything
// through. Completeness is not checked, so a lone sign or point passes where its code takes one.
enum : int64_t { SignedInteger = 1, Digits = 2, SignedDecimal = 3, Decimal = 4 };

bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }
bool IsSign(unsigned char ch) { return ch == '+' || ch == '-'; }
bool TakesSign(int64_t r) { return r == SignedInteger || r == SignedDecimal; }
bool TakesPoint(int64_t r) { return r == SignedDecimal || r == Decimal; }
bool HoldsSign(const char* text) { return std::strpbrk(text, "+-") != nullptr; }
// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z reach an edit box as these characters: its own
// editing commands, which put no character in. What a paste brings is judged at the commit.
bool IsEditingCommand(unsigned char ch) { return ch == 1 || ch == 3 || ch == 22 || ch == 24 || ch == 26; }

}  // namespace

bool RestrictionLimitsInput(int64_t restriction) { return restriction >= 1 && restriction <= 4; }

bool FirstKeyAllowed(int64_t r, unsigned char ch) {
    if (!RestrictionLimitsInput(r)) return true;
    if (IsDigit(ch)) return true;
    if (IsSign(ch)) return TakesSign(r);
    return ch == '.' && TakesPoint(r);
}

bool KeyAllowed(int64_t r, unsigned char ch, const char* text, int64_t caret) {
    if (!RestrictionLimitsInput(r) || ch == '\b' || IsEditingCommand(ch)) return true;
    if (!text) text = "";
    if (TakesSign(r)) {
        // Nothing goes in front of a sign, and there is at most one, at the start.
        if (HoldsSign(text)) {
            if (IsSign(ch) || caret == 0) return false;
        } else if (IsSign(ch)) {
            return caret == 0;
        }
    } else if (IsSign(ch)) {
        return false;
    }
    if (ch == '.') return TakesPoint(r) && std::strchr(text, '.') == nullptr;
    return IsDigit(ch);
}

bool KeyAllowedOverSelection(int64_t r, unsigned char ch, const char* text, int64_t start, int64_t end) {
    const std::string before = text ? text : "";
    const int64_t length = static_cast<int64_t>(before.size());
    if (start > end) std::swap(start, end);
    start = std::clamp<int64_t>(start, 0, length);
    end = std::clamp<int64_t>(end, 0, length);
    // The key replaces the selection: what stays of the text is what the key goes into.
    const std::string kept =
        before.substr(0, static_cast<size_t>(start)) + before.substr(static_cast<size_t>(end));
    return KeyAllowed(r, ch, kept.c_str(), start);
}

// "-1.5" passes code 3, fails code 1 on its point count and fails code 4 on its leading sign.
bool TextFitsRestriction(int64_t r, const char* text) {
    if (!RestrictionLimitsInput(r)) return true;
    if (!text) return true;
    int points = 0;
    for (const char* p = text; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (ch == '.')
            ++points;
        else if (IsSign(ch) && p != text)
            return false;
        else if (!IsSign(ch) && !IsDigit(ch))
            return false;
    }
    if (points > (TakesPoint(r) ? 1 : 0)) return false;
    // The loop lets a leading sign through for every code, so codes without a sign must refuse it
    // here.
    return TakesSign(r) || !IsSign(static_cast<unsigned char>(text[0]));
}
