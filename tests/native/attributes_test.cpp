// Cell attributes: the range rules of the per-cell, column, row and default setters and the getters.
#include <gtest/gtest.h>

#include "cells/attributes.h"
#include "tests/native/grid_fixture.h"

namespace {

// One setter call on a fresh grid. Since a refused value leaves the cell at its default, expected
// holds either the value as stored or that default: justify 11 reads back as 11, but 12 is past
// the range and reads back as 7.
struct CellCase {
    CellAttribute attribute;
    int64_t value;
    int expected;  // what the getter answers afterwards; the cell started at its default
};

TEST(CellSetters, StoreInRangeValuesAndAlwaysGrowAndMarkModified) {
    const CellCase cases[] = {
        {AttrJustify, 11, 11}, {AttrJustify, 12, 7},           {AttrFColor, 126, 126}, {AttrFColor, 127, 0},
        {AttrBColor, 0, 0},    {AttrBColor, 127, 7},           {AttrFont, 0x105, 5},   {AttrIcon, 126, 126},
        {AttrMark, 0, 1},      {AttrRestriction, 4, 4},        {AttrAdvance, 4, 4},    {AttrAdvance, 200, 2},
        {AttrEdit, 4, 4},      {AttrFColor, 0x17F, 127 - 127},
    };
    for (const CellCase& c : cases) {
        // A new grid for each case, because the growth and the Modified flag left by one case
        // would hide a missing one in the next.
        NewGrid n;
        const int64_t index = 2000;
        SetCellAttribute(n.g, c.attribute, index, c.value);
        // The five-column grid starts with 6 cells, the grid title and five column titles.
        // Reaching cell 2000 grows it to 6 + 2000 * 5 = 10006, and this holds for refused values
        // too: the store grows and is marked before the range matters.
        EXPECT_EQ(n.g.Table.Capacity, 10006) << c.attribute << " " << c.value;
        EXPECT_EQ(n.g.Table.Modified, 1) << c.attribute << " " << c.value;
        // The low byte decides for font and text colour: 0x105 is stored as 5, while 0x17F becomes
        // 127, one past the last text colour, so the cell keeps 0.
        EXPECT_EQ(GetCellAttribute(n.g, c.attribute, index), c.expected) << c.attribute << " " << c.value;
    }
}

TEST(CellSetters, EditModeOutOfRangeDoesNothingAtAll) {
    NewGrid n;
    // Edit mode is the exception among these setters: 5 is refused before the store is touched, so
    // the capacity stays at 6 and the grid does not count as modified.
    SetCellAttribute(n.g, AttrEdit, 2000, 5);
    EXPECT_EQ(n.g.Table.Capacity, 6);
    EXPECT_EQ(n.g.Table.Modified, 0);
}

TEST(CellSetters, NegativeAndHugeIndexesAreIgnored) {
    NewGrid n;
    // The three indexes fail for different reasons: below the store, within 32 bits but far beyond
    // what the store may hold, and beyond 32 bits. Cut to 32 bits, 1 << 33 would be 0 and would
    // hit the grid title, so the index has to be checked at full width.
    for (int64_t index : {int64_t{-1}, int64_t{2147483000}, int64_t{1} << 33}) {
        SetCellAttribute(n.g, AttrFColor, index, 3);
        EXPECT_EQ(n.g.Table.Capacity, 6) << index;
        EXPECT_EQ(n.g.Table.Modified, 0) << index;
    }
}

TEST(Getters, OutsideTheStoreAnswerTheDefaultByteOrNoEdit) {
    NewGrid n;
    // 9 differs from the font 2 that new cells get, so the answer must come from the current
    // default byte and not from a constant.
    n.g.Table.Defaults.DEFAULTFONT = 9;
    EXPECT_EQ(GetCellAttribute(n.g, AttrFont, 500), 9);
    EXPECT_EQ(GetCellAttribute(n.g, AttrFont, -1), 9);
    // Edit mode does not follow its default byte outside the store; it answers 127, which is above
    // the highest mode the setters accept, 4.
    EXPECT_EQ(GetCellAttribute(n.g, AttrEdit, 500), 127);
    EXPECT_EQ(GetCellAttribute(n.g, AttrJustify, 500), 7);
}

// What a column setter does with one value: stored says whether the value is in the member's
// range, modified whether a successful store also sets the grid's Modified flag. Mark and edit
// mode store without setting it.
struct RunCase {
    CellAttribute attribute;
    int64_t value;
    bool stored;
    bool modified;
};

TEST(ColumnSetters, RangeArgumentAndModifiedFollowTheMember) {
    const RunCase cases[] = {
        {AttrJustify, 11, true, true},    {AttrJustify, 12, false, false},  {AttrFColor, 127, true, true},
        {AttrFont, 258, true, true},      {AttrIcon, 258, false, false},    {AttrIcon, 127, true, true},
        {AttrMark, 2, true, false},       {AttrMark, 3, false, false},      {AttrEdit, 4, true, false},
        {AttrEdit, 5, false, false},      {AttrRestriction, 4, true, true}, {AttrAdvance, 127, true, true},
        {AttrAdvance, 128, false, false}, {AttrBColor, -1, true, true},
    };
    for (const RunCase& c : cases) {
        NewGrid n;
        n.Fill(3);
        // Cleared after filling, so that a 1 further down can come from the column setter alone.
        n.g.Table.Modified = 0;
        SetColumnAttribute(n.g, c.attribute, 2, c.value);
        // Low-byte members see -1 as 255 and 258 as 2.
        const int64_t low = c.value & 0xFF;
        // The attribute table tells which part of the argument the member reads, so the expected
        // value follows the same rule: font 258 is expected as 2, while icon 258 stays 258 and is
        // refused.
        const bool lowByte = AttributeOf(c.attribute).column.argument == LowByte;
        const int expectedValue = static_cast<int>(lowByte ? low : c.value);
        // A case marked as stored must also pass the table's maximum. Background colour -1 is read
        // as 255, and counts as stored just when the column maximum reaches that far.
        const bool stored = c.stored && expectedValue <= AttributeOf(c.attribute).column.max;
        for (int r = 1; r <= 3; ++r) {
            const int got = GetCellAttribute(n.g, c.attribute, n.Index(r, 2));
            if (stored) EXPECT_EQ(got, expectedValue) << c.attribute << " " << c.value;
            // Columns 1 and 3 on either side of the target must still agree with each other; a run
            // that started one cell off would change one of them.
            EXPECT_EQ(GetCellAttribute(n.g, c.attribute, n.Index(r, 1)),
                      GetCellAttribute(n.g, c.attribute, n.Index(r, 3)));
        }
        EXPECT_EQ(n.g.Table.Modified, stored && c.modified ? 1 : 0) << c.attribute << " " << c.value;
        EXPECT_EQ(GetCellAttribute(n.g, c.attribute, 2),
                  GetCellAttribute(n.g, c.attribute, 3));  // titles untouched
    }
}

TEST(ColumnSetters, ColumnZeroReachesEveryDataCellAndNoTitle) {
    NewGrid n;
    n.Fill(3);
    SetColumnAttribute(n.g, AttrBColor, 0, 5);
    // With five columns the cells 1 to 5 are titles and row r starts at r * 5 + 1, so three rows
    // fill 6 to 20.
    for (int i = 6; i <= 20; ++i) EXPECT_EQ(n.g.Table.Cells[i].CELLBCOLOR, 5) << i;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(n.g.Table.Cells[i].CELLBCOLOR, 7) << i;
    EXPECT_EQ(n.g.Table.Cells[21].CELLBCOLOR, 7);  // allocated, beyond the rows

    NewGrid empty;
    // Column 0 with no rows, a column past the fifth and a negative column all find nothing to
    // write, and so must not mark the grid as modified.
    SetColumnAttribute(empty.g, AttrBColor, 0, 5);
    SetColumnAttribute(empty.g, AttrBColor, 6, 5);
    SetColumnAttribute(empty.g, AttrBColor, -1, 5);
    EXPECT_EQ(empty.g.Table.Modified, 0);
}

TEST(RowSetters, WholeArgumentMembersRefuseValuesAboveTheirRange) {
    NewGrid n;
    n.Fill(3);
    n.g.Table.Modified = 0;
    // 258 has the low byte 2, which is the font the cells have already. The Modified flag is
    // therefore what separates a refusal from a store of the low byte.
    SetRowAttribute(n.g, AttrFont, 2, 258);
    EXPECT_EQ(n.g.Table.Cells[n.Index(2, 1)].CELLFONT, 2);
    EXPECT_EQ(n.g.Table.Modified, 0);
    // The row setters have narrower ranges than the column setters: 4 is accepted for restriction
    // and advance on a column, but refused here.
    SetRowAttribute(n.g, AttrRestriction, 2, 4);
    SetRowAttribute(n.g, AttrAdvance, 2, 4);
    EXPECT_EQ(n.g.Table.Cells[n.Index(2, 1)].CELLRESTRICTION, 0);
    EXPECT_EQ(n.g.Table.Cells[n.Index(2, 1)].CELLADVANCE, 2);
    SetRowAttribute(n.g, AttrRestriction, 2, 3 + 256);  // low byte: 3
    EXPECT_EQ(n.g.Table.Cells[n.Index(2, 5)].CELLRESTRICTION, 3);
    // Restriction 3 was stored just above, yet the flag stays 0: this member does not mark the
    // grid when set by row. Font does, as the next step shows.
    EXPECT_EQ(n.g.Table.Modified, 0);
    SetRowAttribute(n.g, AttrFont, 3, 11);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(n.g.Table.Cells[n.Index(3, c)].CELLFONT, 11);
    EXPECT_EQ(n.g.Table.Cells[n.Index(2, 1)].CELLFONT, 2);
    EXPECT_EQ(n.g.Table.Modified, 1);
    // Row 4 lies below the three rows, so its cells keep their font.
    SetRowAttribute(n.g, AttrFont, 4, 11);
    EXPECT_EQ(n.g.Table.Cells[n.Index(4, 1)].CELLFONT, 2);
}

TEST(RowSetters, TextColourRowZeroIsTheTitleRowEvenWithoutRows) {
    NewGrid n;
    // Row 0 means different things by member: for text colour it is the title row, cells 1 to 5,
    // without the grid title in cell 0; for background colour it is all data rows.
    SetRowAttribute(n.g, AttrFColor, 0, 4);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(n.g.Table.Cells[c].CELLFCOLOR, 4);
    EXPECT_EQ(n.g.Table.Cells[0].CELLFCOLOR, 0);
    SetRowAttribute(n.g, AttrBColor, 0, 4);  // every data row: there are none
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(n.g.Table.Cells[c].CELLBCOLOR, 7);
    n.Fill(2);
    SetRowAttribute(n.g, AttrBColor, 0, 4);
    for (int i = 6; i <= 15; ++i) EXPECT_EQ(n.g.Table.Cells[i].CELLBCOLOR, 4);
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(n.g.Table.Cells[c].CELLBCOLOR, 7);
}

TEST(DefaultSetters, ChangeOnlyCellsMadeLater) {
    NewGrid n;
    n.Fill(1);
    n.g.Table.Modified = 0;
    SetDefaultAttribute(n.g, AttrBColor, 5);
    SetDefaultAttribute(n.g, AttrMark, 2);  // refused: defaults are 0 or 1
    SetDefaultAttribute(n.g, AttrEdit, 0x100 + 3);  // low byte of wParam
    SetDefaultAttribute(n.g, AttrType, 128);
    EXPECT_EQ(n.g.Table.Defaults.DEFAULTBCOLOR, 5);
    EXPECT_EQ(n.g.Table.Defaults.DEFAULTMARK, 0);
    EXPECT_EQ(n.g.Table.Defaults.DEFAULTEDIT, 3);
    EXPECT_EQ(n.g.Table.Defaults.DEFAULTTYPE, 127);
    // Cell 6 was made under the old default 7; a changed default does not reach back into existing
    // cells, nor does it mark the grid as modified.
    EXPECT_EQ(n.g.Table.Cells[6].CELLBCOLOR, 7);
    EXPECT_EQ(n.g.Table.Modified, 0);
    // A row appended into cells allocated earlier keeps what they were made with.
    ASSERT_TRUE(AppendRow(n.g));
    EXPECT_EQ(n.g.Table.Cells[n.Index(2, 1)].CELLBCOLOR, 7);
}

}  // namespace
