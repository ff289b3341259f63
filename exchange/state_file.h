// Saving and loading the grid state file (Win32 file functions; declared here for the shell).
#pragma once

#include "cells/grid.h"

// 1 when the file was written completely (the old file is replaced only then), 0 otherwise with
// GetLastError telling why.
int SaveGridState(CGrid& g, const char* fileName);
// 1 when the file was read to its end; 0 with GetLastError set when it could not be opened (the
// grid is then unchanged) or read (what was read has been applied).
int LoadGridState(CGrid& g, const char* fileName);
