// The vertical scroll bar's values for the rows and HOMEROW, and the home row of a thumb position.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// Up to this many rows a bar position is a row. Beyond, the bar's 32-bit range maps onto the rows,
// its ends onto the first and the last home row, so that a thumb dragged to the end shows the last
// row whatever the count.
constexpr int64_t VerticalBarRange = int64_t{1} << 30;

struct VerticalBar {
    int32_t minimum, maximum, page, position;
};
VerticalBar VerticalBarOf(const CGrid& g);
// The home row a bar position shows, inside the rows.
int64_t HomeRowAtBarPosition(const CGrid& g, int64_t position);
