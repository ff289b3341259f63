// Messages of the clipboard and the context menu that answer 0 until they are built.
#include "module/shell.h"

PENDING_HANDLER(AllowCopy)
PENDING_HANDLER(AllowCut)
PENDING_HANDLER(AllowPaste)
PENDING_HANDLER(AllowPasteAddRows)
PENDING_HANDLER(ContextMenu)

// The shortcuts Ctrl+C, Ctrl+X and Ctrl+V reach these; they do nothing until the clipboard is built.
void CopySelection(CGrid&) {}
void CutSelection(CGrid&) {}
void PasteAtCursor(CGrid&) {}
