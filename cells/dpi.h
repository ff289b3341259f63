// The grid's lengths at its DPI: the 96-dpi lengths of cells/metrics.h scaled, the lengths the host
// and the user gave carried from one DPI to another, and the 96-dpi lengths a state file keeps.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// A 96-dpi length in pixels at the grid's DPI.
inline int32_t Scaled(const CGrid& g, int64_t length96) { return LengthAtDpi(length96, g.Scale.Dpi); }
// Pixels at the grid's DPI as a 96-dpi length (the nearest).
inline int32_t Unscaled(const CGrid& g, int64_t pixels) { return ScaleLength(pixels, g.Scale.Dpi, BaseDpi); }

// Lays the grid out for dpi (LowestDpi to HighestDpi; others change nothing): every length the host
// or the user gave is carried over by the new DPI over the DPI it was given at, and the grid's own
// lengths (panel heights) are taken at the new DPI. True when the DPI changed.
bool RescaleToDpi(CGrid& g, int32_t dpi);

// The settings that are lengths (the row height, the titles' heights, the indents, the row-number
// width, the drop-down height): whether member is one.
bool IsScaledSetting(int32_t GridSettings::*member);
// A length setting, and a column's width, as the 96-dpi length a state file keeps: exact where the
// length was given at 96 dpi and is still the one given.
int32_t SettingAt96(const CGrid& g, int32_t GridSettings::*member);
int32_t ColumnWidthAt96(const CGrid& g, int32_t column);
