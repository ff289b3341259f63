// A thousand grid lifetimes leave the process's GDI objects, windows and heap blocks where they were.
#include <windows.h>

#include <string>

#include "gdi_objects.h"
#include "heap_walk.h"
#include "host.h"

namespace {

int WindowsOfThisThread() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM context) {
            int* n = reinterpret_cast<int*>(context);
            ++*n;
            EnumChildWindows(
                window, [](HWND, LPARAM c) { return ++*reinterpret_cast<int*>(c), TRUE; }, context);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

size_t BusyHeapBlocks() { return WalkBusyHeapBlocks().blocks; }

class Lifetimes : public GridTest {
protected:
    // One lifetime as a host lives it: create, fill, size, paint, capture, destroy.
    void Live(int serial) {
        HWND g = CreateGrid(("lifetime " + std::to_string(serial)).c_str(), 9);
        ASSERT_TRUE(g);
        for (int r = 0; r < 5; ++r) {
            const LRESULT first = SendMessageA(g, BRM_APPENDROW, 0, 0);
            SendMessageA(g, BRM_SETCELLTEXT, static_cast<WPARAM>(first),
                         reinterpret_cast<LPARAM>("cell text"));
            SendMessageA(g, BRM_SETCELLTEXT, static_cast<WPARAM>(first + 1),
                         reinterpret_cast<LPARAM>("12.5"));
        }
        SendMessageA(g, BRM_SHOWTOOLBAR, 1, 0);
        SetWindowPos(g, nullptr, 0, 0, 500 + serial % 7, 300, SWP_NOZORDER);
        InvalidateRect(g, nullptr, TRUE);
        UpdateWindow(g);
        CaptureClient(g);
        DestroyWindow(g);
        PumpMessages();
    }
};

TEST_F(Lifetimes, TheProbeSeesAGdiObjectComeAndGo) {
    const int before = LiveGdiObjects();
    HFONT font = CreateFontA(12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    EXPECT_EQ(LiveGdiObjects(), before + 1);
    DeleteObject(font);
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(Lifetimes, AThousandCreatePaintDestroyCyclesLeaveTheCountsFlat) {
    for (int i = 0; i < 50; ++i) Live(i);  // shared resources load once
    const int gdi = LiveGdiObjects(), windows = WindowsOfThisThread();
    const size_t blocks = BusyHeapBlocks();
    for (int i = 0; i < 1000; ++i) {
        Live(i);
        if (HasFatalFailure()) return;
    }
    EXPECT_LE(LiveGdiObjects(), gdi + 2);
    EXPECT_EQ(WindowsOfThisThread(), windows);
    // A leak of one block per lifetime would show as a thousand.
    EXPECT_LE(BusyHeapBlocks(), blocks + 50);
}

}  // namespace
