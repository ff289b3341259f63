// The state file's line codec: key lines, line splitting, text escapes, numbers and line assembly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "exchange/state_codec.h"

namespace {

// The four calls append to the same string, so one comparison also shows that each call adds its
// own CR LF and leaves the earlier lines alone. The empty text still yields a complete line that
// ends right after the equals sign.
TEST(StateCodec, KeyLinesHaveThreeDigitsNameValueAndCrLf) {
    std::string out;
    AppendKeyLine(out, 1, "HIGHLIGHTCURSORROW", 1);
    AppendKeyLine(out, 501, "CURSORCELL", -1);
    AppendIndexedKeyLine(out, 300, "COLOR", 20, 16777215);
    AppendRawKeyLine(out, 413, "CELLTEXT", "");
    EXPECT_EQ(out,
              "001_HIGHLIGHTCURSORROW=1\r\n501_CURSORCELL=-1\r\n300_COLOR[20]=16777215\r\n413_CELLTEXT=\r\n");
}

// One input line and the parts it should split into. The fields after accepted matter only for
// accepted lines, and index is 0 for keys that carry no bracketed index.
struct SplitCase {
    const char* line;
    bool accepted;
    int key;
    int32_t index;
    const char* value;
};

// An accepted line has three digits, an underscore, an equals sign and at least one byte after it.
// The first equals sign ends the name, so the value of key 413 may itself hold equals signs and
// brackets: "a=b[c]" comes back whole.
TEST(StateCodec, SplitsLinesByTheReaderRules) {
    const SplitCase cases[] = {
        {"001_HIGHLIGHTCURSORROW=1", true, 1, 0, "1"},
        {"001_ANYNAME=5", true, 1, 0, "5"},
        {"001_=5", true, 1, 0, "5"},  // the name is not examined
        {"413_CELLTEXT=a=b[c]", true, 413, 0, "a=b[c]"},
        {"305_COLUMNWIDTH[9]=80", true, 305, 9, "80"},
        {"300_COLOR[-3]=1", true, 300, -3, "1"},
        {"300_COLOR=5", false, 0, 0, ""},  // indexed key without '['
        {"413_CELLTEXT=", false, 0, 0, ""},  // nothing after '='
        {"001_ROW", false, 0, 0, ""},  // no '='
        {"[Brintal]", false, 0, 0, ""},
        {"01_X=1", false, 0, 0, ""},
        {"0011X=1", false, 0, 0, ""},
        {"a01_X=1", false, 0, 0, ""},
        {"001_=", false, 0, 0, ""},
        {"001_", false, 0, 0, ""},
        {"", false, 0, 0, ""},
    };
    for (const SplitCase& c : cases) {
        // A fresh StateLine for each case keeps fields of an earlier line from satisfying the
        // checks of a later one.
        StateLine line;
        const bool accepted = SplitStateLine(c.line, std::strlen(c.line), line);
        EXPECT_EQ(accepted, c.accepted) << c.line;
        // The fields are compared only when the line was both accepted and meant to be. A wrong
        // verdict has already been reported by the check above.
        if (!accepted || !c.accepted) continue;
        EXPECT_EQ(line.key, c.key) << c.line;
        EXPECT_EQ(line.index, c.index) << c.line;
        // The value is a pointer with a length, so the string is built from both and doesn't rely
        // on a terminator.
        EXPECT_EQ(std::string(line.value, line.valueLength), c.value) << c.line;
    }
}

TEST(StateCodec, IntegersAreSignedDecimalsThatSaturate) {
    // Reading stops at the first byte that is no digit, so "12abc" gives 12 and "abc" gives 0.
    // Out-of-range numbers stick at the nearest limit: 4294967295 must give 2147483647, where a
    // plain cut to 32 bits would give -1. The 23-digit case would overflow 64 bits as well.
    const std::pair<const char*, int32_t> cases[] = {{"42", 42},
                                                     {"-7", -7},
                                                     {"+3", 3},
                                                     {" 12", 12},
                                                     {"12abc", 12},
                                                     {"abc", 0},
                                                     {"", 0},
                                                     {"2147483647", 2147483647},
                                                     {"2147483648", 2147483647},
                                                     {"-2147483649", INT32_MIN},
                                                     {"99999999999999999999999", 2147483647},
                                                     {"4294967295", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseStateInteger(c.first, std::strlen(c.first)), c.second) << c.first;
}

std::string EscapeCellText(const char* text) {
    std::string out;
    AppendEscapedCellText(out, text);
    return out;
}

std::string EscapeExactCellText(const char* text) {
    std::string out;
    AppendExactEscapedCellText(out, text);
    return out;
}

// Building texts from numbers avoids hex escapes in literals, which swallow any hex digit that
// follows them.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

TEST(StateCodec, CrLfTravelsAsBytes17And31) {
    EXPECT_EQ(EscapeCellText("a\r\nb"), Bytes({'a', 17, 31, 'b'}));
    // The literal is split because "\x1fb" would be read as one escape, b being a hex digit. The
    // four bytes are a, 17, 31 and b.
    EXPECT_EQ(UnescapeCellText("a\x11\x1f"
                               "b",
                               4),
              "a\r\nb");
    // CR LF pairs, a lone LF, and a 17 or 31 that doesn't form the pair 17 31 all survive the
    // plain form.
    EXPECT_FALSE(TextNeedsExactEscape("a\r\nb\nc\x11x\x1f"));
    EXPECT_TRUE(TextNeedsExactEscape("a\rb"));
    EXPECT_TRUE(TextNeedsExactEscape("trailing\r"));
    // A text's own pair 17 31 would come back as CR LF from the plain form, so it needs the exact
    // one.
    EXPECT_TRUE(TextNeedsExactEscape("own \x11\x1f pair"));
    EXPECT_EQ(EscapeCellText(nullptr), "");
}

// Every text without a lone CR or a pair 17 31 of its own comes back through key 413 alone, so
// readers that know only that key read it unchanged; every text comes back through key 414.
TEST(StateCodec, EscapesRoundTripForEveryText) {
    // The list sets CR, LF, 17 and 31 beside each other and at both ends. The text 17 'r' matters
    // because the exact form writes a lone CR as those very bytes, so a literal one must be told
    // apart from it.
    const std::string texts[] = {"",
                                 "plain",
                                 "a\r\nb",
                                 "\r\n\r\n",
                                 "\n",
                                 "lone\rcr",
                                 "\r",
                                 "x\r\r\n",
                                 Bytes({17}),
                                 Bytes({31}),
                                 Bytes({17, 31}),
                                 Bytes({17, 17, 31, 31}),
                                 Bytes({17, '\r', '\n'}),
                                 Bytes({'\r', '\n', 31}),
                                 Bytes({17, 'r'}),
                                 Bytes({17, '\r'}),
                                 "tab\there",
                                 "ends with 17" + Bytes({17})};
    for (const std::string& t : texts) {
        const std::string exact = EscapeExactCellText(t.c_str());
        // A CR inside the escaped value would end the line early for the reader, so neither form
        // may contain one.
        EXPECT_EQ(exact.find('\r'), std::string::npos);
        EXPECT_EQ(UnescapeExactCellText(exact.data(), exact.size()), t);
        const std::string plain = EscapeCellText(t.c_str());
        EXPECT_EQ(plain.find('\r'), std::string::npos);
        if (!TextNeedsExactEscape(t.c_str())) EXPECT_EQ(UnescapeCellText(plain.data(), plain.size()), t);
    }
    // The fixed seed repeats the same 2000 texts on each run. Lengths run from 0 to 11, and the
    // small alphabet of control bytes makes awkward neighbours frequent.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string t;
        const int length = random() % 12;
        const char alphabet[] = {'\r', '\n', 17, 31, 'r', 'a', ','};
        for (int i = 0; i < length; ++i) t += alphabet[random() % sizeof alphabet];
        const std::string exact = EscapeExactCellText(t.c_str());
        ASSERT_EQ(UnescapeExactCellText(exact.data(), exact.size()), t);
        const std::string plain = EscapeCellText(t.c_str());
        if (!TextNeedsExactEscape(t.c_str())) ASSERT_EQ(UnescapeCellText(plain.data(), plain.size()), t);
    }
}

// Here 17 is followed once by a letter that forms no escape and once by nothing at all. Both bytes
// must stay, and the decoder must not look past the given length for the second one.
TEST(StateCodec, UnknownEscapesInKey414KeepTheirBytes) {
    const std::string value = Bytes({'a', 17, 'z', 17});
    EXPECT_EQ(UnescapeExactCellText(value.data(), value.size()), value);
}

TEST(StateCodec, NumbersKeepSixDecimalsAndReadBackExactly) {
    // Six decimals are the minimum, and more appear only when reading back needs them: 2.5 is
    // padded to 2.500000, while 0.1234567 keeps its seventh digit. The sign of -0.0 is kept too.
    const std::pair<double, const char*> cases[] = {
        {2.5, "2.500000"}, {0.1234567, "0.1234567"}, {1e-9, "0.000000001"}, {-0.0, "-0.000000"},
        {0, "0.000000"},   {-3, "-3.000000"},        {0.1, "0.100000"},     {1.0 / 3, "0.3333333333333333"}};
    for (const auto& c : cases) EXPECT_EQ(FormatStateNumber(c.first), c.second);
    std::mt19937_64 random(11);
    std::vector<double> values = {1e300,
                                  -1e300,
                                  1e-300,
                                  4.9e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  123456789012345678.0,
                                  0.1 + 0.2};
    for (int i = 0; i < 3000; ++i) {
        // Random 64-bit patterns taken as doubles reach all magnitudes and both signs. Infinities
        // and NaNs are dropped because they are written as words.
        uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) values.push_back(d);
    }
    for (double v : values) {
        const std::string text = FormatStateNumber(v);
        const size_t point = text.find('.');
        ASSERT_NE(point, std::string::npos) << text;
        // This counts the digits after the point: "2.500000" has size 8 and its point at 1, so 8 -
        // 1 - 1 = 6.
        EXPECT_GE(text.size() - point - 1, 6u) << text;
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        const double back = ParseStateNumber(text.data(), text.size());
        // Comparing the bits also catches a lost sign of zero, which == would miss because -0.0
        // equals 0.0.
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
    }
}

