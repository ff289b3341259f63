// Input restrictions: which characters and texts a cell's restriction code lets in.
#pragma once

#include <cstdint>

// Codes 1 to 4 restrict; 0 and every code from 5 up let anything in.
bool RestrictionLimitsInput(int64_t restriction);
// The character that opens an edit box, before there is any text.
bool FirstKeyAllowed(int64_t restriction, unsigned char ch);
// A further character typed at caret into text (the box's text before the key). The box's
// editing commands (Ctrl+A, C, V, X, Z) always pass.
bool KeyAllowed(int64_t restriction, unsigned char ch, const char* text, int64_t caret);
// A character typed over the selection from start to end of text (equal at a bare caret): judged
// on the text as it will be, the selection replaced by the character.
bool KeyAllowedOverSelection(int64_t restriction, unsigned char ch, const char* text, int64_t start,
                             int64_t end);
// A whole text stored into the cell at once (pasted): digits, a leading sign, one point.
bool TextFitsRestriction(int64_t restriction, const char* text);
