// The context menu of the selection (BRM_CONTEXTMENU) and its commands.
#include "module/shell_win.h"

namespace {

enum : int {
    CutCommand = 761,
    CopyCommand = 762,
    PasteCommand = 763,
    SelectAllCommand = 764,
    SeparatorId = 999
};

struct MenuItem {
    const char* text;
    int id;
    int32_t CGrid::*permission;  // null: always enabled
};
const MenuItem MenuItems[] = {
    {"Cut", CutCommand, &CGrid::ALLOWCUT},       {"Copy", CopyCommand, &CGrid::ALLOWCOPY},
    {"Paste", PasteCommand, &CGrid::ALLOWPASTE}, {nullptr, SeparatorId, nullptr},
    {"Select All", SelectAllCommand, nullptr},
};

HMENU BuildMenu(const CGrid& g) {
    HMENU menu = CreatePopupMenu();
    if (!menu) return nullptr;
    for (const MenuItem& item : MenuItems) {
        if (!item.text) {
            AppendMenuA(menu, MF_SEPARATOR, item.id, nullptr);
            continue;
        }
        const bool enabled = !item.permission || g.*item.permission;
        AppendMenuA(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), item.id, item.text);
    }
    return menu;
}

}  // namespace

void OnContextMenu(CGrid& g, Unused, Unused) {
    g.CellDragging = 0;
    if (!g.SelectionActive) {
        MessageBeep(MB_ICONHAND);
        return;
    }
    POINT at = {};
    GetCursorPos(&at);
    HMENU menu = BuildMenu(g);
    if (!menu) return;
    const HWND window = GridWindow(g);
    g.ContextMenuOpen = 1;
    // The chosen command arrives afterwards as WM_COMMAND; the menu's loop lets other messages in.
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
    DestroyMenu(menu);
    if (StillThisGrid(window, g)) g.ContextMenuOpen = 0;
}

bool RunContextMenuCommand(CGrid& g, int id) {
    switch (id) {
    case CutCommand:
        CutSelection(g);
        RefreshRows(g);
        return true;
    case CopyCommand: CopySelection(g); return true;
    case PasteCommand: PasteAtCursor(g); return true;
    case SelectAllCommand: SelectAllOrBeep(g); return true;
    default: return false;
    }
}
