// What the system says of a window's DPI, through the functions of user32 that older systems lack.
#include "window/window_win.h"

namespace {

// DPI_AWARENESS_CONTEXT is a handle; these are the system's values of the two unaware contexts.
using AwarenessContext = HANDLE;
const AwarenessContext UnawareContext = reinterpret_cast<AwarenessContext>(static_cast<INT_PTR>(-1));
const AwarenessContext UnawareGdiScaledContext = reinterpret_cast<AwarenessContext>(static_cast<INT_PTR>(-5));

struct DpiFunctions {
    UINT(WINAPI* dpiForWindow)(HWND) = nullptr;
    AwarenessContext(WINAPI* windowContext)(HWND) = nullptr;
    AwarenessContext(WINAPI* threadContext)() = nullptr;
    BOOL(WINAPI* sameContexts)(AwarenessContext, AwarenessContext) = nullptr;
    int(WINAPI* metricForDpi)(int, UINT) = nullptr;
};

template <typename Function>
void Find(HMODULE user32, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

const DpiFunctions& Functions() {
    static const DpiFunctions functions = [] {
        DpiFunctions f;
        if (HMODULE user32 = GetModuleHandleA("user32.dll")) {
            Find(user32, "GetDpiForWindow", f.dpiForWindow);
            Find(user32, "GetWindowDpiAwarenessContext", f.windowContext);
            Find(user32, "GetThreadDpiAwarenessContext", f.threadContext);
            Find(user32, "AreDpiAwarenessContextsEqual", f.sameContexts);
            Find(user32, "GetSystemMetricsForDpi", f.metricForDpi);
        }
        return f;
    }();
    return functions;
}

// An unaware window is drawn at 96 dpi and stretched by the system, whatever the screen's DPI.
bool UnawareWindow(HWND window) {
    const DpiFunctions& f = Functions();
    if (!f.sameContexts) return true;
    AwarenessContext context = nullptr;
    if (f.windowContext) context = f.windowContext(window);
    if (!context && f.threadContext) context = f.threadContext();
    if (!context) return true;
    return f.sameContexts(context, UnawareContext) || f.sameContexts(context, UnawareGdiScaledContext);
}

}  // namespace

int32_t WindowDpi(HWND window) {
    const DpiFunctions& f = Functions();
    if (!f.dpiForWindow || UnawareWindow(window)) return BaseDpi;
    const UINT dpi = f.dpiForWindow(window);
    return dpi >= static_cast<UINT>(LowestDpi) && dpi <= static_cast<UINT>(HighestDpi)
               ? static_cast<int32_t>(dpi)
               : BaseDpi;
}

int SystemMetricAtDpi(int index, int32_t dpi) {
    const DpiFunctions& f = Functions();
    return f.metricForDpi ? f.metricForDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}
