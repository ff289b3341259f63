// Fixed rows (BRM_SETFIXEDROWS) with real keys and the real wheel: the cursor moves through them
// without scrolling, and the keys, the wheel and the scroll bar scroll only the rows below them.
#include "interact_fixture.h"

namespace {

// 40 rows, 10 shown: rows 1 and 2 fixed, 8 slots for the rows that scroll (the last home is 33).
class FixedRows : public InteractTest {
protected:
    // gtest runs this before each test. The override replaces the base's SetUp, so it has to call
    // it itself before a table is made.
    void SetUp() override {
        InteractTest::SetUp();
        MakeTable(40);
        // The message answers the count it replaces, which TheStateFileKeepsTheCount uses to read
        // the count back.
        EXPECT_EQ(Send(BRM_SETFIXEDROWS, 2), 0) << "none in a new grid";
    }
    int Home() const { return static_cast<int>(Send(BRM_GETHOMEROW)); }
    int CursorRow() const { return static_cast<int>(Send(BRM_GETCURSORROW)); }
    int CursorColumn() const { return static_cast<int>(Send(BRM_GETCURSORCOLUMN)); }
    // The home row is set after the cursor, so that the view a test starts from is the one it
    // asked for.
    void Place(int row, int home) {
        Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(row, 1)));
        Send(BRM_SETHOMEROW, static_cast<WPARAM>(home));
        PumpMessages();
    }
    // One notch of the real wheel, towards the user (down) or away from the user (up).
    void Wheel(bool down) {
        // Windows gives the wheel to the focused window or to the one under the pointer, depending
        // on a user setting, so both are put on the grid.
        FocusForInput(host, grid);
        RECT rc;
        GetWindowRect(grid, &rc);
        SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        INPUT in = {};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = MOUSEEVENTF_WHEEL;
        // mouseData is unsigned: a notch down, -120, goes in as 0xFFFFFF88.
        in.mi.mouseData = static_cast<DWORD>(down ? -WHEEL_DELTA : WHEEL_DELTA);
        SendInput(1, &in, sizeof(INPUT));
        const DWORD start = GetTickCount();
        // The loop runs its full time even when nothing scrolls, which a test expecting no
        // movement needs. The unsigned difference stays right when the tick count wraps.
        while (GetTickCount() - start < 100) {
            PumpMessages();
            Sleep(5);
        }
    }
};

