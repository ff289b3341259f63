// The modern styles' column titles and row numbers: the system's header items while a visual style
// is active, flat items with one-pixel separators while none is; hot under the pointer, pressed
// while held, and only their strip repainted as the pointer moves.
#include "dpi.h"
#include "gdi_objects.h"
#include "input.h"
#include "look_fixture.h"

namespace {

using namespace LookGeometry;

class ModernHeader : public LookTest {
protected:
    void SetUp() override {
        LookTest::SetUp();
        MakeLookGrid();
        // Away from the grid, so that nothing starts hot.
        MoveMouseAway(host);
    }
    // A point of a column title left of its text and above it (the text stands centred on the
    // title's bottom), away from the borders a press would grip, and the middle of a row number's
    // left part (the number stands at its right).
    int TitleX(int column) const { return ColumnLeft(column) + 12; }
    static int TitleY() { return SearchBottom + 2; }
    static int RowNumberY(int row) { return RowTop(row) + RowPitch / 2; }
    COLORREF TitleSurface(int column) const { return Paint().At(TitleX(column), TitleY()); }
    COLORREF RowNumberSurface(int row) const { return Paint().At(4, RowNumberY(row)); }
    // The colour of the theme's header item in a state, where a box of a title's size shows it.
    COLORREF ThemedItem(int state) const {
        const int height = ColumnTitleBottom - SearchBottom;
        return ThemePart(grid, L"HEADER", HP_HEADERITEM, state, ColumnWidth, height).At(12, 2);
    }
};

TEST_F(ModernHeader, TitlesAndRowNumbersAreTheThemesItemsOrFlatWithOnePixelSeparators) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    const Capture c = Paint();
    KeepPicture(c, PrefixThemeActive() ? "modern-themed" : "modern-flat");
    const COLORREF surface = c.At(TitleX(2), TitleY());
    if (PrefixThemeActive()) {
        EXPECT_EQ(surface, ThemedItem(HIS_NORMAL));
    } else {
        EXPECT_EQ(surface, GetSysColor(COLOR_WINDOW));
    }
    // No bevel: the title's surface runs to its top edge and its left edge (after the separator of
    // the column before), where the classic face has its light and dark lines.
    EXPECT_EQ(c.At(TitleX(2), SearchBottom), surface);
    EXPECT_EQ(c.At(ColumnLeft(2) + 2, TitleY()), surface);
    // The separator between two titles is one pixel that shows (a theme may shade its neighbour
    // too faintly to see).
    auto shows = [](COLORREF a, COLORREF b) { return Contrast(a, b) > 1.1; };
    int separators = 0;
    for (int x = ColumnLeft(2) + 2; x < ColumnLeft(3) + 2; ++x)
        if (shows(c.At(x, TitleY()), surface)) ++separators;
    EXPECT_EQ(separators, 1);
    // The row numbers are items of the same look, one above another.
    EXPECT_EQ(c.At(4, RowNumberY(2)), PrefixThemeActive() ? surface : GetSysColor(COLOR_WINDOW));
    int rowSeparators = 0;
    for (int y = RowTop(2) + 2; y < RowTop(3) + 2; ++y)
        if (shows(c.At(4, y), c.At(4, RowNumberY(2)))) ++rowSeparators;
    EXPECT_EQ(rowSeparators, 1);
}

TEST_F(ModernHeader, TheTitleAndRowNumberUnderThePointerAreHotAndTheHeldTitleIsPressed) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    const COLORREF normal = TitleSurface(2);
    MoveMouseTo(host, OnScreen(TitleX(2), TitleY() + 4));
    const COLORREF hot = TitleSurface(2);
    EXPECT_NE(hot, normal);
    EXPECT_EQ(TitleSurface(3), normal) << "only the title under the pointer";
    if (PrefixThemeActive()) EXPECT_EQ(hot, ThemedItem(HIS_HOT));
    PressMouseAt(host, OnScreen(TitleX(2), TitleY() + 4));
    const COLORREF pressed = TitleSurface(2);
    ReleaseMouseAt(OnScreen(TitleX(2), TitleY() + 4));
    EXPECT_NE(pressed, hot);
    if (PrefixThemeActive()) EXPECT_EQ(pressed, ThemedItem(HIS_PRESSED));
    EXPECT_EQ(TitleSurface(2), hot) << "released, the title under the pointer is hot again";

    MoveMouseTo(host, OnScreen(4, RowNumberY(3)));
    EXPECT_EQ(TitleSurface(2), normal);
    EXPECT_EQ(RowNumberSurface(3), hot);
    EXPECT_NE(RowNumberSurface(2), hot);
    // Leaving the grid leaves nothing hot.
    MoveMouseAway(host);
    EXPECT_NE(RowNumberSurface(3), hot);
}

