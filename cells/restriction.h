// Input restrictions: which texts a cell's restriction code lets in.
#pragma once

#include <cstdint>

// Codes 1 to 4 restrict; 0 and every code from 5 up let anything in.
bool RestrictionLimitsInput(int64_t restriction);
// A whole text stored into the cell at once (pasted): digits, a leading sign, one point.
bool TextFitsRestriction(int64_t restriction, const char* text);
