// Pop-up menus in the Windows tests: a watchdog thread reads the menu this thread opens and
// chooses one of its items with the keys a user would press.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct MenuItemSeen {
    std::string text;
    UINT id;
    bool greyed;
};

// Finds the pop-up menu of this thread, records its items, then highlights the item with the
// wanted id by the arrow keys and presses Enter (Escape when the id is 0).
class MenuWatcher {
public:
    explicit MenuWatcher(UINT choose)
        : thread_(GetCurrentThreadId()), choose_(choose), watcher_([this] { Watch(); }) {}
    ~MenuWatcher() {
        stop_ = true;
        watcher_.join();
    }
    std::vector<MenuItemSeen> Items() {
        std::lock_guard<std::mutex> hold(lock_);
        return items_;
    }
    int Opened() const { return opened_; }

private:
    void Watch();
    void Answer(HWND window);

    DWORD thread_;
    UINT choose_;
    std::mutex lock_;
    std::vector<MenuItemSeen> items_;
    std::atomic<bool> stop_{false};
    std::atomic<int> opened_{0};
    std::thread watcher_;
};
