// The state file's line codec: key lines, splitting read lines, text escapes and number texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Where written bytes go; write answers false when the bytes could not be taken.
struct ByteSink {
    void* context = nullptr;
    bool (*write)(void* context, const char* data, size_t size) = nullptr;
    // When set, used instead of write for a writer's block: takes the block's first used bytes
    // with the block itself and leaves in its place a block of OutputBlockSize bytes, to fill
    // next (a writer grows it when a line needs more room).
    bool (*take)(void* context, std::vector<char>& block, size_t used) = nullptr;
};
// The writers collect about OutputFlushSize bytes in a block of OutputBlockSize before handing
// it on; the slack takes the line that crosses the mark.
constexpr size_t OutputFlushSize = size_t{1} << 20;
constexpr size_t OutputBlockSize = OutputFlushSize + 4096;
// Hands the first used bytes of a writer's block to the sink (the block may be exchanged).
bool HandBlock(const ByteSink& sink, std::vector<char>& block, size_t used);
// A sink that appends to text.
ByteSink StringSink(std::string& text);

// The start of a key line, "NNN_NAME", made once for a key that is written many times.
constexpr size_t KeyHeadRoom = 64;  // names are the writer's own, all far shorter
struct KeyHead {
    char text[KeyHeadRoom] = {};
    size_t length = 0;
};
KeyHead MakeKeyHead(int key, const char* name);

struct TextShape {
    size_t length = 0;
    bool needsExact = false;  // see TextNeedsExactEscape
    bool hasCr = false;  // without a CR the 413 form is the text itself
};

// The writers behind the Append functions below: each puts its bytes at `at`, which must have
// the room named, and returns the end of what it put.
constexpr size_t NumberRoom = 24;  // a 64-bit integer in decimal
constexpr size_t StateNumberRoom = 352;  // the longest text of key 412
constexpr size_t KeyLineRoom = KeyHeadRoom + 2 * NumberRoom + 6;
inline size_t TextLineRoom(size_t textLength) { return KeyHeadRoom + 2 * textLength + 4; }
char* PutKeyLine(char* at, const KeyHead& head, int64_t value);
char* PutIndexedKeyLine(char* at, const KeyHead& head, int64_t index, int64_t value);
char* PutTextKeyLine(char* at, const KeyHead& head, const char* text, bool exact);
// The 413 line of a text of that shape, copied as it is when it has no CR.
char* PutTextKeyLine(char* at, const KeyHead& head, const char* text, const TextShape& shape);
char* PutStateNumberLine(char* at, const KeyHead& head, double value);
char* PutStateNumber(char* at, double value);

// Appends "NNN_NAME=value" CR LF, or "NNN_NAME[index]=value" CR LF with an index.
void AppendKeyLine(std::string& out, int key, const char* name, int64_t value);
void AppendIndexedKeyLine(std::string& out, int key, const char* name, int64_t index, int64_t value);
void AppendRawKeyLine(std::string& out, int key, const char* name, const std::string& value);

// Cell texts under key 413: CR LF becomes the bytes 17 31, nothing else changes. Texts that this
// form cannot carry (a lone CR, or the pair 17 31 of their own) additionally travel whole under
// key 414, whose escape is 17 followed by 31 (CR LF), 'r' (CR) or 17 (the byte 17 itself).
bool TextNeedsExactEscape(const char* text);
// A text's length and whether it needs key 414, found in one pass (a writer needs both).
TextShape ShapeOfText(const char* text);
void AppendEscapedCellText(std::string& out, const char* text);
void AppendExactEscapedCellText(std::string& out, const char* text);
std::string UnescapeCellText(const char* value, size_t length);
std::string UnescapeExactCellText(const char* value, size_t length);

// Key 412: a plain decimal number with at least six decimals and as many more as are needed to
// read back the same double; "inf", "-inf" and "nan" for the values that have no decimal form.
std::string FormatStateNumber(double value);
double ParseStateNumber(const char* value, size_t length);
// A signed decimal integer at the start of value (leading blanks, sign); 0 without digits.
// Values beyond 32 bits saturate.
int32_t ParseStateInteger(const char* value, size_t length);

// The keys that carry an index in brackets: 300 to 399, and 651 to 669, the columns' remembered
// defaults (exchange/state_keys.h).
constexpr int FirstColumnDefaultKey = 651, LastColumnDefaultKey = 669;
constexpr bool IsIndexedKey(int key) {
    return (key >= 300 && key <= 399) || (key >= FirstColumnDefaultKey && key <= LastColumnDefaultKey);
}

// A read line taken apart: key number, the index of the indexed keys, and the value after '='.
struct StateLine {
    int key = 0;
    bool hasIndex = false;
    int32_t index = 0;
    const char* value = nullptr;
    size_t valueLength = 0;
};
// False for lines the reader ignores: too short, no "ddd_" start, no '=' or nothing after it,
// an indexed key without '['.
bool SplitStateLine(const char* line, size_t length, StateLine& out);

// Cuts a byte stream into lines: a line ends at a CR and the byte after the CR is skipped; a last
// line without CR is a line too. Lines of any length are delivered whole.
struct LineAssembler {
    std::string pending;
    bool skipNext = false;
};
using LineHandler = void (*)(void* context, const char* line, size_t length);
void FeedLineBytes(LineAssembler& lines, const char* data, size_t size, LineHandler handler, void* context);
void FinishLines(LineAssembler& lines, LineHandler handler, void* context);
