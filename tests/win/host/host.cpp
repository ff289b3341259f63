// A small host for the Windows tests: a parent window that records what the grid tells it.
#include "host.h"

namespace {

// The record comes from the window's user data, which is null until CreateHostWindow sets it, so
// messages sent during creation take the default path and go unrecorded.
LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* record = reinterpret_cast<HostRecord*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // A menu or accelerator command carries a zero lParam; only a control passes its window here.
    if (record && message == WM_COMMAND && lParam) {
        record->notifications.push_back({HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam)});
        if (record->onNotification) record->onNotification(record->notifications.back());
        // Read after the callback, so onNotification can still choose the answer to the
        // notification it is handling.
        return record->answer;
    }
    if (record && message == WM_NOTIFY) {
        const auto* key = reinterpret_cast<const BRKEYNOTIFY*>(lParam);
        if (key && key->code == BRN_KEYCODE) {
            // Copied by value, because the sender's structure need not outlive this message.
            record->keys.push_back(*key);
            record->keyWParams.push_back(wParam);
            return 0;
        }
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

const char* HostClass() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = HostProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = "BrintalTestHost";
        RegisterClassA(&wc);
        registered = true;
    }
    return "BrintalTestHost";
}

}  // namespace

// The first call loads the DLL and its result is kept, a failed load's null included, so later
// calls do not try again.
HMODULE BrintalModule() {
    static HMODULE module = LoadLibraryA("brintal.dll");
    return module;
}

// The window keeps the bare pointer, so the record must outlive it. Width and height include the
// frame and caption; the client area is smaller.
HWND CreateHostWindow(HostRecord* record, int width, int height) {
    HWND hwnd = CreateWindowExA(0, HostClass(), "Brintal test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(record));
    return hwnd;
}

void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

COLORREF Capture::At(int x, int y) const {
    // A point outside the capture gives CLR_INVALID, which equals no colour that RGB can make.
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
    // A pixel holds red in the high byte and a COLORREF holds it in the low one: 0x00FF8000
    // becomes RGB(255, 128, 0), which is 0x000080FF.
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

Capture CaptureClient(HWND window) {
    RECT rc;
    GetClientRect(window, &rc);
    return CapturePainting(rc.right, rc.bottom, [window](HDC dc) {
        // Sent, not posted: the window has finished drawing into dc before the pixels are read.
        SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
}

Capture CapturePainting(int width, int height, const std::function<void(HDC)>& paint) {
    Capture c;
    c.width = width;
    c.height = height;
    // With no area the capture stays without pixels and paint is not called.
    if (c.width <= 0 || c.height <= 0) return c;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = c.width;
    bi.bmiHeader.biHeight = -c.height;  // top-down rows
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    paint(dc);
    // GDI may batch its drawing, so it must be flushed before the bitmap's memory is read
    // directly.
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(bits);
    // Rows of 32-bit pixels have no padding, so the image is one block. It is copied before
    // DeleteObject frees it.
    c.pixels.assign(p, p + static_cast<size_t>(c.width) * c.height);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return c;
}

void GridTest::SetUp() {
    ASSERT_NE(BrintalModule(), nullptr) << "brintal.dll did not load";
    host = CreateHostWindow(&record);
    ASSERT_NE(host, nullptr);
}

void GridTest::TearDown() {
    // Destroys the grid too, as its child. The host is null when SetUp stopped early, since the
    // framework still runs TearDown.
    if (host) DestroyWindow(host);
    PumpMessages();
}

HWND GridTest::CreateGrid(const char* title, UINT_PTR id, int width, int height) {
    grid = CreateWindowExA(0, BRINTAL_CLASSNAME, title, WS_CHILD | WS_VISIBLE, 0, 0, width, height, host,
                           reinterpret_cast<HMENU>(id), GetModuleHandleA(nullptr), nullptr);
    return grid;
}

std::string GridTest::CellText(int index) const {
    const LRESULT n = Send(BRM_GETCELLTEXTLENGTH, static_cast<WPARAM>(index));
    // One byte more for the terminator: a length of 3 gives a buffer of 4, and zero or a negative
    // answer still leaves room for an empty string.
    std::string text(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    Send(BRM_GETCELLTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(strlen(text.c_str()));
    return text;
}