TEST(StateCodec, NumbersWithoutDecimalFormHaveWords) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatStateNumber(inf), "inf");
    EXPECT_EQ(FormatStateNumber(-inf), "-inf");
    EXPECT_EQ(FormatStateNumber(std::nan("")), "nan");
    EXPECT_EQ(ParseStateNumber("inf", 3), inf);
    EXPECT_EQ(ParseStateNumber("-inf", 4), -inf);
    // NaN is unequal to itself, so it can't be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(ParseStateNumber("nan", 3)));
    EXPECT_EQ(ParseStateNumber("2.500000", 8), 2.5);
    EXPECT_EQ(ParseStateNumber("junk", 4), 0.0);
}

// Cuts the bytes into pieces of the given size and collects the lines the assembler reports. One
// assembler serves all pieces, since a line may begin in one and end in another. The chunk must be
// at least 1, or the loop would not advance.
std::vector<std::string> LinesOf(const std::string& bytes, size_t chunk) {
    std::vector<std::string> lines;
    LineAssembler assembler;
    // The callback captures nothing and gets the vector through its context pointer. It copies
    // each line at once, so the result doesn't depend on how long the assembler keeps its bytes.
    auto collect = [](void* context, const char* line, size_t length) {
        static_cast<std::vector<std::string>*>(context)->emplace_back(line, length);
    };
    for (size_t at = 0; at < bytes.size(); at += chunk)
        FeedLineBytes(assembler, bytes.data() + at, std::min(chunk, bytes.size() - at), collect, &lines);
    // Delivers a last line that has no CR, such as "last" in the chunking test.
    FinishLines(assembler, collect, &lines);
    return lines;
}

