// What UTF-8 mode asks of the system's language services: the case of letters for the search, and
// the order of texts in the user's locale for the sort.
#pragma once

#include <cstdint>

#include "cells/grid.h"
#include "sort/text_keys.h"

// The lower case of a code point by the system's simple case mapping (the code point itself when
// it has none); the search's CaseFold in UTF-8 mode.
char32_t SystemCaseFold(char32_t codePoint);

// The collation keys of the texts a sort of rows 1..ROWS by column compares: its text cells and,
// when secondary names a column, that column's, in the user's locale without case. False when
// there was no memory for them.
bool MakeSortTextKeys(const CGrid& g, int32_t column, int32_t secondary, SortTextKeys& keys);
