// Loading a state file all or nothing: what a whole file is, every index the store can hold, and
// failures that leave the grid exactly as it was.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cells/store.h"
#include "cells/values.h"
#include "exchange/state_load.h"
#include "exchange/state_writer.h"
#include "tests/native/grid_fixture.h"

namespace {

struct Sent {
    uint32_t message;
    uint64_t wParam;
    int64_t lParam;
};

StateHooks Recording(std::vector<Sent>& sent) {
    return StateHooks{&sent, [](void* context, CGrid&, uint32_t message, uint64_t wParam, int64_t lParam) {
                          static_cast<std::vector<Sent>*>(context)->push_back({message, wParam, lParam});
                      }};
}

StateLoadResult LoadFile(CGrid& g, const std::string& bytes, const StateHooks& hooks = {}) {
    return LoadGridStateBytes(g, bytes.data(), bytes.size(), hooks, StateFileRules::WholeFile);
}

// The saved file of a grid unlike a new one in every part a file sets: shape, settings, panels,
// palette, cells, cursor and scroll position.
std::string SavedOtherGrid() {
    NewGrid n(3, 3, 1);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 3; ++c) SetCellText(n.g, n.Index(r, c), ("row " + std::to_string(r)).c_str());
    SetCellText(n.g, 0, "Other title");
    SetCellDouble(n.g, n.Index(2, 2), 2.5);
    n.g.Settings.SHOWGRIDLINES = 0;
    n.g.Settings.SHOWEDIT = 1;
    n.g.Settings.ROWNUMBERS = 1;
    n.g.Table.Defaults.DEFAULTBCOLOR = 5;
    n.g.View.Palette[30] = 0x112233;
    n.g.Table.COLUMNWIDTH[2] = 99;
    n.g.Cursor.CURSORCELL = n.Index(4, 2);
    n.g.View.HOMEROW = 3;
    return GridStateText(n.g);
}

// The grid a failed load must leave alone.
struct Target {
    NewGrid n{5};
    Target() {
        n.Fill(4);
        SetCellText(n.g, 0, "Kept title");
        n.g.View.Palette[30] = 0x445566;
        n.g.Cursor.CURSORCELL = n.Index(2, 3);
        n.g.Cursor.CursorRow = 2;
        n.g.View.HOMEROW = 2;
        n.g.Table.Modified = 0;
    }
};

// Everything of the record a load may change: the saved text and the fields outside it.
struct Snapshot {
    std::string saved;
    int32_t modified, cursorRow, capacity, step;
    uint32_t reshaped;
    explicit Snapshot(const CGrid& g)
        : saved(GridStateText(g)),
          modified(g.Table.Modified),
          cursorRow(g.Cursor.CursorRow),
          capacity(g.Table.Capacity),
          step(g.Settings.ROWAUTOINCREASESIZE),
          reshaped(g.Table.RowsReshaped) {}
    bool operator==(const Snapshot& o) const {
        return saved == o.saved && modified == o.modified && cursorRow == o.cursorRow &&
               capacity == o.capacity && step == o.step && reshaped == o.reshaped;
    }
};

std::string Without(std::string text, const std::string& part) {
    const size_t at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
    return text;
}

std::string InsertedBefore(std::string text, const std::string& before, const std::string& lines) {
    const size_t at = text.find(before);
    if (at != std::string::npos) text.insert(at, lines);
    return text;
}

std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

