// The keys that stand in for the texts of a sort in UTF-8 mode, where texts go in the user's locale
// order: the window layer fills them from the system's collation keys, the sort compares them.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "cells/grid.h"

// Each text's key is found by the text's address, so it follows its cell wherever the sort moves the
// rows. A key is kept in a form that CompareTextsNoCase orders as its bytes, so the sort's text
// comparison orders the keys as the collation does, and texts with equal keys tie. The sorts ask for
// the keys row by row, in about the order they were added: those are found near the last one
// found, any other through a list by address made when first needed.
// The keys of a run of texts in their kept form, made apart from the others (each run may be made on
// a thread of its own) and then taken whole.
struct SortTextKeyRun {
    const char* const* texts = nullptr;
    size_t count = 0;
    std::string bytes;  // the keys one after the other, each ending in NUL
    std::vector<size_t> starts;  // where the key of each text made so far begins in bytes
    // The collation key of the run's next text: length bytes that compare as unsigned bytes, a
    // shorter key first when it begins the other.
    void AddKey(const unsigned char* key, size_t length);
};

class SortTextKeys {
public:
    // Room for texts keys of bytes bytes in all, taken before they are added.
    void Reserve(size_t texts, size_t bytes);
    // The collation key of text: length bytes that compare as unsigned bytes, a shorter key first
    // when it begins the other.
    void Add(const char* text, const unsigned char* key, size_t length);
    // Every key of a run, after those added before.
    void Take(const SortTextKeyRun& run);
    // Once every key is in: only then are keys found.
    void Seal();
    // The key that stands for text; text itself when it has none. Not for two threads at once.
    const char* KeyOf(const char* text) const;

private:
    std::string bytes_;  // the keys one after the other, each ending in NUL
    std::vector<std::pair<const char*, size_t>> added_;  // text, offset of its key in bytes_
    mutable std::vector<size_t> byText_;  // positions in added_ by text address, once needed
    mutable size_t near_ = 0;  // the position in added_ of the key found last
};

// While it lives, the sorts of g compare the keys instead of the texts.
class SortTextKeysInUse {
public:
    SortTextKeysInUse(CGrid& g, const SortTextKeys* keys) : g_(g) { g_.Sort.TextKeys = keys; }
    ~SortTextKeysInUse() { g_.Sort.TextKeys = nullptr; }
    SortTextKeysInUse(const SortTextKeysInUse&) = delete;
    SortTextKeysInUse& operator=(const SortTextKeysInUse&) = delete;

private:
    CGrid& g_;
};
