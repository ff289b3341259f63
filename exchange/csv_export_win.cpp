// CSV export to a file: the save dialog, the warning boxes and BRM_EXPORTCSV.
#include "cells/cell_source.h"
#include "window/handlers_win.h"
#include "window/text_win.h"
#include "window/window_win.h"

#include <commdlg.h>

#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "exchange/csv.h"
#include "exchange/exchange_win.h"
#include "exchange/file_pipe_win.h"

namespace {

// Flags of the export message, in its wParam: the public header's values.
constexpr uint32_t ExportToNamedFile = BREX_TOFILE;
constexpr uint32_t ExportUseSeparator = BREX_SEPARATOR;
constexpr uint32_t ExportQuietly = BREX_QUIET;
constexpr uint32_t ExportSkipTitles = BREX_NOTITLES;
constexpr uint32_t ExportWithoutMark = BREX_NOBOM;

// Shared by all grids of the process: the dialog starts from the name chosen last (the one of
// the dialog of the grids in ANSI mode, and the one of the grids in UTF-8 mode).
char ExportFileName[512];
wchar_t ExportFileNameW[512];

// The error that the host reads once the message has answered 0: the file system's, or fallback.
void WarnExport(CGrid& g, const std::string& text, DWORD fallback) {
    if (GetLastError() == ERROR_SUCCESS) SetLastError(fallback);
    ShowGridBox(&g, GridWindow(g), text.c_str(), "Export error", MB_OK | MB_ICONWARNING);
}

// The save dialog of a grid in UTF-8 mode: the same, through the wide call; the name as UTF-8.
bool ChooseExportFileWide(CGrid& g, std::string& name) {
    wchar_t filter[] = L"CSV|*.CSV||";
    for (wchar_t& c : filter)
        if (c == L'|') c = L'\0';
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GridWindow(g);
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = ExportFileNameW;
    dialog.nMaxFile = sizeof ExportFileNameW / sizeof ExportFileNameW[0];
    dialog.lpstrInitialDir = L"c:\\";
    dialog.lpstrTitle = L"Export data";
    dialog.lpstrDefExt = L"CSV";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXTENSIONDIFFERENT;
    if (!GetSaveFileNameW(&dialog)) return false;
    name = TextBytes(TextMode::Utf8, ExportFileNameW, std::wcslen(ExportFileNameW));
    return true;
}

bool ChooseExportFile(CGrid& g, std::string& name) {
    if (TextModeOf(g) == TextMode::Utf8) return ChooseExportFileWide(g, name);
    char filter[] = "CSV|*.CSV||";
    for (char& c : filter)
        if (c == '|') c = '\0';
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GridWindow(g);
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = ExportFileName;
    dialog.nMaxFile = sizeof ExportFileName;
    dialog.lpstrInitialDir = "c:\\";
    dialog.lpstrTitle = "Export data";
    dialog.lpstrDefExt = "CSV";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXTENSIONDIFFERENT;
    if (!GetSaveFileNameA(&dialog)) return false;
    name = ExportFileName;
    return true;
}

}  // namespace

int ExportCsv(CGrid& g, uint32_t flags, const char* fileName) {
    if (g.Table.VISIBLECOLUMNS < 1 || DataRowCount(g) < 1 || LastExportedPosition(g) == 0) {
        SetLastError(ERROR_NO_DATA);
        WarnExport(g, "Nothing to export", ERROR_NO_DATA);
        return 0;
    }
    const char separator = (flags & ExportUseSeparator) ? static_cast<char>(flags & 0xFF) : ',';
    const int32_t firstRow = (flags & ExportSkipTitles) ? 1 : 0;
    std::string name;
    if (flags & ExportToNamedFile) {
        name = fileName ? fileName : "";
    } else {
        if (!ChooseExportFile(g, name)) {
            SetLastError(CommDlgExtendedError() == 0 ? ERROR_CANCELLED : ERROR_INVALID_PARAMETER);
            return 0;
        }
    }
    const TextMode mode = TextModeOf(g);
    // A UTF-8 file says so in its first bytes, for the spreadsheets that would read it as ANSI.
    const bool mark = mode == TextMode::Utf8 && !(flags & ExportWithoutMark);
    // The writer opens the file, so that replacing a large old file overlaps making the first
    // rows; the rows then go past the stream's buffer straight to its file.
    FILE* file = nullptr;
    auto open = [&name, &file, mode] {
        SetLastError(ERROR_SUCCESS);
        file = OpenFileIn(mode, name.c_str(), "wb");
        return file ? reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))) : INVALID_HANDLE_VALUE;
    };
    bool written = false;
    SetLastError(ERROR_SUCCESS);
    try {
        written = WriteThroughPipe(
            open, 0, [&](const ByteSink& sink) { return WriteCsvRows(g, separator, firstRow, sink, mark); });
    } catch (...) {
        if (file) std::fclose(file);
        throw;
    }
    if (!file) {
        WarnExport(g, "Couldn't open " + name + " for write.", ERROR_OPEN_FAILED);
        return 0;
    }
    // A full disk must not end in "Export Complete".
    if (std::fclose(file) != 0 || !written) {
        WarnExport(g, "Couldn't write " + name + ".", ERROR_WRITE_FAULT);
        return 0;
    }
    return 1;
}

void ShowExportComplete(CGrid& g) {
    ShowGridBox(&g, GridWindow(g), "Export Complete", "Export", MB_OK | MB_ICONINFORMATION);
}

int64_t OnExportCsv(CGrid& g, uint32_t flags, const char* name) {
    // A private copy: the caller's text may change while the dialog runs its message loop.
    const std::string fileName = name ? name : "";
    // 1 when the file was written; 0 with GetLastError set when not.
    const int exported = ExportCsv(g, flags, fileName.c_str());
    if (exported == 1 && !(flags & ExportQuietly)) ShowExportComplete(g);
    return exported;
}