TEST(StateCodec, LinesEndAtCrAndSkipTheNextByteInAnyChunking) {
    // Trying each chunk size from one byte up to the whole input puts some CRs at the end of a
    // piece, so the duty to skip the next byte has to carry over to the following piece.
    const std::string bytes = "[Brintal]\r\n001_A=1\r\n\r\nx\ry\r\nlast";
    const std::vector<std::string> expected = {"[Brintal]", "001_A=1", "", "x", "", "last"};
    // "x\ry\r\n": the byte after the first CR ('y') is skipped, leaving an empty line.
    for (size_t chunk = 1; chunk <= bytes.size(); ++chunk)
        EXPECT_EQ(LinesOf(bytes, chunk), expected) << chunk;
    // A CR as the very last byte ends its line, and finishing must not add an empty one after it.
    EXPECT_EQ(LinesOf("only\r", 3), std::vector<std::string>{"only"});
    EXPECT_TRUE(LinesOf("", 1).empty());
}

TEST(StateCodec, LongLinesArriveWhole) {
    const std::string text(100000, 'z');
    // The line is 100015 bytes with its CR LF, so it arrives in 25 pieces of at most 4096 bytes.
    const std::vector<std::string> lines = LinesOf("413_CELLTEXT=" + text + "\r\n", 4096);
    ASSERT_EQ(lines.size(), 1u);
    // 13 is the length of "413_CELLTEXT=".
    EXPECT_EQ(lines[0].size(), 13 + text.size());
}

}  // namespace
