// Window messages of user input that the grid takes but does not act on yet.
#include "module/shell.h"

#define PENDING_WINDOW_HANDLER(handler) \
    LRESULT OnWindow##handler(CGrid&, WPARAM, LPARAM) { return 0; }

PENDING_WINDOW_HANDLER(Char)
PENDING_WINDOW_HANDLER(Notify)
PENDING_WINDOW_HANDLER(Command)
PENDING_WINDOW_HANDLER(Timer)
PENDING_WINDOW_HANDLER(MouseMove)
PENDING_WINDOW_HANDLER(LButtonDown)
PENDING_WINDOW_HANDLER(LButtonUp)
PENDING_WINDOW_HANDLER(LButtonDblClk)
PENDING_WINDOW_HANDLER(RButtonDown)
