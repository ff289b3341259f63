// Registration of the global "BRINTAL" window class.
#include "brintal.h"
#include "module/module_win.h"

// A Unicode class, so that the title a UNICODE host creates a grid with arrives whole; the window
// then takes the procedure of its text mode (module_win.h).
void RegisterGridClass() {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = GridWindowProcWide;
    wc.cbWndExtra = 8;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    wc.lpszClassName = BRINTAL_CLASSNAMEW;
    RegisterClassExW(&wc);  // a failed registration is ignored
}
