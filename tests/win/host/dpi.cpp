// The prefix a test runs under (its DPI, its theme) and the DPI awareness of the calling thread.
#include "dpi.h"

#include <cstdlib>

// Reads the prefix's name from the environment and its DPI and theme from the current user's
// registry, falling back to an empty name, 96 or false when a value can't be read. The scoped
// classes swap the calling thread's DPI awareness and keep the old context for the destructor to
// put back.
std::string PrefixName() {
    const char* name = std::getenv("BRINTAL_PREFIX");
    return name ? name : "";
}

int PrefixDpi() {
    DWORD dpi = 0, size = sizeof(dpi);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", RRF_RT_REG_DWORD, nullptr,
                     &dpi, &size) != ERROR_SUCCESS ||
        dpi == 0)
        return USER_DEFAULT_SCREEN_DPI;
    return static_cast<int>(dpi);
}

bool PrefixThemeActive() {
    wchar_t value[8] = {};
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager",
                     L"ThemeActive", RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return false;
    return lstrcmpW(value, L"1") == 0;
}

DPI_AWARENESS ThreadDpiAwareness() {
    return GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext());
}

ScopedDpiAwareness::ScopedDpiAwareness(DPI_AWARENESS_CONTEXT context)
    : previous_(SetThreadDpiAwarenessContext(context)) {}

ScopedDpiAwareness::~ScopedDpiAwareness() {
    // Null means the system refused the context and the thread was left unchanged. Destruction
    // must happen on the constructing thread, whose context this is.
    if (previous_) SetThreadDpiAwarenessContext(previous_);
}

PerMonitorAwareThread::PerMonitorAwareThread() {
    previous_ = SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (!previous_) previous_ = SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
}
