// The state file's writer and reader on grids without windows: layout, rules and round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cells/cell_source.h"
#include "cells/store.h"
#include "cells/values.h"
#include "exchange/state_keys.h"
#include "exchange/state_load.h"
#include "exchange/state_writer.h"

namespace {

// Breaks only at CR LF pairs, so a lone CR or LF stays inside its line, where a test can still
// find it. "a\r\nb" gives two lines, "a\r\n" gives one with no empty line after it, and an empty
// text gives none.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The lines of one cell's section, from its 400 line up to the next 400 or 5xx line.
std::vector<std::string> CellSection(const std::string& text, int index) {
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : SplitLines(text)) {
        // The 0 passed to rfind makes it a prefix test. The flag is set anew at each such line, so
        // the wanted 400 line opens the section and the next one closes it. The whole line is
        // compared, so index 1 does not match 400_CELLINDEX=13.
        if (line.rfind("400_", 0) == 0 || line.rfind("5", 0) == 0)
            inside = line == "400_CELLINDEX=" + std::to_string(index);
        if (inside) section.push_back(line);
    }
    return section;
}

// Passes no file rules, so the reader's default ones apply and a few bare lines without header or
// closing lines are accepted. The result is dropped here; a test that needs it calls
// LoadGridStateBytes itself.
void Load(CGrid& g, const std::string& text, const StateHooks& hooks = {}) {
    LoadGridStateBytes(g, text.data(), text.size(), hooks);
}

// Columns as the columns message makes them, through the reader's own key lines.
void DefineColumns(CGrid& g, int columns, int visible = 0, int fixed = 0) {
    // A visible count of 0 stands for all columns: DefineColumns(g, 3) loads 201 as 3, 202 as 3
    // and 203 as 0.
    Load(g, "201_COLUMNS=" + std::to_string(columns) +
                "\r\n202_VISIBLECOLUMNS=" + std::to_string(visible ? visible : columns) +
                "\r\n203_FIXEDCOLUMNS=" + std::to_string(fixed) + "\r\n");
}

TEST(StateWriter, StartsWithTheHeaderAndEndsWithTheScrollPosition) {
    CGrid g;
    const std::string text = GridStateText(g);
    // Guards the substr below: with fewer than two bytes, size() - 2 would wrap to a huge
    // position.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    const std::vector<std::string> lines = SplitLines(text);
    EXPECT_EQ(lines.front(), "[Brintal]");
    EXPECT_EQ(lines[1], "001_HIGHLIGHTCURSORROW=1");
    EXPECT_EQ(lines.back(), "503_HOMECOLUMN=1");
    // Every line ends in CR LF: no other CR or LF is left inside the lines.
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    // Keys come in ascending order, without 015 and 027; the settings of key 601 up come, in their
    // own order, between the other settings (up to 121) and the structure (201 on).
    int previous = 0;
    // Scaling by 1000 leaves room between neighbouring keys: 121 becomes 121000, 601 becomes
    // 121601 and 201 becomes 201000, so the 6xx keys sort between the other two groups.
    auto place = [](int key) { return key >= 600 && key <= 699 ? 121000 + key : key * 1000; };
    // Starts at 1 because the header has no key number and std::stoi would throw on it.
    for (size_t i = 1; i < lines.size(); ++i) {
        const int key = std::stoi(lines[i].substr(0, 3));
        EXPECT_GE(place(key), previous) << lines[i];
        // Keys 400 to 499 repeat for each cell and do not ascend inside a section (413, 412, 405),
        // so they must not raise the bound. They are still checked against the last key before the
        // cells.
        if (key < 400 || key > 499) previous = place(key);
        EXPECT_NE(key, 15);
        EXPECT_NE(key, 27);
    }
}

// A cell's index is row * columns + column, with row 0 for the column titles and index 0 for the
// grid's title. Four columns without data rows therefore give the indexes 0 to 4.
TEST(StateWriter, CellSectionCoversTitleAndColumnTitlesOfAnEmptyGrid) {
    CGrid g;  // 4 columns, no data rows
    std::vector<std::string> indexes;
    for (const std::string& line : SplitLines(GridStateText(g)))
        if (line.rfind("400_", 0) == 0) indexes.push_back(line);
    EXPECT_EQ(indexes, (std::vector<std::string>{"400_CELLINDEX=0", "400_CELLINDEX=1", "400_CELLINDEX=2",
                                                 "400_CELLINDEX=3", "400_CELLINDEX=4"}));
    // An empty title still gets its 413 line, while attributes equal to their defaults get none.
    EXPECT_EQ(CellSection(GridStateText(g), 3),
              (std::vector<std::string>{"400_CELLINDEX=3", "413_CELLTEXT="}));
}

