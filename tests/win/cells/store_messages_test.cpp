// The cell store, row and column messages as a host sends them.
#include <cstdint>
#include <vector>

#include "host.h"

namespace {

// These tests drive the cell store, the rows and the columns purely through window messages and
// check both the answers and the state after refusals. Each test gets a new grid of 5 columns
// without data rows, whose store holds 6 cells: the grid title and 5 column titles. A cell's index
// is row times columns plus column, and most expected numbers follow from that. AddRows supplies
// rows that can be recognised by their text after inserts, deletes and copies.
class StoreMessages : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid());
    }
    // Appends rows holding "x<row>" in column 1.
    void AddRows(int rows) {
        for (int r = 0; r < rows; ++r) {
            // The answer is the index of the new row's first cell, so the text goes straight into
            // column 1.
            const LRESULT first = Send(BRM_APPENDROW);
            // Asked after the append, the row count is the number of the new row: the texts run
            // x1, x2, x3.
            const std::string text = "x" + std::to_string(Send(BRM_GETROWS));
            SendText(BRM_SETCELLTEXT, first, text.c_str());
        }
    }
};

TEST_F(StoreMessages, AddressingAnswersAndRefusals) {
    // With 5 columns, row 2 column 3 is 2 * 5 + 3 = 13, and 13 leads back to row 2 and column 3.
    // Cell 5 still belongs to row 0, as its last column title. A row need not exist to have an
    // index, as 900000 shows, but a column outside 1 to 5 gives -1.
    struct Case {
        UINT message;
        WPARAM w;
        LPARAM l;
        LRESULT expected;
    } cases[] = {
        {BRM_GETCELLINDEX, 2, 3, 13},
        {BRM_GETCELLINDEX, 2, 0, -1},
        {BRM_GETCELLINDEX, 2, 6, -1},
        {BRM_GETCELLINDEX, 2, -1, -1},
        {BRM_GETCELLINDEX, WPARAM(-1), 1, -1},
        {BRM_GETCELLINDEX, 0, 5, 5},
        {BRM_GETCELLINDEX, 900000, 1, 4500001},
        {BRM_GETCELLROW, 13, 0, 2},
        {BRM_GETCELLROW, 5, 0, 0},
        {BRM_GETCELLROW, 0, 0, -1},
        {BRM_GETCELLROW, WPARAM(-7), 0, -1},
        {BRM_GETCELLCOLUMN, 13, 0, 3},
        {BRM_GETCELLCOLUMN, 0, 0, -1},
        {BRM_GETCELLRECORDSIZE, 0, 0, 48},
        {BRM_GETCAPACITY, 0, 0, 6},
        {BRM_GETALLOCATEDROWS, 0, 0, 1},
        {BRM_GETCOLUMNS, 0, 0, 5},
        {BRM_GETROWS, 0, 0, 0},
        {BRM_GETFIXEDCOLUMNS, 0, 0, 0},
        {BRM_GETROWAUTOINCREASESIZE, 0, 0, 2000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Send(c.message, c.w, c.l), c.expected) << c.message << " " << INT_PTR(c.w) << " " << c.l;
}

TEST_F(StoreMessages, SettersGrowTheStoreAndRefuseWhatCannotFit) {
    Send(BRM_SETCELLFCOLOR, 2000, 3);
    // One growth step of 2000 rows on top of the first 6 cells: 6 + 2000 * 5.
    EXPECT_EQ(Send(BRM_GETCAPACITY), 10006);
    Send(BRM_SETCELLFCOLOR, 100000, 3);
    // A jump far beyond one step is served by a single message: 100006 cells are 20001 rows of 5
    // plus cell 0.
    EXPECT_EQ(Send(BRM_GETCAPACITY), 100006);
    EXPECT_EQ(Send(BRM_GETCELLFCOLOR, 100000), 3);
    Send(BRM_SETCELLFCOLOR, WPARAM(-1), 3);
    Send(BRM_SETCELLFCOLOR, 2147483000, 3);  // more than memory holds
    Send(BRM_SETCELLFCOLOR, WPARAM(1) << 40, 3);
    EXPECT_EQ(Send(BRM_GETCAPACITY), 100006);
    // The last index the store holds, its capacity less 1.
    Send(BRM_SETCELLBCOLOR, 100005, 4);
    EXPECT_EQ(Send(BRM_GETCELLBCOLOR, 100005), 4);
    Send(BRM_SETROWAUTOINCREASESIZE, 1);
    // The growth step has a lower limit of 2; both 1 and a negative value end there.
    EXPECT_EQ(Send(BRM_GETROWAUTOINCREASESIZE), 2);
    Send(BRM_SETROWAUTOINCREASESIZE, WPARAM(-5));
    EXPECT_EQ(Send(BRM_GETROWAUTOINCREASESIZE), 2);
    Send(BRM_ALLOCATEROWS, 30000);
    // The title row counts among the allocated rows, hence 30001 for 30000 asked.
    EXPECT_GE(Send(BRM_GETALLOCATEDROWS), 30001);
    // Allocated rows and coloured cells are not rows in use.
    EXPECT_EQ(Send(BRM_GETROWS), 0);
}

// Indexes and row counts near the top of the 64-bit range, where the size of a store that could
// hold them does not fit 64 bits: each is refused, and the store keeps growing normally afterwards.
TEST_F(StoreMessages, IndexesAndCountsNearTheTopOfSixtyFourBitsAreRefused) {
    const WPARAM top = WPARAM(INT64_MAX);
    struct Case {
        const char* what;
        UINT message;
        WPARAM w;
        LPARAM l;
    } cases[] = {
        {"text at the last index", BRM_SETCELLTEXT, top, reinterpret_cast<LPARAM>("x")},
        {"text one row below it", BRM_SETCELLTEXT, top - 4, reinterpret_cast<LPARAM>("x")},
        {"colour at the last index", BRM_SETCELLFCOLOR, top, 3},
        {"type at the last index", BRM_SETCELLTYPE, top, 3},
        {"format one row below it", BRM_SETCELLFORMAT, top - 3, 1},
        {"rows that wrap the size", BRM_ALLOCATEROWS, WPARAM(0x4CCCCCCCCCCCCCCBULL), 0},
        {"the most rows", BRM_ALLOCATEROWS, top, 0},
        {"rows of 32-bit count", BRM_ALLOCATEROWS, WPARAM(INT32_MAX), 0},
        {"copy to the last index", BRM_COPYCELL, 1, LPARAM(INT64_MAX)},
    };
    // Both numbers are those of a new grid after each case, so a refused message must not leave a
    // half-grown store or a raised row count behind.
    for (const Case& c : cases) {
        Send(c.message, c.w, c.l);
        EXPECT_EQ(Send(BRM_GETCAPACITY), 6) << c.what;
        EXPECT_EQ(Send(BRM_GETROWS), 0) << c.what;
    }
    Send(BRM_SETCELLFCOLOR, 2000, 3);
    EXPECT_EQ(Send(BRM_GETCAPACITY), 10006) << "a whole growth step, as on a fresh grid";
    SendText(BRM_SETCELLTEXT, 9999, "near");
    EXPECT_EQ(CellText(9999), "near");
    // Cell 9999 is 1999 * 5 + 4, so a text there makes 1999 rows.
    EXPECT_EQ(Send(BRM_GETROWS), 1999);
    EXPECT_EQ(Send(BRM_GETCELLINDEX, top, 1), -1) << "no index fits";
    // The largest 64-bit value leaves 2 when divided by 5, so this row starts at top - 2, and
    // adding column 3 passes the limit by one. One row higher up, the index is top - 4 and fits.
    EXPECT_EQ(Send(BRM_GETCELLINDEX, top / 5, 3), -1);
    EXPECT_EQ(Send(BRM_GETCELLINDEX, top / 5 - 1, 3), LRESULT((top / 5 - 1) * 5 + 3));
}

TEST_F(StoreMessages, ModifiedIsReadAndClearedOnce) {
    // Clears whatever creating the grid left in the flag, so the next read must give 0.
    Send(BRM_GETMODIFIED);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0);
    SendText(BRM_SETCELLTEXT, 7, "a");
    EXPECT_EQ(Send(BRM_GETMODIFIED), 1);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0);
    Send(BRM_SETCELLDATA, 7, 5);  // host data is not content
    Send(BRM_SETDEFAULTFCOLOR, 4);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0);
    // Edit permission is no content either, even for a cell far beyond the store.
    Send(BRM_SETCELLEDIT, 90000, 5);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0);
    Send(BRM_SETCELLFCOLOR, 7, 127);  // refused, still counted as a change
    EXPECT_EQ(Send(BRM_GETMODIFIED), 1);
}

