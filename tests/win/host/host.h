// A small host for the Windows tests: a parent window that records what the grid tells it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "brintal.h"

struct Notification {
    int code;
    int id;
    HWND window;
    bool operator==(const Notification& o) const {
        return code == o.code && id == o.id && window == o.window;
    }
};

// The parent window: every WM_COMMAND from a grid and a copy of every key record.
struct HostRecord {
    std::vector<Notification> notifications;
    std::vector<BRKEYNOTIFY> keys;
    std::vector<WPARAM> keyWParams;
    // Answer given to sent notifications (code 2 uses it).
    LRESULT answer = 0;
    // Called for every notification as it arrives, inside the sent ones while the grid waits.
    std::function<void(const Notification&)> onNotification;
    void Clear() {
        notifications.clear();
        keys.clear();
        keyWParams.clear();
    }
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const Notification& n : notifications) codes.push_back(n.code);
        return codes;
    }
};

HWND CreateHostWindow(HostRecord* record, int width = 800, int height = 600);
// Delivers every posted message waiting for this thread.
void PumpMessages();
HMODULE BrintalModule();

// 32-bit pixels of the grid's client area, painted through WM_PRINTCLIENT.
struct Capture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB
    COLORREF At(int x, int y) const;
};
Capture CaptureClient(HWND window);
// 32-bit pixels of what paint draws into a memory context of that size (black before it draws).
Capture CapturePainting(int width, int height, const std::function<void(HDC)>& paint);

// Fixture: one host window with one grid in it, destroyed at the end of the test.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND CreateGrid(const char* title = "Grid", UINT_PTR id = 42, int width = 640, int height = 400);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(grid, message, wParam, lParam);
    }
    LRESULT SendText(UINT message, WPARAM wParam, const char* text) const {
        return Send(message, wParam, reinterpret_cast<LPARAM>(text));
    }
    std::string CellText(int index) const;

    HostRecord record;
    HWND host = nullptr;
    HWND grid = nullptr;
};
