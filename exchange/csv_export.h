// CSV export with its save dialog and warning boxes (Win32; declared here for the shell).
#pragma once

#include <cstdint>

#include "cells/grid.h"

// Flags of the export message, in its wParam.
constexpr uint32_t ExportSeparatorMask = 0xFFFF;
constexpr uint32_t ExportToNamedFile = 1u << 16;
constexpr uint32_t ExportUseSeparator = 1u << 17;
constexpr uint32_t ExportQuietly = 1u << 18;
constexpr uint32_t ExportSkipTitles = 1u << 19;

// 1 when the file was written; 0 when nothing was exported (GetLastError ERROR_NO_DATA), the
// dialog was cancelled (ERROR_CANCELLED) or the file could not be opened or written (the file
// system's error).
int ExportCsv(CGrid& g, uint32_t flags, const char* fileName);
// The information box that follows a completed export.
void ShowExportComplete(CGrid& g);
