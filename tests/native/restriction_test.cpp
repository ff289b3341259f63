// Input restrictions: the key filter of the edit boxes and the check of whole (pasted) texts.
#include <gtest/gtest.h>

#include "cells/restriction.h"

namespace {

// Tables of cases drive the four restriction checks, from the narrowest question to the widest: a
// key typed into an empty box, a key at a caret, a key over a selection, and a whole text. The
// tables fix what the codes admit: 0 and anything from 5 up take every text, 1 takes digits with
// one leading sign, 2 digits alone, 3 a sign and one point, 4 digits and one point without a sign.
// Each test walks its table and streams the inputs of a row into the failure message, so a failing
// row can be found without a debugger.
struct FirstKeyCase {
    int64_t restriction;
    char key;
    bool accepted;
};

TEST(FirstKey, EachRestrictionOpensOnItsOwnCharacters) {
    const FirstKeyCase cases[] = {
        {0, 'a', true},
        {0, '-', true},
        {0, ' ', true},
        {1, '7', true},
        {1, '-', true},
        {1, '+', true},
        {1, '.', false},
        {1, 'a', false},
        {2, '0', true},
        {2, '-', false},
        {2, '.', false},
        {3, '-', true},
        {3, '.', true},
        {3, 'e', false},
        {4, '.', true},
        {4, '+', false},
        {4, '9', true},
        {4, ',', false},
        // 5 and above let anything in, as they do for stored and pasted text.
        {5, 'a', true},
        {5, '-', true},
        {127, 'x', true},
        {255, '.', true},
        {-1, 'q', true},
    };
    // Plain char may be signed, so the cast keeps a key in the range 0 to 255 before it is widened
    // for the call.
    for (const FirstKeyCase& c : cases)
        EXPECT_EQ(FirstKeyAllowed(c.restriction, static_cast<unsigned char>(c.key)), c.accepted)
            << "restriction " << c.restriction << " key '" << c.key << "'";
}

struct KeyCase {
    int64_t restriction;
    const char* text;
    // The caret counts the characters in front of it: in "-12", 0 is before the sign and 3 is
    // after the last digit.
    int64_t caret;
    char key;
    bool accepted;
};

// The same key can pass or fail by position. Under restriction 1 with "-12", '3' at caret 2 gives
// "-132" and passes, while '5' at caret 0 would give "5-12" and is refused. Backspace passes even
// there, because it adds no character.
TEST(FurtherKey, SignsPointsAndDigitsByRestrictionTextAndCaret) {
    const KeyCase cases[] = {
        {0, "abc", 1, '-', true},
        {1, "-12", 3, '-', false},  // a second sign, anywhere
        {1, "-12", 1, '-', false},
        {1, "-12", 0, '5', false},  // nothing in front of the sign
        {1, "-12", 0, '\b', true},  // backspace always
        {1, "-12", 2, '3', true},
        {1, "12", 0, '-', true},  // a sign only at the start
        {1, "12", 0, '+', true},
        {1, "12", 1, '-', false},
        {1, "12", 2, '.', false},
        {2, "12", 0, '-', false},
        {2, "12", 1, '.', false},
        {2, "12", 2, '3', true},
        {2, "12", 2, 'x', false},
        {3, "1.5", 1, '.', false},  // one point at most
        {3, "15", 1, '.', true},
        {3, "-15", 0, '.', false},
        {3, "15", 0, '+', true},
        {4, "1.5", 3, '.', false},
        {4, "15", 2, '.', true},
        {4, "15", 0, '-', false},
        {4, "", 0, '7', true},
        {5, "abc", 3, 'z', true},  // 5 and above: anything
        {9, "-1", 0, '-', true},
        {200, "", 0, '.', true},
        // The box's editing commands: Ctrl+A, C, V, X and Z; other control characters stay out.
        {2, "12", 1, '\x01', true},
        {1, "-12", 0, '\x03', true},
        {2, "12", 1, '\x16', true},
        {4, "1.5", 0, '\x18', true},
        {3, "", 0, '\x1a', true},
        {2, "12", 1, '\x02', false},
        {1, "-12", 0, '\x19', false},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(KeyAllowed(c.restriction, static_cast<unsigned char>(c.key), c.text, c.caret), c.accepted)
            << "restriction " << c.restriction << " text \"" << c.text << "\" caret " << c.caret << " key '"
            << c.key << "'";
}

struct SelectionCase {
    int64_t restriction;
    const char* text;
    // Both ends are caret positions, with end exclusive. They may come in reverse order or lie
    // outside the text, as in 2..0 and -5..1.
    int64_t start, end;
    char key;
    bool accepted;
};

// The selected characters are taken out before the key is judged. In "1.5", a point typed over
// 1..2 replaces the old point and passes; typed over 2..3 it would leave "1.." and fails. A null
// text counts as empty.
TEST(FurtherKey, OverASelectionIsJudgedOnTheTextAfterTheKey) {
    const SelectionCase cases[] = {
        {1, "-12", 0, 3, '5', true},  // the sign goes with the selection
        {1, "-12", 0, 1, '5', true},   {1, "-12", 0, 1, '+', true},  {1, "-12", 1, 3, '-', false},
        {1, "-12", 1, 1, '5', true},   {1, "-12", 0, 0, '5', false},  // a bare caret, as before
        {1, "12", 0, 2, '-', true},    {1, "12", 1, 2, '-', false},  {3, "1.5", 1, 2, '.', true},
        {3, "1.5", 2, 3, '.', false},  {4, "1.5", 0, 3, '.', true},  {2, "12", 0, 2, 'x', false},
        {2, "12", 2, 0, '3', true},  // a selection made backwards
        {2, "12", 0, 99, '4', true},   {2, "12", -5, 1, '.', false},  // ends beyond the text
        {1, "-12", 3, 99, '-', false}, {0, "ab", 0, 2, 'z', true},   {2, nullptr, 0, 0, '1', true},
    };
    // The message replaces a null text because streaming a null char pointer is undefined.
    for (const SelectionCase& c : cases)
        EXPECT_EQ(
            KeyAllowedOverSelection(c.restriction, static_cast<unsigned char>(c.key), c.text, c.start, c.end),
            c.accepted)
            << "restriction " << c.restriction << " text \"" << (c.text ? c.text : "(null)")
            << "\" selection " << c.start << ".." << c.end << " key '" << c.key << "'";
}

struct TextCase {
    int64_t restriction;
    const char* text;
    bool fits;
};

// A pasted text has to satisfy the rules as a whole: "5-" fails because its sign is not at the
// start, and "+3.5" fails under 4, which takes no sign. The empty text fits, so a box can be
// cleared.
TEST(WholeText, FitsByTheSameRulesAsTheKeys) {
    const TextCase cases[] = {
        {0, "12a", true},      {1, "12a", false},  {1, "-5", true},     {1, "+5", true},
        {1, "5-", false},      {1, "1.5", false},  {2, "-5", false},    {2, "123", true},
        {2, "", true},         {3, "3.14", true},  {3, "1.2.3", false}, {3, "-3.5", true},
        {4, "3.5", true},      {4, "+3.5", false}, {4, "..", false},    {5, "anything at all", true},
        {126, "-1.2.3", true},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(TextFitsRestriction(c.restriction, c.text), c.fits)
            << "restriction " << c.restriction << " text \"" << c.text << "\"";
}

}  // namespace
