// The modern styles' colours: every text the dark style colours reads at 4.5:1 or more on what it
// stands on (measured on the painted pixels), the selection reads in both styles, the editors take
// the style's colours through WM_CTLCOLOR*, the tint under the pointer, and the state file's keys.
#include <string>

#include "dialogs.h"
#include "input.h"
#include "look_fixture.h"

namespace {

using namespace LookGeometry;

// The highest contrast of any pixel of the area against the colour at its left edge (a cell's
// text stands off its left edge by the indent): the full colour of a bold text's stems.
double TextContrast(const Capture& c, int left, int top, int right, int bottom) {
    const COLORREF back = c.At(left + 1, (top + bottom) / 2);
    double best = 1.0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) best = std::max(best, Contrast(c.At(x, y), back));
    return best;
}

class ModernColours : public LookTest {};

// Rows of bold text in each pair of text and background palette entries a style colours (the
// entries' meaning: 0 to 6 and 14 texts on the cell background 7, the tooltip's 13 on 12, mark 2's
// text 16 on its 15), and the highlighted text (11) of a selected row.
TEST_F(ModernColours, EveryTextOfTheDarkStyleReadsOnItsBackground) {
    struct Pair {
        int text, back;
    };
    const Pair pairs[] = {{0, 7}, {1, 7}, {2, 7},  {3, 7},   {4, 7},
                          {5, 7}, {6, 7}, {14, 7}, {13, 12}, {16, 15}};
    const int count = sizeof pairs / sizeof pairs[0];
    ASSERT_TRUE(CreateGrid("Palette", 42, 400, 40 + (count + 1) * 30));
    Send(BRM_SETVISUALSTYLE, BRVS_MODERNDARK);
    Send(BRM_SHOWTITLE, 0);
    Send(BRM_SETCOLUMNS, 1, 0);
    Send(BRM_SETCOLUMNWIDTH, 1, 300);
    Send(BRM_SETROWHEIGHT, 28);
    const int top = 24;
    Send(BRM_SETCOLUMNTITLEHEIGHT, top);
    SendText(BRM_SETCELLTEXT, 1, "Title text");
    for (int i = 0; i <= count; ++i) {
        const int first = static_cast<int>(Send(BRM_APPENDROW));
        SendText(BRM_SETCELLTEXT, first, "HHH MMM 0123");
        Send(BRM_SETCELLFONT, first, 5);
        if (i < count) {
            Send(BRM_SETCELLFCOLOR, first, pairs[i].text);
            Send(BRM_SETCELLBCOLOR, first, pairs[i].back);
        }
    }
    Send(BRM_SELECTROW, 0, count + 1);  // the last row: highlighted
    Send(BRM_SETCURSORCELL, 0);
    CaptureClient(grid);
    const Capture c = CaptureClient(grid);
    KeepPicture(c, "dark-palette");
    const int left = static_cast<int>(Send(BRM_GETROWNUMBERSWIDTH)), right = left + 300;
    const int pitch = static_cast<int>(Send(BRM_GETROWHEIGHT)) + 1;
    EXPECT_GE(TextContrast(c, left, 0, right, top - 1), 4.5) << "the column title";
    for (int i = 0; i <= count; ++i) {
        const int y = top + i * pitch;
        const double contrast = TextContrast(c, left + 1, y + 2, right - 2, y + pitch - 2);
        if (i < count)
            EXPECT_GE(contrast, 4.5) << "text " << pairs[i].text << " on " << pairs[i].back;
        else
            EXPECT_GE(contrast, 4.5) << "the highlighted row";
    }
    // A dark style: the cell background is dark.
    EXPECT_LT(Contrast(c.At(left + 2, top + 3), RGB(0, 0, 0)), 2.0);
}

TEST_F(ModernColours, TheSelectionReadsInEveryStyle) {
    MakeLookGrid();
    Send(BRM_SELECTROW, 0, 4);
    for (int style : {BRVS_MODERN, BRVS_MODERNDARK}) {
        Send(BRM_SETVISUALSTYLE, style);
        const Capture c = Paint();
        const int y = RowTop(4);
        EXPECT_GE(TextContrast(c, ColumnLeft(1), y + 1, ColumnLeft(2) - 2, y + RowPitch - 2), 4.5) << style;
        EXPECT_GE(TextContrast(c, ColumnLeft(4), y + 1, ColumnLeft(5) - 2, y + RowPitch - 2), 4.5) << style;
    }
}

