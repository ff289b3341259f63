// The sort arrow of the modern styles: on the title of the column the rows were last sorted by (by
// message, by a title double-click, by the toolbar), up for ascending and down for descending, gone
// once the rows are reordered otherwise; the classic look draws none.
#include <functional>
#include <string>

#include "clipboard.h"
#include "dialogs.h"
#include "input.h"
#include "look_fixture.h"

namespace {

using namespace LookGeometry;

enum class Arrow { None, Up, Down };

const char* Name(Arrow a) { return a == Arrow::None ? "none" : a == Arrow::Up ? "up" : "down"; }

class SortArrowTest : public LookTest {
protected:
    void SetUp() override {
        LookTest::SetUp();
        MakeLookGrid();
        // Titles of one letter, centred: the title's right end is free for the arrow.
        for (int c = 1; c <= 4; ++c)
            SendText(BRM_SETCELLTEXT, c, std::string(1, static_cast<char>('A' + c - 1)).c_str());
        Send(BRM_SETALLOWSORTING, 1);
        Send(BRM_SETVISUALSTYLE, BRVS_MODERN);
        MoveMouseAway(host);
    }
    // The arrow a column's title shows: the ink at the title's right end (its text stands centred
    // in the rest) against the title's surface, and which way its rows spread wider.
    Arrow ArrowOn(int column) const {
        const Capture c = Paint();
        const int right = ColumnLeft(column) + ColumnWidth - 1, left = right - 26;
        const COLORREF surface = c.At(ColumnLeft(column) + 12, SearchBottom + 2);
        int firstWidth = -1, lastWidth = -1, rows = 0;
        for (int y = SearchBottom + 1; y < ColumnTitleBottom - 1; ++y) {
            // The row's spread: a chevron and a filled triangle both narrow toward their tip.
            int first = -1, last = -1;
            for (int x = left; x < right - 1; ++x)
                if (Contrast(c.At(x, y), surface) > 1.3) {
                    if (first < 0) first = x;
                    last = x;
                }
            if (first < 0) continue;
            const int width = last - first + 1;
            if (firstWidth < 0) firstWidth = width;
            lastWidth = width;
            ++rows;
        }
        if (rows < 2 || firstWidth == lastWidth) return Arrow::None;
        return firstWidth < lastWidth ? Arrow::Up : Arrow::Down;
    }
    POINT TitleOnScreen(int column) const { return OnScreen(ColumnLeft(column) + 12, SearchBottom + 6); }
    // The toolbar's sort commands, as its (unplaced) buttons send them.
    void ToolbarCommand(int id) const {
        Send(WM_COMMAND, id, reinterpret_cast<LPARAM>(GetDlgItem(grid, id)));
    }
};

TEST_F(SortArrowTest, EachWayOfSortingShowsItsDirectionOnItsColumn) {
    struct Case {
        const char* what;
        std::function<void()> sort;
        int column;
        Arrow arrow;
    };
    const Case cases[] = {
        {"ascending by message", [this] { Send(BRM_SORTASCENDING, 1); }, 1, Arrow::Up},
        {"descending by message", [this] { Send(BRM_SORTDESCENDING, 4); }, 4, Arrow::Down},
        {"ascending with a secondary column", [this] { Send(BRM_SORTASCENDING, 2, 1); }, 2, Arrow::Up},
        {"a title double-click", [this] { DoubleClickAt(host, TitleOnScreen(4)); }, 4, Arrow::Up},
        {"the toolbar's ascending sort",
         [this] {
             ClickAt(host, TitleOnScreen(1));
             ToolbarCommand(603);
         },
         1, Arrow::Up},
        {"the toolbar's descending sort",
         [this] {
             ClickAt(host, TitleOnScreen(4));
             ToolbarCommand(604);
         },
         4, Arrow::Down},
    };
    for (const Case& k : cases) {
        // A row added and taken away again: nothing is sorted any more.
        Send(BRM_APPENDROW);
        Send(BRM_DELETEROW, Rows + 1);
        ASSERT_EQ(Name(ArrowOn(k.column)), std::string("none")) << k.what;
        k.sort();
        MoveMouseAway(host);
        EXPECT_EQ(Name(ArrowOn(k.column)), std::string(Name(k.arrow))) << k.what;
        for (int other = 1; other <= 4; ++other)
            if (other != k.column)
                EXPECT_EQ(Name(ArrowOn(other)), std::string("none")) << k.what << ", " << other;
    }
}

TEST_F(SortArrowTest, AnythingElseThatReordersTheRowsTakesTheArrowAway) {
    ScratchFolder folder;
    struct Case {
        const char* what;
        std::function<void()> change;
        Arrow after;
    };
    const std::string file = folder.Path("look.brs");
    const Case cases[] = {
        {"a cell's text changed", [this] { SendText(BRM_SETCELLTEXT, Cell(2, 4), "3"); }, Arrow::Down},
        {"the cursor moved", [this] { Send(BRM_SETCURSORCELL, Cell(4, 2)); }, Arrow::Down},
        {"a row inserted", [this] { Send(BRM_INSERTROW, 2); }, Arrow::None},
        {"a row appended", [this] { Send(BRM_APPENDROW); }, Arrow::None},
        {"a row deleted", [this] { Send(BRM_DELETEROW, 2); }, Arrow::None},
        {"a paste that adds rows",
         [this] {
             Send(BRM_ALLOWPASTE, 1);
             Send(BRM_ALLOWPASTEADDROWS, 1);
             Send(BRM_SETCURSORCELL, Cell(Rows, 4));
             PutOnClipboard(host, "1\r\n2\r\n3");
             DialogWatcher watcher;
             PressKey(host, grid, 'V', WithCtrl);
             PumpMessages();
         },
         Arrow::None},
        {"a state file loaded", [this, &file] { SendText(BRM_LOADSTATE, 0, file.c_str()); }, Arrow::None},
        {"the columns made anew",
         [this] {
             Send(BRM_SETCOLUMNS, 4, 0);
             for (int r = 1; r <= 3; ++r) Send(BRM_APPENDROW);
         },
         Arrow::None},
    };
    // The file holds the grid as it is before the sort.
    ASSERT_EQ(SendText(BRM_SAVESTATE, 0, file.c_str()), 1);
    for (const Case& k : cases) {
        Send(BRM_SORTDESCENDING, 4);
        ASSERT_EQ(Name(ArrowOn(4)), std::string("down")) << k.what;
        k.change();
        EXPECT_EQ(Name(ArrowOn(4)), std::string(Name(k.after))) << k.what;
    }
}

TEST_F(SortArrowTest, TheDarkStyleAndTheFlatHeaderShowItToo) {
    Send(BRM_SETVISUALSTYLE, BRVS_MODERNDARK);
    Send(BRM_SORTASCENDING, 2);
    EXPECT_EQ(Name(ArrowOn(2)), std::string("up"));
    Send(BRM_SORTDESCENDING, 2);
    EXPECT_EQ(Name(ArrowOn(2)), std::string("down"));
}

TEST_F(SortArrowTest, TheClassicLookShowsNoArrow) {
    Send(BRM_SETVISUALSTYLE, BRVS_CLASSIC);
    const Capture before = Paint();
    Send(BRM_SORTASCENDING, 4);
    const Capture after = Paint();
    for (int y = SearchBottom; y < ColumnTitleBottom; ++y)
        for (int x = ColumnLeft(4); x < ColumnLeft(5); ++x)
            ASSERT_EQ(before.At(x, y), after.At(x, y)) << x << ", " << y;
}

}  // namespace
