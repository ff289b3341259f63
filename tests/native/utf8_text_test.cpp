// The platform-free parts of UTF-8 mode: reading and cutting UTF-8, the search with a case fold,
// and the sort's collation keys kept so that the text comparison orders them as their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cells/utf8.h"
#include "exchange/search.h"
#include "sort/compare.h"
#include "sort/text_keys.h"

namespace {

Utf8Step Read(const std::string& bytes) {
    return ReadUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

TEST(Utf8Text, ReadsWholeSequencesAndMalformedBytesAlone) {
    const struct {
        std::string bytes;
        char32_t codePoint;
        size_t length;
    } cases[] = {
        {"A", U'A', 1},
        {"\xC3\xA9", 0xE9, 2},  // é
        {"\xE6\x9D\xB1", 0x6771, 3},  // 東
        {"\xF0\x9F\x98\x80", 0x1F600, 4},  // an emoji beyond the BMP
        {"\x80", 0xFFFD, 1},  // a stray continuation byte
        {"\xC3", 0xFFFD, 1},  // a cut sequence
        {"\xE6\x9D", 0xFFFD, 1},  // cut after two of three
        {"\xC0\xAF", 0xFFFD, 1},  // overlong
        {"\xED\xA0\x80", 0xFFFD, 1},  // a surrogate
        {"\xF4\x90\x80\x80", 0xFFFD, 1},  // beyond U+10FFFF
        {"\xFF", 0xFFFD, 1},
    };
    for (const auto& c : cases) {
        const Utf8Step step = Read(c.bytes);
        EXPECT_EQ(step.codePoint, c.codePoint) << c.bytes.size();
        EXPECT_EQ(step.length, c.length) << c.bytes.size();
    }
}

TEST(Utf8Text, APrefixNeverCutsASequence) {
    const std::string text = "a\xE6\x9D\xB1\xC3\xA9\xF0\x9F\x98\x80z";  // a 東 é emoji z: 1 3 2 4 1
    const size_t expected[] = {0, 1, 1, 1, 4, 4, 6, 6, 6, 6, 10, 11, 11};
    for (size_t limit = 0; limit < sizeof expected / sizeof expected[0]; ++limit)
        EXPECT_EQ(Utf8PrefixLength(text.data(), text.size(), limit), expected[limit]) << limit;
    const std::string malformed = "\x80\x80\xE6";
    EXPECT_EQ(Utf8PrefixLength(malformed.data(), malformed.size(), 2), 2u) << "a malformed byte is a whole";
}

TEST(Utf8Text, AppendsEveryCodePointAndReplacesWhatIsNone) {
    std::string out;
    for (char32_t c :
         {U'A', char32_t(0xE9), char32_t(0x6771), char32_t(0x1F600), char32_t(0xD800), char32_t(0x110000)})
        AppendUtf8(out, c);
    EXPECT_EQ(out, "A\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD");
}

// A fold of the test's own, as the system's would be for these letters: A-Z, É, Σ/ς and Ж.
char32_t TestFold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c == 0xC9) return 0xE9;
    if (c == 0x3A3 || c == 0x3C2) return 0x3C3;
    if (c == 0x416) return 0x436;
    return c;
}

TEST(Utf8Text, SearchFoldsEveryCodePointWithAFoldAndOnlyAToZWithout) {
    const struct {
        const char *text, *needle;
        bool withFold, withoutFold;
    } cases[] = {
        {"caf\xC3\xA9 noir", "CAF\xC3\x89", true, false},  // café, CAFÉ
        {"\xCF\x83\xCE\xBF", "\xCE\xA3\xCE\xBF", true, false},  // σο, Σο
        {"\xCF\x82", "\xCF\x83", true, false},  // final sigma
        {"\xD0\x96\xD0\xB8", "\xD0\xB6", true, false},  // Жи, ж
        {"Stock", "sTOCK", true, true},
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "\xE4\xBA\xAC", true, true},  // 東京, 京
        {"cafe", "caf\xC3\xA9", false, false},  // an accent is no case
        {"anything", "", true, true},
        {"a\x80z", "\x80", true, true},  // a malformed byte matches itself
        {"\xE6\x9D\xB1", "\xE6\x9D", false, true},  // no cut sequence in UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContainsIgnoringCase(c.text, c.needle, TestFold), c.withFold)
            << c.text << " / " << c.needle;
        EXPECT_EQ(ContainsIgnoringCase(c.text, c.needle), c.withoutFold) << c.text << " / " << c.needle;
    }
}

