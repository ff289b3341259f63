// Messages of the state file and CSV export that answer 0 until they are built.
#include "module/shell.h"

PENDING_HANDLER(ExportCsv)
PENDING_HANDLER(SaveState)
PENDING_HANDLER(LoadState)