TEST(StateWriter, NumberCellsWriteTheirNumberAfterTheText) {
    CGrid g;
    // Index 6 is row 1, column 2 of a grid with four columns (1 * 4 + 2).
    SetCellDouble(g, 6, 2.5);
    EXPECT_EQ(CellSection(GridStateText(g), 6),
              (std::vector<std::string>{"400_CELLINDEX=6", "413_CELLTEXT=2.50", "412_CELLDNUM=2.500000",
                                        "405_CELLTYPE=3"}));
    // Once type 3 is the default, the 405 line goes away but the number line stays, since the text
    // alone may hold fewer digits than the number.
    g.Table.Defaults.DEFAULTTYPE = 3;
    EXPECT_EQ(CellSection(GridStateText(g), 6),
              (std::vector<std::string>{"400_CELLINDEX=6", "413_CELLTEXT=2.50", "412_CELLDNUM=2.500000"}));
    SetCellDouble(g, 6, 0.1234567);
    // Six decimals would round this value to 0.123457, so the writer has to give the seventh digit
    // as well. Entry 2 is the number line, after the 400 and 413 lines.
    EXPECT_EQ(CellSection(GridStateText(g), 6)[2], "412_CELLDNUM=0.1234567");
}

TEST(StateWriter, AttributesDifferingFromTheDefaultsAreWritten) {
    CGrid g;
    GridCell& c = g.Table.Cells[2];
    c.CELLFCOLOR = 3;
    c.CELLMARK = 2;
    // 200 does not fit a signed byte, where it would come out as -56.
    c.CELLPRECISION = 200;  // bytes are written unsigned
    EXPECT_EQ(CellSection(GridStateText(g), 2),
              (std::vector<std::string>{"400_CELLINDEX=2", "401_CELLFCOLOR=3", "407_CELLMARK=2",
                                        "411_CELLPRECISION=200", "413_CELLTEXT="}));
}

TEST(StateWriter, TextsWithCrTravelOnOneLine) {
    CGrid g;
    SetCellText(g, 1, "two\r\nlines");
    SetCellText(g, 2, "lone\rcr");
    const std::string text = GridStateText(g);
    // The pair \x11\x1f stands for CR LF, which keeps a text of several lines on one line of the
    // file.
    EXPECT_EQ(CellSection(text, 1)[1], "413_CELLTEXT=two\x11\x1flines");
    const std::vector<std::string> lone = CellSection(text, 2);
    // The expected text is split in two because a hex escape takes in all hex digits that follow:
    // "\x1fcr" would be read as the escape \x1fc and an r.
    EXPECT_EQ(lone[1],
              "413_CELLTEXT=lone\x11\x1f"
              "cr");
    EXPECT_EQ(lone[2], "414_CELLTEXTEXACT=lone\x11rcr");
}

TEST(StateReader, SwitchesCountAnyNonZeroValueAsOn) {
    CGrid g;
    g.Settings.HIGHLIGHTCURSORROW = 0;
    g.Settings.SORTWARNING = 1;
    // The reader goes by the number before the underscore: 001 sets the cursor row switch although
    // the name after it is a made-up one. The value 5 is stored as 1, not as 5.
    Load(g, "001_ANYNAME=5\r\n026_SORTWARNING=0\r\n");
    EXPECT_EQ(g.Settings.HIGHLIGHTCURSORROW, 1);
    EXPECT_EQ(g.Settings.SORTWARNING, 0);
}

// The silent setting travels as key 601; a file without that key (an older writer's) leaves it.
TEST(StateReader, TheSilentSettingRoundTripsAndAFileWithoutItKeepsIt) {
    CGrid saved;
    saved.Settings.SILENT = 1;
    const std::string file = GridStateText(saved);
    // The search begins with the CR LF of the line before, so the match lies at a line start and
    // line + 2 is the first byte of the 601 line.
    const size_t line = file.find("\r\n601_SILENT=1\r\n201_COLUMNS=");
    // Has to stop the test on failure: npos + 2 wraps to 1, and the erase below would cut into the
    // header.
    ASSERT_NE(line, std::string::npos) << "after the last setting, before the structure";
    const std::string older = std::string(file).erase(line + 2, std::strlen("601_SILENT=1\r\n"));
    // In the second case line + 13 is the value's digit: two bytes for CR LF and eleven for
    // "601_SILENT=".
    struct Case {
        const char* what;
        std::string file;
        int32_t before, after;
    } cases[] = {
        {"saved on", file, 0, 1},
        {"any value but 0 is on", std::string(file).replace(line + 13, 1, "7"), 0, 1},
        {"no key 601, grid off", older, 0, 0},
        {"no key 601, grid on", older, 1, 1},
    };
    // Off, the setting is not written: a grid that never turns it on saves what it saved before.
    EXPECT_EQ(GridStateText(CGrid{}).find("601_"), std::string::npos);
    for (const Case& c : cases) {
        CGrid g;
        g.Settings.SILENT = c.before;
        Load(g, c.file);
        EXPECT_EQ(g.Settings.SILENT, c.after) << c.what;
    }
}

