// The messages the grid sends itself, as sequences: at creation, in auto-sizing, in a state load.
#include <string>
#include <vector>

#include "host.h"
#include "self_messages.h"

namespace {

class SelfMessages : public GridTest {
protected:
    // The grid messages recorded since the last call, the test's own included.
    std::vector<GridMessage> Recorded() { return log.Take(); }
    static std::vector<UINT> Numbers(const std::vector<GridMessage>& messages) {
        std::vector<UINT> numbers;
        for (const GridMessage& m : messages) numbers.push_back(m.message);
        return numbers;
    }
    GridMessageLog log;
};

TEST_F(SelfMessages, CreationShapesTheGridThroughItsOwnMessages) {
    ASSERT_TRUE(CreateGrid("Orders"));
    const std::vector<GridMessage> expected = {
        {BRM_SETCOLUMNS, 5, 0},  // five columns, all visible, none fixed
        {BRM_SETCOLUMNTITLEHEIGHT, 1, 0},  // sent by the columns message
        {BRM_ENABLEMERGEBUTTON, 1, 0},  // sent by the columns message
        {BRM_SETCELLFONT, 0, 2},  // the title's font
        {BRM_SETCELLJUSTIFY, 0, 9},  // the title: multi-line, left
        {BRM_SETDEFAULTEDIT, 0, 0},  // new cells are read-only
        {BRM_SHOWTOOLBAR, 0, 0},  // no toolbar
    };
    EXPECT_EQ(Recorded(), expected);
}

TEST_F(SelfMessages, AutoSizingSetsEachWidthThenRefreshes) {
    ASSERT_TRUE(CreateGrid("Widths"));
    Send(BRM_SETCOLUMNS, MAKEWPARAM(3, 3), 0);
    const LRESULT first = Send(BRM_APPENDROW);
    SendText(BRM_SETCELLTEXT, first, "a rather long text");
    SendText(BRM_SETCELLTEXT, first + 2, "x");
    Recorded();

    Send(BRM_AUTOSIZECOLUMN, 1);
    const std::vector<GridMessage> one = Recorded();
    ASSERT_EQ(Numbers(one), (std::vector<UINT>{BRM_AUTOSIZECOLUMN, BRM_SETCOLUMNWIDTH, BRM_REFRESH}));
    EXPECT_EQ(one[1].wParam, 1u);
    EXPECT_EQ(one[1].lParam, Send(BRM_GETCOLUMNWIDTH, 1));
    Recorded();  // the query just sent

    Send(BRM_AUTOSIZECOLUMN, 4);  // beyond the columns: nothing is sent
    EXPECT_EQ(Numbers(Recorded()), std::vector<UINT>{BRM_AUTOSIZECOLUMN});

    Send(BRM_AUTOSIZEALLCOLUMNS);  // every width first, then one refresh
    const std::vector<GridMessage> all = Recorded();
    ASSERT_EQ(Numbers(all), (std::vector<UINT>{BRM_AUTOSIZEALLCOLUMNS, BRM_SETCOLUMNWIDTH, BRM_SETCOLUMNWIDTH,
                                               BRM_SETCOLUMNWIDTH, BRM_REFRESH}));
    for (int column = 1; column <= 3; ++column) {
        const GridMessage& width = all[static_cast<size_t>(column)];
        EXPECT_EQ(width.wParam, static_cast<WPARAM>(column));
        EXPECT_EQ(width.lParam, Send(BRM_GETCOLUMNWIDTH, column)) << column;
    }
    EXPECT_GT(all[1].lParam, all[3].lParam) << "the long text makes column 1 wider than column 3";
}

std::string TemporaryFile() {
    char folder[MAX_PATH], name[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    GetTempFileNameA(folder, "brq", 0, name);
    return name;
}

TEST_F(SelfMessages, StateLoadAppliesPanelsToolbarAndColumnsThroughMessages) {
    ASSERT_TRUE(CreateGrid("Source"));
    Send(BRM_SETCOLUMNS, MAKEWPARAM(3, 2), 1);
    Send(BRM_SHOWEDIT, 1);
    Send(BRM_SHOWROWNUMBERS, 1);
    Send(BRM_SETSHOWCURSOR, 0);
    const std::string file = TemporaryFile();
    ASSERT_EQ(Send(BRM_SAVESTATE, 0, reinterpret_cast<LPARAM>(file.c_str())), 1);

    HWND second = CreateWindowExA(0, BRINTAL_CLASSNAME, "Second", WS_CHILD | WS_VISIBLE, 0, 0, 640, 400, host,
                                  reinterpret_cast<HMENU>(43), GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(second);
    Recorded();
    const LPARAM name = reinterpret_cast<LPARAM>(file.c_str());
    ASSERT_EQ(SendMessageA(second, BRM_LOADSTATE, 0, name), 1);
    // The settings come in the order of their keys, each applied by its message; the column
    // definition follows, then the repaint of the whole grid.
    const std::vector<GridMessage> expected = {
        {BRM_LOADSTATE, 0, name},
        {BRM_SETSHOWCURSOR, 0, 0},
        {BRM_SHOWSEARCH, 0, 0},
        {BRM_SHOWEDIT, 1, 0},
        {BRM_SHOWTOOLBAR, 0, 0},
        {BRM_SHOWTITLE, 1, 0},
        {BRM_SHOWROWNUMBERS, 1, 0},
        {BRM_SETMERGEROWS, 0, 0},
        {BRM_ENABLEEXPORTBUTTON, 1, 0},
        {BRM_ENABLEPRINTBUTTON, 1, 0},
        {BRM_SETCOLUMNS, MAKEWPARAM(3, 2), 1},
        {BRM_SETCOLUMNTITLEHEIGHT, 1, 0},
        {BRM_ENABLEMERGEBUTTON, 1, 0},
        {BRM_REFRESH, 0, 0},
    };
    EXPECT_EQ(Recorded(), expected);
    DestroyWindow(second);
    DeleteFileA(file.c_str());
}

}  // namespace
