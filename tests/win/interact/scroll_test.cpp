// The scroll bars and the wheel: every scroll code with the bar read back, and the queries.
#include "interact_fixture.h"

namespace {

// Drives the grid's scrolling by scroll messages, wheel messages and real drags of the thumbs, and
// checks the view against what the bars show. Vertically the view is the home row, which the grid
// reports itself; horizontally it is read from the bar's position, a rank that skips fixed and
// hidden columns. The tests set a known start, send one code and compare, and the wheel test
// instead runs a chain of steps in which each builds on the last.
class Scrolling : public InteractTest {};

// With 30 rows and 10 shown, the home row runs from 1 to 30 - 10 + 1 = 21. A page moves it by 10
// within these limits: from 15 down it would be 25 and becomes 21, from 5 up it would be -5 and
// becomes 1.
TEST_F(Scrolling, VerticalBarCodesMoveTheHomeRowAndTheBarFollows) {
    struct Case {
        const char* what;
        int home;
        WORD code;
        int expected;
    } cases[] = {
        {"line up at the top", 1, SB_LINEUP, 1},
        {"line up", 7, SB_LINEUP, 6},
        {"line down", 1, SB_LINEDOWN, 2},
        {"line down at the bottom", 21, SB_LINEDOWN, 21},
        {"page up near the top", 5, SB_PAGEUP, 1},
        {"page up", 15, SB_PAGEUP, 5},
        {"page down", 1, SB_PAGEDOWN, 11},
        {"page down near the bottom", 15, SB_PAGEDOWN, 21},
        {"top is not acted on", 9, SB_TOP, 9},
        {"bottom is not acted on", 9, SB_BOTTOM, 9},
        {"thumb position is not acted on", 9, SB_THUMBPOSITION, 9},
        {"end of scroll", 9, SB_ENDSCROLL, 9},
    };
    MakeTable(30);
    ASSERT_EQ(Send(BRM_GETVISIBLEROWS), 10);
    for (const Case& c : cases) {
        // Set anew for each case, so no case depends on where the one before it ended.
        Send(BRM_SETHOMEROW, static_cast<WPARAM>(c.home));
        ASSERT_EQ(Send(BRM_GETHOMEROW), c.home) << c.what;
        Send(WM_VSCROLL, c.code, reinterpret_cast<LPARAM>(GetDlgItem(grid, VerticalBar)));
        EXPECT_EQ(Send(BRM_GETHOMEROW), c.expected) << c.what;
        const SCROLLINFO si = Bar(VerticalBar);
        EXPECT_EQ(si.nMin, 1) << c.what;
        EXPECT_EQ(si.nMax, 30) << c.what;
        // A bar with a page stops at nMax - nPage + 1, here 21, which is the last home row too.
        EXPECT_EQ(si.nPage, 10u) << c.what;
        EXPECT_EQ(si.nPos, c.expected) << c.what;
    }
}

TEST_F(Scrolling, DraggingTheVerticalThumbTracksTheHomeRow) {
    MakeTable(30);
    RECT bar;
    GetWindowRect(GetDlgItem(grid, VerticalBar), &bar);
    const int x = (bar.left + bar.right) / 2;
    // A pointer dragged far from a bar gives the thumb back its old place: stay close to it.
    DragWithMouse(host, ThumbCentre(VerticalBar), {x, bar.bottom + 10});
    EXPECT_EQ(Send(BRM_GETHOMEROW), 21) << "dragged past the end: the last page";
    EXPECT_EQ(Bar(VerticalBar).nPos, 21);
    // The thumb's place is asked for again, because the first drag left it at the other end of the
    // bar.
    DragWithMouse(host, ThumbCentre(VerticalBar), {x, bar.top - 10});
    EXPECT_EQ(Send(BRM_GETHOMEROW), 1);
}

// Four rows do not fill a page of 10: the last page would start at 4 - 10 + 1 = -5, so the home
// row is held at 1.
TEST_F(Scrolling, PageDownWithFewerRowsThanFitKeepsTheFirstRowHome) {
    MakeTable(4);
    Send(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(Send(BRM_GETHOMEROW), 1);
    Send(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Send(BRM_GETHOMEROW), 1);
}

TEST_F(Scrolling, ScrollingGivesTheGridTheFocus) {
    MakeTable(30);
    SetFocus(host);
    PumpMessages();
    // Emptied after the pump, so the focus change made for the set-up is not counted below.
    record.Clear();
    Send(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(GetFocus(), grid);
    SetFocus(host);
    // This code moves nothing, yet the message alone must bring the focus back.
    Send(WM_HSCROLL, SB_ENDSCROLL, 0);
    EXPECT_EQ(GetFocus(), grid);
    PumpMessages();
    // Read with Codes, since Reported leaves out the focus codes that are tested here.
    EXPECT_EQ(record.Codes(), (std::vector<int>{BRN_SETFOCUS, BRN_KILLFOCUS, BRN_SETFOCUS}));
}

// Eight columns of 60 pixels, column 1 fixed, column 3 hidden: the scrolling positions with a
// width are 2, 4, 5, 6, 7 and 8, and they do not all fit in 400 pixels.
class HorizontalScrolling : public InteractTest {
protected:
    // The base set-up comes first because MakeTable needs what it prepares. Hiding column 3 makes
    // rank and position differ: ranks 1 to 6 stand for positions 2, 4, 5, 6, 7 and 8.
    void SetUp() override {
        InteractTest::SetUp();
        MakeTable(3, 8, 1);
        Send(BRM_SETCOLUMNWIDTH, 3, 0);
        Send(BRM_REFRESH);
    }
    // The view's first scrolling column, as the bar's thumb shows it (rank among 2, 4, 5, ...).
    int Thumb() const { return Bar(HorizontalBar).nPos; }
    // Goes to the first column and counts up from there. The furthest rank, 6, is five steps away,
    // so eight steps left always arrive and the spare ones do nothing; HomeAt(3) then takes two
    // steps right, to position 5.
    void HomeAt(int rank) {
        for (int i = 0; i < 8; ++i) Send(WM_HSCROLL, SB_LINELEFT, 0);
        for (int i = 1; i < rank; ++i) Send(WM_HSCROLL, SB_LINERIGHT, 0);
    }
};

TEST_F(HorizontalScrolling, LineAndPageCodesMoveOneVisibleColumn) {
    struct Case {
        const char* what;
        int rank;
        WORD code;
        int expected;
    } cases[] = {
        {"right over the hidden column", 1, SB_LINERIGHT, 2},
        {"a page is one column", 2, SB_PAGERIGHT, 3},
        {"left", 3, SB_LINELEFT, 2},
        {"page left over the hidden column", 2, SB_PAGELEFT, 1},
        {"left at the first scrolling column", 1, SB_LINELEFT, 1},
        {"right at the last column", 6, SB_LINERIGHT, 6},
        {"other codes", 4, SB_ENDSCROLL, 4},
    };
    for (const Case& c : cases) {
        HomeAt(c.rank);
        ASSERT_EQ(Thumb(), c.rank) << c.what;
        Send(WM_HSCROLL, c.code, 0);
        EXPECT_EQ(Thumb(), c.expected) << c.what;
        const SCROLLINFO si = Bar(HorizontalBar);
        EXPECT_EQ(si.nMin, 1) << c.what;
        EXPECT_EQ(si.nMax, 6) << c.what;
        // A page of 1 lets the thumb reach nMax itself, so the last column can become the first
        // one in view.
        EXPECT_EQ(si.nPage, 1u) << c.what;
    }
}

TEST_F(HorizontalScrolling, DraggingTheThumbPicksAVisibleScrollingColumn) {
    RECT bar;
    GetWindowRect(GetDlgItem(grid, HorizontalBar), &bar);
    const int y = (bar.top + bar.bottom) / 2;
    DragWithMouse(host, ThumbCentre(HorizontalBar), {bar.right + 10, y});
    EXPECT_EQ(Thumb(), 6) << "the last visible scrolling column, position 8";
    // Scrolled to the last column: a line to the left reaches position 7, the 5th visible one.
    Send(WM_HSCROLL, SB_LINELEFT, 0);
    EXPECT_EQ(Thumb(), 5);
    DragWithMouse(host, ThumbCentre(HorizontalBar), {bar.left - 10, y});
    EXPECT_EQ(Thumb(), 1);
}

// Column 1 is fixed and columns 2 to 8 are hidden, so no rank is left and the bar must stand at 0
// instead of 1.
TEST_F(HorizontalScrolling, WithEveryScrollingColumnHiddenLineScrollingDoesNothing) {
    for (int c = 2; c <= 8; ++c) Send(BRM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), 0);
    Send(BRM_REFRESH);
    Send(WM_HSCROLL, SB_LINERIGHT, 0);
    Send(WM_HSCROLL, SB_LINELEFT, 0);
    const SCROLLINFO si = Bar(HorizontalBar);
    EXPECT_EQ(si.nMax, 0);
    EXPECT_EQ(si.nPos, 0);
}

// The steps share one table and must keep their order: the home row goes 1, 2, 3, 2, stays at 2
// while Ctrl moves the cursor to 6 and back to 5, and ends at 3.
TEST_F(Scrolling, WheelScrollsOneRowPerMessageAndMovesTheCursorWithCtrlAlone) {
    MakeTable(30);
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(5, 2)));
    const struct {
        const char* what;
        WORD keys;
        // Signed, since the direction is in the sign; one notch is 120, so -360 is three notches
        // in one message.
        short delta;
        int home, cursorRow;
    } steps[] = {
        {"toward the user", 0, -120, 2, 5},
        {"many notches are one step", 0, -360, 3, 5},
        {"away from the user", 0, 120, 2, 5},
        {"Ctrl alone moves the cursor down", MK_CONTROL, -120, 2, 6},
        {"Ctrl alone moves the cursor up", MK_CONTROL, 120, 2, 5},
        {"Ctrl and Shift scroll", MK_CONTROL | MK_SHIFT, -120, 3, 5},
    };
    for (const auto& s : steps) {
        Send(WM_MOUSEWHEEL, MAKEWPARAM(s.keys, static_cast<WORD>(s.delta)), 0);
        EXPECT_EQ(Send(BRM_GETHOMEROW), s.home) << s.what;
        EXPECT_EQ(Send(BRM_GETCURSORROW), s.cursorRow) << s.what;
    }
    Send(BRM_SETHOMEROW, 21);
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(Send(BRM_GETHOMEROW), 21) << "the last page stays";
}

TEST_F(Scrolling, PointerQueriesStartAtZeroAndTheCursorRemovalClearsTheRow) {
    MakeTable(3);
    EXPECT_EQ(Send(BRM_GETMOUSEROW), 0);
    EXPECT_EQ(Send(BRM_GETMOUSECOLUMN), 0);
    EXPECT_EQ(Send(BRM_GETHOMEROW), 1);
    // Cell number -1 takes the cursor away, and the pointer's row, 0 until now, must then read -1
    // as well.
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(-1));
    EXPECT_EQ(Send(BRM_GETMOUSEROW), -1);
}

}  // namespace
