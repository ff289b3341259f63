// The context menu of the selection (BRM_CONTEXTMENU); its commands come back through WM_COMMAND.
#include "exchange/exchange_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

constexpr int SeparatorId = 999;

struct MenuItem {
    const char* text;
    int id;
    int32_t GridSettings::*permission;  // null: always enabled
};
const MenuItem MenuItems[] = {
    {"Cut", CutCommand, &GridSettings::ALLOWCUT},       {"Copy", CopyCommand, &GridSettings::ALLOWCOPY},
    {"Paste", PasteCommand, &GridSettings::ALLOWPASTE}, {nullptr, SeparatorId, nullptr},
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
        const bool enabled = !item.permission || g.Settings.*item.permission;
        AppendMenuA(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), item.id, item.text);
    }
    return menu;
}

}  // namespace

void OnContextMenu(CGrid& g, Unused, Unused) {
    g.Mouse.CellDragging = 0;
    if (!g.Selection.SelectionActive) {
        MessageBeep(MB_ICONHAND);
        return;
    }
    POINT at = {};
    GetCursorPos(&at);
    HMENU menu = BuildMenu(g);
    if (!menu) return;
    const HWND window = GridWindow(g);
    g.Mouse.ContextMenuOpen = 1;
    // The chosen command arrives afterwards as WM_COMMAND; the menu's loop lets other messages in.
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
    DestroyMenu(menu);
    if (StillThisGrid(window, g)) g.Mouse.ContextMenuOpen = 0;
}
