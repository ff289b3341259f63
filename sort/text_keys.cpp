// The keys that stand in for the texts of a sort in UTF-8 mode: kept so that the sort's text
// comparison orders them as their bytes, found by the address of their text.
#include "sort/text_keys.h"

#include <algorithm>

namespace {

// CompareTextsNoCase takes A to Z as a to z and stops at NUL, so a key's bytes are written without
// either, in the same order: 00..3F as 01..40, 40..E3 as 5B..FE, E4..FF as FF followed by 01..1C.
// No written byte stands for two, so keys compare as the bytes they were.
void AppendKeyByte(std::string& out, unsigned char b) {
    if (b <= 0x3F) {
        out += static_cast<char>(b + 0x01);
    } else if (b <= 0xE3) {
        out += static_cast<char>(b + 0x1B);
    } else {
        out += static_cast<char>(0xFF);
        out += static_cast<char>(b - 0xE3);
    }
}

bool ByText(const std::pair<const char*, size_t>& a, const std::pair<const char*, size_t>& b) {
    return std::less<const char*>()(a.first, b.first);
}

}  // namespace

void SortTextKeys::Reserve(size_t texts, size_t bytes) {
    byText_.reserve(texts);
    bytes_.reserve(bytes + bytes / 8 + texts);
}

void SortTextKeys::Add(const char* text, const unsigned char* key, size_t length) {
    byText_.emplace_back(text, bytes_.size());
    for (size_t i = 0; i < length; ++i) AppendKeyByte(bytes_, key[i]);
    bytes_ += '\0';
}

void SortTextKeys::Seal() { std::sort(byText_.begin(), byText_.end(), ByText); }

const char* SortTextKeys::KeyOf(const char* text) const {
    const auto found =
        std::lower_bound(byText_.begin(), byText_.end(), std::make_pair(text, size_t{0}), ByText);
    if (found == byText_.end() || found->first != text) return text;
    return bytes_.data() + found->second;
}
