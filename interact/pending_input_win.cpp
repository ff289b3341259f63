// Window messages of user input that the grid takes but does not act on yet.
#include "module/shell.h"

#define PENDING_WINDOW_HANDLER(handler) \
    LRESULT OnWindow##handler(CGrid&, WPARAM, LPARAM) { return 0; }

PENDING_WINDOW_HANDLER(Char)
PENDING_WINDOW_HANDLER(Notify)

// Menu commands come without a control window; the children's commands are not acted on yet.
LRESULT OnWindowCommand(CGrid& g, WPARAM wParam, LPARAM lParam) {
    if (lParam == 0 && HIWORD(wParam) == 0) RunContextMenuCommand(g, LOWORD(wParam));
    return 0;
}