TEST(StateLoad, FilesThatAreNotWholeSavesChangeNothing) {
    const std::string save = SavedOtherGrid();
    const std::string body = save.substr(std::string("[Brintal]").size());
    const std::string closing = "501_CURSORCELL=14\r\n502_HOMEROW=3\r\n503_HOMECOLUMN=2\r\n";
    ASSERT_NE(save.find(closing), std::string::npos);
    const size_t lastLine = save.rfind("503_HOMECOLUMN=");
    struct Case {
        const char* what;
        std::string bytes;
        StateLoadResult result;
    } cases[] = {
        {"an empty file", "", StateLoadResult::NotAStateFile},
        {"a text", "Name;Amount\r\nbolts;12\r\n", StateLoadResult::NotAStateFile},
        {"binary bytes", RandomBytes(5000, 7), StateLoadResult::NotAStateFile},
        {"binary bytes before a save", RandomBytes(300, 8) + save, StateLoadResult::NotAStateFile},
        {"another section", "[Settings]" + body, StateLoadResult::NotAStateFile},
        {"the header in small letters", "[brintal]" + body, StateLoadResult::NotAStateFile},
        {"a blank before the header", " [Brintal]" + body, StateLoadResult::NotAStateFile},
        {"a blank after the header", "[Brintal] " + body, StateLoadResult::NotAStateFile},
        {"a byte order mark", "\xEF\xBB\xBF" + save, StateLoadResult::NotAStateFile},
        {"lines ended by LF alone", "[Brintal]\n001_HIGHLIGHTCURSORROW=0\n", StateLoadResult::NotAStateFile},
        {"half a header", "[Brin", StateLoadResult::NotAStateFile},
        {"a save cut at two thirds", save.substr(0, save.size() * 2 / 3), StateLoadResult::Truncated},
        {"a save cut before its last CR LF", save.substr(0, save.size() - 2), StateLoadResult::Truncated},
        {"a save cut inside its last line", save.substr(0, lastLine + 15), StateLoadResult::Truncated},
        {"a save without its closing lines", Without(save, closing), StateLoadResult::Truncated},
        {"a save without line 502", Without(save, "502_HOMEROW=3\r\n"), StateLoadResult::Truncated},
        {"the header alone", "[Brintal]", StateLoadResult::Truncated},
        {"the header line alone", "[Brintal]\r\n", StateLoadResult::Truncated},
        {"more rows than the store may hold", InsertedBefore(save, "300_COLOR[20]", "204_ROWS=33554432\r\n"),
         StateLoadResult::NoRoom},
        {"a cell beyond what the store may hold",
         InsertedBefore(save, "501_", "400_CELLINDEX=33554432\r\n413_CELLTEXT=lost\r\n"),
         StateLoadResult::NoRoom},
        {"the largest index of a line", InsertedBefore(save, "501_", "400_CELLINDEX=2147483647\r\n"),
         StateLoadResult::NoRoom},
        // The store refuses to grow half-way through the cells, after the settings, the panels, the
        // palette and the first cells have been read.
        {"the store refusing to grow half-way",
         InsertedBefore(save, "400_CELLINDEX=20\r\n", "204_ROWS=20000000\r\n"), StateLoadResult::NoRoom},
    };
    for (const Case& c : cases) {
        for (bool withHooks : {false, true}) {
            Target target;
            const Snapshot before(target.n.g);
            std::vector<Sent> sent;
            EXPECT_EQ(LoadFile(target.n.g, c.bytes, withHooks ? Recording(sent) : StateHooks{}), c.result)
                << c.what;
            EXPECT_TRUE(Snapshot(target.n.g) == before) << c.what;
            EXPECT_TRUE(sent.empty()) << c.what << ": no message may reach the window";
        }
    }
}

TEST(StateLoad, WholeSavesLoad) {
    const std::string save = SavedOtherGrid();
    struct Case {
        const char* what;
        std::string bytes;
        std::string saved;  // what the loaded grid saves
    } cases[] = {
        {"a save", save, save},
        // A later version may write keys this one does not know, among the settings or after the
        // closing lines: they are skipped.
        {"a save with a key unknown here",
         InsertedBefore(save, "201_COLUMNS", "777_SOMESETTINGOFALATERVERSION=7\r\n"), save},
        {"a save with lines after its closing lines", save + "999_LATER=1\r\n", save},
        {"a save with a CR as its last byte", save.substr(0, save.size() - 1), save},
    };
    for (const Case& c : cases) {
        Target target;
        ASSERT_EQ(LoadFile(target.n.g, c.bytes), StateLoadResult::Loaded) << c.what;
        EXPECT_TRUE(GridStateText(target.n.g) == c.saved) << c.what;
    }
}