TEST_F(FixedRows, TheScrollBarScrollsTheRowsBelowThem) {
    SCROLLINFO si = Bar(VerticalBar);
    // The range starts at the first scrolling row and the page is the 8 scrolling slots, so the
    // last position is 40 - 8 + 1 = 33.
    EXPECT_EQ(si.nMin, 3);
    EXPECT_EQ(si.nMax, 40);
    EXPECT_EQ(si.nPage, 8u);
    EXPECT_EQ(si.nPos, 3);
    EXPECT_EQ(Send(BRM_GETVISIBLEROWS), 10) << "the fixed rows shown count too";
    Send(WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(Home(), 3);
    Send(WM_VSCROLL, SB_PAGEDOWN, 0);
    // A page is 8 rows and not the 10 shown: 3 + 8 = 11.
    EXPECT_EQ(Home(), 11);
    Send(BRM_SETHOMEROW, 1);
    EXPECT_EQ(Home(), 3) << "never above the first scrolling row";
    Send(BRM_SETHOMEROW, 39);
    EXPECT_EQ(Home(), 33);
    Send(BRM_HOMEROWDOWN, 1);
    EXPECT_EQ(Home(), 33) << "no rows below the last page";
    Send(BRM_HOMEROWUP, 100);
    EXPECT_EQ(Home(), 3);
}

TEST_F(FixedRows, TheArrowsMoveThroughThemWithoutScrolling) {
    // Each step starts where the one before left off; row and home are what is expected after the
    // key. From row 2 at home 15, Down reaches row 3, which is out of view, so the home row drops
    // to 3. Page down stops at row 10, the last one shown, then goes on by 8 to 18.
    struct Step {
        WORD key;
        unsigned modifiers;
        int row, home;
    } steps[] = {
        {VK_DOWN, NoModifier, 2, 15}, {VK_DOWN, NoModifier, 3, 3},   {VK_UP, NoModifier, 2, 3},
        {VK_NEXT, NoModifier, 10, 3}, {VK_NEXT, NoModifier, 18, 11}, {VK_PRIOR, NoModifier, 11, 11},
        {VK_PRIOR, NoModifier, 3, 3}, {VK_PRIOR, NoModifier, 1, 3},  {VK_END, WithCtrl, 40, 33},
        {VK_HOME, WithCtrl, 3, 3},    {VK_DOWN, WithCtrl, 40, 33},   {VK_UP, WithCtrl, 3, 3},
    };
    Place(1, 15);
    for (const Step& s : steps) {
        Press(s.key, s.modifiers);
        EXPECT_EQ(CursorRow(), s.row) << "key " << s.key << " to row " << s.row;
        EXPECT_EQ(Home(), s.home) << "key " << s.key << " to row " << s.row;
    }
    // Ctrl+End went to the last column and Ctrl+Home came back to the first.
    EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(FixedRows, TheWheelScrollsOnlyTheRowsBelowThem) {
    // Home 4 leaves one row to scroll up before the limit at 3.
    Place(1, 4);
    Wheel(false);
    EXPECT_EQ(Home(), 3);
    Wheel(false);
    EXPECT_EQ(Home(), 3) << "the fixed rows never scroll";
    Wheel(true);
    EXPECT_EQ(Home(), 4);
    EXPECT_EQ(CursorRow(), 1) << "the cursor on a fixed row stays in view and in place";
}

TEST_F(FixedRows, GotoCellCentresAScrollingRowAndLeavesTheViewForAFixedOne) {
    Place(5, 15);
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(1, 2)));
    // Row 1 is fixed and so in view at whatever home row: the cursor moves and the view stays.
    EXPECT_EQ(CursorRow(), 1);
    EXPECT_EQ(Home(), 15);
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(30, 2)));
    EXPECT_EQ(Home(), 26) << "30 less half of the 8 scrolling slots";
}

TEST_F(FixedRows, TheStateFileKeepsTheCount) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string file = std::string(folder) + "brintal-fixed-rows.state";
    EXPECT_EQ(SendText(BRM_SAVESTATE, 0, file.c_str()), 1);
    // The count is changed after saving, so that the 2 answered after loading can only come from
    // the file.
    EXPECT_EQ(Send(BRM_SETFIXEDROWS, 5), 2);
    EXPECT_EQ(SendText(BRM_LOADSTATE, 0, file.c_str()), 1);
    EXPECT_EQ(Send(BRM_SETFIXEDROWS, 0), 2);
    EXPECT_EQ(Send(BRM_SETFIXEDROWS, static_cast<WPARAM>(-1)), 0) << "a negative count changes nothing";
    EXPECT_EQ(Send(BRM_SETFIXEDROWS, 0), 0);
    // The checks above are EXPECTs, which go on after a failure, so the file is deleted even then.
    DeleteFileA(file.c_str());
}

// More fixed rows than fit, or than there are rows: the grid shows fewer, one row always scrolling.
TEST_F(FixedRows, FewerAreShownThanThereAreRowsOrRoomFor) {
    Send(BRM_SETFIXEDROWS, 50);
    EXPECT_EQ(Home(), 10) << "nine fixed rows and one slot left to scroll";
    Send(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Home(), 11);
    // The 50 asked for outlives the clearing. With three rows it is cut to 3 - 1 = 2, so the home
    // row is 3.
    Send(BRM_CLEARGRID, 1);
    for (int r = 0; r < 3; ++r) Send(BRM_APPENDROW);
    EXPECT_EQ(Home(), 3) << "three rows: the first two fixed";
}

}  // namespace
