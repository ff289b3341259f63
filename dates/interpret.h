// Free date text to day serial: the fixed set of 98 English, locale-free date templates.
#pragma once

#include <cstdint>

// The day serial of a date text in one of the templates, 0 when the text is not a date.
// Texts with a two-digit year or none are completed from the UTC year of the date clock.
int32_t InterpretDateText(const char* text);

// The templates in their order of trial ('#' = one digit), for tests and tools.
int DateTemplateCount();
const char* DateTemplateAt(int position);