// The colours an editor of the grid is told to draw in, as the editor asks for them.
struct ControlColours {
    COLORREF text, back;
    bool brush;
};

ControlColours AskColours(HWND grid, UINT message, HWND child) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    const LRESULT brush =
        SendMessageA(grid, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child));
    const ControlColours c = {GetTextColor(dc), GetBkColor(dc), brush != 0};
    DeleteDC(dc);
    return c;
}

TEST_F(ModernColours, TheEditorsTakeTheDarkColoursAndTheClassicOnesTheSystems) {
    MakeLookGrid();
    HWND editBox = GetDlgItem(grid, 701), searchBox = GetDlgItem(grid, 700), matches = GetDlgItem(grid, 617);
    ASSERT_NE(editBox, nullptr);
    ASSERT_NE(searchBox, nullptr);
    const ControlColours classic = AskColours(grid, WM_CTLCOLOREDIT, editBox);
    EXPECT_EQ(classic.text, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(classic.back, GetSysColor(COLOR_WINDOW));
    Send(BRM_SETVISUALSTYLE, BRVS_MODERNDARK);
    struct Case {
        const char* what;
        UINT message;
        HWND child;
    };
    const Case cases[] = {
        {"the edit panel's box", WM_CTLCOLOREDIT, editBox},
        {"the search box", WM_CTLCOLOREDIT, searchBox},
        {"the match count", WM_CTLCOLORSTATIC, matches},
        {"the drop-down list", WM_CTLCOLORLISTBOX, GetDlgItem(grid, 750)},
        {"a search panel's button", WM_CTLCOLORBTN, GetDlgItem(grid, 613)},
    };
    for (const Case& k : cases) {
        const ControlColours dark = AskColours(grid, k.message, k.child);
        EXPECT_TRUE(dark.brush) << k.what;
        EXPECT_LT(Contrast(dark.back, RGB(0, 0, 0)), 2.0) << k.what << ": a dark surface";
        EXPECT_GE(Contrast(dark.text, dark.back), 4.5) << k.what;
    }
    Send(BRM_SETVISUALSTYLE, BRVS_CLASSIC);
    const ControlColours again = AskColours(grid, WM_CTLCOLOREDIT, editBox);
    EXPECT_EQ(again.text, classic.text);
    EXPECT_EQ(again.back, classic.back);
}

TEST_F(ModernColours, TheHoverTintFollowsThePointerOnlyWhileOn) {
    MakeLookGrid();
    MoveMouseAway(host);
    const int x = ColumnLeft(1) + ColumnWidth - 4, y = RowTop(4) + 4;
    struct Case {
        const char* what;
        int style;
        bool tint;
    };
    const Case cases[] = {
        {"classic, no tint", BRVS_CLASSIC, false}, {"classic, tint", BRVS_CLASSIC, true},
        {"modern, no tint", BRVS_MODERN, false},   {"modern, tint", BRVS_MODERN, true},
        {"dark, tint", BRVS_MODERNDARK, true},
    };
    for (const Case& k : cases) {
        Send(BRM_SETVISUALSTYLE, k.style);
        EXPECT_EQ(Send(BRM_SETHOVERTINT, k.tint), 0) << k.what;  // it was off
        const COLORREF away = Paint().At(x, y);
        MoveMouseTo(host, OnScreen(x, y));
        const COLORREF under = Paint().At(x, y);
        const COLORREF neighbour = Paint().At(x, RowTop(5) + 4);
        if (k.tint) {
            EXPECT_NE(under, away) << k.what;
            EXPECT_EQ(neighbour, away) << k.what << ": only the cell under the pointer";
        } else {
            EXPECT_EQ(under, away) << k.what;
        }
        MoveMouseAway(host);
        EXPECT_EQ(Paint().At(x, y), away) << k.what << ": the pointer gone, the tint goes";
        EXPECT_EQ(Send(BRM_SETHOVERTINT, 0), k.tint ? 1 : 0) << k.what;
    }
}

TEST_F(ModernColours, TheStateFileKeepsTheStyleAndTheTint) {
    ScratchFolder folder;
    const std::string classic = folder.Path("classic.brs"), dark = folder.Path("dark.brs");
    MakeLookGrid();
    ASSERT_EQ(SendText(BRM_SAVESTATE, 0, classic.c_str()), 1);
    Send(BRM_SETVISUALSTYLE, BRVS_MODERNDARK);
    Send(BRM_SETHOVERTINT, 1);
    ASSERT_EQ(SendText(BRM_SAVESTATE, 0, dark.c_str()), 1);
    const std::string classicBytes = ReadWholeFile(classic), darkBytes = ReadWholeFile(dark);
    EXPECT_EQ(classicBytes.find("604_"), std::string::npos);
    EXPECT_EQ(classicBytes.find("611_"), std::string::npos);
    EXPECT_NE(darkBytes.find("\r\n604_VISUALSTYLE=2\r\n"), std::string::npos);
    EXPECT_NE(darkBytes.find("\r\n611_HOVERTINT=1\r\n"), std::string::npos);
    // The dark file makes a classic grid dark with the tint; the classic file makes it classic again.
    Send(BRM_SETVISUALSTYLE, BRVS_CLASSIC);
    Send(BRM_SETHOVERTINT, 0);
    ASSERT_EQ(SendText(BRM_LOADSTATE, 0, dark.c_str()), 1);
    EXPECT_EQ(Send(BRM_SETHOVERTINT, 1), 1);
    EXPECT_EQ(Send(BRM_SETVISUALSTYLE, BRVS_MODERNDARK), BRVS_MODERNDARK);
    ASSERT_EQ(SendText(BRM_LOADSTATE, 0, classic.c_str()), 1);
    EXPECT_EQ(Send(BRM_SETVISUALSTYLE, BRVS_CLASSIC), BRVS_MODERNDARK)
        << "a file without the key leaves the style";
}

TEST_F(ModernColours, TheSwitchAnswersThePreviousStyleAndGoesBackToTheClassicPixels) {
    MakeLookGrid();
    const Capture classic = Paint();
    EXPECT_EQ(Send(BRM_SETVISUALSTYLE, BRVS_MODERN), BRVS_CLASSIC);
    EXPECT_NE(Paint().pixels, classic.pixels);
    EXPECT_EQ(Send(BRM_SETVISUALSTYLE, 3), BRVS_MODERN) << "an unknown style changes nothing";
    EXPECT_EQ(Send(BRM_SETVISUALSTYLE, static_cast<WPARAM>(-1)), BRVS_MODERN);
    EXPECT_EQ(Send(BRM_SETVISUALSTYLE, BRVS_MODERNDARK), BRVS_MODERN);
    EXPECT_EQ(Send(BRM_SETVISUALSTYLE, BRVS_CLASSIC), BRVS_MODERNDARK);
    EXPECT_EQ(Paint().pixels, classic.pixels);
}

}  // namespace

