// Column defaults (BRM_SETCOLUMNDEFAULTS) through the messages a host sends: each column setter's
// value, remembered, reaches a row however it appears (appended, inserted, grown into, pasted,
// after a load), and only in its column.
#include <functional>
#include <string>

#include "clipboard.h"
#include "dialogs.h"
#include "host.h"
#include "input.h"

namespace {

// A column setter, the value it gives column 2, and what a cell reads with the value and without.
struct Attribute {
    const char* what;
    UINT setter;
    LPARAM value;
    // Reads the cell: an attribute getter, or the text or type a stored text gives it.
    std::function<std::string(HWND grid, int cell)> read;
    std::string remembered, plain;
};

std::string Answer(HWND grid, UINT getter, int cell) {
    return std::to_string(SendMessageA(grid, getter, static_cast<WPARAM>(cell), 0));
}
auto Getter(UINT getter) {
    return [getter](HWND grid, int cell) { return Answer(grid, getter, cell); };
}
// Stores text into the cell, then reads its text or its type.
auto TextAfterStoring(const char* text) {
    return [text](HWND grid, int cell) {
        SendMessageA(grid, BRM_SETCELLTEXT, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(text));
        char shown[64] = {};
        SendMessageA(grid, BRM_GETCELLTEXT, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(shown));
        return std::string(shown);
    };
}
auto TypeAfterStoring(const char* text) {
    return [text](HWND grid, int cell) {
        SendMessageA(grid, BRM_SETCELLTEXT, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(text));
        return Answer(grid, BRM_GETCELLTYPE, cell);
    };
}

// Every setter the switch remembers, with the values of a new cell written from the guide.
const Attribute Attributes[] = {
    {"justify", BRM_SETCOLUMNJUSTIFY, BRJ_CENTERMIDDLE, Getter(BRM_GETCELLJUSTIFY), "4", "7"},
    {"text colour", BRM_SETCOLUMNFCOLOR, BRC_RED, Getter(BRM_GETCELLFCOLOR), "4", "0"},
    {"background", BRM_SETCOLUMNBCOLOR, BRC_MAGENTA, Getter(BRM_GETCELLBCOLOR), "5", "7"},
    {"font", BRM_SETCOLUMNFONT, 3, Getter(BRM_GETCELLFONT), "3", "2"},
    {"icon", BRM_SETCOLUMNICON, 2, Getter(BRM_GETCELLICON), "2", "0"},
    {"mark", BRM_SETCOLUMNMARK, BRMK_HIGHLIGHT, Getter(BRM_GETCELLMARK), "2", "0"},
    {"edit mode", BRM_SETCOLUMNEDIT, BRE_CHECKBOX, Getter(BRM_GETCELLEDIT), "3", "0"},
    {"restriction", BRM_SETCOLUMNRESTRICTION, BRR_DIGITS, Getter(BRM_GETCELLRESTRICTION), "2", "0"},
    {"advance", BRM_SETCOLUMNADVANCE, BRA_UP, Getter(BRM_GETCELLADVANCE), "4", "2"},
    {"type", BRM_SETCOLUMNTYPE, BRCT_FALSE, Getter(BRM_GETCELLTYPE), "0", "127"},
    {"format", BRM_SETCOLUMNFORMAT, BRF_PERCENT, Getter(BRM_GETCELLFORMAT), "1", "4"},
    {"number width", BRM_SETCOLUMNNUMWIDTH, 8, TextAfterStoring("12.5"), "   12.50", "12.50"},
    {"decimals", BRM_SETCOLUMNNUMPRECISION, 0, TextAfterStoring("12.7"), "13", "12.70"},
    {"number interpretation", BRM_SETCOLUMNINTERPRETNUMERIC, 0, TypeAfterStoring("42"), "2", "3"},
    {"boolean interpretation", BRM_SETCOLUMNINTERPRETBOOL, 0, TypeAfterStoring("true"), "2", "1"},
    {"date interpretation", BRM_SETCOLUMNINTERPRETDATES, 0, TypeAfterStoring("2020-12-25"), "2", "4"},
};

// Three columns; two rows made before column defaults are switched on.
class ColumnDefaults : public GridTest {
public:
    // The ways below drive the grid as its host.
    using GridTest::grid;
    using GridTest::host;
    using GridTest::Send;
    using GridTest::SendText;
    void MakeGrid() {
        if (grid) DestroyWindow(grid);
        ASSERT_TRUE(CreateGrid());
        Send(BRM_SETCOLUMNS, 3);
        Send(BRM_APPENDROW);
        Send(BRM_APPENDROW);
    }
    int Cell(int row, int column) const { return row * 3 + column; }
    int Rows() const { return static_cast<int>(Send(BRM_GETROWS)); }
    ScratchFolder folder;
};

// The ways a row appears; each answers the new row.
struct Way {
    const char* what;
    std::function<int(ColumnDefaults&)> make;
};

TEST_F(ColumnDefaults, EverySetterReachesTheRowsThatAppearInItsColumnOnly) {
    const Way ways[] = {
        {"append", [](ColumnDefaults& t) { return static_cast<int>((t.Send(BRM_APPENDROW) - 1) / 3); }},
        {"insert", [](ColumnDefaults& t) { return static_cast<int>((t.Send(BRM_INSERTROW, 1) - 1) / 3); }},
        {"a text stored two rows below",
         [](ColumnDefaults& t) {
             t.SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(t.Cell(4, 1)), "x");
             return 3;
         }},
        {"a paste adding rows",
         [](ColumnDefaults& t) {
             t.Send(BRM_ALLOWPASTE, 1);
             t.Send(BRM_ALLOWPASTEADDROWS, 1);
             t.Send(BRM_SETCURSORCELL, static_cast<WPARAM>(t.Cell(2, 1)));
             PutOnClipboard(t.host, "p\r\nq\r\nr");
             PressKey(t.host, t.grid, 'V', WithCtrl);
             PumpMessages();
             return 4;
         }},
        {"a load, then an append",
         [](ColumnDefaults& t) {
             const std::string file = t.folder.Path("defaults.state");
             EXPECT_EQ(t.SendText(BRM_SAVESTATE, 0, file.c_str()), 1);
             t.MakeGrid();  // a grid of its own, column defaults off
             EXPECT_EQ(t.SendText(BRM_LOADSTATE, 0, file.c_str()), 1);
             EXPECT_EQ(t.Send(BRM_SETCOLUMNDEFAULTS, 1), 1) << "the file switched them on";
             return static_cast<int>((t.Send(BRM_APPENDROW) - 1) / 3);
         }},
    };
    for (const Way& way : ways) {
        for (const Attribute& a : Attributes) {
            SCOPED_TRACE(std::string(way.what) + ", " + a.what);
            MakeGrid();
            EXPECT_EQ(Send(BRM_SETCOLUMNDEFAULTS, 1), 0) << "off in a new grid";
            Send(a.setter, 2, a.value);
            const int row = way.make(*this);
            ASSERT_GE(row, 1);
            EXPECT_EQ(a.read(grid, Cell(row, 2)), a.remembered);
            EXPECT_EQ(a.read(grid, Cell(row, 3)), a.plain) << "a column that remembers nothing";
        }
    }
}

