// The automatic scroll of a drag past the grid's edge: rows per 100 ms tick by the distance.
#include "mouse_fixture.h"

namespace {

constexpr int Rows = 200;

class AutoScrollTest : public MouseTest {
protected:
    // Pumps until HOMEROW changes from what it is, at most the given time; the new value.
    int NextHomeRow(int limitMilliseconds = 1000) {
        const int before = HomeRow();
        const DWORD start = GetTickCount();
        while (HomeRow() == before && static_cast<int>(GetTickCount() - start) < limitMilliseconds) {
            PumpMessages();
            Sleep(1);
        }
        return HomeRow();
    }
    int VisibleRows() const { return static_cast<int>(Send(BRM_GETVISIBLEROWS)); }
};

// Rows per tick: 1 up to 40 pixels past the edge, else the distance / 5 + 1.
struct StepCase {
    int distance;
    int step;
};
const StepCase DownSteps[] = {{10, 1}, {40, 1}, {45, 10}, {100, 21}, {160, 33}};

TEST_F(AutoScrollTest, BelowTheGridScrollsDownByTheStepRule) {
    for (const StepCase& c : DownSteps) {
        SCOPED_TRACE("distance " + std::to_string(c.distance));
        MakeGrid(Rows);
        MoveTo(ColumnMiddle(2), RowMiddle(2));
        Press();
        MoveTo(ColumnMiddle(2), GridHeight + c.distance);
        EXPECT_EQ(NextHomeRow(), 1 + c.step);
        EXPECT_EQ(NextHomeRow(), 1 + 2 * c.step);
        // The drag end follows to the last visible row, in the column under the pointer.
        const int home = HomeRow();
        EXPECT_EQ(CurrentSelection(), (Selection{2, home + VisibleRows() - 1, 2, 2, 1}));
        Release();
        EXPECT_EQ(GetCapture(), nullptr);
        const int stopped = HomeRow();
        Pump(350);
        EXPECT_EQ(HomeRow(), stopped) << "the release stops the scroll";
        DestroyWindow(grid);
    }
}

const StepCase UpSteps[] = {{20, 1}, {50, 11}, {70, 15}};

TEST_F(AutoScrollTest, AboveTheRowsScrollsUpByTheStepRule) {
    for (const StepCase& c : UpSteps) {
        SCOPED_TRACE("distance " + std::to_string(c.distance));
        MakeGrid(Rows);
        Send(BRM_SETHOMEROW, 150);
        Settle();
        MoveTo(ColumnMiddle(3), RowMiddle(5));
        Press();
        MoveTo(ColumnMiddle(3), TitleHeight - c.distance);
        EXPECT_EQ(NextHomeRow(), 150 - c.step);
        EXPECT_EQ(NextHomeRow(), 150 - 2 * c.step);
        EXPECT_EQ(CurrentSelection().top, HomeRow());
        Release();
        DestroyWindow(grid);
    }
}

TEST_F(AutoScrollTest, ScrollStopsAtTheLastRowAndWhenThePointerComesBack) {
    MakeGrid(30);
    MoveTo(ColumnMiddle(2), RowMiddle(2));
    Press();
    MoveTo(ColumnMiddle(2), GridHeight + 150);
    Pump(600);
    const int last = 30 - VisibleRows() + 1;
    EXPECT_EQ(HomeRow(), last);
    EXPECT_EQ(CurrentSelection().bottom, 30);
    MoveTo(ColumnMiddle(2), RowMiddle(3));  // back inside: the timer is not restarted
    const int home = HomeRow();
    Pump(350);
    EXPECT_EQ(HomeRow(), home);
    EXPECT_EQ(CurrentSelection().bottom, home + 2);
    Release();
}

// A title drag scrolls sideways only; a row-number drag up and down only.
TEST_F(AutoScrollTest, LineDragsScrollAlongTheirLinesOnly) {
    MakeGrid(Rows);
    ShowRowNumbers();
    MoveTo(10, RowMiddle(2));
    Press();
    MoveTo(-20, GridHeight + 100);  // below and left of the grid
    EXPECT_EQ(NextHomeRow(), 22);
    Release();
    Send(BRM_SETHOMEROW, 1);
    Settle();
    MoveTo(ColumnMiddle(2), TitleMiddle());
    Press();
    MoveTo(ColumnMiddle(2), GridHeight + 100);
    EXPECT_EQ(NextHomeRow(400), 1) << "a column drag does not scroll rows";
    Release();
}

TEST_F(AutoScrollTest, LosingTheCaptureStopsTheScroll) {
    MakeGrid(Rows);
    MoveTo(ColumnMiddle(2), RowMiddle(2));
    Press();
    MoveTo(ColumnMiddle(2), GridHeight + 100);
    EXPECT_EQ(NextHomeRow(), 22);
    SendMessageA(grid, WM_CANCELMODE, 0, 0);
    const int home = HomeRow();
    Pump(350);
    EXPECT_EQ(HomeRow(), home);
    EXPECT_EQ(GetCapture(), nullptr);
    Release();
}

}  // namespace