namespace {

// With fixed rows the tint's repaint goes where the row under the pointer stands: a scrolled row
// below the fixed one, not where it would be without them.
TEST_F(ModernColours, TheTintRepaintsTheRowWhereItIsShownBelowFixedRows) {
    ASSERT_TRUE(CreateGrid("Fixed", 42, 400, 400));
    Send(BRM_SHOWTITLE, 0);
    Send(BRM_SETCOLUMNS, 2, 0);
    Send(BRM_SETCOLUMNTITLEHEIGHT, 20);
    for (int r = 1; r <= 40; ++r) Send(BRM_APPENDROW);
    Send(BRM_SETFIXEDROWS, 1);
    Send(BRM_HOMEROWDOWN, 10);
    Send(BRM_SETHOVERTINT, 1);
    MoveMouseAway(host);
    UpdateWindow(grid);
    const int pitch = static_cast<int>(Send(BRM_GETROWHEIGHT)) + 1;
    const int left = static_cast<int>(Send(BRM_GETROWNUMBERSWIDTH));
    // The third slot: the second scrolling row shown.
    const int slotTop = 20 + 2 * pitch;
    SetForegroundWindow(host);
    POINT at = {left + 20, slotTop + pitch / 2};
    ClientToScreen(grid, &at);
    SetCursorPos(at.x, at.y);
    MSG msg;
    bool moved = false;
    for (int i = 0; i < 200 && !moved; ++i) {
        while (PeekMessageA(&msg, grid, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
            DispatchMessageA(&msg);
            moved = true;
        }
        if (!moved) Sleep(5);
    }
    ASSERT_TRUE(moved);
    RECT update = {};
    ASSERT_TRUE(GetUpdateRect(grid, &update, FALSE));
    EXPECT_LE(update.top, slotTop);
    EXPECT_GE(update.bottom, slotTop + pitch - 1);
    UpdateWindow(grid);
    MoveMouseAway(host);
}

}  // namespace
