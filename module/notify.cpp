// Notifications to the parent: WM_COMMAND codes and the WM_NOTIFY key record.
#include "module/shell.h"

// One record for the whole module, rewritten for every key it reports.
static BRKEYNOTIFY KeyNotifyRecord;

LRESULT NotifyParent(CGrid& g, int code) {
    const WPARAM wParam = (static_cast<WPARAM>(code) << 16) | (g.ControlId & 0xFFFF);
    const LPARAM lParam = reinterpret_cast<LPARAM>(GridWindow(g));
    HWND parent = static_cast<HWND>(WindowsOf(g).Parent);
    if (code == BRN_TITLEDBLCLK) return SendMessageA(parent, WM_COMMAND, wParam, lParam);
    if (code == BRN_ENDEDIT || code == BRN_DROPDOWN) {
        SendMessageA(parent, WM_COMMAND, wParam, lParam);
        return 0;
    }
    PostMessageA(parent, WM_COMMAND, wParam, lParam);
    return 0;
}

void NotifyUnconsumedKey(CGrid& g, WPARAM virtualKey, const Modifiers& held) {
    const WORD key = LOWORD(virtualKey);
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) return;
    KeyNotifyRecord.hwndFrom = GridWindow(g);
    KeyNotifyRecord.idFrom = static_cast<UINT_PTR>(g.ControlId & 0xFFFFFFFFu);
    KeyNotifyRecord.code = BRN_KEYCODE;
    KeyNotifyRecord.reserved = 0;
    KeyNotifyRecord.ctrl = held.ctrl ? 1 : 0;
    KeyNotifyRecord.shift = held.shift ? 1 : 0;
    KeyNotifyRecord.alt = held.alt ? 1 : 0;
    KeyNotifyRecord.key = key;
    // The key record goes to the parent of this moment, unlike WM_COMMAND notifications.
    PostMessageA(GetParent(GridWindow(g)), WM_NOTIFY, static_cast<WPARAM>(g.ControlId),
                 reinterpret_cast<LPARAM>(&KeyNotifyRecord));
}
