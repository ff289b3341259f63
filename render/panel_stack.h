// The stack of panels above the grid: the top of each panel and the height of all that are shown.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// The panels, in their order from the top of the window.
enum GridPanel { PanelTitle, PanelToolbar, PanelEdit, PanelSearch, PanelAbout, PanelCount };

// The top of a panel: the heights of the shown panels above it (PanelCount: below them all).
int32_t PanelTop(const CGrid& g, GridPanel panel);
// Sum of the heights of the panels shown above the column-title row.
inline int32_t PanelStackHeightOf(const CGrid& g) { return PanelTop(g, PanelCount); }
