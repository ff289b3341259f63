// Fixture of the mouse tests: a grid of known geometry and real mouse and keyboard input.
#include "mouse_fixture.h"

#include <sstream>

namespace {

// Plays mouse and keyboard input into a grid through SendInput and delivers the resulting messages
// on the test's own thread. The input helpers end in Settle, so a test can check the grid right
// after a call. MakeGrid comes before the others, since pointer positions are relative to the
// grid; ShowRowNumbers follows it, because MakeGrid sets the row-number width used by the
// coordinate helpers back to 0.
void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = dx;
    in.mi.dy = dy;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof(INPUT));
}

void SendKey(WORD key, DWORD flags) {
    INPUT in = {};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = key;
    in.ki.dwFlags = flags;
    SendInput(1, &in, sizeof(INPUT));
}

// Absolute input coordinates: 0..65535 across the primary screen, rounded up so that the
// pointer lands exactly on the pixel.
LONG Normalised(LONG pixel, int extent) { return (pixel * 65536 + extent - 1) / extent; }

}  // namespace

std::ostream& operator<<(std::ostream& os, const Selection& s) {
    return os << "rows " << s.top << ".." << s.bottom << ", positions " << s.left << ".." << s.right
              << ", active " << s.active;
}

// Comparing codes as text makes a failed check print both whole sequences; an empty list gives an
// empty string.
std::string CodesText(const std::vector<int>& codes) {
    std::ostringstream os;
    for (size_t i = 0; i < codes.size(); ++i) os << (i ? " " : "") << codes[i];
    return os.str();
}

void MouseTest::SetUp() {
    GridTest::SetUp();
    // Leave the pointer over the host, away from where the grid will be.
    SetForegroundWindow(host);
}

// Key and button states belong to the system, not to the window, so a test that stopped early
// would otherwise leave them pressed for the next one.
void MouseTest::TearDown() {
    if (shiftDown) KeyUp(VK_SHIFT);
    Release();
    Settle();
    GridTest::TearDown();
}

void MouseTest::MakeGrid(int rows, int columns, int fixed) {
    rowNumbersWidth = 0;
    ASSERT_TRUE(CreateGrid("", 42, GridWidth, GridHeight));
    MoveWindow(grid, GridLeft, GridTop, GridWidth, GridHeight, TRUE);
    Send(BRM_SHOWTITLE, 0);
    Send(BRM_SETCOLUMNS, MAKEWPARAM(columns, columns), fixed);
    Send(BRM_SETCOLUMNTITLEHEIGHT, TitleHeight);
    Send(BRM_SETROWHEIGHT, Pitch - 1);
    for (int r = 1; r <= rows; ++r) {
        Send(BRM_APPENDROW);
        for (int c = 1; c <= columns; ++c) {
            const std::string text = "r" + std::to_string(r) + "c" + std::to_string(c);
            SetText(Cell(r, c), text.c_str());
        }
    }
    Send(BRM_REFRESH);
    SetForegroundWindow(host);
    SetFocus(grid);
    UpdateWindow(grid);
    Settle();
    // Cleared only after Settle, because posted notifications arrive while messages are pumped.
    record.Clear();
}

void MouseTest::ShowRowNumbers() {
    Send(BRM_SHOWROWNUMBERS, 1);
    UpdateWindow(grid);
    rowNumbersWidth = static_cast<int>(Send(BRM_GETROWNUMBERSWIDTH));
    ASSERT_GT(rowNumbersWidth, 20);
}

void MouseTest::MoveTo(int x, int y) {
    POINT p = {x, y};
    ClientToScreen(grid, &p);
    // On a screen 1920 pixels wide, pixel 100 becomes 3414, which maps back to 100.02; rounding
    // down to 3413 would give 99.99 and land on pixel 99.
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Normalised(p.x, GetSystemMetrics(SM_CXSCREEN)),
              Normalised(p.y, GetSystemMetrics(SM_CYSCREEN)));
    Settle();
}

void MouseTest::Press(DWORD button) {
    SendMouse(button);
    Settle();
}

void MouseTest::Release(DWORD button) {
    SendMouse(button);
    Settle();
}

void MouseTest::Click(int x, int y) {
    MoveTo(x, y);
    Press();
    Release();
}

void MouseTest::RightClick(int x, int y) {
    MoveTo(x, y);
    Press(MOUSEEVENTF_RIGHTDOWN);
    Release(MOUSEEVENTF_RIGHTUP);
}

// The pointer stays put between the presses, as Windows makes a double click only of two presses
// close together in place and time.
void MouseTest::DoubleClick(int x, int y) {
    MoveTo(x, y);
    Press();
    Release();
    Press();
    Release();
}

void MouseTest::KeyDown(WORD key) {
    SendKey(key, 0);
    if (key == VK_SHIFT) shiftDown = true;
    Settle();
}

void MouseTest::KeyUp(WORD key) {
    SendKey(key, KEYEVENTF_KEYUP);
    if (key == VK_SHIFT) shiftDown = false;
    Settle();
}

void MouseTest::Pump(int milliseconds) {
    // The unsigned difference stays right when the tick counter wraps around.
    const DWORD start = GetTickCount();
    while (static_cast<int>(GetTickCount() - start) < milliseconds) {
        PumpMessages();
        Sleep(1);
    }
    PumpMessages();
}

void MouseTest::Settle() {
    // Input sent with SendInput is queued before the call returns; a few rounds deliver it and
    // what handling it posts.
    for (int quiet = 0, round = 0; quiet < 3 && round < 200; ++round) {
        PumpMessages();
        // The high word tells what is in the queue now. One busy round starts the count of three
        // quiet ones again, and the limit of 200 rounds ends the wait even if messages keep
        // coming.
        quiet = HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0 ? quiet + 1 : 0;
        Sleep(1);
    }
}

// Keeps the order of arrival and leaves the record as it is, so repeated calls return everything
// since the last clear.
std::vector<int> MouseTest::Reported() const {
    std::vector<int> codes;
    for (int code : record.Codes())
        if (code != BRN_MOUSEMOVE && code != BRN_SETFOCUS && code != BRN_KILLFOCUS) codes.push_back(code);
    return codes;
}

Selection MouseTest::CurrentSelection() const {
    return {static_cast<int>(Send(BRM_GETSELECTIONTOP)), static_cast<int>(Send(BRM_GETSELECTIONBOTTOM)),
            static_cast<int>(Send(BRM_GETSELECTIONLEFT)), static_cast<int>(Send(BRM_GETSELECTIONRIGHT)),
            static_cast<int>(Send(BRM_GETSELECTIONACTIVE))};
}
