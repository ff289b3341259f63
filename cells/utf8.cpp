// UTF-8 as a grid in UTF-8 mode holds it: code points read from bytes, and where a text may be cut.
#include "cells/utf8.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

Utf8Step ReadUtf8(const unsigned char* text, size_t available) {
    const unsigned char lead = text[0];
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t value = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return {Replacement, 1};
    }
    if (available < length) return {Replacement, 1};
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(text[i])) return {Replacement, 1};
        value = (value << 6) | (text[i] & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {Replacement, 1};
    return {value, length};
}

size_t Utf8PrefixLength(const char* text, size_t length, size_t limit) {
    if (limit >= length) return length;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    // A sequence takes at most 4 bytes: one that goes on past the limit starts within the 3 bytes
    // before the first byte left out, and the cut goes before it.
    size_t start = limit;
    while (start > 0 && limit - start < 3 && IsContinuation(bytes[start])) --start;
    if (start == limit) return limit;
    const Utf8Step step = ReadUtf8(bytes + start, length - start);
    return step.length > 1 && start + step.length > limit ? start : limit;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
