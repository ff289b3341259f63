// The cell source of a virtual grid: what the host is asked and given, the switch and the row count,
// the store keeping only the titles, the vertical bar over any count, and the store's ceiling.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cells/cell_source.h"
#include "cells/values.h"
#include "exchange/clipboard_text.h"
#include "exchange/csv.h"
#include "grid_fixture.h"
#include "interact/navigation.h"
#include "interact/selection.h"
#include "render/vertical_bar.h"

namespace {

// A host of computed rows: "r<row>c<column>", and a record of every question and value.
class TableHost : public HostRows {
public:
    // One question as it arrived: which cell, which values were wanted, and what the grid had
    // filled in beforehand.
    struct Asked {
        int64_t row;
        int32_t column;
        uint32_t mask;
        int32_t presetType;
        uint8_t presetJustify, presetEdit;
    };
    std::vector<Asked> asked;
    std::vector<HostCellValue> given;
    std::vector<std::string> givenTexts;
    std::vector<std::pair<int64_t, int64_t>> hints;
    bool refuse = false;
    std::string longText;  // given instead of the computed text when set
    int32_t type = -1;  // the type given, -1 for none

    void Get(HostCellValue& v) override {
        // Recorded before anything is answered, since the answers below overwrite the type that
        // came in.
        asked.push_back({v.row, v.column, v.mask, v.type, v.justify, v.edit});
        const std::string text =
            !longText.empty() ? longText : "r" + std::to_string(v.row) + "c" + std::to_string(v.column);
        // The host fills in just what the mask asks for. snprintf cuts the text to textMax - 1
        // characters and ends it with a NUL, so a long text cannot run past the grid's buffer.
        if (v.mask & SourceText) std::snprintf(v.text, static_cast<size_t>(v.textMax), "%s", text.c_str());
        if (v.mask & SourceType) v.type = type;
        if (v.mask & SourceNumber) v.number = static_cast<double>(v.row);
    }
    bool Set(const HostCellValue& v) override {
        given.push_back(v);
        // The copied value holds a pointer to the text and not the text itself, so the characters
        // are kept separately, under the same position in givenTexts.
        givenTexts.push_back(v.text ? v.text : "<null>");
        return !refuse;
    }
    void CacheHint(int64_t first, int64_t last) override { hints.push_back({first, last}); }
    bool Sort(int32_t, bool, int32_t) override { return true; }
    bool Find(HostFind&) override { return false; }
};

// A grid in virtual mode with its own host. The record points at the host member of this very
// object, so a copied VirtualGrid would still ask the first one's host.
struct VirtualGrid : NewGrid {
    TableHost host;
    explicit VirtualGrid(int64_t rows = 100000000, int columns = 6) : NewGrid(columns) {
        g.Virtual.Host = &host;
        // The mode comes before the count, because a row count is refused while the grid is not
        // virtual.
        SetVirtualMode(g, true);
        SetVirtualRowCount(g, rows);
    }
    int64_t At(int64_t row, int64_t column) const { return CellIndexAt(g, row, column); }
};

TEST(CellSource, ADataCellIsTheHostsAnswerAndATitleTheStoresOwn) {
    VirtualGrid v;
    SetCellText(v.g, 2, "Amount");
    SourcedCell scratch;
    // With six columns this cell has the index 77000000 * 6 + 3 = 462000003, which the host sees
    // as row and column again and not as an index.
    const GridCell& cell = SourceCellAt(v.g, v.At(77000000, 3), scratch);
    ASSERT_NE(cell.CELLTEXT, nullptr);
    EXPECT_STREQ(cell.CELLTEXT, "r77000000c3");
    EXPECT_EQ(cell.CELLTYPE, 2) << "a type left alone: text, since the cell has one";
    EXPECT_EQ(cell.CELLDNUM, 77000000.0);
    ASSERT_EQ(v.host.asked.size(), 1u);
    EXPECT_EQ(v.host.asked[0].row, 77000000);
    EXPECT_EQ(v.host.asked[0].column, 3);
    // 15 is the four lowest bits together: all values of the cell are asked for in a single
    // question, which is why one question is expected above.
    EXPECT_EQ(v.host.asked[0].mask, 15u);
    // The type arrives as -1, meaning none given, so a host that leaves it alone can be told from
    // one that answers 0. Justify and edit mode arrive with usable presets instead.
    EXPECT_EQ(v.host.asked[0].presetType, -1);
    EXPECT_EQ(v.host.asked[0].presetJustify, v.g.Table.Defaults.DEFAULTJUSTIFY);
    EXPECT_EQ(v.host.asked[0].presetEdit, 0);
    // The titles are the store's: the host is not asked.
    EXPECT_STREQ(SourceTextAt(v.g, 2, scratch), "Amount");
    EXPECT_EQ(v.host.asked.size(), 1u);
}

TEST(CellSource, TypesTextsAndRowsOutsideTheCount) {
    VirtualGrid v(10);
    SourcedCell scratch;
    // The type the host answers and the type the cell ends up with. The type of a cell is one
    // byte, so 300 taken as it is would turn into 44; it has to be treated as no type at all.
    struct Case {
        const char* what;
        int32_t type;
        const char* longText;
        uint8_t expectedType;
    } cases[] = {
        {"a type given", 3, "", 3},
        {"no type given: text, as the cell has one", -1, "", 2},
        {"a type out of range counts as none", 300, "", 2},
    };
    for (const Case& c : cases) {
        v.host.type = c.type;
        EXPECT_EQ(SourceCellAt(v.g, v.At(4, 1), scratch).CELLTYPE, c.expectedType) << c.what;
    }
    // A text longer than the buffer is cut.
    v.host.type = -1;
    v.host.longText = std::string(10000, 'x');
    const GridCell& cell = SourceCellAt(v.g, v.At(4, 1), scratch);
    // One place of the buffer is taken by the closing NUL.
    EXPECT_EQ(std::string(cell.CELLTEXT).size(), static_cast<size_t>(SourceTextMax - 1));
    // Rows beyond the count are default cells, asked of nobody.
    v.host.asked.clear();
    // Row 11 of 10 has a valid index but no data, so it comes back with a null text and the
    // default type.
    EXPECT_EQ(SourceCellAt(v.g, v.At(11, 1), scratch).CELLTEXT, nullptr);
    EXPECT_EQ(SourceCellAt(v.g, v.At(11, 1), scratch).CELLTYPE, v.g.Table.Defaults.DEFAULTTYPE);
    EXPECT_TRUE(v.host.asked.empty());
}

TEST(CellSource, ValuesAreGivenToTheHostWhichMayRefuse) {
    VirtualGrid v;
    // The result is the host's own answer: true here, and false below once the host refuses.
    EXPECT_TRUE(GiveHostCell(v.g, v.At(5, 2), SourceText, "new", -1));
    ASSERT_EQ(v.host.given.size(), 1u);
    EXPECT_EQ(v.host.given[0].row, 5);
    EXPECT_EQ(v.host.given[0].column, 2);
    EXPECT_EQ(v.host.given[0].mask, SourceText);
    EXPECT_EQ(v.host.givenTexts[0], "new");
    v.host.refuse = true;
    // The last cell of the grid, row 100000000 and column 6, is still a data cell, so the host
    // hears of it and is the one that says no.
    EXPECT_FALSE(GiveHostCell(v.g, v.At(100000000, 6), SourceType | SourceText, "TRUE", 1));
    EXPECT_EQ(v.host.given.back().type, 1);
    // No data cell of the rows: the host hears nothing.
    const size_t before = v.host.given.size();
    // One row past the end, and then index 3, a column title: both are turned away before the host
    // is called.
    EXPECT_FALSE(GiveHostCell(v.g, v.At(100000001, 1), SourceText, "x", -1));
    EXPECT_FALSE(GiveHostCell(v.g, 3, SourceText, "x", -1));
    EXPECT_EQ(v.host.given.size(), before);
}

TEST(CellSource, SwitchingDropsTheStoresRowsAndKeepsTheColumns) {
    NewGrid n(4);
    n.Fill(3);
    n.g.Table.COLUMNWIDTH[2] = 99;
    SetCellText(n.g, 1, "Name");
    n.g.Cursor.CURSORCELL = n.Index(2, 2);
    // The switch answers the mode that was on before, hence false here and true when it is turned
    // off further down.
    EXPECT_FALSE(SetVirtualMode(n.g, true));
    EXPECT_EQ(n.g.Table.ROWS, 0);
    // What is left is the grid title and four column titles, cells 0 to 4.
    EXPECT_EQ(n.g.Table.Capacity, 5);
    // The cursor stood on a data cell that no longer exists, so it is reset to -1 instead of
    // keeping an index past the store.
    EXPECT_EQ(n.g.Cursor.CURSORCELL, -1);
    EXPECT_EQ(n.g.Table.COLUMNWIDTH[2], 99);
    EXPECT_EQ(n.Text(1), "Name");
    // The store takes the titles and nothing of the data rows.
    EXPECT_TRUE(EnsureCell(n.g, 4));
    EXPECT_FALSE(EnsureCell(n.g, 5));
    StoreCellText(n.g, 6, "lost");
    EXPECT_EQ(n.g.Table.Capacity, 5);
    EXPECT_EQ(DataRowCount(n.g), 0);
    // The count: 0 to 2^40.
    EXPECT_TRUE(SetVirtualRowCount(n.g, MaxVirtualRows));
    EXPECT_FALSE(SetVirtualRowCount(n.g, MaxVirtualRows + 1));
    EXPECT_FALSE(SetVirtualRowCount(n.g, -1));
    EXPECT_EQ(DataRowCount(n.g), MaxVirtualRows);
    EXPECT_TRUE(SetVirtualMode(n.g, false));
    // Leaving virtual mode does not carry the host's count over: the 2^40 rows are gone and the
    // store has none of its own.
    EXPECT_EQ(DataRowCount(n.g), 0);
    EXPECT_FALSE(SetVirtualRowCount(n.g, 5)) << "only in virtual mode";
}

TEST(CellSource, TheCursorReachesTheLastOfTwoToTheFortyRows) {
    VirtualGrid v(MaxVirtualRows);
    v.g.View.VisibleRows = 10;
    v.g.Cursor.CURSORCELL = v.At(MaxVirtualRows - 1, 6);
    v.g.Cursor.CursorRow = MaxVirtualRows - 1;
    v.g.Cursor.CursorColumn = 6;
    // The ten visible rows end at the cursor's row, so the step down leads to a row that is not in
    // view yet.
    v.g.View.HOMEROW = MaxVirtualRows - 10;
    EXPECT_TRUE(MoveCursor(v.g, NavigateDown, false));
    EXPECT_EQ(v.g.Cursor.CursorRow, MaxVirtualRows);
    // The index is 2^40 * 6 + 6 = 6597069766662, far beyond 32 bits, so cell indexes have to stay
    // 64 bits wide on the whole way through the cursor code.
    EXPECT_EQ(v.g.Cursor.CURSORCELL, MaxVirtualRows * 6 + 6);
    EXPECT_FALSE(MoveCursor(v.g, NavigateDown, false)) << "the last row";
    // Select all is one rectangle, whatever the rows.
    ASSERT_TRUE(SelectAllCells(v.g));
    EXPECT_EQ(v.g.Selection.SelectionTop, 1);
    EXPECT_EQ(v.g.Selection.SelectionBottom, MaxVirtualRows);
    // Moving and selecting work on row numbers alone; asking for contents here would never end on
    // a grid of this size.
    EXPECT_TRUE(v.host.asked.empty());
}

TEST(CellSource, ACopyAndAnExportAskRowByRow) {
    VirtualGrid v(3, 2);
    SelectCells(v.g, v.At(2, 1), v.At(3, 2));
    EXPECT_EQ(SelectionCopyText(v.g), "r2c1\tr2c2\r\nr3c1\tr3c2");
    // Two rows of two cells need four questions, one for each cell, and none for row 1, which is
    // outside the selection.
    ASSERT_EQ(v.host.asked.size(), 4u);
    for (const TableHost::Asked& a : v.host.asked) EXPECT_GE(a.row, 2);
    v.host.asked.clear();
    EXPECT_EQ(CsvText(v.g, ',', 1), "r1c1,r1c2\r\nr2c1,r2c2\r\nr3c1,r3c2\r\n");
    ASSERT_EQ(v.host.asked.size(), 6u);
    // i / 2 + 1 gives the rows 1, 1, 2, 2, 3, 3: the export finishes a row before it goes on to
    // the next.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(v.host.asked[i].row, static_cast<int64_t>(i / 2 + 1)) << i;
    const std::vector<std::pair<int64_t, int64_t>> hints = {{1, 1}, {2, 2}, {3, 3}};
    // The export announces each row on its own before reading it. The hints were not cleared after
    // the copy, so three entries also mean that the copy sent none.
    EXPECT_EQ(v.host.hints, hints);
}

TEST(CellSource, APasteGivesEachPieceToTheHostAndAddsNoRows) {
    VirtualGrid v(3, 2);
    v.g.Cursor.CURSORCELL = v.At(2, 1);
    const std::string text = "a\tb\r\nc\td\r\ne\tf";
    // The cursor is in row 2 of 3, so two of the three pasted rows fit. The third is dropped and
    // noted, since the number of rows belongs to the host and a paste cannot raise it.
    const unsigned noted = PasteText(v.g, text.c_str(), text.size() + 1, nullptr, nullptr);
    EXPECT_EQ(noted, unsigned{RowsExceeded});
    const std::vector<std::string> texts = {"a", "b", "c", "d"};
    EXPECT_EQ(v.host.givenTexts, texts);
    // The fourth piece, d, lands in the second pasted row: row 3, column 2.
    EXPECT_EQ(v.host.given[3].row, 3);
    EXPECT_EQ(v.host.given[3].column, 2);
    EXPECT_EQ(DataRowCount(v.g), 3);
}

TEST(VerticalBar, UpToTwoToTheThirtyRowsAPositionIsARow) {
    NewGrid n;
    n.g.View.VisibleRows = 10;
    n.Fill(30);
    // 21 is the last home row that still fills the window: rows 21 to 30 are the ten visible ones.
    n.g.View.HOMEROW = 21;
    const VerticalBar bar = VerticalBarOf(n.g);
    EXPECT_EQ(bar.minimum, 1);
    EXPECT_EQ(bar.maximum, 30);
    EXPECT_EQ(bar.page, 10);
    EXPECT_EQ(bar.position, 21);
    EXPECT_EQ(HomeRowAtBarPosition(n.g, 99), 30) << "kept inside the rows; the layout keeps the last page";
    // 2^30 rows is the largest count for which a position is still the row itself; the last page
    // starts at 2^30 - 9 on both scales.
    VirtualGrid v(int64_t{1} << 30);
    v.g.View.VisibleRows = 10;
    v.g.View.HOMEROW = (int64_t{1} << 30) - 9;
    EXPECT_EQ(VerticalBarOf(v.g).maximum, 1 << 30);
    EXPECT_EQ(VerticalBarOf(v.g).position, (1 << 30) - 9);
}

TEST(VerticalBar, BeyondTheBarsRangeItsEndsAreTheFirstAndLastHomeRows) {
    VirtualGrid v(MaxVirtualRows);
    v.g.View.VisibleRows = 10;
    // Both scales end one page before their last value, so with ten visible rows the last home row
    // 2^40 - 9 belongs to the position 2^30 - 9.
    const int64_t lastHome = MaxVirtualRows - 9, lastPosition = (int64_t{1} << 30) - 9;
    struct Case {
        int64_t home, position;
    } cases[] = {{1, 1}, {lastHome, lastPosition}, {lastHome / 2, lastPosition / 2}};
    for (const Case& c : cases) {
        v.g.View.HOMEROW = c.home;
        const VerticalBar bar = VerticalBarOf(v.g);
        EXPECT_EQ(bar.maximum, 1 << 30);
        // Positions are scaled and rounded here, so one step of difference is allowed; the way
        // back from the two ends must be exact, as checked below.
        EXPECT_NEAR(static_cast<double>(bar.position), static_cast<double>(c.position), 1.0) << c.home;
    }
    EXPECT_EQ(HomeRowAtBarPosition(v.g, lastPosition), lastHome);
    // Positions past either end are held at the first or last home row, so no drag can scroll out
    // of the grid.
    EXPECT_EQ(HomeRowAtBarPosition(v.g, lastPosition + 5), lastHome);
    EXPECT_EQ(HomeRowAtBarPosition(v.g, 1), 1);
    EXPECT_EQ(HomeRowAtBarPosition(v.g, -3), 1);
    // Each position moves the home by about the rows it stands for: 2^40 rows over 2^30 positions.
    const int64_t step = HomeRowAtBarPosition(v.g, 1001) - HomeRowAtBarPosition(v.g, 1000);
    EXPECT_NEAR(static_cast<double>(step), 1024.0, 1.0);
}

TEST(StoreCeiling, AShareOfMemoryBecomesCellsWithinTheLimits) {
    // Memory in bytes and the cells it allows, counted at 64 bytes each: 1 GiB would give 2^24
    // cells and is raised to the least ceiling 2^25, while 1 TiB would give 2^34 and is held at
    // INT32_MAX.
    struct Case {
        uint64_t bytes;
        int64_t cells;
    } cases[] = {
        {0, int64_t{1} << 25},
        {uint64_t{1} << 30, int64_t{1} << 25},  // 1 GiB: fewer cells than the least ceiling
        {uint64_t{12} << 30, (int64_t{12} << 30) / 64},  // 12 GiB: 201,326,592 cells
        {uint64_t{1} << 40, INT32_MAX},  // 1 TiB: no more than a 32-bit index names
    };
    for (const Case& c : cases) EXPECT_EQ(StoreCeilingFor(c.bytes), c.cells) << c.bytes;
}

TEST(StoreCeiling, TheStoreGrowsUpToItsOwnCeilingAndNoFurther) {
    NewGrid n(10);
    n.g.Table.StoreCeiling = 100001;  // 10,000 rows of 10
    // With a ceiling of 100001 cells the last index is 100000, so 100001 is the first one refused.
    EXPECT_FALSE(EnsureCell(n.g, 100001));
    EXPECT_TRUE(EnsureCell(n.g, 10005));
    EXPECT_EQ(n.g.Table.Capacity, 10 * 2000 + 11) << "one growth step past what was asked, no more";
    // A ceiling beyond the fixed 2^25 of a record of its own lets the store hold more.
    EXPECT_FALSE(StoreCanHold(n.g, int64_t{1} << 25));
    // The same index that was refused under the small ceiling is accepted once the record's own
    // ceiling is raised, so the ceiling is read at each call.
    n.g.Table.StoreCeiling = int64_t{1} << 28;
    EXPECT_TRUE(StoreCanHold(n.g, int64_t{1} << 25));
    // 2^28 = 268435456 cells: the row of 268435449 ends at 268435451, the next row's at 268435461.
    EXPECT_TRUE(StoreCanHold(n.g, 268435449));
    EXPECT_FALSE(StoreCanHold(n.g, 268435450)) << "its row would end beyond the ceiling";
    // Even with a ceiling of 2^40 cells the width of the store's index still sets the limit.
    n.g.Table.StoreCeiling = int64_t{1} << 40;
    EXPECT_FALSE(StoreCanHold(n.g, INT32_MAX)) << "no store index beyond 32 bits";
}

}  // namespace
