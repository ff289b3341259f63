// UTF-8 as a grid in UTF-8 mode holds it: code points read from bytes, and where a text may be cut.
#pragma once

#include <cstddef>
#include <string>

// One code point read from the bytes at text (available of them, at least 1) and the bytes it
// took. A byte that does not begin a whole, shortest sequence of a code point (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a value beyond U+10FFFF) reads alone,
// as U+FFFD.
struct Utf8Step {
    char32_t codePoint;
    size_t length;
};
Utf8Step ReadUtf8(const unsigned char* text, size_t available);

// The longest start of text (length bytes) of at most limit bytes that cuts no sequence a reader
// takes whole; a malformed byte counts as a whole of its own.
size_t Utf8PrefixLength(const char* text, size_t length, size_t limit);

// The UTF-8 bytes of a code point appended to out; a surrogate or a value beyond U+10FFFF goes in
// as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
