// The cell store: addressing, growth, text ownership, copy and compaction.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/native/grid_fixture.h"

namespace {

// Cell 0 holds the grid title, so the columns count from 1 and an index is row * 5 + column: row
// 2, column 3 is 2 * 5 + 3 = 13. The way back must subtract one first. Index 5 is still row 0, in
// column 5, since (5 - 1) / 5 = 0, while index 6 opens row 1.
TEST(Store, IndexArithmeticOfFiveColumns) {
    NewGrid n;
    EXPECT_EQ(CellIndexAt(n.g, 2, 3), 13);
    EXPECT_EQ(RowOfIndex(n.g, 13), 2);
    EXPECT_EQ(ColumnOfIndex(n.g, 13), 3);
    EXPECT_EQ(RowOfIndex(n.g, 5), 0);
    EXPECT_EQ(ColumnOfIndex(n.g, 6), 1);
}

// A fresh grid has 6 cells, the title and one row of five. Index 6 takes a step of 2000 rows, 6 +
// 10000 = 10006, which also covers 10005. Index 10006 lies past that step, so the size follows the
// index: (10006 / 5 + 1) * 5 + 1 = 10011. For 100000 the same sum gives 100006.
TEST(Store, GrowthTakesAWholeStepOrJustEnough) {
    struct Case {
        int64_t index;
        int32_t capacity;
    } cases[] = {{5, 6}, {6, 10006}, {2000, 10006}, {10005, 10006}, {10006, 10011}, {100000, 100006}};
    for (const Case& c : cases) {
        // A new grid for each case, because the outcome depends on the capacity the growth starts
        // from.
        NewGrid n;
        ASSERT_EQ(n.g.Table.Capacity, 6);
        EXPECT_TRUE(EnsureCell(n.g, c.index));
        EXPECT_EQ(n.g.Table.Capacity, c.capacity) << c.index;
        // The store holds whole rows after cell 0, so the capacity less one divides by the column
        // count.
        EXPECT_EQ((n.g.Table.Capacity - 1) % n.g.Table.COLUMNS, 0);
        // Growth only makes room: it adds no table rows and does not mark the grid as modified.
        EXPECT_EQ(n.g.Table.ROWS, 0);
        EXPECT_EQ(n.g.Table.Modified, 0);
    }
}

TEST(Store, GrownCellsTakeTheCurrentDefaults) {
    NewGrid n;
    n.g.Table.Defaults.DEFAULTBCOLOR = 5;
    n.g.Table.Defaults.DEFAULTADVANCE = 4;
    // Index 40 lies past the 6 cells made with the grid, so the growth creates it after the
    // defaults above were changed.
    ASSERT_TRUE(EnsureCell(n.g, 40));
    const GridCell& c = n.g.Table.Cells[40];
    EXPECT_EQ(c.CELLBCOLOR, 5);
    EXPECT_EQ(c.CELLADVANCE, 4);
    EXPECT_EQ(c.CELLTYPE, 127);
    EXPECT_EQ(c.CELLTEXT, nullptr);
    EXPECT_EQ(c.CELLDNUM, 0.0);
}

TEST(Store, IndexesBeyondThirtyTwoBitsAreRefusedAndTheStoreStaysUsable) {
    NewGrid n;
    n.Fill(2);
    // The last ones lie within one row of the top of the 64-bit range, where sizing a store for
    // them would wrap.
    for (int64_t index : {int64_t{2147483000}, int64_t{INT32_MAX}, int64_t{INT32_MAX} + 1, int64_t{1} << 40,
                          INT64_MAX - 4, INT64_MAX - 1, INT64_MAX}) {
        // Both the explicit growth and the text store have to refuse the index and leave the
        // capacity that Fill reached.
        EXPECT_FALSE(EnsureCell(n.g, index)) << index;
        StoreCellText(n.g, index, "far");
        EXPECT_EQ(n.g.Table.Capacity, 10006) << index;
    }
    EXPECT_EQ(n.g.Table.ROWS, 2);
    EXPECT_EQ(n.Text(n.Index(2, 5)), "r2c5");
    StoreCellText(n.g, 30, "near");
    EXPECT_EQ(n.Text(30), "near");
}

TEST(Store, AGrowthStepNeverAddsMoreThanAMillionCells) {
    // 2^20 cells a step at most: 209715 rows of 5 columns, 16 rows of 65535.
    struct Case {
        int columns, rowStep;
        int64_t index;
        int32_t capacity;
    } cases[] = {{5, INT32_MAX, 12, 6 + 5 * 209715},
                 {5, 209716, 12, 6 + 5 * 209715},
                 {5, 209714, 12, 6 + 5 * 209714},
                 {65535, 2000, 65536, 65536 + 65535 * 16},
                 {65535, 2000, 65536 + 65535 * 20, 65535 * 22 + 1}};
    for (const Case& c : cases) {
        // The starting capacity is the column count plus one, so 65536 is the first index outside
        // the 65535-column store. In the last case 16 more rows do not reach the index, and the
        // size follows the index instead of the step.
        NewGrid n(c.columns);
        n.g.Settings.ROWAUTOINCREASESIZE = c.rowStep;
        ASSERT_TRUE(EnsureCell(n.g, c.index));
        EXPECT_EQ(n.g.Table.Capacity, c.capacity) << c.columns << " columns, index " << c.index;
    }
}

TEST(Store, AStoreBeyondThirtyTwoMillionCellsIsRefusedAndNothingChanges) {
    // The ceiling is 2^25 = 33554432 cells: with 5 columns index 33554430 would need 33554436.
    NewGrid n;
    n.Fill(2);
    for (int64_t index : {int64_t{33554430}, int64_t{33554432}, int64_t{100000000}}) {
        EXPECT_FALSE(EnsureCell(n.g, index)) << index;
        EXPECT_EQ(n.g.Table.Capacity, 10006) << index;
    }
    EXPECT_EQ(n.Text(n.Index(2, 5)), "r2c5");
    // A refusal leaves the store able to grow: (1000000 / 5 + 1) * 5 + 1 = 1000006 is below the
    // ceiling.
    EXPECT_TRUE(EnsureCell(n.g, 1000000));
    EXPECT_EQ(n.g.Table.Capacity, 1000006);
}

TEST(Store, TextsAreCopiedAndEmptyTextLeavesNone) {
    NewGrid n;
    std::string caller = "hello";
    StoreCellText(n.g, 7, caller.c_str());
    // Changing the caller's buffer afterwards shows that the cell holds its own copy.
    caller[0] = 'j';
    EXPECT_EQ(n.Text(7), "hello");
    EXPECT_EQ(n.g.Table.ROWS, 1);
    EXPECT_EQ(n.g.Table.LastUsedRow, 1);
    EXPECT_EQ(n.g.Table.Modified, 1);
    StoreCellText(n.g, 7, "");
    EXPECT_EQ(n.g.Table.Cells[7].CELLTEXT, nullptr);
    EXPECT_EQ(n.Text(7), "");  // the empty text, not nothing
    StoreCellText(n.g, 7, n.g.Table.Cells[7].CELLTEXT);
    StoreCellText(n.g, 8, "self");
    StoreCellText(n.g, 8, n.g.Table.Cells[8].CELLTEXT);  // a cell's own text stores safely
    EXPECT_EQ(n.Text(8), "self");
    // The indexes just outside either end have no text at all, unlike an empty cell inside the
    // store.
    EXPECT_EQ(n.Text(-1), "<none>");
    EXPECT_EQ(n.Text(n.g.Table.Capacity), "<none>");
}

TEST(Store, LongTextsStoreWhole) {
    NewGrid n;
    const std::string big(3 * 1024 * 1024, 'x');
    StoreCellText(n.g, 6, big.c_str());
    EXPECT_EQ(n.Text(6).size(), big.size());
}

TEST(Store, CopyCellFromEmptySourceReleasesTheDestinationText) {
    NewGrid n;
    n.Fill(1);
    n.g.Table.Cells[7].CELLFCOLOR = 33;
    n.g.Table.Cells[7].CELLDATA = 99;
    n.g.Table.Cells[7].CELLTYPE = 3;
    StoreCellText(n.g, 7, "");
    // The source comes first. Cell 8 still has its text from Fill, so the copy has to drop it as
    // well as take over the other fields.
    CopyCell(n.g, 7, 8);
    EXPECT_EQ(n.g.Table.Cells[8].CELLTEXT, nullptr);
    EXPECT_EQ(n.g.Table.Cells[8].CELLFCOLOR, 33);
    EXPECT_EQ(n.g.Table.Cells[8].CELLDATA, 99u);
    EXPECT_EQ(n.g.Table.Cells[8].CELLTYPE, 3);
}

TEST(Store, CopyCellWithTextRaisesTheRowsAndIgnoresBadIndexes) {
    NewGrid n;
    n.Fill(1);
    // The target is index 4 * 5 + 2 = 22, in a row the table did not count yet, so ROWS goes from
    // 1 to 4.
    CopyCell(n.g, 6, n.Index(4, 2));
    EXPECT_EQ(n.Text(n.Index(4, 2)), "r1c1");
    EXPECT_EQ(n.g.Table.ROWS, 4);
    const int32_t capacity = n.g.Table.Capacity;
    CopyCell(n.g, -1, 6);
    CopyCell(n.g, 6, -1);
    CopyCell(n.g, 6, 6);
    EXPECT_EQ(n.Text(6), "r1c1");
    EXPECT_EQ(n.g.Table.Capacity, capacity);
    CopyCell(n.g, 100000, 6);  // beyond the store: grows, copies a default cell
    EXPECT_EQ(n.g.Table.Cells[6].CELLTEXT, nullptr);
}

TEST(Store, CompactKeepsTheRowsUpToTheLastTypedCell) {
    NewGrid n;
    EnsureCell(n.g, 5000);
    for (int r = 1; r <= 3; ++r) n.g.Table.Cells[n.Index(r, 2)].CELLTYPE = 2;
    StoreCellText(n.g, n.Index(3, 2), "kept");
    // Storing the text set the flag, so it is cleared here to show that compaction leaves it
    // alone.
    n.g.Table.Modified = 0;
    CompactStore(n.g);
    EXPECT_EQ(n.g.Table.ROWS, 3);
    // Rows 0 to 3 stay, four rows of five, plus cell 0: 21 cells.
    EXPECT_EQ(n.g.Table.Capacity, 4 * 5 + 1);
    EXPECT_EQ(n.Text(n.Index(3, 2)), "kept");
    EXPECT_EQ(n.g.Table.Modified, 0);
}

TEST(Store, FindLastUsedRowIgnoresTheTitleRowAndUntypedCells) {
    NewGrid n;
    n.g.Table.Cells[0].CELLTYPE = 2;
    n.g.Table.Cells[3].CELLTYPE = 2;
    EXPECT_EQ(FindLastUsedRow(n.g), 0);
    EnsureCell(n.g, 40);
    // Type 0 counts as content; the type that marks an unused cell is 127.
    n.g.Table.Cells[n.Index(6, 5)].CELLTYPE = 0;
    EXPECT_EQ(FindLastUsedRow(n.g), 6);
    EXPECT_EQ(n.g.Table.LastUsedRow, 6);
}

TEST(Store, ResetCellGivesEveryFieldItsDefault) {
    NewGrid n;
    StoreCellText(n.g, 6, "x");
    n.g.Table.Cells[6].CELLDATA = 5;
    n.g.Table.Cells[6].CELLADVANCE = 0;
    n.g.Table.Cells[6].CELLDNUM = 3.5;
    // Cleared after the text store, so the last check shows that a reset does not mark the grid as
    // modified.
    n.g.Table.Modified = 0;
    ResetCell(n.g, 6);
    EXPECT_EQ(n.g.Table.Cells[6].CELLTEXT, nullptr);
    EXPECT_EQ(n.g.Table.Cells[6].CELLDATA, 0u);
    EXPECT_EQ(n.g.Table.Cells[6].CELLADVANCE, 2);
    EXPECT_EQ(n.g.Table.Cells[6].CELLDNUM, 0.0);
    EXPECT_EQ(n.g.Table.Modified, 0);
}

}  // namespace