// Virtual mode travels as key 605 and the file keeps the layout alone: a virtual grid has no data
// cells to save, and takes none from a file.
TEST(StateReader, AVirtualGridSavesAndLoadsTheLayoutAlone) {
    CGrid table;
    DefineColumns(table, 3);
    SetCellText(table, 2, "Amount");
    SetCellText(table, 3 + 1, "bolts");
    // Row 2, column 3 with three columns, which is index 9.
    SetCellText(table, 2 * 3 + 3, "12");
    table.Table.COLUMNWIDTH[3] = 140;
    const std::string normal = GridStateText(table);
    EXPECT_EQ(normal.find("605_"), std::string::npos) << "off, the key is not written";

    CGrid hosted;
    DefineColumns(hosted, 3);
    SetVirtualMode(hosted, true);
    // The host's row count is large on purpose: the saved layout must still say 0 rows.
    SetVirtualRowCount(hosted, 1000000);
    SetCellText(hosted, 2, "Amount");
    const std::string layout = GridStateText(hosted);
    const size_t line = layout.find("\r\n605_VIRTUALMODE=1\r\n201_COLUMNS=");
    EXPECT_NE(line, std::string::npos) << "after the last setting, before the structure";
    EXPECT_NE(layout.find("204_ROWS=0\r\n"), std::string::npos) << "no row is the grid's";
    // With three columns, index 4 is the first data cell (1 * 3 + 1), so the saved sections end at
    // index 3.
    EXPECT_EQ(layout.find("400_CELLINDEX=4\r\n"), std::string::npos) << "no data cell";

    // A file with data rows loaded into a virtual grid: its columns and titles are taken, its cells not.
    CGrid g;
    DefineColumns(g, 3);
    SetVirtualMode(g, true);
    SetVirtualRowCount(g, 50);
    EXPECT_EQ(LoadGridStateBytes(g, normal.data(), normal.size()), StateLoadResult::Loaded);
    EXPECT_EQ(g.Settings.VIRTUALMODE, 1) << "a file without key 605 leaves the mode";
    // The title and three column titles take four cells; the file's data cells must not have made
    // the store grow.
    EXPECT_EQ(g.Table.Capacity, 4);
    EXPECT_STREQ(CellText(g, 2), "Amount");
    EXPECT_EQ(g.Table.COLUMNWIDTH[3], 140);
    EXPECT_EQ(DataRowCount(g), 50) << "the host's count stays";
    // The layout file loaded into a normal grid turns the mode on.
    CGrid other;
    DefineColumns(other, 3);
    EXPECT_EQ(LoadGridStateBytes(other, layout.data(), layout.size()), StateLoadResult::Loaded);
    EXPECT_EQ(other.Settings.VIRTUALMODE, 1);
    EXPECT_EQ(other.Table.ROWS, 0);
}

TEST(StateReader, SettingRulesRefuseOutOfRangeValues) {
    CGrid g;
    // Three outcomes are mixed here: values the setting does not accept, values cut to their low
    // byte, and a negative width that is taken as it stands.
    Load(
        g,
        "101_ROWAUTOINCREASESIZE=0\r\n107_DEFAULTJUSTIFY=12\r\n109_DEFAULTMARK=2\r\n102_DEFAULTBCOLOR=258\r\n"
        "103_DEFAULTFCOLOR=200\r\n114_ALTERNATEROWCOLOR=300\r\n115_ROWNUMBERSWIDTH=-4\r\n");
    EXPECT_EQ(g.Settings.ROWAUTOINCREASESIZE, 2);
    EXPECT_EQ(g.Table.Defaults.DEFAULTJUSTIFY, 7);
    EXPECT_EQ(g.Table.Defaults.DEFAULTMARK, 0);
    EXPECT_EQ(g.Table.Defaults.DEFAULTBCOLOR, 2);  // low byte of 258
    EXPECT_EQ(g.Table.Defaults.DEFAULTFCOLOR, 0);
    // Cut to its low byte like the 258 above: 300 - 256 = 44.
    EXPECT_EQ(g.Settings.ALTERNATEROWCOLOR, 44);
    EXPECT_EQ(g.Settings.ROWNUMBERSWIDTH, -4);
}

