// The state file's line codec: key lines, splitting read lines, text escapes and number texts.
#include "exchange/state_codec.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// A text that already holds 17 followed by 31 reads back as CR LF from the plain form; ShapeOfText
// flags such texts.
constexpr char CrLfFirst = 17;  // CR LF in a cell text is stored as these two bytes
constexpr char CrLfSecond = 31;
constexpr char ExactLoneCr = 'r';  // after 17 in key 414: a CR without LF

// The error code is not looked at, so NumberRoom must hold the longest int64_t, 20 characters with
// its sign. No NUL is written.
char* PutNumber(char* at, int64_t value) { return std::to_chars(at, at + NumberRoom, value).ptr; }

// The head is copied whole, a fixed size the compiler copies inline (every line's room starts
// with KeyHeadRoom); only its length counts.
char* PutHead(char* at, const KeyHead& head) {
    std::memcpy(at, head.text, KeyHeadRoom);
    // Bytes copied beyond the length are overwritten by the parts that follow or lie past the
    // returned end.
    return at + head.length;
}

char* PutLineEnd(char* at) {
    at[0] = '\r';
    at[1] = '\n';
    return at + 2;
}

// Room for a text in either escaped form: every byte may become two.
char* PutEscapedText(char* at, const char* text, bool exact) {
    // A null text adds nothing, so its line ends up with an empty value.
    if (!text) return at;
    for (const char* p = text; *p; ++p) {
        if (*p == '\r') {
            // A lone CR cannot stand in a line; readers of key 413 alone see it as CR LF.
            *at++ = CrLfFirst;
            if (p[1] == '\n') {
                *at++ = CrLfSecond;
                // Steps over the LF already covered by the pair: "a\r\nb" becomes a, 17, 31, b. An
                // LF without a CR is copied as it is, since lines are split at CR only.
                ++p;
            } else {
                *at++ = exact ? ExactLoneCr : CrLfSecond;
            }
        } else if (exact && *p == CrLfFirst) {
            *at++ = CrLfFirst;
            *at++ = CrLfFirst;
        } else {
            *at++ = *p;
        }
    }
    return at;
}

// Appends what put writes, given room bytes.
template <typename Put>
void AppendPut(std::string& out, size_t room, Put put) {
    // Grows out by the worst case, lets put write in place, then cuts back to what was used. put
    // must stay within room and must not touch out itself, because a reallocation would leave its
    // pointer dangling.
    const size_t at = out.size();
    out.resize(at + room);
    char* end = put(&out[at]);
    out.resize(static_cast<size_t>(end - out.data()));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Position of the first c at or after from, or length when there is none.
size_t FindFrom(const char* line, size_t length, size_t from, char c) {
    // Without this test length - from would wrap round to a huge size.
    if (from >= length) return length;
    const void* hit = std::memchr(line + from, c, length - from);
    return hit ? static_cast<size_t>(static_cast<const char*>(hit) - line) : length;
}

}  // namespace

// The sink keeps only a pointer to text, so the string must outlive it.
ByteSink StringSink(std::string& text) {
    return ByteSink{&text, [](void* context, const char* data, size_t size) {
                        static_cast<std::string*>(context)->append(data, size);
                        return true;
                    }};
}

// used is the number of filled bytes, which may be less than the block's size. The sink's own
// answer is passed on.
bool HandBlock(const ByteSink& sink, std::vector<char>& block, size_t used) {
    return sink.take ? sink.take(sink.context, block, used) : sink.write(sink.context, block.data(), used);
}

// The key is written as three digits, so 7 gives "007_", and only its last three decimal digits
// count. A long name is cut to fit KeyHeadRoom; SplitStateLine identifies a line by its number and
// ignores the name.
KeyHead MakeKeyHead(int key, const char* name) {
    KeyHead head;
    head.text[0] = static_cast<char>('0' + key / 100 % 10);
    head.text[1] = static_cast<char>('0' + key / 10 % 10);
    head.text[2] = static_cast<char>('0' + key % 10);
    head.text[3] = '_';
    const size_t n = std::strlen(name);
    const size_t fits = n < KeyHeadRoom - 4 ? n : KeyHeadRoom - 4;
    std::memcpy(head.text + 4, name, fits);
    head.length = 4 + fits;
    return head;
}

char* PutKeyLine(char* at, const KeyHead& head, int64_t value) {
    at = PutHead(at, head);
    *at++ = '=';
    return PutLineEnd(PutNumber(at, value));
}

// Key 12 named X with index 3 and value 7 gives "012_X[3]=7" and CR LF. SplitStateLine reads the
// index back only for keys that IsIndexedKey accepts.
char* PutIndexedKeyLine(char* at, const KeyHead& head, int64_t index, int64_t value) {
    at = PutHead(at, head);
    *at++ = '[';
    at = PutNumber(at, index);
    *at++ = ']';
    *at++ = '=';
    return PutLineEnd(PutNumber(at, value));
}