TEST_F(ColumnDefaults, OffTheRowsThatAppearTakeTheDefaultsOfNewCells) {
    for (const Attribute& a : Attributes) {
        SCOPED_TRACE(a.what);
        MakeGrid();
        Send(a.setter, 2, a.value);
        const int row = static_cast<int>((Send(BRM_APPENDROW) - 1) / 3);
        // The interpretation switches belong to the column whatever rows appear.
        const bool switchOfTheColumn = a.setter == BRM_SETCOLUMNINTERPRETNUMERIC ||
                                       a.setter == BRM_SETCOLUMNINTERPRETBOOL ||
                                       a.setter == BRM_SETCOLUMNINTERPRETDATES;
        EXPECT_EQ(a.read(grid, Cell(row, 2)), switchOfTheColumn ? a.remembered : a.plain);
    }
}

TEST_F(ColumnDefaults, SwitchingOffForgetsAndNewColumnsForgetToo) {
    MakeGrid();
    Send(BRM_SETCOLUMNDEFAULTS, 1);
    Send(BRM_SETCOLUMNBCOLOR, 2, BRC_MAGENTA);
    EXPECT_EQ(Send(BRM_SETCOLUMNDEFAULTS, 0), 1);
    Send(BRM_SETCOLUMNDEFAULTS, 1);
    EXPECT_EQ(Send(BRM_GETCELLBCOLOR, static_cast<WPARAM>(Send(BRM_APPENDROW) + 1)), BRC_WHITE);
    Send(BRM_SETCOLUMNBCOLOR, 2, BRC_MAGENTA);
    Send(BRM_SETCOLUMNS, 3);
    Send(BRM_APPENDROW);
    EXPECT_EQ(Send(BRM_GETCELLBCOLOR, static_cast<WPARAM>(Cell(1, 2))), BRC_WHITE);
}

// A number typed into a new row of a column that remembers a justify code keeps it.
TEST_F(ColumnDefaults, AnEditOfANewRowKeepsTheRememberedJustify) {
    MakeGrid();
    Send(BRM_SETCOLUMNDEFAULTS, 1);
    Send(BRM_SETCOLUMNJUSTIFY, 2, BRJ_CENTERMIDDLE);
    Send(BRM_SETCOLUMNEDIT, 2, BRE_TEXT);
    const int row = static_cast<int>((Send(BRM_APPENDROW) - 1) / 3);
    Send(BRM_SETCURSORCELL, static_cast<WPARAM>(Cell(row, 2)));
    FocusForInput(host, grid);
    TypeKey('4');
    TypeKey('2');
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(row, 2)), "42.00");
    EXPECT_EQ(Send(BRM_GETCELLJUSTIFY, static_cast<WPARAM>(Cell(row, 2))), BRJ_CENTERMIDDLE);
    EXPECT_EQ(Send(BRM_GETCELLEDIT, static_cast<WPARAM>(Cell(row, 2))), BRE_TEXT);
}

}  // namespace
