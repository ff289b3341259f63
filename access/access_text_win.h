// The one conversion of the grid's bytes to what an accessibility client reads.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <string>

#include "cells/grid.h"

// The grid's text as UTF-16, in a string the caller frees (null when memory runs out).
BSTR AccessibleString(const CGrid& g, const std::string& bytes);
// A client's UTF-16 text as the grid's bytes.
std::string GridBytesOf(const CGrid& g, const wchar_t* text);
