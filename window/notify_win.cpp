// Messages a grid sends: to itself, and to its parent (WM_COMMAND codes and the WM_NOTIFY key record).
#include "window/window_win.h"

// One record for the whole module, rewritten for every key it reports.
static BRKEYNOTIFY KeyNotifyRecord;

namespace {

WPARAM NotificationWParam(const CGrid& g, int code) {
    return (static_cast<WPARAM>(code) << 16) | (g.ControlId & 0xFFFF);
}

HWND NotificationTarget(const CGrid& g) { return static_cast<HWND>(WindowsOf(g).Parent); }

// A cell the user changed has a new value for an accessibility client too.
void AnnounceNotification(const CGrid& g, int code) {
    if (code == BRN_CELLCHANGED) AnnounceCell(g, EVENT_OBJECT_VALUECHANGE, g.Edit.EditedCell);
}

}  // namespace

LRESULT SendNotification(CGrid& g, int code) {
    AnnounceNotification(g, code);
    return SendMessageA(NotificationTarget(g), WM_COMMAND, NotificationWParam(g, code),
                        reinterpret_cast<LPARAM>(GridWindow(g)));
}

LRESULT NotifyParent(CGrid& g, int code) {
    if (code == BRN_TITLEDBLCLK) return SendNotification(g, code);
    if (code == BRN_ENDEDIT || code == BRN_DROPDOWN) {
        SendNotification(g, code);
        return 0;
    }
    AnnounceNotification(g, code);
    PostMessageA(NotificationTarget(g), WM_COMMAND, NotificationWParam(g, code),
                 reinterpret_cast<LPARAM>(GridWindow(g)));
    return 0;
}

StoreAnswer AskParentToStore(CGrid& g, int64_t cell, const char* text) {
    if (!g.Settings.EDITVALIDATION) return StoreAnswer::Store;
    const uint32_t shape = g.Table.RowsReshaped;
    g.Edit.EditedCell = cell;
    g.Edit.QuestionText = text ? text : "";
    g.Edit.QuestionOpen = 1;
    g.Edit.CommitInProgress = 1;  // a cursor the host moves meanwhile commits nothing
    const LRESULT answer = SendNotification(g, BRN_ENDEDIT);
    g.Edit.CommitInProgress = 0;
    g.Edit.QuestionOpen = 0;
    if (g.WindowGone) return StoreAnswer::Gone;
    if (g.Table.RowsReshaped != shape) return StoreAnswer::Gone;
    g.Edit.EditedCell = cell;  // the host may have edited elsewhere meanwhile
    return answer == 0 ? StoreAnswer::Store : StoreAnswer::Refuse;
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

LRESULT SendSelf(CGrid& g, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(GridWindow(g), message, wParam, lParam);
}
