// Printing a large grid to the default printer (the PDF printer), next to the same texts drawn bare.
#include <windows.h>

#include <commdlg.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench.h"

namespace {

// Times one BRM_PRINT job of a filled grid and sets it against a job that draws the same texts
// with plain GDI calls. DefaultPrinter supplies one device context, and both jobs run on it one
// after the other, so it must stay valid until the second has ended. CellText feeds the grid and
// the bare job alike, which keeps the two outputs comparable. Without a default printer the
// workload reports nothing.
constexpr int Columns = 10;

// The default printer's context, as the print dialog returns it without showing itself.
HDC DefaultPrinter(std::string& name) {
    // PD_RETURNDEFAULT requires hDevMode and hDevNames to be null on entry, which the zeroed
    // structure ensures.
    PRINTDLGA defaults = {};
    defaults.lStructSize = sizeof defaults;
    defaults.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    if (!PrintDlgA(&defaults)) return nullptr;
    if (defaults.hDevNames) {
        const auto* names = static_cast<const DEVNAMES*>(GlobalLock(defaults.hDevNames));
        // The offset counts characters from the start of the DEVNAMES block. The name is copied
        // into the string here, because the block is unlocked and freed right after.
        name = reinterpret_cast<const char*>(names) + names->wDeviceOffset;
        GlobalUnlock(defaults.hDevNames);
        GlobalFree(defaults.hDevNames);
    }
    if (defaults.hDevMode) GlobalFree(defaults.hDevMode);
    // The caller owns the context and must release it with DeleteDC.
    return defaults.hDC;
}

std::string CellText(int r, int c) {
    char text[32];
    // Columns 1, 4, 7 and 10 get words, the others numbers: row 1, column 2 gives "239.03".
    if (c % 3 == 1)
        std::snprintf(text, sizeof text, "Item %d-%d", r, c);
    else
        std::snprintf(text, sizeof text, "%d.%02d", (r * 37 + c * 101) % 100000, (r + c) % 100);
    return text;
}

HWND FilledGrid(BenchContext& ctx, int rows) {
    HWND grid = CreateBenchGrid(ctx);
    SendMessageA(grid, BRM_SETCOLUMNS, Columns, 0);
    SendMessageA(grid, BRM_ALLOCATEROWS, rows, 0);
    // Cell indexes run on from row to row, so row 1 starts at 1 * 10 + 1 = 11. The temporary
    // string lives until SendMessageA has returned.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= Columns; ++c)
            SendMessageA(grid, BRM_SETCELLTEXT, r * Columns + c,
                         reinterpret_cast<LPARAM>(CellText(r, c).c_str()));
    return grid;
}

// The floor: one job with the same texts drawn straight onto the printer, rows of 52 pixels, 58 a page.
double BareTextJob(HDC dc, int rows) {
    return SecondsOf([&] {
        DOCINFOA document = {};
        document.cbSize = sizeof document;
        document.lpszDocName = "Brintal bench floor";
        StartDocA(dc, &document);
        HFONT font = CreateFontA(GetDeviceCaps(dc, LOGPIXELSY) / 72 * 10, 0, 0, 0, 100, 0, 0, 0, ANSI_CHARSET,
                                 OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS, "Arial");
        HGDIOBJ previous = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        const int perPage = 58, width = 210;
        // Pages start at rows 1, 59, 117 and so on; the second condition of the inner loop ends a
        // last page that is not full.
        for (int first = 1; first <= rows; first += perPage) {
            StartPage(dc);
            for (int r = first; r < first + perPage && r <= rows; ++r) {
                const int top = 300 + (r - first) * 52;
                for (int c = 1; c <= Columns; ++c) {
                    RECT rc = {150 + (c - 1) * width, top, 150 + c * width, top + 52};
                    Rectangle(dc, rc.left, rc.top, rc.right, rc.bottom);
                    DrawTextA(dc, CellText(r, c).c_str(), -1, &rc, 0x8A26);
                }
            }
            EndPage(dc);
        }
        // A font must not be deleted while it is selected into a context, so the previous one goes
        // back first.
        SelectObject(dc, previous);
        DeleteObject(font);
        EndDoc(dc);
    });
}

}  // namespace

BENCH_WORKLOAD(PrintLargeGrid, 80) {
    const int rows = ctx.quick ? 1000 : 10000;
    std::string printer;
    HDC dc = DefaultPrinter(printer);
    if (!dc) {
        std::fprintf(stderr, "print benchmark skipped: no default printer\n");
        return;
    }
    HWND grid = FilledGrid(ctx, rows);
    const size_t held = PrivateBytes();
    // From the message to the end of the job: measuring, every page, and handing the job over.
    const double seconds = SecondsOf([&] { SendMessageA(grid, BRM_PRINT, 0, reinterpret_cast<LPARAM>(dc)); });
    // Read before the bare job starts, so that only the grid's job counts. Both sizes become
    // double before the subtraction, since an unsigned difference would wrap if the heap had
    // shrunk.
    const double heldAfter = static_cast<double>(PrivateBytes()) - static_cast<double>(held);
    BenchRow row;
    row.workload =
        "Print " + std::to_string(rows) + " rows x " + std::to_string(Columns) + " (BRM_PRINT, no dialog)";
    row.gridSeconds = seconds;
    row.comparison = "the same texts and cell frames drawn straight onto the printer";
    row.comparisonSeconds = BareTextJob(dc, rows);
    row.operations = static_cast<double>(rows) * Columns;
    char note[160];
    // Adding 57 before dividing by 58 rounds up: 1,000 rows give 1057 / 58 = 18 pages.
    std::snprintf(note, sizeof note, "printer \"%s\", about %d pages; heap after the job %+.0f KB",
                  printer.c_str(), (rows + 57) / 58, heldAfter / 1024);
    row.note = note;
    ctx.Report(row);
    DestroyWindow(grid);
    DeleteDC(dc);
}
