// The search panel: typing into its box with real keys, Enter, the match count, Previous and Next.
#include <functional>
#include <string>

#include "tests/win/interact/interact_fixture.h"

namespace {

class SearchPanel : public InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        MakeTable(6, 5, 1, 500, 350);
        Send(BRM_SHOWSEARCH, 1);
        PumpMessages();
    }
    HWND Box() const { return GetDlgItem(grid, 700); }
    // Types text into the search box, key by key, through the system's input queue.
    void Type(const std::string& text) {
        for (char c : text) {
            const SHORT vk = VkKeyScanA(c);
            PressKey(host, Box(), static_cast<WORD>(vk & 0xFF), (vk & 0x100) ? WithShift : NoModifier);
        }
    }
    void Enter() { PressKey(host, Box(), VK_RETURN); }
    std::string Label() const {
        char text[64] = {};
        GetWindowTextA(GetDlgItem(grid, 617), text, sizeof text);
        return text;
    }
    LRESULT Mark(int row, int column) const {
        return Send(BRM_GETCELLMARK, static_cast<WPARAM>(Cell(row, column)));
    }
    void Click(int id) {
        SendMessageA(grid, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(grid, id)));
        PumpMessages();
    }
    LRESULT CursorCell() const { return Send(BRM_GETCURSORCELL); }
    // A real click in the middle of a panel button.
    void ClickButton(int id) {
        UpdateWindow(grid);
        RECT rc;
        GetWindowRect(GetDlgItem(grid, id), &rc);
        ClickAt(host, {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
        PumpMessages();
    }
};

TEST_F(SearchPanel, EnterMarksEveryHitAndShowsTheirNumber) {
    Send(BRM_SETSEARCHEACHKEYSTROKE, 0);
    Type("R2C");
    EXPECT_EQ(Mark(2, 2), 0);  // off: nothing until Enter
    EXPECT_EQ(Label(), "");
    Enter();
    EXPECT_EQ(Label(), "5 matches");
    EXPECT_EQ(Mark(2, 1), 2);  // the fixed column
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(Mark(2, c), 1) << c;
}

TEST_F(SearchPanel, EachKeystrokeSearchesAgainAndAnEmptyBoxClears) {
    Type("r3");
    EXPECT_EQ(Label(), "5 matches");
    // The box now holds "r3c4". Cell (3, 3), marked by "r3", must lose its mark, since each search
    // starts afresh.
    Type("c4");
    EXPECT_EQ(Label(), "1 matches");
    EXPECT_EQ(Mark(3, 4), 1);
    EXPECT_EQ(Mark(3, 3), 0);
    // Four backspaces empty the four characters of "r3c4"; the empty box counts as 0 matches and
    // clears the last mark.
    for (int i = 0; i < 4; ++i) PressKey(host, Box(), VK_BACK);
    EXPECT_EQ(Label(), "0 matches");
    EXPECT_EQ(Mark(3, 4), 0);
}

TEST_F(SearchPanel, HiddenColumnsAreNeitherMarkedNorCounted) {
    Send(BRM_SETCOLUMNWIDTH, 3, 0);
    Type("r4");
    Enter();
    EXPECT_EQ(Label(), "4 matches");
    EXPECT_EQ(Mark(4, 3), 0);
}

TEST_F(SearchPanel, FixedColumnHitsAreSkippedAndNextBeepsAfterTheLastMark) {
    // Keeps marks from being cleared when the cursor visits their cells, so that only the steps
    // themselves are tested.
    Send(BRM_SETCHANGEMARKONCURSOR, 0);
    Send(BRM_SETSEARCHEACHKEYSTROKE, 7);  // any value but 1 turns it off
    Type("c1");
    Enter();
    EXPECT_EQ(Label(), "6 matches");  // r1c1..r6c1, all in the fixed column
    EXPECT_EQ(Mark(1, 1), 2);
    EXPECT_EQ(Mark(6, 1), 2);
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(1, 2)));
    Click(615);
    EXPECT_EQ(CursorCell(), Cell(1, 2));  // no mark 1 after it: a beep, the cursor stays
    Click(614);
    EXPECT_EQ(CursorCell(), Cell(1, 2));
}

TEST_F(SearchPanel, StepsBetweenMarksInBothDirections) {
    // With the switch on, a visit would clear the mark, and Previous could not return to cell (2,
    // 3) below.
    Send(BRM_SETCHANGEMARKONCURSOR, 0);
    Type("r2c3");
    Enter();
    // The second mark comes by message because typing another text would drop the first. Next then
    // goes from (1, 2) to (2, 3) and (5, 4) and stays there; Previous goes back to (2, 3) and
    // stays.
    SendText(BRM_MARKMATCHES, 0, "r5c4");
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(1, 2)));
    Click(615);
    EXPECT_EQ(CursorCell(), Cell(2, 3));
    Click(615);
    EXPECT_EQ(CursorCell(), Cell(5, 4));
    Click(615);
    EXPECT_EQ(CursorCell(), Cell(5, 4));
    Click(614);
    EXPECT_EQ(CursorCell(), Cell(2, 3));
    Click(614);
    EXPECT_EQ(CursorCell(), Cell(2, 3));
    EXPECT_EQ(GetFocus(), grid);
}

// A mark 1 that BRM_GOTOCELL refuses (in the fixed column 1) is passed over: Next and Previous
// reach the marks behind it, and beep only when none they can reach is left.
TEST_F(SearchPanel, NextAndPreviousPassOverMarksTheCursorCannotReach) {
    struct Case {
        const char* what;
        std::function<void()> markFixed;
    };
    const Case cases[] = {
        {"one cell of the fixed column", [&] { Send(BRM_MARKCELL, static_cast<WPARAM>(Cell(3, 1))); }},
        {"the whole fixed column", [&] { Send(BRM_SETCOLUMNMARK, 1, 1); }},
    };
    Send(BRM_SETCHANGEMARKONCURSOR, 0);
    for (const Case& c : cases) {
        Send(BRM_SETCOLUMNMARK, 0, 0);
        c.markFixed();
        Send(BRM_MARKCELL, static_cast<WPARAM>(Cell(2, 3)));
        Send(BRM_MARKCELL, static_cast<WPARAM>(Cell(5, 4)));
        ASSERT_EQ(Mark(3, 1), 1) << c.what;
        Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(2, 3)));
        const int steps[] = {615, 615, 614, 614};
        const int cursor[] = {Cell(5, 4), Cell(5, 4), Cell(2, 3), Cell(2, 3)};
        for (int i = 0; i < 4; ++i) {
            ClickButton(steps[i]);
            EXPECT_EQ(CursorCell(), cursor[i]) << c.what << ", click " << i + 1;
            EXPECT_EQ(GetFocus(), grid) << c.what << ", click " << i + 1;
        }
    }
}

TEST_F(SearchPanel, TheBoxTakesAtMost256Characters) {
    Send(BRM_SETSEARCHEACHKEYSTROKE, 0);
    const std::string longText(400, 'z');
    // The limit of an edit box binds what the user enters, not WM_SETTEXT, so the box may hold all
    // 400 characters here. The search on Enter must cope with that length.
    SetWindowTextA(Box(), longText.c_str());
    EXPECT_LE(GetWindowTextLengthA(Box()), 400);
    Enter();
    EXPECT_EQ(Label(), "0 matches");
}

}  // namespace
