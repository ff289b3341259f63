// Showing panels and the grid title's height as a host sees them.
#include "host.h"

namespace {

class Panels : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid(""));
    }
    bool Visible(int id) const { return IsWindowVisible(GetDlgItem(grid, id)) != FALSE; }
    bool Ticked(int id) const { return SendMessageA(GetDlgItem(grid, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // The title panel's height as painted: the first row, at the left edge, that is not the panel face.
    int TitleHeight() const {
        const Capture c = CaptureClient(grid);
        int y = 0;
        while (y < c.height && c.At(1, y) != RGB(1, 2, 3)) ++y;
        return y;
    }
};

TEST_F(Panels, ANewGridShowsNoToolbarButtons) {
    for (int id = 601; id <= 612; ++id) EXPECT_FALSE(Visible(id)) << id;
}

TEST_F(Panels, ToolbarShowsItsButtonsButNeverTheUnplacedOnes) {
    Send(BRM_SHOWTOOLBAR, 1);
    for (int id : {601, 602, 608, 609, 610, 611}) EXPECT_TRUE(Visible(id)) << id;
    for (int id = 603; id <= 607; ++id) EXPECT_FALSE(Visible(id)) << id;
    Send(BRM_SHOWTOOLBAR, 2);  // anything but 1 hides
    for (int id = 601; id <= 612; ++id) EXPECT_FALSE(Visible(id)) << id;
}

TEST_F(Panels, EditAndSearchPanelsTickTheirToolbarButtons) {
    Send(BRM_SHOWEDIT, 1);
    EXPECT_TRUE(Ticked(601));
    EXPECT_TRUE(Visible(701));
    Send(BRM_SHOWSEARCH, 1);
    EXPECT_TRUE(Ticked(602));
    for (int id : {700, 613, 614, 615, 616, 617}) EXPECT_TRUE(Visible(id)) << id;
    Send(BRM_SHOWSEARCH, 0);
    Send(BRM_SHOWEDIT, 3);
    EXPECT_FALSE(Ticked(601));
    EXPECT_FALSE(Ticked(602));
    for (int id : {700, 701, 613, 617}) EXPECT_FALSE(Visible(id)) << id;
}

TEST_F(Panels, TheTitleGrowsWithItsTextAndOnlyTheWindowTextShrinksIt) {
    Send(BRM_SETCOLUMNS, 0, 0);
    Send(BRM_SETCOLOR, 20, RGB(1, 2, 3));
    Send(BRM_SETBACKGROUNDCOLOR, 20);
    Send(BRM_SETCOLUMNWIDTH, 1, 0);
    EXPECT_EQ(TitleHeight(), 0);  // no text, no icon: no title panel
    SendText(BRM_SETCELLTEXT, 0, "one\ntwo\nthree");
    const int tall = TitleHeight();
    SendText(BRM_SETCELLTEXT, 0, "one");
    EXPECT_EQ(TitleHeight(), tall);
    SetWindowTextA(grid, "one");
    const int single = TitleHeight();
    EXPECT_GT(single, 5);
    EXPECT_LT(single, tall);
}

}  // namespace
