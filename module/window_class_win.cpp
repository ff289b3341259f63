// Registration of the global "BRINTAL" window class.
#include "brintal.h"
#include "module/module_win.h"

void RegisterGridClass() {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = GridWindowProc;
    wc.cbWndExtra = 8;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    wc.lpszClassName = BRINTAL_CLASSNAMEA;
    RegisterClassExA(&wc);  // a failed registration is ignored
}