// The caller provides the room: KeyHeadRoom, twice the text's length, and three bytes for '=' and
// CR LF.
char* PutTextKeyLine(char* at, const KeyHead& head, const char* text, bool exact) {
    at = PutHead(at, head);
    *at++ = '=';
    return PutLineEnd(PutEscapedText(at, text, exact));
}

namespace {

// Copies length bytes in words of 8 (the last one overlapping), reading nothing past the text.
char* PutBytes(char* at, const char* text, size_t length) {
    // Shorter texts go byte by byte, as length - 8 below would wrap.
    if (length < 8) {
        for (size_t i = 0; i < length; ++i) at[i] = text[i];
        return at + length;
    }
    // For length 20 the loop copies from 0 and 8, and the last word from 12 covers bytes 12 to 19.
    // For length 8 the loop does nothing and the last word does it all.
    for (size_t i = 0; i + 8 < length; i += 8) std::memcpy(at + i, text + i, 8);
    std::memcpy(at + length - 8, text + length - 8, 8);
    return at + length;
}

}  // namespace

// The shape must come from ShapeOfText on this same, unchanged text. With no CR the plain escaped
// form equals the text, so its bytes can be copied without looking at them.
char* PutTextKeyLine(char* at, const KeyHead& head, const char* text, const TextShape& shape) {
    if (shape.hasCr) return PutTextKeyLine(at, head, text, false);
    at = PutHead(at, head);
    *at++ = '=';
    return PutLineEnd(text ? PutBytes(at, text, shape.length) : at);
}

char* PutStateNumberLine(char* at, const KeyHead& head, double value) {
    at = PutHead(at, head);
    *at++ = '=';
    return PutLineEnd(PutStateNumber(at, value));
}

void AppendKeyLine(std::string& out, int key, const char* name, int64_t value) {
    const KeyHead head = MakeKeyHead(key, name);
    AppendPut(out, KeyLineRoom, [&](char* at) { return PutKeyLine(at, head, value); });
}

void AppendIndexedKeyLine(std::string& out, int key, const char* name, int64_t index, int64_t value) {
    const KeyHead head = MakeKeyHead(key, name);
    AppendPut(out, KeyLineRoom, [&](char* at) { return PutIndexedKeyLine(at, head, index, value); });
}

// The value goes in unescaped; a CR inside it would end the line early when FeedLineBytes reads
// it.
void AppendRawKeyLine(std::string& out, int key, const char* name, const std::string& value) {
    const KeyHead head = MakeKeyHead(key, name);
    out.append(head.text, head.length);
    out += '=';
    out += value;
    out += "\r\n";
}

TextShape ShapeOfText(const char* text) {
    TextShape shape;
    if (!text) return shape;
    const char* p = text;
    for (; *p; ++p) {
        if (p[0] == '\r') shape.hasCr = true;
        // These are the two cases the plain form loses: a lone CR comes back as CR LF, and so does
        // a literal 17, 31. Reading p[1] is within the text, as it is at worst the closing NUL.
        if ((p[0] == '\r' && p[1] != '\n') || (p[0] == CrLfFirst && p[1] == CrLfSecond))
            shape.needsExact = true;
    }
    shape.length = static_cast<size_t>(p - text);
    return shape;
}

bool TextNeedsExactEscape(const char* text) { return ShapeOfText(text).needsExact; }

void AppendEscapedCellText(std::string& out, const char* text) {
    AppendPut(out, 2 * (text ? std::strlen(text) : 0),
              [&](char* at) { return PutEscapedText(at, text, false); });
}

void AppendExactEscapedCellText(std::string& out, const char* text) {
    AppendPut(out, 2 * (text ? std::strlen(text) : 0),
              [&](char* at) { return PutEscapedText(at, text, true); });
}

