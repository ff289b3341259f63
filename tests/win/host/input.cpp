// Real keyboard input for the Windows tests: SendInput with the host in the foreground and the
// grid focused, pumped until the keys have been handled; and the real clipboard.
#include "input.h"

#include <cstring>
#include <vector>

#include "host.h"

namespace {

INPUT KeyEvent(WORD key, bool up) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = key;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    // The navigation keys are extended keys on a real keyboard.
    if (key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || key == VK_HOME ||
        key == VK_END || key == VK_PRIOR || key == VK_NEXT || key == VK_INSERT || key == VK_DELETE)
        in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    return in;
}

// Dispatches messages until `message` for `key` has been delivered (or a second has passed); the
// thread's last error right after that delivery.
DWORD PumpUntil(UINT message, WORD key) {
    const DWORD start = GetTickCount();
    bool seen = false;
    DWORD error = ERROR_SUCCESS;
    while (!seen && GetTickCount() - start < 1000) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            continue;
        }
        seen = msg.message == message && LOWORD(msg.wParam) == key;
        TranslateMessage(&msg);
        if (seen) SetLastError(ERROR_SUCCESS);
        DispatchMessageA(&msg);
        if (seen) error = GetLastError();
    }
    PumpMessages();
    return error;
}

void Send(std::vector<INPUT>& events) {
    SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
    events.clear();
}

}  // namespace

void FocusForInput(HWND host, HWND grid) {
    SetForegroundWindow(host);
    SetActiveWindow(host);
    SetFocus(grid);
    PumpMessages();
}

DWORD PressKey(HWND host, HWND grid, WORD key, unsigned modifiers) {
    FocusForInput(host, grid);
    return TypeKey(key, modifiers);
}

DWORD TypeKey(WORD key, unsigned modifiers) {
    std::vector<WORD> held;
    if (modifiers & WithCtrl) held.push_back(VK_CONTROL);
    if (modifiers & WithShift) held.push_back(VK_SHIFT);
    // The releases wait until the key press has been handled, as a person's keys do
    // (TypeKeyInOneBatch sends them at once).
    std::vector<INPUT> events;
    for (WORD m : held) events.push_back(KeyEvent(m, false));
    events.push_back(KeyEvent(key, false));
    Send(events);
    const DWORD error = PumpUntil(WM_KEYDOWN, key);
    events.push_back(KeyEvent(key, true));
    for (auto m = held.rbegin(); m != held.rend(); ++m) events.push_back(KeyEvent(*m, true));
    Send(events);
    PumpUntil(WM_KEYUP, held.empty() ? key : held.front());
    return error;
}

void TypeKeyInOneBatch(WORD key, unsigned modifiers) {
    std::vector<WORD> held;
    if (modifiers & WithCtrl) held.push_back(VK_CONTROL);
    if (modifiers & WithShift) held.push_back(VK_SHIFT);
    std::vector<INPUT> events;
    for (WORD m : held) events.push_back(KeyEvent(m, false));
    events.push_back(KeyEvent(key, false));
    events.push_back(KeyEvent(key, true));
    for (auto m = held.rbegin(); m != held.rend(); ++m) events.push_back(KeyEvent(*m, true));
    Send(events);
    PumpUntil(WM_KEYUP, held.empty() ? key : held.front());
}

void PumpMessagesWide() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void TypeUnicode(const std::wstring& text) {
    for (wchar_t unit : text) {
        INPUT events[2] = {};
        for (int i = 0; i < 2; ++i) {
            events[i].type = INPUT_KEYBOARD;
            events[i].ki.wScan = unit;
            events[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, events, sizeof(INPUT));
        // Until the character itself has been delivered: the next one goes where it left the focus.
        const DWORD start = GetTickCount();
        bool seen = false;
        while (!seen && GetTickCount() - start < 1000) {
            MSG msg;
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                continue;
            }
            seen = msg.message == WM_CHAR && msg.wParam == unit;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        PumpMessagesWide();
    }
}

namespace {

INPUT MouseEvent(POINT at, DWORD flags) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 over the primary screen.
    in.mi.dx = static_cast<LONG>((at.x * 65536LL + GetSystemMetrics(SM_CXSCREEN) - 1) /
                                 GetSystemMetrics(SM_CXSCREEN));
    in.mi.dy = static_cast<LONG>((at.y * 65536LL + GetSystemMetrics(SM_CYSCREEN) - 1) /
                                 GetSystemMetrics(SM_CYSCREEN));
    in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    return in;
}

// Delivers everything that arrives in the next milliseconds.
void DeliverFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        PumpMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    PumpMessages();
}

}  // namespace

void DragWithMouse(HWND host, POINT from, POINT to) {
    SetForegroundWindow(host);
    PumpMessages();
    INPUT events[] = {MouseEvent(from, 0), MouseEvent(from, MOUSEEVENTF_LEFTDOWN),
                      MouseEvent({(from.x + to.x) / 2, (from.y + to.y) / 2}, 0), MouseEvent(to, 0),
                      MouseEvent(to, MOUSEEVENTF_LEFTUP)};
    SendInput(5, events, sizeof(INPUT));
    // A scroll bar tracks the drag in a loop of its own inside the button-down message.
    DeliverFor(300);
}

void PressMouseAt(HWND host, POINT at) {
    SetForegroundWindow(host);
    PumpMessages();
    INPUT events[] = {MouseEvent(at, 0), MouseEvent(at, MOUSEEVENTF_LEFTDOWN)};
    SendInput(2, events, sizeof(INPUT));
    DeliverFor(100);
}

void MoveMouseTo(POINT at) {
    INPUT event = MouseEvent(at, 0);
    SendInput(1, &event, sizeof(INPUT));
    DeliverFor(100);
}

void ReleaseMouseAt(POINT at) {
    INPUT event = MouseEvent(at, MOUSEEVENTF_LEFTUP);
    SendInput(1, &event, sizeof(INPUT));
    DeliverFor(100);
}

void DoubleClickAt(HWND host, POINT at) {
    SetForegroundWindow(host);
    PumpMessages();
    INPUT events[] = {MouseEvent(at, 0), MouseEvent(at, MOUSEEVENTF_LEFTDOWN),
                      MouseEvent(at, MOUSEEVENTF_LEFTUP), MouseEvent(at, MOUSEEVENTF_LEFTDOWN),
                      MouseEvent(at, MOUSEEVENTF_LEFTUP)};
    SendInput(5, events, sizeof(INPUT));
    DeliverFor(200);
}

void ClickAt(HWND host, POINT at) {
    SetForegroundWindow(host);
    PumpMessages();
    INPUT events[] = {MouseEvent(at, 0), MouseEvent(at, MOUSEEVENTF_LEFTDOWN),
                      MouseEvent(at, MOUSEEVENTF_LEFTUP)};
    SendInput(3, events, sizeof(INPUT));
    DeliverFor(100);
}

void MoveMouseTo(HWND host, POINT at) {
    SetForegroundWindow(host);
    PumpMessages();
    MoveMouseTo(at);
}

void MoveMouseAway(HWND host) {
    SetForegroundWindow(host);
    PumpMessages();
    INPUT event = MouseEvent({GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2}, 0);
    SendInput(1, &event, sizeof(INPUT));
    // The system may tell a tracked window that the pointer left it only at its next check, a
    // hover time later.
    UINT hoverTime = 400;
    SystemParametersInfoA(SPI_GETMOUSEHOVERTIME, 0, &hoverTime, 0);
    DeliverFor(hoverTime + 300);
}
