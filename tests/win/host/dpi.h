// The prefix a test runs under (its DPI, its theme) and the DPI awareness of the calling thread.
#pragma once

#include <windows.h>

#include <string>

// The prefix's name as scripts/wine-run was given it (BRINTAL_PREFIX: "144", "notheme"), empty
// under the default prefix.
std::string PrefixName();
// The DPI the prefix is set to (LogPixels of HKCU\Control Panel\Desktop), 96 when it sets none.
int PrefixDpi();
// Whether the prefix turns the visual style on (ThemeActive of the theme manager's key is "1").
bool PrefixThemeActive();

// The DPI awareness of the calling thread (DPI_AWARENESS_UNAWARE, ..._PER_MONITOR_AWARE).
DPI_AWARENESS ThreadDpiAwareness();

// Gives the calling thread a DPI awareness context for the object's lifetime, then restores the
// one it had.
class ScopedDpiAwareness {
public:
    explicit ScopedDpiAwareness(DPI_AWARENESS_CONTEXT context);
    ~ScopedDpiAwareness();
    ScopedDpiAwareness(const ScopedDpiAwareness&) = delete;
    ScopedDpiAwareness& operator=(const ScopedDpiAwareness&) = delete;
    // Whether the system took the context.
    bool Taken() const { return previous_ != nullptr; }

protected:
    ScopedDpiAwareness() = default;
    DPI_AWARENESS_CONTEXT previous_ = nullptr;
};

// Makes the calling thread per-monitor aware for the object's lifetime: version 2 where the system
// knows it, else version 1 (Wine 8 refuses version 2).
class PerMonitorAwareThread : public ScopedDpiAwareness {
public:
    PerMonitorAwareThread();
};
