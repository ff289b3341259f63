// The attribute messages: argument decoding (signed wParam, low byte or whole lParam) and the families.
#include "host.h"

namespace {

// These tests send setter messages to a real grid window and read the result back with getter
// messages, as a host would. SetUp gives each test 5 columns and 3 appended rows, so the data
// cells are 6 to 20, and it then reads the modified flag, because reading clears it. The setters
// differ by family in how much of lParam they use, which values they refuse and whether they mark
// the grid as modified, and the tables pin those differences.
class AttributeMessages : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid());
        for (int r = 0; r < 3; ++r) Send(BRM_APPENDROW);
        Send(BRM_GETMODIFIED);
    }
};

TEST_F(AttributeMessages, CreationLeavesTitleAndDefaultsAsAHostExpects) {
    EXPECT_EQ(Send(BRM_GETCELLJUSTIFY, 0), 9);
    EXPECT_EQ(Send(BRM_GETCELLFONT, 0), 2);
    EXPECT_EQ(Send(BRM_GETCELLJUSTIFY, 3), 10);
    EXPECT_EQ(Send(BRM_GETCELLEDIT, 7), 0);  // read-only until the host allows editing
    EXPECT_EQ(Send(BRM_GETCELLEDIT, 500000), 127);  // beyond the store
    EXPECT_EQ(Send(BRM_GETCELLFONT, 500000), 2);
    EXPECT_EQ(Send(BRM_GETCELLADVANCE, 7), 2);
}

TEST_F(AttributeMessages, LowByteAgainstWholeLParam) {
    // A case sends message with where and value, then asks getter about the cell probe. For
    // example 259 is 0x103: the column font setter uses the low byte, so cell 12, row 2 of column
    // 2, reads 3.
    struct Case {
        UINT message;
        WPARAM where;
        LPARAM value;
        UINT getter;
        WPARAM probe;
        LRESULT expected;
    } cases[] = {
        {BRM_SETCOLUMNFONT, 2, 258, BRM_GETCELLFONT, 7, 2},
        {BRM_SETCOLUMNFONT, 2, 259, BRM_GETCELLFONT, 12, 3},
        {BRM_SETROWFONT, 1, 258, BRM_GETCELLFONT, 8, 2},  // 258 > 127: nothing
        {BRM_SETROWFONT, 1, 9, BRM_GETCELLFONT, 10, 9},
        {BRM_SETCELLFCOLOR, 8, 0x105, BRM_GETCELLFCOLOR, 8, 5},
        {BRM_SETCELLFCOLOR, 8, 127, BRM_GETCELLFCOLOR, 8, 5},  // refused: keeps 5
        {BRM_SETCOLUMNFCOLOR, 3, 127, BRM_GETCELLFCOLOR, 13, 127},
        {BRM_SETCOLUMNICON, 1, 0x101, BRM_GETCELLICON, 6, 0},  // whole lParam: refused
        {BRM_SETCELLJUSTIFY, 9, 12, BRM_GETCELLJUSTIFY, 9, 7},
        {BRM_SETCOLUMNJUSTIFY, 4, 12, BRM_GETCELLJUSTIFY, 9, 7},
        {BRM_SETROWRESTRICTION, 1, 4, BRM_GETCELLRESTRICTION, 6, 0},
        {BRM_SETCOLUMNRESTRICTION, 1, 4, BRM_GETCELLRESTRICTION, 6, 4},
        {BRM_SETROWADVANCE, 2, 4, BRM_GETCELLADVANCE, 11, 2},
        {BRM_SETCELLADVANCE, 11, 4, BRM_GETCELLADVANCE, 11, 4},
        {BRM_SETCOLUMNMARK, 1, 2, BRM_GETCELLMARK, 16, 2},
        {BRM_MARKCELL, 17, 0, BRM_GETCELLMARK, 17, 1},
        {BRM_SETCELLEDIT, 18, 4, BRM_GETCELLEDIT, 18, 4},
        {BRM_SETROWEDIT, 3, 3, BRM_GETCELLEDIT, 20, 3},
    };
    // The cases share one grid and run in order: the refused colour 127 expects the 5 that the
    // case before it stored.
    for (const Case& c : cases) {
        Send(c.message, c.where, c.value);
        EXPECT_EQ(Send(c.getter, c.probe), c.expected) << c.message << " " << c.where << " " << c.value;
    }
}

