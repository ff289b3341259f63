// Rows and columns: the column rebuild, row append, insert, delete and clear, and the column order.
#include <gtest/gtest.h>

#include <vector>

#include "tests/native/grid_fixture.h"

namespace {

TEST(Columns, ShapeGivesTitlesToTheVisibleColumnsOnly) {
    // Eight columns, three of them visible and five asked to be fixed. The fixed count is cut to
    // the visible three, and the home column is the first one after them, 4.
    NewGrid n(8, 3, 5);
    EXPECT_EQ(n.g.Table.COLUMNS, 8);
    EXPECT_EQ(n.g.Table.VISIBLECOLUMNS, 3);
    EXPECT_EQ(n.g.Table.FIXEDCOLUMNS, 3);
    EXPECT_EQ(n.g.View.HOMECOLUMN, 4);
    EXPECT_EQ(n.Text(1), "-1-");
    EXPECT_EQ(n.Text(3), "-3-");
    EXPECT_EQ(n.g.Table.Cells[2].CELLJUSTIFY, 10);
    for (int c = 4; c <= 8; ++c) EXPECT_EQ(n.g.Table.Cells[c].CELLTEXT, nullptr) << c;
    // A rebuild leaves only the title row: eight columns plus cell 0.
    EXPECT_EQ(n.g.Table.Capacity, 9);
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(n.g.Table.COLUMNORDER[c], c);
        EXPECT_EQ(n.g.Table.COLUMNWIDTH[c], 60);
    }
}

TEST(Columns, CountBelowOneMakesOneColumnAndVisibleOutOfRangeKeepsAll) {
    // Each argument is out of range: no columns becomes one, nine visible columns become that one,
    // and a negative fixed count becomes 0.
    NewGrid zero(0, 9, -4);
    EXPECT_EQ(zero.g.Table.COLUMNS, 1);
    EXPECT_EQ(zero.g.Table.VISIBLECOLUMNS, 1);
    EXPECT_EQ(zero.g.Table.FIXEDCOLUMNS, 0);
    EXPECT_EQ(zero.Text(1), "-1-");
}

TEST(Columns, TheGridTitleSurvivesARebuild) {
    NewGrid n;
    StoreCellText(n.g, 0, "Title");
    n.g.Table.Cells[0].CELLFCOLOR = 44;
    n.Fill(3);
    // The rebuild drops the data rows and shrinks the store to 7 + 1 cells, yet cell 0 keeps its
    // text and its color.
    ShapeColumns(n.g, 7, 0, 0);
    EXPECT_EQ(n.Text(0), "Title");
    EXPECT_EQ(n.g.Table.Cells[0].CELLFCOLOR, 44);
    EXPECT_EQ(n.g.Table.ROWS, 0);
    EXPECT_EQ(n.g.Table.Capacity, 8);
}

TEST(Rows, AppendGrowsTheStoreWithCurrentDefaults) {
    NewGrid n;
    n.Fill(2);
    n.g.Table.Defaults.DEFAULTBCOLOR = 5;
    n.g.Table.Modified = 0;
    ASSERT_TRUE(AppendRow(n.g));
    EXPECT_EQ(n.g.Table.ROWS, 3);
    EXPECT_EQ(n.g.Table.LastUsedRow, 3);
    EXPECT_EQ(n.g.Table.Modified, 1);
    // The first growth happened at the first text; make the next one happen now.
    NewGrid fresh;
    fresh.g.Table.Defaults.DEFAULTBCOLOR = 5;
    ASSERT_TRUE(AppendRow(fresh.g));
    EXPECT_EQ(fresh.g.Table.Capacity, 10006);
    EXPECT_EQ(fresh.g.Table.Cells[fresh.Index(1, 3)].CELLBCOLOR, 5);
    // The title row existed before the default changed and keeps its old color; only cells made by
    // the growth take the new one.
    EXPECT_EQ(fresh.g.Table.Cells[fresh.Index(0, 3)].CELLBCOLOR, 7);
}