TEST_F(StoreMessages, CellDataKeepsAllSixtyFourBitsInsideTheStoreOnly) {
    // The upper and lower halves differ, so a value cut to 32 bits would not compare equal.
    const LPARAM value = LPARAM(0x7EDCBA9876543210LL);
    Send(BRM_SETCELLDATA, 5, value);
    EXPECT_EQ(Send(BRM_GETCELLDATA, 5), value);
    // The store holds cells 0 to 5. Unlike the colour setters, this one does not grow it, and the
    // value for cell 6 is dropped.
    Send(BRM_SETCELLDATA, 6, value);
    EXPECT_EQ(Send(BRM_GETCELLDATA, 6), 0);
    EXPECT_EQ(Send(BRM_GETCAPACITY), 6);
    EXPECT_EQ(Send(BRM_GETCELLDATA, WPARAM(-1)), 0);
}

TEST_F(StoreMessages, CopyAndCompact) {
    AddRows(3);
    Send(BRM_SETCELLFCOLOR, 6, 30);
    Send(BRM_COPYCELL, 6, 26);  // row 5, below the rows
    EXPECT_EQ(CellText(26), "x1");
    EXPECT_EQ(Send(BRM_GETCELLFCOLOR, 26), 30);
    // The copied text in row 5 makes that row count as in use, with the empty row 4 above it.
    EXPECT_EQ(Send(BRM_GETROWS), 5);
    Send(BRM_COPYCELL, 8, 26);  // a cell without text takes the text away
    EXPECT_EQ(CellText(26), "");
    Send(BRM_COMPACT);  // cell 26 took the untyped state of cell 8: row 3 is the last in use
    EXPECT_EQ(Send(BRM_GETROWS), 3);
    // Compacting gives unused cells back: the title row and 3 data rows of 5 cells, plus cell 0,
    // are 21.
    EXPECT_EQ(Send(BRM_GETCAPACITY), 4 * 5 + 1);
    EXPECT_EQ(CellText(16), "x3");
}

