// A virtual grid's pastes, cuts, auto-size and CSV export: each piece reaches the host as a record,
// auto-size measures the rows on screen, and an export asks every row once, in order.
#include "virtual_host.h"

#include <algorithm>

#include "clipboard.h"
#include "dialogs.h"

namespace {

using VirtualExchange = VirtualHost;

TEST_F(VirtualExchange, APasteGivesTheHostEachPieceAndAddsNoRows) {
    MakeVirtualGrid();
    Send(BRM_ALLOWPASTE, 1);
    Send(BRM_ALLOWPASTEADDROWS, 1);  // which a virtual grid never does
    Send(BRM_SETDEFAULTEDIT, BRE_TEXT);
    const long long row = HundredMillion - 1;
    Send(BRM_GOTOCELL, static_cast<WPARAM>(row * Columns + 5));
    // Three rows of three pieces from column 5: the sixth column ends each row, the last row ends
    // the grid, and what lies beyond either is left out.
    PutOnClipboard(host, "a\tb\tlost\r\nc\td\tlost\r\nbeyond\r\n");
    DialogWatcher watcher;
    Press('V', WithCtrl);
    // The pieces beyond the last column and the last row are told of as in a normal grid.
    std::vector<std::string> boxes;
    for (const SeenDialog& d : watcher.Seen()) boxes.push_back(d.caption);
    EXPECT_EQ(boxes, (std::vector<std::string>{"COLUMNSEXCEEDED", "ROWSEXCEEDED"}));
    struct Piece {
        long long row;
        int column;
        const char* text;
    } const expected[] = {{row, 5, "a"}, {row, 6, "b"}, {row + 1, 5, "c"}, {row + 1, 6, "d"}};
    ASSERT_EQ(given.size(), std::size(expected));
    for (size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(given[i].row, expected[i].row) << i;
        EXPECT_EQ(given[i].column, expected[i].column) << i;
        EXPECT_EQ(given[i].mask, UINT{BRDI_TEXT}) << i;
        EXPECT_EQ(given[i].text, expected[i].text) << i;
    }
    EXPECT_EQ(Send(BRM_GETROWS), HundredMillion);
    EXPECT_EQ(Send(BRM_GETCAPACITY), Columns + 1) << "the grid kept none of it";
}

TEST_F(VirtualExchange, ACutCopiesTheBlockAndGivesEachEditableCellAnEmptyText) {
    MakeVirtualGrid();
    // Column 3 is the host's read-only column.
    Send(BRM_ALLOWCUT, 1);
    Send(BRM_SETDEFAULTEDIT, BRE_TEXT);
    decorate = [](BRDISPINFO& d) {
        if (d.column == 3 && (d.mask & BRDI_ATTRIBUTES)) d.edit = BRE_READONLY;
    };
    const long long row = 4000000;
    Send(BRM_GOTOCELL, static_cast<WPARAM>(row * Columns + 2));
    Press(VK_RIGHT, WithShift);
    Press(VK_DOWN, WithShift);
    DialogWatcher watcher;
    Press('X', WithCtrl);
    for (const SeenDialog& d : watcher.Seen())
        ADD_FAILURE() << "a box: " << d.caption << (d.texts.empty() ? "" : ": " + d.texts[0]);
    EXPECT_EQ(ClipboardText(host),
              Text(row, 2) + "\t" + Text(row, 3) + "\r\n" + Text(row + 1, 2) + "\t" + Text(row + 1, 3));
    ASSERT_EQ(given.size(), 2u) << "the two cells of column 2";
    for (size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(given[i].row, row + static_cast<long long>(i));
        EXPECT_EQ(given[i].column, 2);
        EXPECT_EQ(given[i].text, "");
    }
}

TEST_F(VirtualExchange, AutoSizeMeasuresTheTitleAndTheRowsOnScreen) {
    MakeVirtualGrid();
    Send(BRM_AUTOSIZECOLUMN, 1);
    const LRESULT atTop = Send(BRM_GETCOLUMNWIDTH, 1);
    const long long home = HundredMillion - 9;
    Send(BRM_SETHOMEROW, static_cast<WPARAM>(home));
    PumpMessages();
    asked.clear();
    Send(BRM_AUTOSIZECOLUMN, 1);
    for (const Asked& a : asked) {
        EXPECT_GE(a.row, home) << "no row above the screen";
        EXPECT_LE(a.row, HundredMillion);
    }
    const bool measuredColumnOne =
        std::any_of(asked.begin(), asked.end(), [](const Asked& a) { return a.column == 1; });
    EXPECT_TRUE(measuredColumnOne);
    // "r99999991c1" and longer against "r1c1" to "r10c1".
    EXPECT_GT(Send(BRM_GETCOLUMNWIDTH, 1), atTop);
}

TEST_F(VirtualExchange, AnExportAsksEveryRowOnceInOrder) {
    const long long rows = 2000;
    MakeVirtualGrid(rows);
    for (int c = 1; c <= Columns; ++c)
        SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(c), ("t" + std::to_string(c)).c_str());
    const ScratchFolder folder;
    const std::string path = folder.Path("virtual.csv");
    asked.clear();
    ASSERT_EQ(Send(BRM_EXPORTCSV, BREX_TOFILE | BREX_QUIET, reinterpret_cast<LPARAM>(path.c_str())), 1);
    std::string expected = "t1,t2,t3,t4,t5,t6\r\n";
    for (long long r = 1; r <= rows; ++r) {
        for (int c = 1; c <= Columns; ++c) expected += Text(r, c) + (c < Columns ? "," : "\r\n");
    }
    EXPECT_EQ(ReadWholeFile(path), expected);
    std::vector<long long> inOrder;
    for (long long r = 1; r <= rows; ++r) inOrder.push_back(r);
    EXPECT_EQ(RowsAsked(), inOrder);
    size_t textQuestions = 0;
    for (const Asked& a : asked) textQuestions += (a.mask & BRDI_TEXT) ? 1 : 0;
    EXPECT_EQ(textQuestions, static_cast<size_t>(rows) * Columns) << "each cell's text asked once";
}

}  // namespace