// A 17 not followed by 31, or standing last, is kept as an ordinary byte. The value needs no
// closing NUL.
std::string UnescapeCellText(const char* value, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        if (value[i] == CrLfFirst && i + 1 < length && value[i + 1] == CrLfSecond) {
            out += "\r\n";
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::string UnescapeExactCellText(const char* value, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        // At the end next is 0, which matches no escape, so a trailing 17 is kept.
        const char next = i + 1 < length ? value[i + 1] : 0;
        if (value[i] != CrLfFirst || (next != CrLfSecond && next != ExactLoneCr && next != CrLfFirst)) {
            out += value[i];  // an unknown escape keeps its bytes
            continue;
        }
        if (next == CrLfSecond)
            out += "\r\n";
        else if (next == ExactLoneCr)
            out += '\r';
        else
            out += CrLfFirst;
        // Skipping the second byte keeps it from starting another escape: 17, 17, 31 gives a
        // literal 17 and then 31, not CR LF.
        ++i;
    }
    return out;
}

char* PutStateNumber(char* at, double value) {
    auto put = [&](const char* text, size_t n) {
        std::memcpy(at, text, n);
        return at + n;
    };
    // Handled before the padding below, which would turn "inf" into "inf.000000". The sign of a
    // NaN is dropped.
    if (std::isnan(value)) return put("nan", 3);
    if (std::isinf(value)) return value < 0 ? put("-inf", 4) : put("inf", 3);
    // The shortest fixed-point text that reads back as the same double, then padded to six
    // decimals as "%f" writes them.
    char* end = std::to_chars(at, at + StateNumberRoom - 8, value, std::chars_format::fixed).ptr;
    const char* point = at;
    while (point < end && *point != '.') ++point;
    // A whole number has no point yet: 3 becomes "3." and then "3.000000", while 1.5 becomes
    // "1.500000". More than six decimals are left alone. The 8 bytes held back above cover the
    // point and six zeros.
    if (point == end) *end++ = '.';
    while (end - point - 1 < 6) *end++ = '0';
    return end;
}

std::string FormatStateNumber(double value) {
    char text[StateNumberRoom];
    return std::string(text, PutStateNumber(text, value));
}

double ParseStateNumber(const char* value, size_t length) {
    const char* p = value;
    const char* end = value + length;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are passed over
    // first.
    if (p < end && *p == '+') ++p;
    double number = 0;
    const std::from_chars_result read = std::from_chars(p, end, number);
    if (read.ec == std::errc()) return number;
    // Out of range or not a number at all: the C library's answer (infinity, 0).
    const std::string text(p, end);
    // strtod needs a closing NUL, which the value in the line does not have, hence the copy.
    return std::strtod(text.c_str(), nullptr);
}

// Reading stops at the first character that is not a digit, so "12]=5" gives 12, which
// SplitStateLine relies on for the index. No digits give 0.
int32_t ParseStateInteger(const char* value, size_t length) {
    size_t i = 0;
    while (i < length && (value[i] == ' ' || value[i] == '\t')) ++i;
    bool negative = false;
    if (i < length && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
    int64_t magnitude = 0;
    const int64_t limit = int64_t{1} << 32;
    for (; i < length && IsDigit(value[i]); ++i) {
        // Digits stop counting once the magnitude reaches 2^32. That is already outside int32_t
        // either way, so the clamping below still gives the right end, and a long run of digits
        // cannot overflow int64_t.
        if (magnitude < limit) magnitude = magnitude * 10 + (value[i] - '0');
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (signedValue < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(signedValue);
}

// On false, out may already hold a new key or index. For a key without an index, out.index keeps
// its earlier value.
bool SplitStateLine(const char* line, size_t length, StateLine& out) {
    if (length <= 5 || !IsDigit(line[0]) || !IsDigit(line[1]) || !IsDigit(line[2]) || line[3] != '_')
        return false;
    out.key = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
    out.hasIndex = IsIndexedKey(out.key);
    if (out.hasIndex) {
        const size_t bracket = FindFrom(line, length, 4, '[');
        if (bracket == length) return false;
        out.index = ParseStateInteger(line + bracket + 1, length - bracket - 1);
    }
    const size_t equals = FindFrom(line, length, 4, '=');
    // Covers both a missing '=' and an empty value: "413_X=" is refused.
    if (equals + 1 >= length) return false;
    // The value points into line and lives no longer than it. Only the first '=' splits, so later
    // ones belong to the value.
    out.value = line + equals + 1;
    out.valueLength = length - equals - 1;
    return true;
}

// Takes the data in chunks cut anywhere. The handler gets a pointer into data or pending, without
// a closing NUL, so it must use or copy the line before returning. Empty lines are reported with
// length 0.
void FeedLineBytes(LineAssembler& lines, const char* data, size_t size, LineHandler handler, void* context) {
    size_t at = 0;
    if (lines.skipNext && size > 0) {
        lines.skipNext = false;
        at = 1;
    }
    while (at < size) {
        const void* cr = std::memchr(data + at, '\r', size - at);
        if (!cr) {
            // The unfinished line waits here for the next chunk or for FinishLines.
            lines.pending.append(data + at, size - at);
            return;
        }
        const size_t end = static_cast<size_t>(static_cast<const char*>(cr) - data);
        if (lines.pending.empty()) {
            handler(context, data + at, end - at);
        } else {
            lines.pending.append(data + at, end - at);
            handler(context, lines.pending.data(), lines.pending.size());
            lines.pending.clear();
        }
        // The byte after the CR (the LF of CR LF) is skipped, also when it arrives later.
        at = end + 2;
        // With "413_A=1\r" the CR is at 7 and the size is 8, so at becomes 9 and the next chunk's
        // first byte is dropped. Had the LF been there too, at would equal size.
        if (at > size) lines.skipNext = true;
    }
}

// Call this after the last chunk, or a final line without a CR is lost. It also resets the state,
// so the same assembler can start on another input.
void FinishLines(LineAssembler& lines, LineHandler handler, void* context) {
    if (!lines.pending.empty()) handler(context, lines.pending.data(), lines.pending.size());
    lines.pending.clear();
    lines.skipNext = false;
}
