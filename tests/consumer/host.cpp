// host.cpp - a tiny C++ host of the grid control (a UNICODE program), written from brintal.hpp.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "brintal.hpp"

namespace {

// Takes the grid through the C++ wrapper in one pass: load the library, make grids under a plain
// parent window, fill and read cells, sort, export, save and reload the state, then decode
// notifications. The steps build on each other: the sort, export and state checks expect the two
// rows entered at the start. Failed checks are printed and counted without stopping the run, and
// the exit code is 1 if there were any.
int failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::printf("c++ host: FAILED %s\n", what);
        ++failures;
    }
}

// Binary mode keeps CR LF as written, so the comparison sees the exact bytes; a file that cannot
// be opened gives an empty string.
std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

int main() {
    if (!Brintal::Load()) {
        std::printf("c++ host: FAILED brintal.dll did not load\n");
        return 1;
    }
    HWND parent = CreateWindowEx(0, TEXT("STATIC"), TEXT("C++ host"), WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                                 nullptr, nullptr, GetModuleHandle(nullptr), nullptr);

    // A UNICODE program names the class with BRINTAL_CLASSNAME like any system class; the
    // wide window name arrives as the grid's 8-bit title.
    HWND wide = CreateWindowEx(0, BRINTAL_CLASSNAME, TEXT("Wide title"), WS_CHILD, 0, 0, 200, 100, parent,
                               nullptr, GetModuleHandle(nullptr), nullptr);
    Check(wide != nullptr, "a grid made with the UNICODE class name");
    Check(Brintal::Grid(wide).Title() == "Wide title", "the wide title as 8-bit text");

    const Brintal::Grid grid = Brintal::Grid::Create(parent, 100, 10, 10, 600, 400, "Orders");
    Check(static_cast<bool>(grid), "the grid window is created");
    grid.SetColumns(3);
    grid.SetCellText(1, "Item");
    grid.SetCellText(2, "Qty");
    grid.SetCellText(3, "Due");
    const Brintal::Grid::Cell first = grid.AppendRow();
    grid.SetCellText(first, std::string("Anchor bolts"));
    grid.SetCellText(first + 1, "1200");
    grid.SetCellText(first + 2, "2020-01-05");
    grid.SetCellFormat(first + 2, BRF_DDMMMYYYY);
    grid.SetCellDouble(grid.AppendRow() + 1, 2.5);
    grid.Refresh();

    Check(grid.Rows() == 2 && grid.Columns() == 3, "two rows of three columns");
    Check(grid.CellText(first) == "Anchor bolts", "a text read back");
    Check(grid.CellText(0) == "Orders" && grid.CellTextLength(0) == 6, "the grid title as cell 0");
    Check(grid.CellType(first + 1) == BRCT_NUMBER && grid.CellInt(first + 1) == 1200, "a number read back");
    Check(grid.CellType(first + 2) == BRCT_DATE && grid.CellText(first + 2) == "05-Jan-2020",
          "a date in its format");
    Check(grid.CellDouble(first + 4) == 2.5 && grid.CellText(first + 4) == "2.50", "a double");
    Check(grid.CellAt(2, 2) == first + 4 && !grid.CellAt(1, 4), "cell addresses");

    grid.SortDescending(2);
    Check(grid.CellText(first) == "Anchor bolts", "sorted by quantity, descending");

    const char* csv = "consumer_cpp.csv";
    DeleteFileA(csv);
    Check(grid.ExportCsv(csv, {'\t', false}), "the export answers that it wrote the file");
    Check(ReadFile(csv) == "Anchor bolts\t1200.00\t05-Jan-2020\r\n\t2.50\t\r\n", "the exported file");

    const char* state = "consumer_cpp.state";
    Check(grid.SaveState(state), "the state is saved");
    grid.Clear();
    Check(grid.Rows() == 0, "cleared");
    Check(grid.LoadState(state), "the state is loaded");
    Check(grid.Rows() == 2 && grid.CellText(first + 2) == "05-Jan-2020", "the state loaded again");
    // Silent, a failed export shows no box: its answer and GetLastError tell the host.
    Check(!grid.SetSilent(true), "silent is off in a new grid");
    Check(!grid.ExportCsv("consumer_cpp.none\\out.csv") && GetLastError() == ERROR_PATH_NOT_FOUND,
          "a silent export to a missing folder");
    Check(grid.SetSilent(false), "silent was on");
    // A virtual grid: the rows are the host's, however many.
    Check(!grid.SetVirtualMode(true), "virtual mode is off in a new grid");
    Check(grid.SetVirtualRowCount(100000000) && grid.Rows() == 100000000, "a hundred million rows");
    Check(!grid.SetVirtualRowCount((std::int64_t{1} << 40) + 1), "more than 2^40 rows are refused");
    Check(grid.SetVirtualMode(false) && grid.Rows() == 0, "off again, without rows");
    DeleteFileA("consumer_cpp.missing");
    Check(!grid.LoadState("consumer_cpp.missing") && GetLastError() != ERROR_SUCCESS,
          "a missing file is not loaded");

    // UTF-8 mode: texts of any script in and out as UTF-16 and UTF-8, the title through the wide
    // window functions, and the file's bytes UTF-8 after a byte-order mark.
    const std::wstring tokyo = L"\u6771\u4eac", greece = L"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1";
    Check(!grid.SetUtf8(true) && grid.Utf8(), "UTF-8 mode switched on");
    grid.SetCellText(first, tokyo);
    Check(grid.CellText(first) == "\xE6\x9D\xB1\xE4\xBA\xAC" && grid.CellTextW(first) == tokyo,
          "a wide text kept whole");
    grid.SetTitle(std::wstring_view(greece));
    Check(grid.TitleW() == greece && grid.TitleUtf8() == grid.CellText(0), "a wide title");
    Check(grid.MarkMatches(L"\u6771") == 1, "a wide search");
    Check(grid.ExportCsv(csv, {'\t', false}) && ReadFile(csv).rfind("\xEF\xBB\xBF\xE6\x9D\xB1", 0) == 0,
          "a UTF-8 file with its mark");
    Check(grid.SetUtf8(false) && !grid.Utf8(), "back to ANSI mode");
    grid.SetCellText(first, std::string("Anchor bolts"));

    // A parent's WM_COMMAND and WM_NOTIFY handlers read what a grid says without a cast (the
    // arguments below stand in for the ones the system delivers).
    const auto notification = Brintal::NotificationOf((static_cast<WPARAM>(BRN_CELLCLICK) << 16) | 100,
                                                      reinterpret_cast<LPARAM>(grid.Window()));
    Check(notification && notification->code == BRN_CELLCLICK && notification->id == 100 &&
              notification->grid.Window() == grid.Window(),
          "a grid's notification");
    Check(!Brintal::NotificationOf(BRN_CELLCLICK << 16, reinterpret_cast<LPARAM>(parent)), "not from a grid");
    BRKEYNOTIFY key = {grid.Window(), 100, BRN_KEYCODE, 0, 0, 1, 0, VK_F3};
    Check(Brintal::KeyRecordOf(reinterpret_cast<LPARAM>(&key)) == &key, "a grid's key record");
    key.code = static_cast<UINT>(-2);  // NM_CLICK of another control
    Check(!Brintal::KeyRecordOf(reinterpret_cast<LPARAM>(&key)), "another WM_NOTIFY");

    DestroyWindow(parent);
    if (failures == 0) std::printf("c++ host: ok (Brintal %s)\n", BRINTAL_VERSION_STRING);
    return failures == 0 ? 0 : 1;
}
