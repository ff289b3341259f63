// Keyboard: function keys, Insert and Delete report to the parent; unconsumed keys go on as records.
#include "module/shell.h"

static bool AnyModifierDown() {
    return (GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_SHIFT) & 0x8000) ||
           (GetKeyState(VK_MENU) & 0x8000);
}

// The WM_COMMAND code a key gives when pressed without modifiers; 0 for none.
static int KeyNotificationCode(const CGrid& g, WPARAM key) {
    if (key == VK_INSERT) return BRN_INSERTKEY;
    if (key == VK_DELETE) return BRN_DELETEKEY;
    if (key >= VK_F1 && key <= VK_F7) return BRN_F1 + static_cast<int>(key - VK_F1);
    if (key == VK_F8 && !g.ENABLETOOLBARTOGGLE) return BRN_F8;
    return 0;
}

LRESULT OnWindowKeyDown(CGrid& g, WPARAM wParam, LPARAM) {
    const WPARAM key = LOWORD(wParam);
    if (key == VK_F8 && g.ENABLETOOLBARTOGGLE && !AnyModifierDown()) {
        SendSelf(g, BRM_SHOWTOOLBAR, g.SHOWTOOLBAR ? 0 : 1, 0);
        return 0;  // consumed: nothing is reported
    }
    const int code = AnyModifierDown() ? 0 : KeyNotificationCode(g, key);
    if (code) NotifyParent(g, code);
    NotifyUnconsumedKey(g, key);
    return 0;
}

// The cursor-moved report arrives with cursor navigation.
void SyncCursor(CGrid&) {}
