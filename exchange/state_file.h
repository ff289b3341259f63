// Saving and loading the grid state file (Win32 file functions; declared here for the shell).
#pragma once

#include "cells/grid.h"

// 1 when the file was written completely (the old file is replaced only then), 0 otherwise.
int SaveGridState(CGrid& g, const char* fileName);
// 1 when the file was read, 0 when it could not be opened (the grid is then unchanged).
int LoadGridState(CGrid& g, const char* fileName);
