// Showing panels and their child windows as a host sees them.
#include "host.h"

namespace {

class Panels : public GridTest {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so no test runs without a grid.
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid(""));
    }
    // IsWindowVisible also wants every parent visible, and it is false for a missing child too.
    bool Visible(int id) const { return IsWindowVisible(GetDlgItem(grid, id)) != FALSE; }
    bool Ticked(int id) const { return SendMessageA(GetDlgItem(grid, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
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

// The toolbar stays hidden throughout, yet BM_GETCHECK still reads the ticks of its buttons.
TEST_F(Panels, EditAndSearchPanelsTickTheirToolbarButtons) {
    Send(BRM_SHOWEDIT, 1);
    EXPECT_TRUE(Ticked(601));
    EXPECT_TRUE(Visible(701));
    Send(BRM_SHOWSEARCH, 1);
    EXPECT_TRUE(Ticked(602));
    for (int id : {700, 613, 614, 615, 616, 617}) EXPECT_TRUE(Visible(id)) << id;
    Send(BRM_SHOWSEARCH, 0);
    // 3 hides the edit panel just as 0 hides the search panel, so both ticks must go out.
    Send(BRM_SHOWEDIT, 3);
    EXPECT_FALSE(Ticked(601));
    EXPECT_FALSE(Ticked(602));
    for (int id : {700, 701, 613, 617}) EXPECT_FALSE(Visible(id)) << id;
}

}  // namespace
