// Window messages of user input that the grid takes but does not act on yet, and the routing of
// its children's commands until the editors' commands join it.
#include "module/shell.h"

#define PENDING_WINDOW_HANDLER(handler) \
    LRESULT OnWindow##handler(CGrid&, WPARAM, LPARAM) { return 0; }

PENDING_WINDOW_HANDLER(Char)
PENDING_WINDOW_HANDLER(Notify)

LRESULT OnWindowCommand(CGrid& g, WPARAM wParam, LPARAM lParam) {
    HWND from = reinterpret_cast<HWND>(lParam);
    // Only the grid's own children are listened to.
    if (from && from != GridWindow(g) && IsWindow(from) && GetParent(from) == GridWindow(g))
        OnChildCommand(g, LOWORD(wParam), HIWORD(wParam));
    return 0;
}
