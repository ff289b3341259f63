// CSV export with its save dialog and warning boxes (Win32; declared here for the shell).
#pragma once

#include <cstdint>

#include "brintal.h"
#include "cells/grid.h"

// Flags of the export message, in its wParam: the public header's values.
constexpr uint32_t ExportSeparatorMask = BREX_SEPARATORMASK;
constexpr uint32_t ExportToNamedFile = BREX_TOFILE;
constexpr uint32_t ExportUseSeparator = BREX_SEPARATOR;
constexpr uint32_t ExportQuietly = BREX_QUIET;
constexpr uint32_t ExportSkipTitles = BREX_NOTITLES;

// 1 when the file was written; 0 when nothing was exported (GetLastError ERROR_NO_DATA), the
// dialog was cancelled (ERROR_CANCELLED) or the file could not be opened or written (the file
// system's error).
int ExportCsv(CGrid& g, uint32_t flags, const char* fileName);
// The information box that follows a completed export.
void ShowExportComplete(CGrid& g);