TEST(StateReader, IndexedKeysApplyOnlyInsideTheirRanges) {
    CGrid g;
    // The columns have to exist first: eight of them give COLUMNWIDTH the entries 0 to 8, which
    // makes index 9 the first one outside.
    DefineColumns(g, 8);
    const uint32_t fixedColour = g.View.Palette[5];
    Load(g,
         "300_COLOR[5]=255\r\n300_COLOR[20]=255\r\n300_COLOR[128]=1\r\n305_COLUMNWIDTH[9]=80\r\n"
         "305_COLUMNWIDTH[8]=81\r\n305_COLUMNWIDTH[2]=-5\r\n300_COLOR[21]=-1\r\n");
    // Palette entry 5 is not open to a file, while 20 and 21 are.
    EXPECT_EQ(g.View.Palette[5], fixedColour);
    EXPECT_EQ(g.View.Palette[20], 255u);
    // Colours are unsigned 32-bit values, so -1 is stored with all bits set.
    EXPECT_EQ(g.View.Palette[21], 0xFFFFFFFFu);
    EXPECT_EQ(g.Table.COLUMNWIDTH[8], 81);
    EXPECT_EQ(g.Table.COLUMNWIDTH[2], DefaultColumnWidth);
    // The line for column 9 must be dropped, not answered by making the vector longer.
    ASSERT_EQ(g.Table.COLUMNWIDTH.size(), 9u);
}

TEST(StateReader, ColumnOrderStaysAPermutation) {
    CGrid g;
    DefineColumns(g, 4);
    Load(g,
         "310_COLUMNORDER[1]=3\r\n310_COLUMNORDER[2]=3\r\n310_COLUMNORDER[3]=9\r\n310_COLUMNORDER[4]=0\r\n");
    std::vector<int32_t> order(g.Table.COLUMNORDER.begin() + 1, g.Table.COLUMNORDER.end());
    // Each accepted line swaps the wanted column into place. From 1 2 3 4, position 1 = 3 gives 3
    // 2 1 4, then position 2 = 3 gives 2 3 1 4. Columns 9 and 0 do not exist and change nothing.
    // Entry 0 of COLUMNORDER is no position and is skipped.
    EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 1, 4}));
    Load(g,
         "310_COLUMNORDER[1]=4\r\n310_COLUMNORDER[2]=2\r\n310_COLUMNORDER[3]=1\r\n310_COLUMNORDER[4]=3\r\n");
    order.assign(g.Table.COLUMNORDER.begin() + 1, g.Table.COLUMNORDER.end());
    // Goes on from 2 3 1 4: position 1 = 4 gives 4 3 1 2, position 2 = 2 gives 4 2 1 3, and the
    // last two lines find their columns already in place.
    EXPECT_EQ(order, (std::vector<int32_t>{4, 2, 1, 3}));
}

TEST(StateReader, ColumnDefinitionGoesThroughTheColumnsMessage) {
    struct Sent {
        uint32_t message;
        uint64_t wParam;
        int64_t lParam;
    };
    std::vector<Sent> sent;
    // The lambda captures nothing and reaches the vector through the context pointer, the first
    // member of the hooks.
    StateHooks hooks{&sent, [](void* context, CGrid&, uint32_t message, uint64_t wParam, int64_t lParam) {
                         static_cast<std::vector<Sent>*>(context)->push_back({message, wParam, lParam});
                     }};
    CGrid g;
    // Starts at 0 so that the 1 found after the load must come from the file's line.
    g.Settings.MERGEROWS = 0;
    Load(g,
         "003_SHOWCURSOR=7\r\n014_MERGEROWS=1\r\n201_COLUMNS=8\r\n202_VISIBLECOLUMNS=3\r\n203_FIXEDCOLUMNS="
         "2\r\n",
         hooks);
    // Three column lines lead to a single message, since the reader gathers the counts before it
    // sends them.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].message, 1086u);
    EXPECT_EQ(sent[0].wParam, 1u);
    EXPECT_EQ(sent[1].message, 1063u);
    EXPECT_EQ(g.Settings.MERGEROWS, 1);  // stored first, then applied
    EXPECT_EQ(sent[2].message, 1051u);
    // The low 16 bits carry the column count and the bits from 16 up the visible columns; the
    // fixed columns travel in lParam.
    EXPECT_EQ(sent[2].wParam, 8u | (3u << 16));
    EXPECT_EQ(sent[2].lParam, 2);
}

struct SentMessage {
    uint32_t message;
    uint64_t wParam;
    int64_t lParam;
};