// A file without a column definition changes the grid's own cells; cut short, it changes none.
TEST(StateLoad, AFileOfSomeLinesChangesTheGridItsLinesName) {
    const std::string closing = "501_CURSORCELL=-1\r\n502_HOMEROW=1\r\n503_HOMECOLUMN=1\r\n";
    const std::string patch =
        "[Brintal]\r\n017_SHOWGRIDLINES=0\r\n300_COLOR[40]=255\r\n400_CELLINDEX=7\r\n"
        "413_CELLTEXT=patched\r\n";
    Target target;
    EXPECT_EQ(LoadFile(target.n.g, patch + closing), StateLoadResult::Loaded);
    EXPECT_EQ(target.n.Text(7), "patched");
    EXPECT_EQ(target.n.Text(8), "r1c3");
    EXPECT_EQ(target.n.Text(0), "Kept title");
    EXPECT_EQ(target.n.g.Table.COLUMNS, 5);
    EXPECT_EQ(target.n.g.Table.ROWS, 4);
    EXPECT_EQ(target.n.g.Settings.SHOWGRIDLINES, 0);
    EXPECT_EQ(target.n.g.View.Palette[40], 255u);
    EXPECT_EQ(target.n.g.View.Palette[30], 0x445566u);
    EXPECT_EQ(target.n.g.Cursor.CURSORCELL, -1);

    Target cut;
    const Snapshot before(cut.n.g);
    EXPECT_EQ(LoadFile(cut.n.g, patch), StateLoadResult::Truncated);
    EXPECT_TRUE(Snapshot(cut.n.g) == before);
    EXPECT_EQ(LoadFile(cut.n.g, patch + "400_CELLINDEX=40000000\r\n413_CELLTEXT=x\r\n" + closing),
              StateLoadResult::NoRoom);
    EXPECT_TRUE(Snapshot(cut.n.g) == before);
}

// Every index the store can hold is taken, whatever the size of the file: a file of a few lines
// may name the last cell of a wide grid.
TEST(StateLoad, CellsFarIntoTheStoreLoadFromASmallFile) {
    const std::string file =
        "[Brintal]\r\n201_COLUMNS=2000\r\n202_VISIBLECOLUMNS=2000\r\n203_FIXEDCOLUMNS=0\r\n"
        "400_CELLINDEX=1048577\r\n413_CELLTEXT=far\r\n501_CURSORCELL=-1\r\n502_HOMEROW=1\r\n"
        "503_HOMECOLUMN=1\r\n";
    ASSERT_LT(file.size(), 200u);
    CGrid g;
    ASSERT_EQ(LoadFile(g, file), StateLoadResult::Loaded);
    EXPECT_STREQ(CellText(g, 1048577), "far");
    EXPECT_EQ(g.Table.ROWS, 524);  // cell 1,048,577 is column 577 of row 524
}

// The messages of the window go out in the order the lines asked for them, once the file is whole.
TEST(StateLoad, MessagesFollowTheSettingsReadBeforeThem) {
    struct Seen {
        uint32_t message;
        int32_t gridLines, alternate, columns;
    };
    struct Context {
        std::vector<Seen> seen;
    } context;
    StateHooks hooks{
        &context, [](void* c, CGrid& g, uint32_t message, uint64_t, int64_t) {
            static_cast<Context*>(c)->seen.push_back(
                {message, g.Settings.SHOWGRIDLINES, g.Settings.ALTERNATEROWCOLORS, g.Table.COLUMNS});
        }};
    CGrid g;
    g.Settings.SHOWGRIDLINES = 1;
    g.Settings.ALTERNATEROWCOLORS = 0;
    const std::string file =
        "[Brintal]\r\n017_SHOWGRIDLINES=0\r\n003_SHOWCURSOR=0\r\n012_ALTERNATEROWCOLORS=1\r\n"
        "201_COLUMNS=7\r\n203_FIXEDCOLUMNS=0\r\n400_CELLINDEX=8\r\n413_CELLTEXT=x\r\n501_CURSORCELL=-1\r\n"
        "502_HOMEROW=1\r\n503_HOMECOLUMN=1\r\n";
    ASSERT_EQ(LoadFile(g, file, hooks), StateLoadResult::Loaded);
    ASSERT_EQ(context.seen.size(), 2u);
    // The cursor message sees the grid lines switched off but not yet the alternate rows; the
    // columns message still finds the old table, which the loaded one replaces after it.
    EXPECT_EQ(context.seen[0].message, 1086u);
    EXPECT_EQ(context.seen[0].gridLines, 0);
    EXPECT_EQ(context.seen[0].alternate, 0);
    EXPECT_EQ(context.seen[1].message, 1051u);
    EXPECT_EQ(context.seen[1].alternate, 1);
    EXPECT_EQ(context.seen[1].columns, 4);
    EXPECT_EQ(g.Table.COLUMNS, 7);
    EXPECT_STREQ(CellText(g, 8), "x");
}

}  // namespace
