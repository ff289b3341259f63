// The demo host: a top-level window with a grid filled like a small real table.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "brintal.h"
#include "png_writer.h"

namespace {

HWND Grid = nullptr;

LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(Grid, message, wParam, lParam);
}
void SetText(int index, const char* text) { Send(BRM_SETCELLTEXT, index, reinterpret_cast<LPARAM>(text)); }

// Fills the grid through messages only, as any host would.
void FillGrid() {
    Send(BRM_SETCOLUMNS, MAKEWPARAM(5, 5), 0);
    const char* titles[] = {"Product", "Units", "Price", "Shipped", "In stock"};
    for (int c = 1; c <= 5; ++c) SetText(c, titles[c - 1]);
    const char* rows[][5] = {
        {"Anchor bolts", "1200", "0.35", "2026-03-14", "TRUE"},
        {"Brass hinges", "340", "2.90", "2026-04-02", "FALSE"},
        {"Copper wire", "75", "18.25", "2026-04-19", "TRUE"},
        {"Deck screws", "5000", "0.08", "2026-05-07", "TRUE"},
        {"Epoxy resin", "42", "24.99", "2026-06-21", "FALSE"},
    };
    for (const auto& row : rows) {
        const LRESULT first = Send(BRM_APPENDROW);
        for (int c = 0; c < 5; ++c) SetText(static_cast<int>(first) + c, row[c]);
    }
    Send(BRM_SETCOLUMNWIDTH, 1, 140);
    Send(BRM_SETCOLUMNWIDTH, 4, 150);
    Send(BRM_REFRESH);
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        if (Grid) MoveWindow(Grid, 8, 8, LOWORD(lParam) - 16, HIWORD(lParam) - 16, TRUE);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Paints the host's client area and the grid into one bitmap and saves it.
bool SaveScreenshot(HWND host, const char* path) {
    RECT rc;
    GetClientRect(host, &rc);
    const int w = rc.right, h = rc.bottom;
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    RECT gr;
    GetWindowRect(Grid, &gr);
    MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&gr), 2);
    SetViewportOrgEx(dc, gr.left, gr.top, nullptr);
    SendMessageA(Grid, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(bits);
    std::vector<uint32_t> pixels(p, p + static_cast<size_t>(w) * h);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return WritePng(path, w, h, pixels);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
    if (!LoadLibraryA("brintal.dll")) {
        MessageBoxA(nullptr, "brintal.dll could not be loaded.", "Brintal demo", MB_OK | MB_ICONERROR);
        return 1;
    }
    const char* shot = std::strstr(cmdLine, "--screenshot ");
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = "BrintalDemo";
    RegisterClassA(&wc);
    HWND host = CreateWindowExA(0, "BrintalDemo", "Brintal demo", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                800, 480, nullptr, nullptr, instance, nullptr);
    Grid = CreateWindowExA(0, BRINTAL_CLASSNAME, "Hardware orders, spring 2026", WS_CHILD | WS_VISIBLE, 8, 8, 10,
                           10, host, reinterpret_cast<HMENU>(100), instance, nullptr);
    FillGrid();
    ShowWindow(host, shot ? SW_SHOWNOACTIVATE : show);
    RECT rc;
    GetClientRect(host, &rc);
    SendMessageA(host, WM_SIZE, 0, MAKELPARAM(rc.right, rc.bottom));
    UpdateWindow(host);
    if (shot) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        const bool saved = SaveScreenshot(host, shot + std::strlen("--screenshot "));
        DestroyWindow(host);
        return saved ? 0 : 1;
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