// The hooks keep the address of the vector, so it must outlive the load they are passed to.
StateHooks Recording(std::vector<SentMessage>& sent) {
    return StateHooks{
        &sent, [](void* context, CGrid&, uint32_t message, uint64_t wParam, int64_t lParam) {
            static_cast<std::vector<SentMessage>*>(context)->push_back({message, wParam, lParam});
        }};
}

TEST(StateReader, RepeatedLinesCostNoMoreThanOnceEach) {
    // A switch read a thousand times sends its message twice at most: when first read, and with
    // the last value at the end. The columns are defined once, with the counts read before the
    // first line that needs them; a definition after the data has begun is ignored.
    std::string file;
    // Even rounds write 1 and odd ones 0, so the first value read is 1 and the last is 0. These
    // are the wParams expected in the first and the last 1086 message.
    for (int i = 0; i < 1000; ++i) file += i % 2 ? "003_SHOWCURSOR=0\r\n" : "003_SHOWCURSOR=1\r\n";
    file += "014_MERGEROWS=1\r\n";
    for (int i = 0; i < 1000; ++i)
        file += "201_COLUMNS=" + std::to_string(1000 + i) + "\r\n203_FIXEDCOLUMNS=2\r\n";
    // These counts replace the thousand pairs before them. The 400 line is the first that needs
    // the columns and fixes them at 3, 3 and 1.
    file +=
        "201_COLUMNS=3\r\n202_VISIBLECOLUMNS=3\r\n203_FIXEDCOLUMNS=1\r\n400_CELLINDEX=4\r\n413_CELLTEXT="
        "kept\r\n";
    // Cell data has begun by now, so these lines must neither send another 1051 message nor change
    // the table.
    for (int i = 0; i < 1000; ++i) file += "201_COLUMNS=9\r\n203_FIXEDCOLUMNS=0\r\n";
    std::vector<SentMessage> sent;
    CGrid g;
    Load(g, file, Recording(sent));
    std::vector<uint32_t> messages;
    for (const SentMessage& m : sent) messages.push_back(m.message);
    EXPECT_EQ(messages, (std::vector<uint32_t>{1086, 1063, 1051, 1086}));
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].wParam, 1u);
    EXPECT_EQ(sent[2].wParam, 3u | (3u << 16));
    EXPECT_EQ(sent[2].lParam, 1);
    EXPECT_EQ(sent[3].wParam, 0u);
}

// No hooks are passed, so the reader defines the columns itself. The last value before the first
// cell line counts (2 fixed columns, not 1), and the lines after the cell are ignored, because a
// new definition would put its text at risk.
TEST(StateReader, RepeatedColumnDefinitionsInPlaceKeepTheData) {
    CGrid g;
    Load(g,
         "201_COLUMNS=4\r\n203_FIXEDCOLUMNS=1\r\n203_FIXEDCOLUMNS=2\r\n400_CELLINDEX=6\r\n413_CELLTEXT="
         "kept\r\n"
         "201_COLUMNS=7\r\n203_FIXEDCOLUMNS=0\r\n");
    EXPECT_EQ(g.Table.COLUMNS, 4);
    EXPECT_EQ(g.Table.FIXEDCOLUMNS, 2);
    EXPECT_STREQ(CellText(g, 6), "kept");
}

TEST(StateReader, LastLineWithoutCrLfIsRead) {
    CGrid g;
    Load(g, "[Brintal]\r\n502_HOMEROW=3\r\n501_CURSORCELL=2");
    EXPECT_EQ(g.View.HOMEROW, 3);
    EXPECT_EQ(g.Cursor.CURSORCELL, 2);
}

TEST(StateReader, CellLinesNeedACurrentCellInsideTheAllowance) {
    CGrid g;
    const int32_t capacity = g.Table.Capacity;
    // The first 401 line comes before any cell is named. The refused indexes, 2000000000 and -1,
    // must leave no current cell either, or the lines after them would land in a wrong one. The
    // row count is too large as well and must not make the store grow.
    Load(g,
         "401_CELLFCOLOR=3\r\n400_CELLINDEX=2000000000\r\n401_CELLFCOLOR=3\r\n204_ROWS=2000000000\r\n"
         "400_CELLINDEX=-1\r\n413_CELLTEXT=x\r\n");
    EXPECT_EQ(g.Table.Capacity, capacity);
    for (int i = 0; i < g.Table.Capacity; ++i) EXPECT_EQ(g.Table.Cells[i].CELLFCOLOR, 0) << i;
    // The same kinds of line with a valid index do apply, so the checks above do not pass merely
    // because cell lines are ignored.
    Load(g, "400_CELLINDEX=3\r\n401_CELLFCOLOR=3\r\n413_CELLTEXT=x\r\n");
    EXPECT_EQ(g.Table.Cells[3].CELLFCOLOR, 3);
    EXPECT_STREQ(CellText(g, 3), "x");
}