TEST_F(AttributeMessages, TextColourRowZeroMeansTheColumnTitles) {
    Send(BRM_SETROWFCOLOR, 0, 4);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(Send(BRM_GETCELLFCOLOR, c), 4);
    EXPECT_EQ(Send(BRM_GETCELLFCOLOR, 6), 0);
    // For the background colour, row 0 passes over the titles and reaches data cells: title 3
    // keeps 7, while cell 20, row 3 of column 5, takes 4.
    Send(BRM_SETROWBCOLOR, 0, 4);
    EXPECT_EQ(Send(BRM_GETCELLBCOLOR, 3), 7);
    EXPECT_EQ(Send(BRM_GETCELLBCOLOR, 20), 4);
}

TEST_F(AttributeMessages, SettersMarkModifiedAsTheirFamilySays) {
    struct Case {
        UINT message;
        WPARAM w;
        LPARAM l;
        LRESULT modified;
    } cases[] = {
        {BRM_SETCOLUMNBCOLOR, 0, 5, 1}, {BRM_SETCOLUMNMARK, 0, 1, 0}, {BRM_SETROWEDIT, 0, 1, 0},
        {BRM_SETROWJUSTIFY, 2, 3, 1},   {BRM_SETROWJUSTIFY, 4, 3, 0}, {BRM_SETDEFAULTBCOLOR, 5, 0, 0},
        {BRM_SETCELLICON, 2, 4, 1},     {BRM_SETCELLEDIT, 2, 5, 0},   {BRM_SETCOLUMNADVANCE, 6, 1, 0},
    };
    // Reading the flag clears it, so each case sees only its own change. Justifying row 2 counts,
    // while row 4 lies beyond the 3 rows and does not.
    for (const Case& c : cases) {
        Send(c.message, c.w, c.l);
        EXPECT_EQ(Send(BRM_GETMODIFIED), c.modified) << c.message << " " << c.w << " " << c.l;
    }
}

TEST_F(AttributeMessages, DefaultsReachOnlyCellsMadeLater) {
    Send(BRM_SETDEFAULTBCOLOR, 5);
    EXPECT_EQ(Send(BRM_GETCELLBCOLOR, 7), 7);
    Send(BRM_SETDEFAULTMARK, 2);
    Send(BRM_SETDEFAULTFONT, 0x100 + 6);  // the low byte of wParam
    // This store makes the grid grow, and the new cells, 59999 among them, take the defaults set
    // above; cell 7 existed before and keeps its colour.
    Send(BRM_SETCELLTEXT, 60000, reinterpret_cast<LPARAM>("far"));
    EXPECT_EQ(Send(BRM_GETCELLBCOLOR, 59999), 5);
    // New cells come unmarked even after a default mark of 2 was sent.
    EXPECT_EQ(Send(BRM_GETCELLMARK, 59999), 0);
    EXPECT_EQ(Send(BRM_GETCELLFONT, 59999), 6);
}

TEST_F(AttributeMessages, MarkTextTicksTheSearchPanelBox) {
    HWND markBox = GetDlgItem(grid, 613);
    ASSERT_NE(markBox, nullptr);
    // The value that leaves the box empty goes first, so the tick seen afterwards comes from the
    // 1.
    Send(BRM_SETMARKTEXT, 2);
    EXPECT_EQ(SendMessageA(markBox, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Send(BRM_SETMARKTEXT, 1);
    EXPECT_EQ(SendMessageA(markBox, BM_GETCHECK, 0, 0), BST_CHECKED);
}

}  // namespace
