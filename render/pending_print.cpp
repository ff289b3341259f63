// Messages of printing that answer 0 until they are built.
#include "module/shell.h"

PENDING_HANDLER(SetPrintPointSize)
PENDING_HANDLER(Print)