// A growth step from the file applies once the load is over; the file's cells size the store.
TEST(StateReader, GrowthStepOfTheFileWaitsForTheEndOfTheLoad) {
    CGrid g;
    Load(g, "101_ROWAUTOINCREASESIZE=100000000\r\n400_CELLINDEX=13\r\n413_CELLTEXT=x\r\n");
    EXPECT_EQ(g.Settings.ROWAUTOINCREASESIZE, 100000000);
    // Cell 13 makes the store grow during the load. Had the step of 100000000 been in force by
    // then, the capacity would have jumped far beyond this bound.
    EXPECT_LT(g.Table.Capacity, 100);
    EXPECT_STREQ(CellText(g, 13), "x");
}

// The type line is left out for the default type; the text's interpretation then decides.
TEST(StateReader, CellsOfTheDefaultTypeFollowTheInterpretationWhenRead) {
    CGrid g;
    g.Table.Defaults.DEFAULTTYPE = 2;
    // Without this, the text 42 would be taken for a number when it is set, and the cell would not
    // have the default type 2.
    g.Table.ColumnFlags[2].Numeric = 0;
    SetCellText(g, 6, "42");  // column 2: stays a text
    ASSERT_EQ(g.Table.Cells[6].CELLTYPE, 2);
    const std::string text = GridStateText(g);
    EXPECT_EQ(CellSection(text, 6),
              (std::vector<std::string>{"400_CELLINDEX=6", "403_CELLJUSTIFY=1", "413_CELLTEXT=42"}));
    CGrid loaded;
    Load(loaded, text);
    // The section has no 405 line to say that 42 is a text, so reading it turns the cell into a
    // number shown with two decimals.
    EXPECT_EQ(loaded.Table.Cells[6].CELLTYPE, 3);
    EXPECT_STREQ(CellText(loaded, 6), "42.00");
}

// A number cell's text line renders it once; the number and type lines after it must still give
// the text of the number the file holds.
TEST(StateReader, TheTypeLineRendersTheNumberOfTheFile) {
    // The 405 line renders the text again from the number and precision read so far: 9.00 with 412
    // = 9.5 becomes 9.50, and with precision 3 it becomes 9.000. Type 2 keeps the text as read,
    // and a 412 line after the 405 line comes too late to change it. Leaving cell 6 and coming
    // back does not lose its number.
    struct Case {
        const char* lines;
        int type;
        const char* text;
    } cases[] = {
        {"413_CELLTEXT=9.00\r\n412_CELLDNUM=9.000000\r\n405_CELLTYPE=3\r\n", 3, "9.00"},
        {"413_CELLTEXT=9.00\r\n412_CELLDNUM=9.5\r\n405_CELLTYPE=3\r\n", 3, "9.50"},
        {"413_CELLTEXT=0.00\r\n412_CELLDNUM=-0\r\n405_CELLTYPE=3\r\n", 3, "-0.00"},
        {"413_CELLTEXT=9.00\r\n411_CELLPRECISION=3\r\n405_CELLTYPE=3\r\n", 3, "9.000"},
        {"413_CELLTEXT=9.00\r\n412_CELLDNUM=9.5\r\n405_CELLTYPE=2\r\n", 2, "9.00"},
        {"413_CELLTEXT=9.00\r\n405_CELLTYPE=3\r\n412_CELLDNUM=9.5\r\n", 3, "9.00"},
        {"413_CELLTEXT=9.00\r\n412_CELLDNUM=9.5\r\n400_CELLINDEX=7\r\n400_CELLINDEX=6\r\n405_CELLTYPE=3\r\n",
         3, "9.50"},
        {"413_CELLTEXT=alpha\r\n412_CELLDNUM=9.5\r\n405_CELLTYPE=3\r\n", 3, "9.50"},
    };
    for (const Case& c : cases) {
        CGrid g;
        Load(g, std::string("400_CELLINDEX=6\r\n") + c.lines);
        EXPECT_EQ(g.Table.Cells[6].CELLTYPE, c.type) << c.lines;
        EXPECT_STREQ(CellText(g, 6), c.text) << c.lines;
        // Holds for the first case too, where rendering again gives the same 9.00.
        EXPECT_EQ(g.Table.Modified, 1) << c.lines;
    }
}

