// The quicksort's explicit stack of pending row ranges, held in the grid record.
#pragma once

#include "cells/grid.h"

// Called when a push finds the stack full; the Win32 layer installs the message box. Null: silent.
extern void (*SortStackOverflowAlert)(const CGrid& g);

// Stores v; on a full stack (199 entries) the alert is raised and v is dropped (false).
bool PushSortStack(CGrid& g, int32_t v);
// The top entry, removed; -1 on an empty stack.
int32_t PopSortStack(CGrid& g);
int32_t SortStackDepth(const CGrid& g);
// Pushes low and high together or, when both do not fit, neither (with the alert), so that
// a pop never pairs the values of two different ranges.
bool PushSortRange(CGrid& g, int32_t low, int32_t high);
