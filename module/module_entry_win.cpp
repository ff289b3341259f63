// The DLL entry: registers the grid's window class when the library is loaded.
#include "exchange/checksum.h"
#include "module/module_win.h"
#include "window/window_win.h"

#include <commctrl.h>

HINSTANCE ModuleInstance = nullptr;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    ModuleInstance = instance;
    if (reason == DLL_PROCESS_ATTACH) {
        FillChecksumTable();
        RegisterGridClass();
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
    }
    return TRUE;
}
