// The keys that stand in for the texts of a sort in UTF-8 mode: kept so that the sort's text
// comparison orders them as their bytes, found by the address of their text.
#include "sort/text_keys.h"

#include <algorithm>

namespace {

// CompareTextsNoCase takes A to Z as a to z and stops at NUL, so a key's bytes are written without
// either, in the same order: 00..3F as 01..40, 40..E3 as 5B..FE, E4..FF as FF followed by 01..1C.
// No written byte stands for two, so keys compare as the bytes they were.
char* PutKeyByte(char* out, unsigned char b) {
    if (b <= 0x3F) {
        *out++ = static_cast<char>(b + 0x01);
    } else if (b <= 0xE3) {
        *out++ = static_cast<char>(b + 0x1B);
    } else {
        *out++ = static_cast<char>(0xFF);
        *out++ = static_cast<char>(b - 0xE3);
    }
    return out;
}

// A key takes at most two bytes for each of its own and a NUL.
void AppendKey(std::string& out, const unsigned char* key, size_t length) {
    const size_t start = out.size();
    out.resize(start + 2 * length + 1);
    char* end = &out[start];
    for (size_t i = 0; i < length; ++i) end = PutKeyByte(end, key[i]);
    *end++ = '\0';
    out.resize(static_cast<size_t>(end - out.data()));
}

}  // namespace

void SortTextKeyRun::AddKey(const unsigned char* key, size_t length) {
    starts.push_back(bytes.size());
    AppendKey(bytes, key, length);
}

void SortTextKeys::Take(const SortTextKeyRun& run) {
    const size_t base = bytes_.size();
    bytes_ += run.bytes;
    for (size_t i = 0; i < run.starts.size() && i < run.count; ++i)
        added_.emplace_back(run.texts[i], base + run.starts[i]);
}

void SortTextKeys::Reserve(size_t texts, size_t bytes) {
    added_.reserve(texts);
    bytes_.reserve(bytes + bytes / 8 + texts);
}

void SortTextKeys::Add(const char* text, const unsigned char* key, size_t length) {
    added_.emplace_back(text, bytes_.size());
    AppendKey(bytes_, key, length);
}

void SortTextKeys::Seal() {
    byText_.clear();
    near_ = 0;
}

const char* SortTextKeys::KeyOf(const char* text) const {
    // A row's keys and its neighbours' lie within a few positions of each other.
    constexpr size_t Reach = 4;
    const size_t n = added_.size();
    const size_t from = near_ > Reach ? near_ - Reach : 0, to = std::min(n, near_ + Reach + 1);
    for (size_t i = near_ < n ? near_ : from; i < to; ++i)
        if (added_[i].first == text) return bytes_.data() + added_[near_ = i].second;
    for (size_t i = from; i < near_ && i < n; ++i)
        if (added_[i].first == text) return bytes_.data() + added_[near_ = i].second;
    if (byText_.size() != n) {
        byText_.resize(n);
        for (size_t i = 0; i < n; ++i) byText_[i] = i;
        std::sort(byText_.begin(), byText_.end(), [this](size_t a, size_t b) {
            return std::less<const char*>()(added_[a].first, added_[b].first);
        });
    }
    const auto found = std::lower_bound(
        byText_.begin(), byText_.end(), text,
        [this](size_t i, const char* t) { return std::less<const char*>()(added_[i].first, t); });
    if (found == byText_.end() || added_[*found].first != text) return text;
    near_ = *found;
    return bytes_.data() + added_[near_].second;
}