TEST_F(ModernHeader, TheDarkStyleDrawsFlatItemsHotInALighterGrey) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERNDARK);
    const COLORREF normal = TitleSurface(2);
    KeepPicture(Paint(), "dark");
    const COLORREF black = RGB(0, 0, 0);
    EXPECT_LT(Contrast(normal, black), 2.0) << "a dark title";
    MoveMouseTo(host, OnScreen(TitleX(2), TitleY() + 4));
    const COLORREF hot = TitleSurface(2);
    EXPECT_GT(Contrast(hot, black), Contrast(normal, black));
    EXPECT_LT(Contrast(hot, black), 3.0);
}

TEST_F(ModernHeader, ThePointerMovingOverTheTitlesRepaintsOnlyTheirStrip) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    Paint();
    UpdateWindow(grid);
    struct Case {
        const char* what;
        POINT from, to;  // client points
        RECT strip;  // the client area the repaint stays within
    };
    const int rowNumbers = RowNumbersWidth();
    const POINT outside = {Width + 40, Height + 40};
    const RECT titles = {0, SearchBottom, Width, ColumnTitleBottom};
    const RECT numbers = {0, ColumnTitleBottom, rowNumbers + 1, Height};
    const Case cases[] = {
        {"onto a title", outside, {TitleX(2), TitleY() + 4}, titles},
        {"to the next title", {TitleX(2), TitleY() + 4}, {TitleX(3), TitleY() + 4}, titles},
        {"onto a row number", outside, {4, RowNumberY(2)}, numbers},
        {"to the next row number", {4, RowNumberY(2)}, {4, RowNumberY(3)}, numbers},
    };
    for (const Case& k : cases) {
        const POINT from = OnScreen(k.from.x, k.from.y);
        if (k.from.x == outside.x)
            MoveMouseAway(host);
        else
            MoveMouseTo(host, from);
        UpdateWindow(grid);
        // Only the move is delivered: its repaint waits as the update region.
        SetForegroundWindow(host);
        POINT screen = OnScreen(k.to.x, k.to.y);
        SetCursorPos(screen.x, screen.y);
        MSG msg;
        bool moved = false;
        for (int i = 0; i < 200 && !moved; ++i) {
            while (PeekMessageA(&msg, grid, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
                DispatchMessageA(&msg);
                moved = true;
            }
            if (!moved) Sleep(5);
        }
        ASSERT_TRUE(moved) << k.what;
        RECT update = {};
        ASSERT_TRUE(GetUpdateRect(grid, &update, FALSE)) << k.what << ": something is repainted";
        EXPECT_GE(update.left, k.strip.left) << k.what;
        EXPECT_GE(update.top, k.strip.top) << k.what;
        EXPECT_LE(update.right, k.strip.right) << k.what;
        EXPECT_LE(update.bottom, k.strip.bottom) << k.what;
    }
}

TEST_F(ModernHeader, TheClassicLookDrawsNothingHot) {
    const Capture before = Paint();
    MoveMouseTo(host, OnScreen(TitleX(2), TitleY() + 4));
    const Capture after = Paint();
    EXPECT_EQ(before.pixels, after.pixels);
}

TEST_F(ModernHeader, AThemeChangeKeepsTheLook) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    const Capture before = Paint();
    Send(WM_THEMECHANGED);
    EXPECT_EQ(Paint().pixels, before.pixels);
}

}  // namespace

namespace {

// The pictures the painter keeps of the theme's parts stay few, however many sizes it paints.
TEST_F(ModernHeader, PaintingAtManySizesKeepsTheGdiObjectsBounded) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
    Paint();
    const int before = LiveGdiObjects();
    for (int width = 30; width < 130; ++width) {
        Send(BRM_SETCOLUMNWIDTH, 1 + width % 4, width);
        Send(BRM_SETROWHEIGHT, 18 + width % 20);
        Paint();
    }
    EXPECT_LE(LiveGdiObjects(), before + 60);
    Send(BRM_SETVISUALSTYLE, BRVS_CLASSIC);
    EXPECT_LE(LiveGdiObjects(), before + 4) << "the classic look lets every picture go";
}

}  // namespace
