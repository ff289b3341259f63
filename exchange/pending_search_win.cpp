// Messages of search and marking that answer 0 until they are built.
#include "module/shell.h"

PENDING_HANDLER(MarkMatches)
PENDING_HANDLER(SetSearchEachKeystroke)
PENDING_HANDLER(SetChangeMarkOnCursor)
