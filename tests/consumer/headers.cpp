// headers.cpp - the public headers compiled as C++ (ANSI and UNICODE), old-style casts as errors.
#include <windows.h>

#include "brintal.h"
#include "wrappers_check.h"
#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)
#include "brintal.hpp"
#endif

static_assert(BRINTAL_VERSION ==
                  ((BRINTAL_VERSION_MAJOR << 16) | (BRINTAL_VERSION_MINOR << 8) | BRINTAL_VERSION_PATCH),
              "version number");
static_assert(BREX_SEPARATORCHAR(';') == (BREX_SEPARATOR | ';'), "separator flag");

int BrintalHeaderCheckCpp(HWND parent);

int BrintalHeaderCheckCpp(HWND parent) {
    // The class name follows UNICODE like the system's: this is the line that must compile both ways.
    HWND grid = CreateWindowEx(0, BRINTAL_CLASSNAME, TEXT("Grid"), WS_CHILD, 0, 0, 10, 10, parent, nullptr,
                               nullptr, nullptr);
    int answer = grid != nullptr;
#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)
    const Brintal::Grid wrapped(grid);
    wrapped.SetColumns(3);
    wrapped.SetCellText(4, "text");
    answer += static_cast<int>(wrapped.CellText(4).size());
    answer += wrapped.CursorCell().has_value();
    answer += wrapped.ExportCsv("out.csv", {';', false});
#endif
    return answer + BrintalCallEveryWrapper(grid);
}
