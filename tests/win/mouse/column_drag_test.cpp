// Moving a column by dragging its title (BRM_SETCOLUMNDRAG) with the real mouse: the drop marker's
// pixels, the drop and its notification, the scroll at the edge, and what cancels or keeps today's
// column selection.
#include "mouse_fixture.h"

namespace {

class ColumnDragTest : public MouseTest {
protected:
    void MakeDragGrid(int columns = 5, int fixed = 0) {
        MakeGrid(4, columns, fixed);
        EXPECT_EQ(Send(BRM_SETCOLUMNDRAG, 1), 0) << "off in a new grid";
    }
    std::vector<int> Order() const {
        std::vector<int> order(static_cast<size_t>(Columns()));
        Send(BRM_GETCOLUMNORDER, order.size(), reinterpret_cast<LPARAM>(order.data()));
        return order;
    }
    static std::vector<int> Identity(int n) {
        std::vector<int> order;
        for (int c = 1; c <= n; ++c) order.push_back(c);
        return order;
    }
    int Moves() const {
        int n = 0;
        for (int code : record.Codes()) n += code == BRN_COLUMNMOVED;
        return n;
    }
    // The x of every marker pixel in the title row at y (the bar is three pixels wide).
    std::vector<int> MarkerPixels() const {
        const Capture c = CaptureClient(grid);
        const COLORREF marker = static_cast<COLORREF>(Send(BRM_GETCOLOR, BRC_HIGHLIGHT));
        std::vector<int> xs;
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, TitleMiddle()) == marker && c.At(x, 2) == marker &&
                c.At(x, TitleHeight - 2) == marker)
                xs.push_back(x);
        return xs;
    }
    // The title row's pixels at the border left of display position p: the grid line of p - 1.
    static std::vector<int> MarkerAt(int borderX) { return {borderX - 1, borderX, borderX + 1}; }
};

TEST_F(ColumnDragTest, ADraggedTitleShowsTheMarkerAndDropsTheColumnThere) {
    MakeDragGrid();
    EXPECT_TRUE(MarkerPixels().empty());
    MoveTo(ColumnMiddle(2), TitleMiddle());
    Press();
    EXPECT_TRUE(MarkerPixels().empty()) << "a press alone";
    MoveTo(ColumnMiddle(5) - 15, TitleMiddle());  // the left half of position 5
    EXPECT_EQ(MarkerPixels(), MarkerAt(BorderX(4)));
    MoveTo(ColumnMiddle(3) + 10, RowMiddle(3));  // the right half of position 3, below the titles
    EXPECT_EQ(MarkerPixels(), MarkerAt(BorderX(3)));
    MoveTo(ColumnMiddle(5) - 15, TitleMiddle());
    EXPECT_EQ(Order(), Identity(5)) << "nothing moves before the drop";
    Release();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 4, 2, 5}));
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Send(BRM_GETSELECTEDCOLUMN), 2) << "the moved column stays selected";
    EXPECT_EQ(Send(BRM_GETSELECTIONLEFT), 4);
    EXPECT_TRUE(MarkerPixels().empty());
}

TEST_F(ColumnDragTest, DroppedLeftOfEveryColumnItGoesFirst) {
    MakeDragGrid();
    MoveTo(ColumnMiddle(4), TitleMiddle());
    Press();
    MoveTo(ColumnMiddle(1) - 20, TitleMiddle());
    EXPECT_EQ(MarkerPixels(), (std::vector<int>{0, 1})) << "the bar at the left edge, cut by it";
    Release();
    EXPECT_EQ(Order(), (std::vector<int>{4, 1, 2, 3, 5}));
    EXPECT_EQ(Moves(), 1);
}