TEST_F(StoreMessages, SetColumnsReadsCountsFromBothWordsAndTheFixedColumnsFromLParam) {
    SendText(BRM_SETCELLTEXT, 0, "Kept title");
    AddRows(2);
    // The low word holds 8 columns and the high word 3 visible ones. The 5 fixed columns in lParam
    // exceed the visible ones and come back as 3.
    Send(BRM_SETCOLUMNS, MAKEWPARAM(8, 3), 5);
    EXPECT_EQ(Send(BRM_GETCOLUMNS), 8);
    EXPECT_EQ(Send(BRM_GETFIXEDCOLUMNS), 3);
    EXPECT_EQ(Send(BRM_GETROWS), 0);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 3), 60);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 4), -1);  // exists, but not visible
    EXPECT_EQ(CellText(3), "-3-");
    EXPECT_EQ(CellText(4), "");
    EXPECT_EQ(CellText(0), "Kept title");
    // A count of 0 still leaves one column.
    Send(BRM_SETCOLUMNS, 0, 0);
    EXPECT_EQ(Send(BRM_GETCOLUMNS), 1);
    EXPECT_EQ(CellText(1), "-1-");
}

TEST_F(StoreMessages, RowsAppendInsertDeleteAndClear) {
    AddRows(2);
    // Row 3 starts at 3 * 5 + 1 = 16.
    EXPECT_EQ(Send(BRM_APPENDROW), 16);
    EXPECT_EQ(Send(BRM_GETROWS), 3);
    // Takes the empty row away again, so the insert below starts from two rows and its count of 3
    // can be told apart.
    Send(BRM_DELETEROW, 3);
    EXPECT_EQ(Send(BRM_INSERTROW, 1), 6);
    EXPECT_EQ(Send(BRM_INSERTROW, 0), -1);
    // Three rows exist now, so 4 is one past the end; inserting there is refused with -1.
    EXPECT_EQ(Send(BRM_INSERTROW, 4), -1);
    EXPECT_EQ(Send(BRM_INSERTROW, WPARAM(-1)), -1);
    EXPECT_EQ(Send(BRM_GETROWS), 3);
    EXPECT_EQ(CellText(6), "");
    EXPECT_EQ(CellText(11), "x1");
    EXPECT_EQ(CellText(16), "x2");
    // Row 2 holds x1 since the insert; deleting it moves x2 up from row 3.
    Send(BRM_DELETEROW, 2);
    EXPECT_EQ(CellText(11), "x2");
    EXPECT_EQ(Send(BRM_GETROWS), 2);
    Send(BRM_DELETEROW, 9);
    EXPECT_EQ(Send(BRM_GETROWS), 2);
    // With 0 the data goes but the rows and column titles stay; with 1 the rows go too.
    Send(BRM_CLEARGRID, 0);
    EXPECT_EQ(Send(BRM_GETROWS), 2);
    EXPECT_EQ(CellText(11), "");
    EXPECT_EQ(CellText(1), "-1-");
    Send(BRM_CLEARGRID, 1);
    EXPECT_EQ(Send(BRM_GETROWS), 0);
}

