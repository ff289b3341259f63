/* Keeps the desktop of a Wine prefix open while the tests run: a hidden window, until its server ends. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int show) {
    WNDCLASSA wc = {0};
    MSG msg;
    (void)previous;
    (void)cmdLine;
    (void)show;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.lpszClassName = "BrintalDesktopKeeper";
    if (!RegisterClassA(&wc) ||
        !CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, NULL, NULL, instance, NULL))
        return 1;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}
