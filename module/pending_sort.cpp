// Messages of sorting that answer 0 until they are built.
#include "module/shell.h"

PENDING_HANDLER(SetAllowSorting)
PENDING_HANDLER(SortAscending)
PENDING_HANDLER(SortDescending)
