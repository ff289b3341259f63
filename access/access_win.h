// What the accessible table offers the window procedure: WM_GETOBJECT's answer (declared with the
// window messages), the events announced after each message, and its release with the window.
#pragma once

#include "window/window_win.h"

// After every message the grid has finished: announces to accessibility clients what changed
// (the cursor, the selection, the order of rows and columns, an editor shown or hidden).
void AnnounceChanges(CGrid& g);
// WM_DESTROY: every object a client holds answers CO_E_OBJNOTCONNECTED from now on.
void ReleaseAccess(CGrid& g);
