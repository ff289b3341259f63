// Window messages of user input that the grid takes but does not act on yet.
#include "module/shell.h"

#define PENDING_WINDOW_HANDLER(handler) \
    LRESULT OnWindow##handler(CGrid&, WPARAM, LPARAM) { return 0; }

PENDING_WINDOW_HANDLER(Char)
PENDING_WINDOW_HANDLER(Notify)
PENDING_WINDOW_HANDLER(Command)
