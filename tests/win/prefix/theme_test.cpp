// The visual style of the prefix: on in the default prefix (Wine's Light theme), off where the
// prefix turns it off, and the themed header's parts the styled drawing relies on.
#include "ink.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <cstring>
#include <string>

#include "dpi.h"

namespace {

// The prefixes' theme as scripts/lib.sh sets it: off in "notheme", as Wine installs it elsewhere.
TEST(PrefixTheme, PrefixTurnsTheThemeOffOnlyWhereNamedSo) {
    EXPECT_EQ(PrefixThemeActive(), PrefixName() != "notheme");
}

class PrefixThemeData : public ::testing::Test {
protected:
    void SetUp() override {
        window = CreateWindowExW(0, L"STATIC", L"theme", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { DestroyWindow(window); }
    HWND window = nullptr;
};

TEST_F(PrefixThemeData, ThemeIsActiveExactlyWhereThePrefixTurnsItOn) {
    EXPECT_EQ(IsThemeActive() != FALSE, PrefixThemeActive());
    EXPECT_EQ(IsAppThemed() != FALSE, PrefixThemeActive());
    for (const char* themeClass : {"HEADER", "BUTTON", "COMBOBOX", "TOOLBAR"}) {
        const std::wstring name(themeClass, themeClass + strlen(themeClass));
        HTHEME theme = OpenThemeData(window, name.c_str());
        EXPECT_EQ(theme != nullptr, PrefixThemeActive()) << "OpenThemeData(" << themeClass << ")";
        if (theme) CloseThemeData(theme);
    }
}

// A themed part drawn on white into a box of that size.
Capture DrawPart(HTHEME theme, int part, int state, int width, int height) {
    return CapturePainting(width, height, [&](HDC dc) {
        RECT rc = {0, 0, width, height};
        FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        EXPECT_EQ(DrawThemeBackground(theme, dc, part, state, &rc, nullptr), S_OK)
            << "part " << part << " state " << state;
    });
}

// The header item has a normal, a hot and a pressed look, and the sort arrow points up and down:
// each state draws differently, so hover and sorting show.
TEST_F(PrefixThemeData, HeaderPartsDrawEachStateDifferently) {
    if (!PrefixThemeActive()) GTEST_SKIP() << "the theme is off in this prefix";
    HTHEME theme = OpenThemeData(window, L"HEADER");
    ASSERT_NE(theme, nullptr);
    const Capture normal = DrawPart(theme, HP_HEADERITEM, HIS_NORMAL, 80, 24);
    const Capture hot = DrawPart(theme, HP_HEADERITEM, HIS_HOT, 80, 24);
    const Capture pressed = DrawPart(theme, HP_HEADERITEM, HIS_PRESSED, 80, 24);
    EXPECT_FALSE(FindInk(normal, RGB(255, 255, 255)).Empty()) << "the normal item draws nothing";
    EXPECT_NE(normal.pixels, hot.pixels);
    EXPECT_NE(hot.pixels, pressed.pixels);
    EXPECT_NE(normal.pixels, pressed.pixels);
    SIZE arrow = {};
    ASSERT_EQ(GetThemePartSize(theme, nullptr, HP_HEADERSORTARROW, HSAS_SORTEDUP, nullptr, TS_TRUE, &arrow),
              S_OK);
    ASSERT_GT(arrow.cx, 0);
    ASSERT_GT(arrow.cy, 0);
    const Capture up = DrawPart(theme, HP_HEADERSORTARROW, HSAS_SORTEDUP, arrow.cx, arrow.cy);
    const Capture down = DrawPart(theme, HP_HEADERSORTARROW, HSAS_SORTEDDOWN, arrow.cx, arrow.cy);
    EXPECT_FALSE(FindInk(up, RGB(255, 255, 255)).Empty()) << "the sort arrow draws nothing";
    EXPECT_NE(up.pixels, down.pixels);
    CloseThemeData(theme);
}

}  // namespace