TEST_F(StoreMessages, ColumnOrderIsRefusedWholeAndCopiedExactly) {
    Send(BRM_SETCOLUMNS, MAKEWPARAM(5, 4), 1);
    // Four entries match the 4 visible columns, so each list fails by its content: a column beyond
    // 5, a duplicate, and column 0.
    const int32_t bad[][4] = {{1, 2, 3, 6}, {1, 2, 2, 3}, {0, 1, 2, 3}};
    for (const auto& order : bad) Send(BRM_SETCOLUMNORDER, 4, reinterpret_cast<LPARAM>(order));
    const int32_t good[] = {2, 1, 5, 3};
    Send(BRM_SETCOLUMNORDER, 3, reinterpret_cast<LPARAM>(good));  // count must equal the visible columns
    // The outer two entries are guards. The message gets the address of the second entry and must
    // write exactly 5 values, leaving -9 at both ends.
    std::vector<int32_t> out(7, -9);
    EXPECT_EQ(Send(BRM_GETCOLUMNORDER, 5, reinterpret_cast<LPARAM>(out.data() + 1)), 0);
    EXPECT_EQ(out, (std::vector<int32_t>{-9, 1, 2, 3, 4, 5, -9}));
    Send(BRM_HOMECOLUMNRIGHT, 2);
    Send(BRM_SETCOLUMNORDER, 4, reinterpret_cast<LPARAM>(good));
    EXPECT_EQ(Send(BRM_GETCOLUMNORDER, 5, reinterpret_cast<LPARAM>(out.data() + 1)), 0);
    // The order covers hidden columns too: column 4, not named by the host, follows the four given
    // ones.
    EXPECT_EQ(out, (std::vector<int32_t>{-9, 2, 1, 5, 3, 4, -9}));
    // Reading needs room for all 5 columns, not just the visible ones; a count of 4 is refused and
    // nothing is written.
    EXPECT_EQ(Send(BRM_GETCOLUMNORDER, 4, reinterpret_cast<LPARAM>(out.data())), -1);
    EXPECT_EQ(out[0], -9);
    EXPECT_EQ(Send(BRM_GETCOLUMNORDER, 5, 0), -1);
    // In the order 2, 1, 5, 3, 4 column 5 stands third. The position message below asks the other
    // way round: position 1 holds column 2.
    EXPECT_EQ(Send(BRM_GETCOLUMNPOSITION, 5), 3);
    EXPECT_EQ(Send(BRM_GETCOLUMNPOSITION, 6), -1);
    EXPECT_EQ(Send(BRM_GETPOSITIONCOLUMN, 1), 2);
    EXPECT_EQ(Send(BRM_GETPOSITIONCOLUMN, 0), -1);
    EXPECT_EQ(Send(BRM_SETCOLUMNORDER, 4, 0), 0);  // no array: refused, no crash
}

TEST_F(StoreMessages, WidthsAndHomeColumn) {
    Send(BRM_SETCOLUMNWIDTH, 2, 130);
    // A negative width and a column beyond the last are ignored; column 3 keeps its 60.
    Send(BRM_SETCOLUMNWIDTH, 3, -1);
    Send(BRM_SETCOLUMNWIDTH, 6, 10);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 2), 130);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 3), 60);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 0), -1);
    // Zero is the lowest width accepted, and it is stored as 0 rather than replaced by the
    // default.
    Send(BRM_SETCOLUMNWIDTH, 2, 0);
    EXPECT_EQ(Send(BRM_GETCOLUMNWIDTH, 2), 0);
}

}  // namespace
