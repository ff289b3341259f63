// The grid title panel: its height follows the title text and icon, and it can be hidden.
#include "render_fixture.h"

namespace {

class GridTitle : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeTable(2);
        Send(BRM_SETCOLUMNTITLEHEIGHT, 30);
        for (int c = 1; c <= 5; ++c) {
            SetText(c, "");
            Send(BRM_SETCELLFONT, c, 0);
        }
    }
    // The panel's height: the first grid line lies a 30-pixel title row below it.
    int PanelHeight() const { return FirstYWith(Paint(), 30, LineColour) - 30; }
    // Height of text in the title font (font 2) with the given drawing flags.
    int Measured(const char* text, UINT flags) const {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(Send(BRM_GETFONT, 2)));
        RECT rc = {0, 0, 400, 0};
        DrawTextA(dc, text, -1, &rc, flags | DT_CALCRECT);
        SelectObject(dc, old);
        DeleteDC(dc);
        return rc.bottom;
    }
    int OneLine(const char* text) const { return Measured(text, DT_SINGLELINE | DT_NOPREFIX); }
};

TEST_F(GridTitle, WithoutTextTheIconAloneGivesItsHeight) {
    EXPECT_EQ(PanelHeight(), 0);
    Send(BRM_SETICON, 1, reinterpret_cast<LPARAM>(LoadIcon(nullptr, IDI_APPLICATION)));
    Send(BRM_SETCELLICON, 0, 1);
    EXPECT_EQ(PanelHeight(), 32);
}

// The title is cell 0 and the window text: set either way it grows the panel to all its lines;
// only a new window text lets it shrink again.
TEST_F(GridTitle, GrowsToEveryLineAndShrinksOnlyForANewWindowText) {
    const char* const twoLines = "First line\nSecond line";
    const int tall = Measured(twoLines, 0x8A04) + 5;
    struct Step {
        const char* what;
        bool windowText;  // WM_SETTEXT, else BRM_SETCELLTEXT on cell 0
        const char* text;
        int height;
    } steps[] = {
        {"two lines as the window text", true, twoLines, tall},
        {"a shorter cell text keeps the height", false, "Short", tall},
        {"a new window text measures afresh", true, "Short", OneLine("Short") + 5},
        {"two lines as the cell text", false, twoLines, tall},
        {"the same text again keeps it", false, twoLines, tall},
        {"no text and no icon: no panel", true, "", 0},
    };
    for (const Step& s : steps) {
        if (s.windowText)
            SetWindowTextA(grid, s.text);
        else
            SetText(0, s.text);
        EXPECT_EQ(PanelHeight(), s.height) << s.what;
    }
    SetWindowTextA(grid, twoLines);
    ASSERT_EQ(PanelHeight(), tall);
    Send(BRM_SETCELLJUSTIFY, 0, 0);  // one line now fits, but the panel keeps its height
    EXPECT_EQ(PanelHeight(), tall);
}

TEST_F(GridTitle, SetHeightIsKeptOrRaisedToTheText) {
    SetWindowTextA(grid, "Title");
    Send(BRM_SETGRIDTITLEHEIGHT, 60);
    EXPECT_EQ(PanelHeight(), 60);
    Send(BRM_SETGRIDTITLEHEIGHT, 5);
    EXPECT_EQ(PanelHeight(), OneLine("Title") + 5);
}

TEST_F(GridTitle, TextIsDrawnInItsColourAndThePanelCanBeHidden) {
    SetWindowTextA(grid, "WWWW");
    Send(BRM_SETCELLFCOLOR, 0, TextIndex);
    const int height = PanelHeight();
    const Capture c = Paint();
    EXPECT_GT(CountColour(c, 0, 0, 200, height, TextColour), 0);
    Send(BRM_SHOWTITLE, 0);
    EXPECT_EQ(PanelHeight(), 0);
    EXPECT_EQ(CountColour(Paint(), 0, 0, 400, 300, TextColour), 0);
    Send(BRM_SHOWTITLE, 1);
    EXPECT_EQ(PanelHeight(), height);
}

}  // namespace