TEST(StateReader, TrailingEmptyRowsAreNotRecreated) {
    CGrid g;
    SetCellText(g, 5, "first row");
    SetCellText(g, 13, "x");
    // Setting "x" in row 3 raised the row count to 3, and emptying the cell does not lower it.
    SetCellText(g, 13, "");  // row 3 stays counted but empty
    ASSERT_EQ(g.Table.ROWS, 3);
    CGrid loaded;
    Load(loaded, GridStateText(g));
    // Only row 1 holds anything, so the loaded grid counts fewer rows than the saved one.
    EXPECT_EQ(loaded.Table.ROWS, 1);
    EXPECT_STREQ(CellText(loaded, 5), "first row");
}

// The interpretation of a loaded text must not overwrite the justification the file gives.
TEST(StateReader, JustificationSurvivesTheInterpretationOfTexts) {
    CGrid g;
    SetCellText(g, 5, "abc");
    // Set after the text, because setting a text can change the justification itself. The file
    // then says nothing about it, and the loaded cell must still end at 7.
    g.Table.Cells[5].CELLJUSTIFY = 7;  // the default: no 403 line
    SetCellDouble(g, 6, 4);
    g.Table.Cells[6].CELLJUSTIFY = 4;
    CGrid loaded;
    Load(loaded, GridStateText(g));
    EXPECT_EQ(loaded.Table.Cells[5].CELLJUSTIFY, 7);
    EXPECT_EQ(loaded.Table.Cells[6].CELLJUSTIFY, 4);
    EXPECT_EQ(loaded.Table.Cells[6].CELLTYPE, 3);
}

// Byte 0 is never produced, since callers pass the result on as a C string, which would end there.
// Half of the draws fall to the default case.
std::string RandomText(std::mt19937& random) {
    switch (random() % 6) {
    case 0: return "";
    case 1: {
        std::string t;
        // Puts each byte from 1 to 255 into one text, among them CR, LF and the writer's own \x11
        // and \x1f.
        for (int b = 1; b < 256; ++b) t += static_cast<char>(b);
        return t;
    }
    // Between 3000 and 7999 letters, then CR LF, a lone CR, a tab and the very pair the writer
    // uses for CR LF, which must come back as plain bytes.
    case 2: return std::string(3000 + random() % 5000, 'L') + "\r\nsecond\rthird\t\x11\x1f";
    default: {
        std::string t;
        const int length = 1 + random() % 40;
        for (int i = 0; i < length; ++i) t += static_cast<char>(1 + random() % 255);
        return t;
    }
    }
}

// A failed ASSERT ends only this function, not the calling test. The shapes are compared first
// because the loop indexes both cell arrays with the same bound.
void ExpectSameCells(const CGrid& a, const CGrid& b) {
    ASSERT_EQ(a.Table.COLUMNS, b.Table.COLUMNS);
    ASSERT_EQ(a.Table.ROWS, b.Table.ROWS);
    // Index of the last column in the last row: 4 columns and 1 row give 4 * 2 = 8. The cast keeps
    // the product in 64 bits.
    const int64_t last = static_cast<int64_t>(a.Table.COLUMNS) * (a.Table.ROWS + 1);
    for (int64_t i = 0; i <= last; ++i) {
        const GridCell& x = a.Table.Cells[i];
        const GridCell& y = b.Table.Cells[i];
        ASSERT_STREQ(CellText(a, i), CellText(b, i)) << i;
        EXPECT_EQ(x.CELLTYPE, y.CELLTYPE) << i;
        EXPECT_EQ(x.CELLJUSTIFY, y.CELLJUSTIFY) << i;
        EXPECT_EQ(x.CELLFCOLOR, y.CELLFCOLOR) << i;
        EXPECT_EQ(x.CELLBCOLOR, y.CELLBCOLOR) << i;
        EXPECT_EQ(x.CELLFONT, y.CELLFONT) << i;
        EXPECT_EQ(x.CELLMARK, y.CELLMARK) << i;
        EXPECT_EQ(x.CELLICON, y.CELLICON) << i;
        EXPECT_EQ(x.CELLFORMAT, y.CELLFORMAT) << i;
        EXPECT_EQ(x.CELLEDIT, y.CELLEDIT) << i;
        EXPECT_EQ(x.CELLWIDTH, y.CELLWIDTH) << i;
        EXPECT_EQ(x.CELLPRECISION, y.CELLPRECISION) << i;
        if (x.CELLTYPE == 3 || x.CELLTYPE == 4) {
            // Compares the bits because == would take -0.0 for 0.0. It would also call two NaNs
            // different, so those are matched apart.
            EXPECT_TRUE(std::memcmp(&x.CELLDNUM, &y.CELLDNUM, sizeof(double)) == 0 ||
                        (std::isnan(x.CELLDNUM) && std::isnan(y.CELLDNUM)))
                << i;
        }
    }
}

