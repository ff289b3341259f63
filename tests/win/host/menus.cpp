// The menu watchdog of the Windows tests.
#include "menus.h"

namespace {

// Looks for a visible window of the system's pop-up menu class, "#32768", among those of the
// thread. The callback returns FALSE at the first match to end the enumeration; null means no menu
// is open.
HWND FindMenu(DWORD thread) {
    HWND found = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND w, LPARAM c) {
            char name[16] = "";
            GetClassNameA(w, name, sizeof name);
            if (!IsWindowVisible(w) || std::string(name) != "#32768") return TRUE;
            *reinterpret_cast<HWND*>(c) = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

void MenuWatcher::Watch() {
    HWND last = nullptr;
    while (!stop_) {
        HWND window = FindMenu(thread_);
        // A menu stays open over several polls; remembering its window keeps it from being counted
        // and answered again.
        if (window && window != last) {
            last = window;
            ++opened_;
            Answer(window);
        }
        Sleep(20);
    }
}

void MenuWatcher::Answer(HWND window) {
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(window, 0x01E1 /* MN_GETHMENU */, 0, 0));
    const int count = menu ? GetMenuItemCount(menu) : 0;
    std::vector<MenuItemSeen> seen;
    for (int i = 0; i < count; ++i) {
        char text[64] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        seen.push_back({text, GetMenuItemID(menu, i), (state & MF_GRAYED) != 0});
    }
    {
        // Items() reads the list from the test's thread, so the lock covers the replacement.
        std::lock_guard<std::mutex> hold(lock_);
        items_ = seen;
    }
    if (choose_) {
        // Enough presses to go round the menu about twice: 3 items allow 8. The limit ends the
        // search when the wanted id never gets highlighted.
        for (int step = 0; step < 2 * count + 2 && !stop_; ++step) {
            PostMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
            Sleep(50);
            const int at = [&] {
                for (int i = 0; i < count; ++i)
                    if (GetMenuState(menu, i, MF_BYPOSITION) & MF_HILITE) return i;
                return -1;
            }();
            if (at >= 0 && GetMenuItemID(menu, at) == choose_) {
                PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
                return;
            }
        }
    }
    // Also reached when the wanted item was not found, so the menu does not stay open and block
    // the test.
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
}
