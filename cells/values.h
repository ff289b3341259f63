// Cell values: the interpreting text store, types and integers.
#pragma once

#include "cells/grid.h"

// Stores text into a cell, interpreting it as a number, boolean or date by the column's switches.
void SetCellText(CGrid& g, int64_t index, const char* text);
void SetCellType(CGrid& g, int64_t index, int type);
void SetCellInteger(CGrid& g, int64_t index, int32_t value);