// Random grids: save, load into a fresh grid, save again: the same bytes and the same cells.
TEST(StateRoundTrip, RandomGridsComeBackByteIdentical) {
    // Values that a fixed two or six decimals would lose or blur: 1e-9 would become 0.000000, and
    // -0.0 has to keep its sign.
    const double numbers[] = {1e300, -0.0, 1e-9, 0.1234567, -42, 3.5, 1e-300, 123456789.125};
    for (int seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        CGrid g;
        const int columns = 1 + random() % 6;
        // The visible count is at least 1, as 0 would mean all columns to DefineColumns.
        DefineColumns(g, columns, 1 + random() % columns, random() % 2);
        g.Settings.SHOWGRIDLINES = random() % 2;
        // Starts at 20 because a file cannot set an entry such as 5, and a change there would not
        // come back.
        g.View.Palette[20 + random() % 100] = random();
        g.Table.Defaults.DEFAULTBCOLOR = random() % 20;
        g.Table.COLUMNWIDTH[1 + random() % columns] = random() % 200;
        const int rows = 1 + random() % 8;
        for (int64_t i = 0; i <= static_cast<int64_t>(columns) * (rows + 1); ++i) {
            switch (random() % 4) {
            case 0: SetCellDouble(g, i, numbers[random() % 8]); break;
            case 1: SetCellText(g, i, ("2020/0" + std::to_string(1 + random() % 9) + "/15").c_str()); break;
            default: SetCellText(g, i, RandomText(random).c_str()); break;
            }
            // The code below reads Cells[i] directly, so the store has to reach this index first;
            // an index it cannot provide is skipped.
            if (!EnsureCell(g, i)) continue;
            // Only text cells get a random type, from 0 to 126; numbers and dates keep the type
            // their value gave them.
            if (random() % 3 == 0 && g.Table.Cells[i].CELLTYPE == 2)
                SetCellType(g, i, static_cast<int>(random() % 127));
            size_t count = 0;
            // Takes the attributes from the exchange code's own table, so a key added there is
            // tried here without a change to this test.
            const CellAttributeKey* keys = CellAttributeKeys(count);
            for (size_t k = 0; k < count; ++k)
                if (random() % 3 == 0) keys[k].apply(g, i, static_cast<int>(random() % 5));
        }
        // A load does not recreate trailing empty rows, so without a text in the last cell the row
        // counts could differ.
        SetCellText(g, static_cast<int64_t>(columns) * (rows + 1), "last");  // the last row counts
        g.Cursor.CURSORCELL = static_cast<int32_t>(random() % (columns * (rows + 1) + 1));
        const std::string first = GridStateText(g);
        CGrid loaded;
        Load(loaded, first);
        // Equal bytes alone would miss a value that the writer leaves out both times; the cell
        // comparison after this catches it.
        ASSERT_EQ(GridStateText(loaded), first) << seed;
        ExpectSameCells(g, loaded);
        EXPECT_EQ(loaded.Cursor.CURSORCELL, g.Cursor.CURSORCELL);
        EXPECT_EQ(loaded.Table.VISIBLECOLUMNS, g.Table.VISIBLECOLUMNS);
        EXPECT_EQ(loaded.Table.COLUMNWIDTH, g.Table.COLUMNWIDTH);
    }
}

TEST(StateReader, DamagedFilesChangeOnlyWhatTheirWholeLinesSay) {
    CGrid g;
    SetCellText(g, 5, "kept text");
    SetCellDouble(g, 6, 12.25);
    const std::string text = GridStateText(g);
    // Cuts at every seventh byte, so most cuts fall inside a line. Cells 5 and 6 both lie in row
    // 1, and no shortened file may yield more rows than that.
    for (size_t cut = 0; cut < text.size(); cut += 7) {
        CGrid loaded;
        Load(loaded, text.substr(0, cut));
        ASSERT_LE(loaded.Table.ROWS, 1);
    }
    std::mt19937 random(3);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(1 + random() % 2000, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        // Odd rounds put the start of a real save before the noise, so the reader is already past
        // the header and perhaps inside a cell when the damage begins. Even rounds are noise from
        // the first byte.
        if (round % 2) bytes = text.substr(0, random() % text.size()) + bytes;
        CGrid loaded;
        Load(loaded, bytes);
        // Whatever the bytes say, the grid must keep at least one column.
        ASSERT_GE(loaded.Table.COLUMNS, 1);
    }
}

}  // namespace
