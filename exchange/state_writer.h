// Writes a grid's complete state in the line format of the state file.
#pragma once

#include <string>

#include "cells/grid.h"
#include "exchange/state_codec.h"

// The header, the settings, the column layout, the palette, every cell and the scroll position.
// False when the sink refused bytes.
bool WriteGridState(const CGrid& g, const ByteSink& sink);
// The same into memory (tests and small grids).
std::string GridStateText(const CGrid& g);
