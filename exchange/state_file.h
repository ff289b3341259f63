// Saving and loading the grid state file (Win32 file functions; declared here for the shell).
#pragma once

#include "cells/grid.h"

// 1 when the file was written completely (the old file is replaced only then), 0 otherwise with
// GetLastError telling why.
int SaveGridState(CGrid& g, const char* fileName);
// 1 when the whole file was read and applied; 0 with GetLastError set when not, and the grid
// unchanged: the file could not be opened or read (the system's error), its first line is not the
// header (ERROR_BAD_FORMAT), it lacks the closing lines of a save (ERROR_HANDLE_EOF), or it names
// an index beyond what the store may hold or memory ran out (ERROR_NOT_ENOUGH_MEMORY).
int LoadGridState(CGrid& g, const char* fileName);