TEST_F(ColumnDragTest, EscapeAndALostCaptureCancelTheMove) {
    MakeDragGrid();
    MoveTo(ColumnMiddle(2), TitleMiddle());
    Press();
    MoveTo(ColumnMiddle(4), TitleMiddle());
    ASSERT_FALSE(MarkerPixels().empty());
    KeyDown(VK_ESCAPE);
    KeyUp(VK_ESCAPE);
    EXPECT_TRUE(MarkerPixels().empty());
    EXPECT_EQ(GetCapture(), nullptr);
    Release();
    EXPECT_EQ(Order(), Identity(5));
    EXPECT_EQ(Send(BRM_GETSELECTEDCOLUMN), 2) << "the press's selection stays";
    EXPECT_TRUE(record.keys.empty()) << "Escape was the drag's";

    MoveTo(ColumnMiddle(3), TitleMiddle());
    Press();
    MoveTo(ColumnMiddle(1), TitleMiddle());
    ASSERT_FALSE(MarkerPixels().empty());
    SetCapture(host);  // another window takes the mouse
    Settle();
    EXPECT_TRUE(MarkerPixels().empty());
    Release();
    ReleaseCapture();
    EXPECT_EQ(Order(), Identity(5));
    EXPECT_EQ(Moves(), 0);
}

TEST_F(ColumnDragTest, ShiftOrADragThatStaysOnTheTitleSelectsAsBefore) {
    MakeDragGrid();
    MoveTo(ColumnMiddle(2) - 20, TitleMiddle());
    Press();
    MoveTo(ColumnMiddle(2) + 20, TitleMiddle());  // 40 pixels, still on the title
    EXPECT_TRUE(MarkerPixels().empty());
    Release();
    EXPECT_EQ(Order(), Identity(5));
    EXPECT_EQ(Send(BRM_GETSELECTEDCOLUMN), 2);

    KeyDown(VK_SHIFT);
    shiftDown = true;
    MoveTo(ColumnMiddle(2), TitleMiddle());
    Sleep(GetDoubleClickTime() + 50);
    Press();
    MoveTo(ColumnMiddle(4), TitleMiddle());
    EXPECT_TRUE(MarkerPixels().empty());
    EXPECT_EQ(CurrentSelection(), (Selection{1, 4, 2, 4, 1})) << "the titles dragged over are selected";
    Release();
    KeyUp(VK_SHIFT);
    shiftDown = false;
    EXPECT_EQ(Order(), Identity(5));
    EXPECT_EQ(Moves(), 0);
}

TEST_F(ColumnDragTest, OffOrWithoutReorderingTheTitlesSelectAsBefore) {
    for (int way = 0; way < 2; ++way) {
        MakeDragGrid();
        if (way == 0)
            Send(BRM_SETCOLUMNDRAG, 0);
        else
            Send(BRM_SETALLOWCOLUMNREORDERING, 0);
        MoveTo(ColumnMiddle(2), TitleMiddle());
        Press();
        MoveTo(ColumnMiddle(4), TitleMiddle());
        EXPECT_TRUE(MarkerPixels().empty()) << way;
        EXPECT_EQ(CurrentSelection(), (Selection{1, 4, 2, 4, 1})) << way;
        Release();
        EXPECT_EQ(Order(), Identity(5)) << way;
        DestroyWindow(grid);
        Sleep(GetDoubleClickTime() + 50);
    }
}

TEST_F(ColumnDragTest, FixedColumnsStayAndTakeNothingDropped) {
    MakeDragGrid(5, 1);
    MoveTo(ColumnMiddle(1), TitleMiddle());
    Press();
    MoveTo(ColumnMiddle(3), TitleMiddle());
    EXPECT_TRUE(MarkerPixels().empty()) << "a fixed column does not move";
    Release();
    EXPECT_EQ(Order(), Identity(5));
    Sleep(GetDoubleClickTime() + 50);
    MoveTo(ColumnMiddle(4), TitleMiddle());
    Press();
    MoveTo(ColumnMiddle(1), TitleMiddle());  // over the fixed column: before the first scrolling one
    EXPECT_EQ(MarkerPixels(), MarkerAt(BorderX(1)));
    Release();
    EXPECT_EQ(Order(), (std::vector<int>{1, 4, 2, 3, 5}));
}

// Past the right edge the columns scroll; dropped there, the column goes after the last one.
TEST_F(ColumnDragTest, PastTheEdgeTheColumnsScrollUnderTheDrag) {
    MakeDragGrid(12);
    MoveTo(ColumnMiddle(2), TitleMiddle());
    Press();
    MoveTo(ColumnMiddle(3), TitleMiddle());
    MoveTo(GridWidth + 200, TitleMiddle());
    Pump(600);
    Release();
    std::vector<int> expected = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2};
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(Moves(), 1);
}

}  // namespace
