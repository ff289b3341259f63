// Messages of the toolbar buttons' enabling and the F8 toggle that answer 0 until they are built.
#include "module/shell.h"

PENDING_HANDLER(EnableEditButton)
PENDING_HANDLER(EnableSearchButton)
PENDING_HANDLER(EnableMergeButton)
PENDING_HANDLER(EnableRowNumbersButton)
PENDING_HANDLER(SetEnableToolbarToggle)
PENDING_HANDLER(EnableExportButton)
PENDING_HANDLER(EnablePrintButton)

// The buttons of the toolbar and the search panel, and the search box, do nothing until they are built.
void OnChildCommand(CGrid&, int, int) {}