TEST(Rows, InsertMovesEveryFieldButTheAdvance) {
    NewGrid n;
    n.Fill(2);
    n.g.Table.Cells[n.Index(1, 1)].CELLFCOLOR = 21;
    n.g.Table.Cells[n.Index(1, 1)].CELLDATA = 77;
    n.g.Table.Cells[n.Index(1, 1)].CELLADVANCE = 0;
    n.g.Table.Cells[n.Index(2, 1)].CELLADVANCE = 3;
    // Row 1 becomes a blank row and the old rows 1 and 2 move to 2 and 3. The advance codes of
    // column 1 were 0, 3 and the default 2 for rows 1 to 3, and they read the same afterwards.
    ASSERT_TRUE(InsertRow(n.g, 1));
    EXPECT_EQ(n.g.Table.ROWS, 3);
    EXPECT_EQ(n.Text(n.Index(1, 1)), "");
    EXPECT_EQ(n.Text(n.Index(2, 1)), "r1c1");
    EXPECT_EQ(n.Text(n.Index(3, 5)), "r2c5");
    EXPECT_EQ(n.g.Table.Cells[n.Index(2, 1)].CELLFCOLOR, 21);
    EXPECT_EQ(n.g.Table.Cells[n.Index(2, 1)].CELLDATA, 77u);
    EXPECT_EQ(n.g.Table.Cells[n.Index(1, 1)].CELLDATA, 0u);
    EXPECT_EQ(n.g.Table.Cells[n.Index(1, 1)].CELLFCOLOR, 0);
    // The advance codes stay where they were.
    EXPECT_EQ(n.g.Table.Cells[n.Index(1, 1)].CELLADVANCE, 0);
    EXPECT_EQ(n.g.Table.Cells[n.Index(2, 1)].CELLADVANCE, 3);
    EXPECT_EQ(n.g.Table.Cells[n.Index(3, 1)].CELLADVANCE, 2);
}

TEST(Rows, InsertAndDeleteRefuseRowsOutsideTheTable) {
    NewGrid n;
    n.Fill(2);
    // The table has two rows, so 3 is the first row past its end. Inserting there is refused too;
    // a row at the end comes from AppendRow.
    for (int64_t r : {int64_t{0}, int64_t{-1}, int64_t{3}, int64_t{1} << 40}) {
        EXPECT_FALSE(InsertRow(n.g, r)) << r;
        EXPECT_FALSE(DeleteRow(n.g, r)) << r;
    }
    EXPECT_EQ(n.g.Table.ROWS, 2);
}

TEST(Rows, DeleteClosesTheGapAndLeavesADefaultRowBehind) {
    struct Case {
        int deleted;
        std::vector<std::string> left;
    } cases[] = {{1, {"r2c1", "r3c1"}}, {2, {"r1c1", "r3c1"}}, {3, {"r1c1", "r2c1"}}};
    for (const Case& c : cases) {
        NewGrid n;
        n.Fill(3);
        // Row 3 gets a color and a number so that the checks below can tell a reset row from one
        // whose cells were only moved up. When row 3 itself is deleted nothing moves, and it must
        // still end up with the defaults.
        n.g.Table.Cells[n.Index(3, 1)].CELLFCOLOR = 9;
        n.g.Table.Cells[n.Index(3, 1)].CELLDNUM = 4.5;
        n.g.Table.Cells[n.Index(2, 1)].CELLADVANCE = 1;
        ASSERT_TRUE(DeleteRow(n.g, c.deleted));
        EXPECT_EQ(n.g.Table.ROWS, 2);
        EXPECT_EQ(n.Text(n.Index(1, 1)), c.left[0]) << c.deleted;
        EXPECT_EQ(n.Text(n.Index(2, 1)), c.left[1]) << c.deleted;
        // As with an insert, the advance code belongs to the place and not to the row that moves
        // into it.
        EXPECT_EQ(n.g.Table.Cells[n.Index(2, 1)].CELLADVANCE, 1);
        const GridCell& off = n.g.Table.Cells[n.Index(3, 1)];
        EXPECT_EQ(off.CELLTEXT, nullptr);
        EXPECT_EQ(off.CELLFCOLOR, 0);
        EXPECT_EQ(off.CELLDNUM, 0.0);
        EXPECT_EQ(off.CELLTYPE, 127);
    }
}

