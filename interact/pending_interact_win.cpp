// Messages of the mouse and of editing that answer 0 until they are built.
#include "module/shell.h"

PENDING_HANDLER(GetEditCell)
PENDING_HANDLER(GetEditText)
PENDING_HANDLER(SetEditText)
PENDING_HANDLER(SetAutoSizeColumnOnEdit)
PENDING_HANDLER(ResetDropDown)
PENDING_HANDLER(AddDropDownItem)
