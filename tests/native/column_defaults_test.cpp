// Column defaults on the grid record: what the column setters remember while the switch is on,
// which rows take it and when, the justify a stored value keeps, and the state file's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/attributes.h"
#include "cells/column_defaults.h"
#include "cells/values.h"
#include "exchange/clipboard_text.h"
#include "exchange/state_load.h"
#include "exchange/state_writer.h"
#include "tests/native/grid_fixture.h"

namespace {

// Three columns and no rows, column defaults on.
struct DefaultsGrid : NewGrid {
    DefaultsGrid() : NewGrid(3) { g.Settings.COLUMNDEFAULTS = 1; }
    const GridCell& At(int row, int column) const { return g.Table.Cells[Index(row, column)]; }
};

// One member of the attribute table as a column setter gives it, and the value it gives.
struct Member {
    const char* what;
    CellAttribute attribute;
    uint8_t GridCell::*field;
    int value;  // differs from the default of new cells
};
const Member Members[] = {
    {"justify", AttrJustify, &GridCell::CELLJUSTIFY, 4},
    {"text colour", AttrFColor, &GridCell::CELLFCOLOR, 127},
    {"background", AttrBColor, &GridCell::CELLBCOLOR, 5},
    {"font", AttrFont, &GridCell::CELLFONT, 3},
    {"icon", AttrIcon, &GridCell::CELLICON, 9},
    {"mark", AttrMark, &GridCell::CELLMARK, 2},
    {"edit mode", AttrEdit, &GridCell::CELLEDIT, 3},
    {"restriction", AttrRestriction, &GridCell::CELLRESTRICTION, 2},
    {"advance", AttrAdvance, &GridCell::CELLADVANCE, 4},
};

// The ways a row appears, each leaving the row it made.
struct Way {
    const char* what;
    int (*make)(DefaultsGrid& n);
};
const Way Ways[] = {
    {"append",
     [](DefaultsGrid& n) {
         AppendRow(n.g);
         return static_cast<int>(n.g.Table.ROWS);
     }},
    {"insert before row 1",
     [](DefaultsGrid& n) {
         // The rows already there are made with the setting off: only the insert can give row 1 the value.
         n.g.Settings.COLUMNDEFAULTS = 0;
         AppendRow(n.g);
         AppendRow(n.g);
         n.g.Settings.COLUMNDEFAULTS = 1;
         InsertRow(n.g, 1);
         return 1;
     }},
    {"a text stored three rows below",
     [](DefaultsGrid& n) {
         SetCellText(n.g, n.Index(3, 3), "x");
         return 2;  // a row between the old last row and the text's
     }},
    {"a paste adding rows",
     [](DefaultsGrid& n) {
         n.g.Settings.COLUMNDEFAULTS = 0;
         AppendRow(n.g);
         n.g.Settings.COLUMNDEFAULTS = 1;
         n.g.Settings.ALLOWPASTEADDROWS = 1;
         n.g.Cursor.CURSORCELL = n.Index(1, 3);
         const std::string text = "a\r\nb\r\nc";
         PasteText(n.g, text.c_str(), text.size(), nullptr, nullptr);
         return 3;
     }},
};

TEST(ColumnDefaults, EveryAttributeOfTheTableReachesTheRowsThatAppear) {
    for (const Way& way : Ways) {
        for (const Member& m : Members) {
            DefaultsGrid n;
            SetColumnAttribute(n.g, m.attribute, 2, m.value);  // no rows yet: only remembered
            const int row = way.make(n);
            EXPECT_EQ(n.At(row, 2).*m.field, m.value) << way.what << ", " << m.what;
            // Column 1 remembers nothing and keeps the default of new cells.
            EXPECT_EQ(n.At(row, 1).*m.field, n.g.Table.Defaults.*DefaultByteOf(m.field))
                << way.what << ", " << m.what;
        }
    }
}

TEST(ColumnDefaults, OffTheRowsTakeOnlyTheDefaultsOfNewCells) {
    for (const Way& way : Ways) {
        DefaultsGrid n;
        n.g.Settings.COLUMNDEFAULTS = 0;
        SetColumnAttribute(n.g, AttrBColor, 2, 5);
        EXPECT_TRUE(n.g.Table.ColumnDefaults.empty()) << way.what;
        const int row = way.make(n);
        // The ways switch the setting on again after their set-up; nothing was remembered.
        EXPECT_EQ(n.At(row, 2).CELLBCOLOR, 7) << way.what;
    }
}

TEST(ColumnDefaults, ColumnZeroRemembersForEveryColumnAndValuesOutOfRangeAreNot) {
    DefaultsGrid n;
    SetColumnAttribute(n.g, AttrFont, 0, 4);
    SetColumnAttribute(n.g, AttrJustify, 2, 12);  // beyond 11: the setter refuses it
    SetColumnAttribute(n.g, AttrEdit, 3, 5);  // beyond 4
    SetColumnAttribute(n.g, AttrBColor, 4, 5);  // no column 4
    AppendRow(n.g);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(n.At(1, c).CELLFONT, 4) << c;
    EXPECT_EQ(n.At(1, 2).CELLJUSTIFY, 7);
    EXPECT_EQ(n.At(1, 3).CELLEDIT, n.g.Table.Defaults.DEFAULTEDIT);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(n.At(1, c).CELLBCOLOR, 7) << c;
}

TEST(ColumnDefaults, TheValueSettersAndSwitchesAreRememberedByTheirField) {
    DefaultsGrid n;
    RememberColumnByte(n.g, 1, &GridCell::CELLTYPE, 0);
    RememberColumnByte(n.g, 2, &GridCell::CELLFORMAT, 1);
    RememberColumnByte(n.g, 2, &GridCell::CELLWIDTH, 7);
    RememberColumnByte(n.g, 3, &GridCell::CELLPRECISION, 0);
    RememberColumnSwitch(n.g, 3, &ColumnFlagSet::Numeric, false);
    AppendRow(n.g);
    EXPECT_EQ(n.At(1, 1).CELLTYPE, 0) << "a check box without a text";
    EXPECT_EQ(n.At(1, 1).CELLTEXT, nullptr);
    EXPECT_EQ(n.g.Table.ROWS, 1);
    EXPECT_EQ(n.At(1, 2).CELLFORMAT, 1);
    EXPECT_EQ(n.At(1, 2).CELLWIDTH, 7);
    EXPECT_EQ(n.At(1, 3).CELLPRECISION, 0);
    // The type is the byte alone: the cell is not rendered, the others keep theirs.
    EXPECT_EQ(n.At(1, 2).CELLTYPE, 127);
}

TEST(ColumnDefaults, AClearOrACutGivesTheEmptiedCellsTheRememberedValues) {
    DefaultsGrid n;
    AppendRow(n.g);
    AppendRow(n.g);
    SetColumnAttribute(n.g, AttrBColor, 2, 5);
    SetCellAttribute(n.g, AttrBColor, n.Index(2, 2), 3);
    ClearDataCells(n.g, false);
    EXPECT_EQ(n.At(2, 2).CELLBCOLOR, 5);
    EXPECT_EQ(n.At(2, 1).CELLBCOLOR, 7);
    ClearDataCells(n.g, true);
    EXPECT_EQ(n.g.Table.ROWS, 0) << "the rows go as without column defaults";
}

TEST(ColumnDefaults, AStoredValueKeepsTheRememberedJustifyAndOthersTheirOwn) {
    struct Case {
        const char* what;
        const char* text;
        int column;
        int justify;
    } cases[] = {
        {"a text in the remembering column", "abc", 2, 4},
        {"a number there", "12.5", 2, 4},
        {"a date there", "2020-12-25", 2, 4},
        {"a text elsewhere", "abc", 1, 1},
        {"a number elsewhere", "12.5", 1, 7},
    };
    for (const Case& c : cases) {
        DefaultsGrid n;
        AppendRow(n.g);
        SetColumnAttribute(n.g, AttrJustify, 2, 4);
        SetCellText(n.g, n.Index(1, c.column), c.text);
        EXPECT_EQ(n.At(1, c.column).CELLJUSTIFY, c.justify) << c.what;
    }
    DefaultsGrid n;
    SetColumnAttribute(n.g, AttrJustify, 2, 4);
    SetCellInteger(n.g, n.Index(1, 2), 7);
    SetCellDouble(n.g, n.Index(2, 2), 1.5);
    EXPECT_EQ(n.At(1, 2).CELLJUSTIFY, 4);
    EXPECT_EQ(n.At(2, 2).CELLJUSTIFY, 4);
    // A column title keeps its own (the remembered values are for data cells).
    SetCellText(n.g, 2, "Title");
    EXPECT_EQ(n.At(0, 2).CELLJUSTIFY, 10);
}

TEST(ColumnDefaults, SwitchingOffOrNewColumnsForgetEverything) {
    DefaultsGrid n;
    SetColumnAttribute(n.g, AttrBColor, 2, 5);
    RebuildColumns(n.g, 3);
    n.g.Table.ROWS = 0;
    AppendRow(n.g);
    EXPECT_EQ(n.At(1, 2).CELLBCOLOR, 7);
    SetColumnAttribute(n.g, AttrBColor, 2, 5);
    ForgetColumnDefaults(n.g);
    AppendRow(n.g);
    EXPECT_EQ(n.At(2, 2).CELLBCOLOR, 7);
}

TEST(ColumnDefaults, CellsBeyondTheRowsTakeTheValuesWhenTheirRowAppears) {
    DefaultsGrid n;
    SetCellAttribute(n.g, AttrBColor, n.Index(1, 2), 3);  // set beforehand, the row not there yet
    SetColumnAttribute(n.g, AttrBColor, 2, 5);
    EXPECT_EQ(n.At(1, 2).CELLBCOLOR, 3) << "until the row appears";
    AppendRow(n.g);
    EXPECT_EQ(n.At(1, 2).CELLBCOLOR, 5);
}

// The state file: key 607 and one indexed line per remembered value of a column, before 201.
TEST(ColumnDefaultsFile, TheRememberedValuesTravelAsIndexedKeys) {
    DefaultsGrid n;
    SetColumnAttribute(n.g, AttrJustify, 2, 4);
    SetColumnAttribute(n.g, AttrAdvance, 0, 3);
    RememberColumnByte(n.g, 3, &GridCell::CELLTYPE, 1);
    RememberColumnSwitch(n.g, 1, &ColumnFlagSet::Dates, false);
    const std::string file = GridStateText(n.g);
    const std::string expected =
        "607_COLUMNDEFAULTS=1\r\n"
        "651_DEFAULTTYPE[3]=1\r\n"
        "652_DEFAULTJUSTIFY[2]=4\r\n"
        "663_DEFAULTADVANCE[1]=3\r\n"
        "663_DEFAULTADVANCE[2]=3\r\n"
        "663_DEFAULTADVANCE[3]=3\r\n"
        "666_INTERPRETDATES[1]=0\r\n"
        "201_COLUMNS=3\r\n";
    EXPECT_NE(file.find("\r\n" + expected), std::string::npos) << file.substr(0, 1400);

    CGrid loaded;
    ASSERT_EQ(LoadGridStateBytes(loaded, file.data(), file.size()), StateLoadResult::Loaded);
    EXPECT_EQ(loaded.Settings.COLUMNDEFAULTS, 1);
    EXPECT_EQ(loaded.Table.ColumnFlags[1].Dates, 0) << "the file keeps the remembered switch";
    EXPECT_EQ(loaded.Table.ColumnFlags[2].Dates, 1);
    AppendRow(loaded);
    const GridCell* row = &loaded.Table.Cells[4];
    EXPECT_EQ(row[0].CELLADVANCE, 3);
    EXPECT_EQ(row[1].CELLJUSTIFY, 4);
    EXPECT_EQ(row[2].CELLTYPE, 1);
    EXPECT_EQ(row[0].CELLJUSTIFY, 7);
}

TEST(ColumnDefaultsFile, TheRowsOfTheFileLoadAsSavedNotWithTheRememberedValues) {
    DefaultsGrid n;
    AppendRow(n.g);
    SetColumnAttribute(n.g, AttrBColor, 2, 5);
    SetCellAttribute(n.g, AttrBColor, n.Index(1, 2), 7);  // back to the default: no 402 line
    SetCellText(n.g, n.Index(1, 2), "kept");
    const std::string file = GridStateText(n.g);
    CGrid loaded;
    ASSERT_EQ(LoadGridStateBytes(loaded, file.data(), file.size()), StateLoadResult::Loaded);
    EXPECT_EQ(loaded.Table.Cells[5].CELLBCOLOR, 7);
    AppendRow(loaded);
    EXPECT_EQ(loaded.Table.Cells[8].CELLBCOLOR, 5);
}

TEST(ColumnDefaultsFile, OffNothingIsWrittenAndReadLinesOutOfRangeArePassedOver) {
    DefaultsGrid n;
    SetColumnAttribute(n.g, AttrBColor, 2, 5);
    n.g.Settings.COLUMNDEFAULTS = 0;
    ForgetColumnDefaults(n.g);
    const std::string off = GridStateText(n.g);
    EXPECT_EQ(off.find("607_"), std::string::npos);
    // No key of 651 to 666 either.
    for (const char* key : {"651_", "654_", "666_"})
        EXPECT_EQ(off.find(std::string("\r\n") + key), std::string::npos);

    const size_t columns = off.find("201_COLUMNS=");
    const std::string lines =
        "607_COLUMNDEFAULTS=1\r\n"
        "652_DEFAULTJUSTIFY[2]=12\r\n"  // beyond the justify codes
        "659_DEFAULTEDIT[2]=3\r\n"
        "653_DEFAULTFCOLOR[9]=4\r\n"  // no column 9
        "654_DEFAULTBCOLOR=4\r\n"  // no column at all
        "660_DEFAULTNUMWIDTH[0]=4\r\n";
    const std::string file = std::string(off).insert(columns, lines);
    CGrid loaded;
    ASSERT_EQ(LoadGridStateBytes(loaded, file.data(), file.size()), StateLoadResult::Loaded);
    AppendRow(loaded);
    const GridCell* row = &loaded.Table.Cells[4];
    EXPECT_EQ(row[1].CELLJUSTIFY, 7);
    EXPECT_EQ(row[1].CELLEDIT, 3);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(row[c].CELLBCOLOR, 7) << c;
        EXPECT_EQ(row[c].CELLWIDTH, 0) << c;
    }
}

TEST(ColumnDefaultsFile, AFileWithTheSwitchOffKeepsNoneOfItsLines) {
    DefaultsGrid n;
    const std::string file = GridStateText(n.g);
    const std::string withLine =
        std::string(file).replace(file.find("607_COLUMNDEFAULTS=1"), 20, "652_DEFAULTJUSTIFY[1]=4");
    CGrid loaded;  // off, and the file says nothing of the switch
    ASSERT_EQ(LoadGridStateBytes(loaded, withLine.data(), withLine.size()), StateLoadResult::Loaded);
    EXPECT_EQ(loaded.Settings.COLUMNDEFAULTS, 0);
    EXPECT_TRUE(loaded.Table.ColumnDefaults.empty());
}

}  // namespace