TEST(Rows, ClearWithAndWithoutTheRows) {
    NewGrid keep;
    keep.Fill(10);
    keep.g.Table.Cells[keep.Index(4, 4)].CELLADVANCE = 0;
    // Without dropping the rows, the row count, the column titles and the advance codes stay; only
    // the contents of the data cells go.
    ClearDataCells(keep.g, false);
    EXPECT_EQ(keep.g.Table.ROWS, 10);
    EXPECT_EQ(keep.Text(keep.Index(4, 4)), "");
    EXPECT_EQ(keep.g.Table.Cells[keep.Index(4, 4)].CELLADVANCE, 0);
    EXPECT_EQ(keep.Text(2), "-2-");
    EXPECT_EQ(keep.g.Table.Modified, 1);

    NewGrid drop;
    drop.Fill(10);
    // Index 12 is row 3, column 2, a cell that no longer belongs to the table once the rows are
    // dropped, so the cursor is taken off the cells with -1.
    drop.g.Cursor.CURSORCELL = 12;
    ClearDataCells(drop.g, true);
    EXPECT_EQ(drop.g.Table.ROWS, 0);
    EXPECT_EQ(drop.g.Cursor.CURSORCELL, -1);

    NewGrid typed;  // every allocated row counts when the default type is a content type
    typed.Fill(1);
    typed.g.Table.Defaults.DEFAULTTYPE = 2;
    ClearDataCells(typed.g, true);
    // The division gives the rows of the store with the title row, and one is taken off for it. A
    // capacity of 10006 gives 2001 - 1 = 2000 rows.
    EXPECT_EQ(typed.g.Table.ROWS, typed.g.Table.Capacity / 5 - 1);
}

TEST(Columns, OrderMustNameDistinctColumnsAndKeepsAPermutation) {
    // Six columns with four visible: an accepted order names exactly four distinct columns from 1
    // to 6. The refused ones are too short, name column 7, 0 or -1, or name column 1 twice.
    NewGrid n(6, 4, 0);
    const std::vector<std::vector<int32_t>> refused = {
        {1, 2, 3}, {1, 2, 3, 7}, {0, 1, 2, 3}, {1, 1, 2, 3}, {-1, 2, 3, 4}};
    for (const auto& order : refused) {
        EXPECT_FALSE(SetColumnOrder(n.g, order.data(), static_cast<int64_t>(order.size())));
        // A refused order must not be applied in part, so the initial order is checked after each
        // one.
        for (int p = 1; p <= 6; ++p) EXPECT_EQ(n.g.Table.COLUMNORDER[p], p);
    }
    EXPECT_FALSE(SetColumnOrder(n.g, nullptr, 4));
    // Columns 6 and 5 lie beyond the first four and may still be moved to the front. The unnamed
    // columns 3 and 4 follow in ascending order, so the whole array remains a permutation of 1 to
    // 6.
    const int32_t order[] = {6, 1, 5, 2};
    ASSERT_TRUE(SetColumnOrder(n.g, order, 4));
    // Positions count from 1; the leading 0 only fills the unused place.
    const int32_t expected[] = {0, 6, 1, 5, 2, 3, 4};
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(n.g.Table.COLUMNORDER[p], expected[p]) << p;
    // The lookup is the inverse of the order: column 5 stands at position 3. A number that is no
    // column gives -1.
    EXPECT_EQ(PositionOfColumn(n.g, 5), 3);
    EXPECT_EQ(PositionOfColumn(n.g, 4), 6);
    EXPECT_EQ(PositionOfColumn(n.g, 7), -1);
    EXPECT_EQ(PositionOfColumn(n.g, 0), -1);
}

}  // namespace
