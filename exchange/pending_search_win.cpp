// Messages of search and marking that answer 0 until they are built.
#include "module/shell.h"

PENDING_HANDLER(MarkMatches)
PENDING_HANDLER(SetSearchEachKeystroke)
PENDING_HANDLER(SetChangeMarkOnCursor)

// The search panel's controls (613 to 616, the match-count label 617 and the search box 700)
// report here; the search fills this in.
void OnSearchPanelCommand(CGrid&, int, int) {}
