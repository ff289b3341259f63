// The modern styles at the window's DPI: the cursor frame, the hand-drawn sort arrow and the
// message font take the DPI as the layout does, here and after a change of DPI.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dpi.h"
#include "host.h"
#include "ink.h"
#include "input.h"

#include <uxtheme.h>
#include <vssym32.h>

namespace {

int At(int length96, int dpi) { return MulDiv(length96, dpi, 96); }

class ModernAtDpi : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(aware_.Taken());
        ASSERT_TRUE(CreateGrid("", 42, 640, 400));
        Send(BRM_SHOWTITLE, 0);
        Send(BRM_SHOWROWNUMBERS, 1);
        Send(BRM_SETCOLUMNS, 3, 0);
        dpi_ = PrefixDpi();
        Send(BRM_SETCOLUMNTITLEHEIGHT, At(TitleHeight, dpi_));
        for (int c = 1; c <= 3; ++c) SendText(BRM_SETCELLTEXT, c, "T");
        for (int r = 1; r <= 4; ++r) {
            const int first = static_cast<int>(Send(BRM_APPENDROW));
            SendText(BRM_SETCELLTEXT, first, "Hg");
        }
        Send(BRM_SETCURSORCELL, 2 * 3 + 1);
    }
    void ChangeDpi(int dpi) {
        RECT suggested = {0, 0, 640, 400};
        Send(WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        UpdateWindow(grid);
        dpi_ = dpi;
    }
    Capture Paint() const {
        CaptureClient(grid);
        return CaptureClient(grid);
    }
    // The width of the cursor frame's left side: the run of the frame's colour in the middle row of
    // the pixels of that colour.
    int CursorFrameWidth(COLORREF frame) const {
        const Capture c = Paint();
        int top = -1, bottom = -1;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (c.At(x, y) == frame) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        if (top < 0) return 0;
        const int y = (top + bottom) / 2;
        int x = 0;
        while (x < c.width && c.At(x, y) != frame) ++x;
        int width = 0;
        while (x + width < c.width && c.At(x + width, y) == frame) ++width;
        return width;
    }
    // The ink of the sort arrow at the right end of column 2's title.
    InkBox SortArrowInk() const {
        const Capture c = Paint();
        const int left =
            static_cast<int>(Send(BRM_GETROWNUMBERSWIDTH)) + static_cast<int>(Send(BRM_GETCOLUMNWIDTH, 1));
        const int right = left + static_cast<int>(Send(BRM_GETCOLUMNWIDTH, 2));
        const int bottom = At(TitleHeight, dpi_);  // the given height, carried to the DPI
        const COLORREF surface = c.At(left + 3, 2);
        const int width = right - left;
        // Clear of the separators at the title's right and bottom edges.
        const int edge = At(3, dpi_);
        return FindInk(c, RECT{left + width * 2 / 3, edge, right - edge, bottom - edge}, surface);
    }
    int CellFontHeight() const {
        LOGFONTA lf = {};
        GetObjectA(reinterpret_cast<HFONT>(Send(WM_GETFONT)), sizeof lf, &lf);
        return lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    }

    static constexpr int TitleHeight = 24;  // at 96 dpi
    PerMonitorAwareThread aware_;
    int dpi_ = 96;
};

TEST_F(ModernAtDpi, TheCursorFrameIsTwoPixelsAtTheDpi) {
    const int dpi = PrefixDpi(), other = dpi == 96 ? 144 : 96;
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(CursorFrameWidth(highlight), At(2, dpi));
    ChangeDpi(other);
    EXPECT_EQ(CursorFrameWidth(highlight), At(2, other));
    ChangeDpi(dpi);
    EXPECT_EQ(CursorFrameWidth(highlight), At(2, dpi));
}

TEST_F(ModernAtDpi, TheHandDrawnSortArrowScalesWithTheDpi) {
    // The dark style draws its arrow itself, whatever the system's visual style.
    Send(BRM_SETVISUALSTYLE, BRVS_MODERNDARK);
    Send(BRM_SORTASCENDING, 2);
    const int dpi = PrefixDpi(), other = dpi == 96 ? 144 : 96;
    const InkBox here = SortArrowInk();
    ChangeDpi(other);
    const InkBox there = SortArrowInk();
    ASSERT_FALSE(here.Empty());
    ASSERT_FALSE(there.Empty());
    EXPECT_NEAR(here.Width(), there.Width() * dpi / static_cast<double>(other), 1.5);
    EXPECT_NEAR(here.Height(), there.Height() * dpi / static_cast<double>(other), 1.5);
}

TEST_F(ModernAtDpi, TheHotThemedTitleIsTheThemesHeaderItemAtTheDpi) {
    if (!PrefixThemeActive()) GTEST_SKIP() << "no visual style in this prefix";
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    Paint();  // the row numbers take the width their numbers need
    const int left =
        static_cast<int>(Send(BRM_GETROWNUMBERSWIDTH)) + static_cast<int>(Send(BRM_GETCOLUMNWIDTH, 1));
    const int width = static_cast<int>(Send(BRM_GETCOLUMNWIDTH, 2)), height = At(TitleHeight, dpi_);
    // The title under the pointer: the theme's hot item.
    POINT at = {left + width / 4, height / 4};
    ClientToScreen(grid, &at);
    MoveMouseAway(host);
    MoveMouseTo(host, at);
    const Capture c = Paint();
    HTHEME theme = OpenThemeData(grid, L"HEADER");
    ASSERT_NE(theme, nullptr);
    const Capture item = CapturePainting(width, height, [&](HDC dc) {
        RECT rc = {0, 0, width, height};
        FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawThemeBackground(theme, dc, HP_HEADERITEM, HIS_HOT, &rc, nullptr);
    });
    CloseThemeData(theme);
    // Above the title's text (one letter, centred at its bottom): the item's own pixels, its
    // separator included (a title starts one pixel right of its column's left edge, past the
    // separator of the title before); the system's blending may round a channel either way.
    auto alike = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) <= 1 && std::abs(GetGValue(a) - GetGValue(b)) <= 1 &&
               std::abs(GetBValue(a) - GetBValue(b)) <= 1;
    };
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height / 4; ++y)
            ASSERT_TRUE(alike(c.At(left + 1 + x, y), item.At(x, y))) << x << ", " << y;
}

TEST_F(ModernAtDpi, TheMessageFontIsMadeAtTheDpi) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    const int dpi = PrefixDpi(), other = dpi == 96 ? 144 : 96;
    const int here = CellFontHeight();
    ChangeDpi(other);
    const int there = CellFontHeight();
    EXPECT_NEAR(here, there * dpi / static_cast<double>(other), 1.0);
    ChangeDpi(dpi);
    EXPECT_EQ(CellFontHeight(), here) << "back at the first DPI, the same font";
}

}  // namespace