using Key = std::vector<unsigned char>;

// Raw keys compare as unsigned bytes, the shorter first when it begins the other.
int RawOrder(const Key& a, const Key& b) {
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    const bool more = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end());
    return less ? -1 : more ? 1 : 0;
}

// Every byte value, A to Z and NUL among them, keeps its order once kept for the text comparison.
TEST(Utf8Text, KeptKeysCompareAsTheirBytes) {
    std::mt19937 random(28);
    std::vector<Key> raw;
    for (int b = 0; b < 256; ++b) raw.push_back({static_cast<unsigned char>(b)});
    for (int i = 0; i < 400; ++i) {
        Key k(random() % 6);
        for (unsigned char& b : k)
            b = static_cast<unsigned char>(random() % 4 == 0 ? 0x41 + random() % 26 : random());
        raw.push_back(k);
    }
    std::vector<std::string> texts(raw.size());
    SortTextKeys keys;
    for (size_t i = 0; i < raw.size(); ++i) {
        texts[i] = "t" + std::to_string(i);
        keys.Add(texts[i].c_str(), raw[i].data(), raw[i].size());
    }
    keys.Seal();
    for (size_t i = 0; i < raw.size(); ++i)
        for (size_t j = 0; j < raw.size(); j += 7) {
            const int kept = CompareTextsNoCase(keys.KeyOf(texts[i].c_str()), keys.KeyOf(texts[j].c_str()));
            ASSERT_EQ(kept, RawOrder(raw[i], raw[j])) << i << " " << j;
        }
}

// Keys are found by their text's address in any order, runs taken whole among them; a text
// without a key stands for itself.
TEST(Utf8Text, KeysAreFoundByTheirTextInAnyOrder) {
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) texts.push_back("text " + std::to_string(i));
    std::vector<const char*> pointers;
    for (const std::string& t : texts) pointers.push_back(t.c_str());
    auto keyOf = [](int i) {
        return Key{static_cast<unsigned char>(i / 256 + 1), static_cast<unsigned char>(i % 256)};
    };
    SortTextKeys keys;
    for (int i = 0; i < 100; ++i) keys.Add(pointers[i], keyOf(i).data(), 2);
    SortTextKeyRun run;
    run.texts = pointers.data() + 100;
    run.count = 200;
    for (int i = 100; i < 300; ++i) run.AddKey(keyOf(i).data(), 2);
    keys.Take(run);
    keys.Seal();
    std::vector<int> order(300);
    for (int i = 0; i < 300; ++i) order[i] = i;
    std::mt19937 random(1281);
    std::vector<std::vector<int>> orders = {order, std::vector<int>(order.rbegin(), order.rend())};
    std::shuffle(order.begin(), order.end(), random);
    orders.push_back(order);
    for (const auto& o : orders)
        for (int i : o) {
            SortTextKeys expected;
            expected.Add(pointers[i], keyOf(i).data(), 2);
            expected.Seal();
            ASSERT_STREQ(keys.KeyOf(pointers[i]), expected.KeyOf(pointers[i])) << i;
        }
    const char* other = "not added";
    EXPECT_EQ(keys.KeyOf(other), other);
    SortTextKeys none;
    none.Seal();
    EXPECT_EQ(none.KeyOf(other), other);
}

}  // namespace
