// Marking the hits of a text by message, the search switches, and marks cleared by a visit.
#include <string>

#include "tests/win/interact/interact_fixture.h"

namespace {

// These tests store cell texts, run searches by message and read back the mark of single cells. A
// search answers with the number of hits, and a cell's mark is 0 for none, 1 for a hit and 2 for a
// hit in a fixed column. The expected counts rest on the table helper giving cells texts such as
// r2c3. Marks stay between searches, so later checks in a test depend on its earlier calls.
class SearchMessages : public InteractTest {
protected:
    LRESULT MarkMatches(const char* text) { return SendText(BRM_MARKMATCHES, 0, text); }
    LRESULT Mark(int row, int column) const {
        return Send(BRM_GETCELLMARK, static_cast<WPARAM>(Cell(row, column)));
    }
    // A real paint of the window (a capture through WM_PRINTCLIENT is no visit).
    void Paint() const {
        // Without an invalid area UpdateWindow sends nothing. With one, WM_PAINT is handled before
        // it returns, so the caller can read the marks at once.
        InvalidateRect(grid, nullptr, FALSE);
        UpdateWindow(grid);
    }
    bool Ticked(int id) const { return SendMessageA(GetDlgItem(grid, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

TEST_F(SearchMessages, MarksHitsOfAnyCaseWithFixedColumnsApart) {
    MakeTable(4, 5, 1);
    // The text matches in the middle (xAbx), as the whole cell (AB) and at the end (cab), which
    // makes 3. The space in "a b" breaks the match.
    SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(Cell(4, 3)), "xAbx");
    SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(Cell(4, 4)), "a b");
    SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(Cell(1, 1)), "AB");
    SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(Cell(2, 5)), "cab");
    EXPECT_EQ(MarkMatches("ab"), 3);
    EXPECT_EQ(Mark(1, 1), 2);  // position 1 is fixed
    EXPECT_EQ(Mark(2, 5), 1);
    EXPECT_EQ(Mark(4, 3), 1);
    EXPECT_EQ(Mark(4, 4), 0);
    EXPECT_EQ(Mark(1, 2), 0);
}

TEST_F(SearchMessages, SecondCallAddsToTheMarksOfTheFirst) {
    MakeTable(3);
    // "r1c" is part of all five texts of row 1, and "R3C2" then adds one cell without taking the
    // first five away.
    EXPECT_EQ(MarkMatches("r1c"), 5);
    EXPECT_EQ(MarkMatches("R3C2"), 1);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(Mark(1, c), 1) << "column " << c;
    EXPECT_EQ(Mark(3, 2), 1);
    EXPECT_EQ(Mark(2, 2), 0);
    // A text found nowhere and a null text both answer 0 and leave the earlier marks in place.
    EXPECT_EQ(MarkMatches("nothing like it"), 0);
    EXPECT_EQ(MarkMatches(nullptr), 0);
    EXPECT_EQ(Mark(3, 2), 1);
}

TEST_F(SearchMessages, SelectedColumnOnlyAndHiddenColumnsUnmarked) {
    MakeTable(3);
    Send(BRM_SELECTCOLUMN, 0, 2);
    // "c" occurs in all 15 cells, so the answer 3 shows that just the three rows of the selected
    // column were searched.
    EXPECT_EQ(MarkMatches("c"), 3);
    EXPECT_EQ(Mark(2, 2), 1);
    EXPECT_EQ(Mark(2, 3), 0);
    // Column 0 ends the selection; otherwise the next search would still see column 2 alone. With
    // column 4 at width 0, "r2" then hits 4 of the 5 cells in its row.
    Send(BRM_SELECTCOLUMN, 0, 0);
    Send(BRM_SETCOLUMNWIDTH, 4, 0);
    EXPECT_EQ(MarkMatches("r2"), 4);
    EXPECT_EQ(Mark(2, 4), 0);
    EXPECT_EQ(Mark(2, 5), 1);
}

TEST_F(SearchMessages, ColumnsOutsideTheShownPositionsStayUnmarked) {
    ASSERT_TRUE(CreateGrid("", 42, 400, 250));
    Send(BRM_SETCOLUMNS, 5 | (4 << 16), 0);  // five columns, four shown
    Send(BRM_APPENDROW);
    for (int c = 1; c <= 5; ++c) SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(5 + c), "hit");
    // Column 5 at position 2 pushes column 4 beyond the shown positions.
    const int32_t order[] = {1, 5, 2, 3};
    Send(BRM_SETCOLUMNORDER, 4, reinterpret_cast<LPARAM>(order));
    EXPECT_EQ(SendText(BRM_MARKMATCHES, 0, "HIT"), 3);
    const int expected[] = {1, 1, 1, 0, 0};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(Send(BRM_GETCELLMARK, static_cast<WPARAM>(5 + c)), expected[c - 1]) << c;
}

TEST_F(SearchMessages, LongTextsInCellsAndSearch) {
    MakeTable(2);
    const std::string huge = std::string(200000, 'w') + "Tail";
    SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(Cell(2, 3)), huge.c_str());
    // The match begins at the last w, 199,999 characters into the text, so a search that cut the
    // cell text short would miss it.
    EXPECT_EQ(MarkMatches("wTAIL"), 1);
    EXPECT_EQ(Mark(2, 3), 1);
    // This is longer than the run of w in the cell. Cut down to 200,000 characters or fewer it
    // would match there and answer 1.
    const std::string longSearch = std::string(300000, 'w');
    EXPECT_EQ(MarkMatches(longSearch.c_str()), 0);
}

// The mark is content the state file keeps: clearing it on a visit is a change of the grid.
TEST_F(SearchMessages, AMarkClearedByTheCursorsVisitSetsModified) {
    MakeTable(3);
    Send(BRM_MARKCELL, static_cast<WPARAM>(Cell(2, 3)));
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(2, 2)));
    Paint();
    Send(BRM_GETMODIFIED);  // reading clears the flag
    ASSERT_EQ(Send(BRM_GETMODIFIED), 0);
    Press(VK_DOWN);
    Paint();
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0) << "a visit to an unmarked cell changes nothing";
    Press(VK_UP);
    Press(VK_RIGHT);
    Paint();
    ASSERT_EQ(Send(BRM_GETCURSORCELL), Cell(2, 3));
    EXPECT_EQ(Mark(2, 3), 0);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 1);
}

TEST_F(SearchMessages, ChangeMarkOnCursorFollowsItsBoxAndClearsVisitedMarks) {
    MakeTable(3);
    EXPECT_TRUE(Ticked(616));
    Send(BRM_SETCHANGEMARKONCURSOR, 0);
    EXPECT_FALSE(Ticked(616));
    EXPECT_EQ(MarkMatches("r2c3"), 1);
    Send(BRM_GOTOCELL, static_cast<WPARAM>(Cell(2, 3)));
    Paint();
    Paint();
    EXPECT_EQ(Mark(2, 3), 1);  // off: the visit keeps the mark
    Send(BRM_SETCHANGEMARKONCURSOR, 1);
    EXPECT_TRUE(Ticked(616));
    // The cursor has not moved since the switch was off, so the next paint clears the mark of the
    // cell it already stands on; no new move is needed.
    EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(2, 3));
    Paint();
    EXPECT_EQ(Mark(2, 3), 0);
    Send(BRM_SETCHANGEMARKONCURSOR, 2);  // any value but 1 turns it off
    EXPECT_FALSE(Ticked(616));
}

}  // namespace
