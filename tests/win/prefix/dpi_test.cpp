// The DPI the prefix is set to is what a per-monitor aware thread is told; an unaware thread is
// told 96 and scaled by the system.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "dpi.h"

namespace {

// What a thread is told of the DPI, through a top-level window it makes and the screen's context.
struct DpiAnswers {
    UINT window = 0;
    int logPixelsX = 0, logPixelsY = 0;
    UINT system = 0;
};

DpiAnswers AskDpi() {
    DpiAnswers a;
    HWND window = CreateWindowExW(0, L"STATIC", L"dpi", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    a.window = GetDpiForWindow(window);
    HDC dc = GetDC(window);
    a.logPixelsX = GetDeviceCaps(dc, LOGPIXELSX);
    a.logPixelsY = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    a.system = GetDpiForSystem();
    DestroyWindow(window);
    return a;
}

void ExpectDpi(const DpiAnswers& a, int dpi) {
    EXPECT_EQ(static_cast<int>(a.window), dpi) << "GetDpiForWindow";
    EXPECT_EQ(a.logPixelsX, dpi) << "GetDeviceCaps(LOGPIXELSX)";
    EXPECT_EQ(a.logPixelsY, dpi) << "GetDeviceCaps(LOGPIXELSY)";
    EXPECT_EQ(static_cast<int>(a.system), dpi) << "GetDpiForSystem";
}

// A DPI prefix is named after its DPI, and the default prefix sets none.
TEST(PrefixDpi, PrefixIsSetToTheDpiItIsNamedAfter) {
    const std::string name = PrefixName();
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
        EXPECT_EQ(PrefixDpi(), std::stoi(name));
    else
        EXPECT_EQ(PrefixDpi(), 96);
}

TEST(PrefixDpi, PerMonitorAwareThreadIsToldThePrefixDpi) {
    const PerMonitorAwareThread aware;
    ASSERT_TRUE(aware.Taken());
    EXPECT_EQ(ThreadDpiAwareness(), DPI_AWARENESS_PER_MONITOR_AWARE);
    ExpectDpi(AskDpi(), PrefixDpi());
}

TEST(PrefixDpi, UnawareThreadIsTold96) {
    const ScopedDpiAwareness unaware(DPI_AWARENESS_CONTEXT_UNAWARE);
    ASSERT_TRUE(unaware.Taken());
    EXPECT_EQ(ThreadDpiAwareness(), DPI_AWARENESS_UNAWARE);
    ExpectDpi(AskDpi(), 96);
}

// A program without a manifest starts unaware on Windows but per-monitor aware under Wine 8;
// either way a new thread's answers follow the awareness it starts with.
TEST(PrefixDpi, NewThreadIsToldTheDpiOfTheAwarenessItStartsWith) {
    DPI_AWARENESS awareness = DPI_AWARENESS_INVALID;
    DpiAnswers answers;
    std::thread([&] {
        awareness = ThreadDpiAwareness();
        answers = AskDpi();
    }).join();
    ASSERT_NE(awareness, DPI_AWARENESS_INVALID);
    RecordProperty("starting_awareness", static_cast<int>(awareness));
    ExpectDpi(answers, awareness == DPI_AWARENESS_UNAWARE ? 96 : PrefixDpi());
}

// Making a thread aware and back again leaves it as it was.
TEST(PrefixDpi, AwarenessIsRestoredAfterItsScope) {
    const DPI_AWARENESS before = ThreadDpiAwareness();
    {
        const PerMonitorAwareThread aware;
        const ScopedDpiAwareness unaware(DPI_AWARENESS_CONTEXT_UNAWARE);
        EXPECT_EQ(ThreadDpiAwareness(), DPI_AWARENESS_UNAWARE);
    }
    EXPECT_EQ(ThreadDpiAwareness(), before);
}

}  // namespace
