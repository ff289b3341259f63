// Fixed rows (BRM_SETFIXEDROWS) under the real mouse: a click lands on the row the slot shows, a
// drag selects across the fixed and the scrolling rows, and the scroll past the edges leaves the
// fixed rows where they are.
#include "mouse_fixture.h"

namespace {

// 100 rows, rows 1 and 2 fixed; the rows of 20 pixels below titles of 24 leave 13 slots.
class FixedRowsMouseTest : public MouseTest {
protected:
    void MakeFixedGrid() {
        MakeGrid(100);
        Send(BRM_SETFIXEDROWS, 2);
        Send(BRM_SETHOMEROW, 40);
        Settle();
        record.Clear();
    }
    // The middle of slot s (from 1) from the top of the rows.
    int SlotMiddle(int s) const { return RowMiddle(s); }
    int CursorRow() const { return static_cast<int>(Send(BRM_GETCURSORROW)); }
    int NextHomeRow(int limitMilliseconds = 1000) {
        const int before = HomeRow();
        const DWORD start = GetTickCount();
        while (HomeRow() == before && static_cast<int>(GetTickCount() - start) < limitMilliseconds) {
            PumpMessages();
            Sleep(1);
        }
        return HomeRow();
    }
};

TEST_F(FixedRowsMouseTest, AClickLandsOnTheRowItsSlotShows) {
    MakeFixedGrid();
    ASSERT_EQ(HomeRow(), 40);
    Click(ColumnMiddle(2), SlotMiddle(1));
    EXPECT_EQ(CursorCell(), Cell(1, 2));
    Click(ColumnMiddle(3), SlotMiddle(2));
    EXPECT_EQ(CursorCell(), Cell(2, 3));
    Click(ColumnMiddle(3), SlotMiddle(3));
    EXPECT_EQ(CursorCell(), Cell(40, 3)) << "the first slot below the fixed rows shows HOMEROW";
    Click(ColumnMiddle(1), SlotMiddle(5));
    EXPECT_EQ(CursorCell(), Cell(42, 1));
    EXPECT_EQ(HomeRow(), 40) << "clicks scroll nothing";
}

TEST_F(FixedRowsMouseTest, ADragSelectsFromAScrollingRowUpIntoTheFixedOnes) {
    MakeFixedGrid();
    MoveTo(ColumnMiddle(2), SlotMiddle(4));  // row 41
    Press();
    MoveTo(ColumnMiddle(3), SlotMiddle(1));  // row 1
    EXPECT_EQ(CurrentSelection(), (Selection{1, 41, 2, 3, 1}));
    Release();
    EXPECT_EQ(HomeRow(), 40);
}

TEST_F(FixedRowsMouseTest, TheScrollPastTheEdgesMovesOnlyTheRowsBelowTheFixedOnes) {
    MakeFixedGrid();
    MoveTo(ColumnMiddle(2), SlotMiddle(4));
    Press();
    MoveTo(ColumnMiddle(2), GridHeight + 10);
    EXPECT_EQ(NextHomeRow(), 41);
    // Above the titles the rows scroll back, down to the first row after the fixed ones.
    MoveTo(ColumnMiddle(2), TitleHeight - 70);  // 15 rows a tick
    EXPECT_EQ(NextHomeRow(), 26);
    EXPECT_EQ(NextHomeRow(), 11);
    EXPECT_EQ(NextHomeRow(), 3);
    Pump(300);
    EXPECT_EQ(HomeRow(), 3);
    EXPECT_EQ(CurrentSelection().top, 1) << "above the rows the drag reaches the first fixed row";
    Release();
}

}  // namespace
