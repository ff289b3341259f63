// A virtual grid of 100,000,000 rows whose host computes every text from (row, column): painting at
// the top, middle and end, the thumb dragged by the mouse, Ctrl+End, select all and copy, edits and
// check boxes reaching the host, sort and search requests, and memory that stays flat.
#include "virtual_host.h"

#include <cstring>

#include "clipboard.h"
#include "ink.h"

#include "../../support/heap_walk.h"

namespace {

constexpr COLORREF Red = RGB(255, 0, 0), Green = RGB(0, 255, 0);

class VirtualRows : public VirtualHost {
protected:
    // Odd rows red, even rows green: a row's pixels name its row's parity.
    void ColourRowsByParity() {
        decorate = [](BRDISPINFO& d) {
            if (d.mask & BRDI_ATTRIBUTES) d.bcolor = d.row % 2 ? BRC_RED : BRC_GREEN;
        };
    }
    // The top of screen row i (1 = the first shown), as the layout of the fixture places it.
    static int RowTop(int i) { return At(20) + (i - 1) * Pitch() + 1; }
};

TEST_F(VirtualRows, TheHostsCountIsTheRowCountAndTheStoreKeepsOnlyTheTitles) {
    MakeVirtualGrid();
    EXPECT_EQ(Send(BRM_GETROWS), HundredMillion);
    EXPECT_EQ(Send(BRM_GETCAPACITY), Columns + 1) << "the grid title and the column titles";
    // A data cell addressed as stored answers as one beyond the store, and stores nothing.
    const WPARAM cell = 5 * Columns + 2;
    EXPECT_EQ(Send(BRM_GETCELLTEXTLENGTH, cell), 0);
    EXPECT_EQ(SendText(BRM_SETCELLTEXT, cell, "kept?"), 0);
    EXPECT_EQ(Send(BRM_GETCELLTEXTLENGTH, cell), 0);
    EXPECT_EQ(Send(BRM_GETCAPACITY), Columns + 1);
    EXPECT_EQ(Send(BRM_APPENDROW), -1);
    EXPECT_EQ(Send(BRM_INSERTROW, 3), -1);
    EXPECT_EQ(Send(BRM_GETROWS), HundredMillion);
    // The titles stay the grid's own.
    EXPECT_EQ(SendText(BRM_SETCELLTEXT, 2, "Amount"), 0);
    EXPECT_EQ(CellText(2), "Amount");

    struct Case {
        const char* what;
        unsigned long long count;
        LRESULT answer;
        long long rows;
    } cases[] = {
        {"no rows", 0, 1, 0},
        {"2^40 rows", 1ull << 40, 1, 1ll << 40},
        {"more than 2^40 rows", (1ull << 40) + 1, 0, 1ll << 40},
        {"a negative count", static_cast<unsigned long long>(-1), 0, 1ll << 40},
        {"back to a hundred million", HundredMillion, 1, HundredMillion},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Send(BRM_SETVIRTUALROWCOUNT, static_cast<WPARAM>(c.count)), c.answer) << c.what;
        EXPECT_EQ(Send(BRM_GETROWS), c.rows) << c.what;
    }
    // Off again: the store's rows, none of them yet; a count is no longer taken.
    EXPECT_EQ(Send(BRM_SETVIRTUALMODE, 0), 1);
    EXPECT_EQ(Send(BRM_GETROWS), 0);
    EXPECT_EQ(Send(BRM_SETVIRTUALROWCOUNT, 10), 0);
    EXPECT_EQ(Send(BRM_GETROWS), 0);
    EXPECT_EQ(Send(BRM_SETVIRTUALMODE, 0), 0);
}

TEST_F(VirtualRows, SwitchingEmptiesTheStoresRows) {
    ASSERT_TRUE(CreateGrid("", 42, 400, 250));
    Send(BRM_SETCOLUMNS, 3, 0);
    for (int r = 0; r < 3; ++r) Send(BRM_APPENDROW);
    SendText(BRM_SETCELLTEXT, 4, "data");
    Send(BRM_SETCURSORCELL, 4);
    ASSERT_EQ(Send(BRM_GETROWS), 3);
    EXPECT_EQ(Send(BRM_SETVIRTUALMODE, 1), 0);
    EXPECT_EQ(Send(BRM_GETROWS), 0);
    EXPECT_EQ(Send(BRM_GETCURSORCELL), -1);
    EXPECT_EQ(Send(BRM_GETCAPACITY), 4);
    EXPECT_EQ(Send(BRM_SETVIRTUALMODE, 0), 1);
    EXPECT_EQ(Send(BRM_GETCELLTEXTLENGTH, 4), 0) << "the stored rows went when the mode came on";
}

TEST_F(VirtualRows, PaintsTheTopMiddleAndEndFromTheHostsAnswers) {
    MakeVirtualGrid();
    ColourRowsByParity();
    ASSERT_EQ(Send(BRM_GETVISIBLEROWS), 10);
    const long long homes[] = {1, HundredMillion / 2, HundredMillion - 9};
    for (long long home : homes) {
        if (home == 1)
            Send(BRM_SETHOMEROW, 1);
        else
            Send(BRM_SETHOMEROW, static_cast<WPARAM>(home));
        ASSERT_EQ(Send(BRM_GETHOMEROW), home);
        asked.clear();
        const Capture shot = CaptureClient(grid);
        // Each row shown was asked for, every column of it, and nothing else.
        std::vector<long long> rows;
        for (long long r = home; r < home + 10; ++r) rows.push_back(r);
        EXPECT_EQ(RowsAsked(), rows) << "home " << home;
        EXPECT_EQ(asked.size(), 10u * Columns) << "one question per cell shown, home " << home;
        for (const Asked& a : asked)
            EXPECT_EQ(a.mask, UINT{BRDI_TEXT | BRDI_TYPE | BRDI_NUMBER | BRDI_ATTRIBUTES});
        EXPECT_EQ(lastHintFirst, home);
        EXPECT_EQ(lastHintLast, home + 9);
        // The pixels: every row in its parity's colour, its text drawn at its right.
        for (int i = 1; i <= 10; ++i) {
            const long long row = home + i - 1;
            const COLORREF colour = row % 2 ? Red : Green;
            EXPECT_EQ(shot.At(5, RowTop(i) + 3), colour) << "row " << row;
            EXPECT_EQ(shot.At(2 + 5 * At(60) + 5, RowTop(i) + 3), colour) << "row " << row << ", column 6";
            const RECT cell = {2, RowTop(i), At(60), RowTop(i) + At(22)};
            EXPECT_FALSE(FindInk(shot, cell, colour).Empty()) << "the text of row " << row;
        }
    }
    EXPECT_EQ(Bar().nPos, Bar().nMax - static_cast<int>(Bar().nPage) + 1) << "the last page";
}

TEST_F(VirtualRows, TheTextsOfTheEndAreTheLastRowsTexts) {
    // The host's text reaches the screen as given: the last row's longest text, measured by its ink,
    // is wider than the first row's shorter one.
    MakeVirtualGrid();
    Send(BRM_SETCOLUMNWIDTH, 1, At(120));
    const Capture top = CaptureClient(grid);
    Send(BRM_SETHOMEROW, HundredMillion - 9);
    const Capture end = CaptureClient(grid);
    const RECT first = {2, RowTop(1), At(120), RowTop(1) + At(22)},
               last = {2, RowTop(10), At(120), RowTop(10) + At(22)};
    const InkBox r1 = FindInk(top, first, RGB(255, 255, 255));
    const InkBox r100m = FindInk(end, last, RGB(255, 255, 255));
    ASSERT_FALSE(r1.Empty());
    ASSERT_FALSE(r100m.Empty());
    // "r1c1" against "r100000000c1": eight more digits.
    EXPECT_GT(r100m.Width(), r1.Width() + At(30));
}

TEST_F(VirtualRows, DraggingTheThumbToTheEndShowsTheLastRow) {
    MakeVirtualGrid();
    RECT bar;
    GetWindowRect(GetDlgItem(grid, VerticalBar), &bar);
    const int x = (bar.left + bar.right) / 2;
    DragWithMouse(host, ThumbCentre(), {x, bar.bottom + 10});
    EXPECT_EQ(Send(BRM_GETHOMEROW), HundredMillion - 9);
    asked.clear();
    CaptureClient(grid);
    ASSERT_FALSE(RowsAsked().empty());
    EXPECT_EQ(RowsAsked().back(), HundredMillion);
    DragWithMouse(host, ThumbCentre(), {x, bar.top - 10});
    EXPECT_EQ(Send(BRM_GETHOMEROW), 1);
}

TEST_F(VirtualRows, TheBarMapsTwoToTheFortyRowsOntoItsRange) {
    MakeVirtualGrid(1ll << 40);
    const long long last = (1ll << 40) - 9;
    EXPECT_EQ(Bar().nMin, 1);
    EXPECT_EQ(Bar().nMax, 1 << 30);
    EXPECT_EQ(Bar().nPos, 1);
    Send(BRM_SETHOMEROW, static_cast<WPARAM>(last));
    EXPECT_EQ(Send(BRM_GETHOMEROW), last);
    EXPECT_EQ(Bar().nPos, (1 << 30) - 9) << "the last home row at the end of the bar";
    RECT bar;
    GetWindowRect(GetDlgItem(grid, VerticalBar), &bar);
    DragWithMouse(host, ThumbCentre(), {(bar.left + bar.right) / 2, bar.top - 10});
    EXPECT_EQ(Send(BRM_GETHOMEROW), 1);
    DragWithMouse(host, ThumbCentre(), {(bar.left + bar.right) / 2, bar.bottom + 10});
    EXPECT_EQ(Send(BRM_GETHOMEROW), last);
    // Line and page steps move by rows also here.
    Send(WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(Send(BRM_GETHOMEROW), last - 10);
    Send(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Send(BRM_GETHOMEROW), last - 9);
}

TEST_F(VirtualRows, FixedRowsStayAboveTheLastOfTwoToTheFortyRows) {
    MakeVirtualGrid(1ll << 40);
    Send(BRM_SETFIXEDROWS, 2);
    PumpMessages();
    ASSERT_EQ(Send(BRM_GETVISIBLEROWS), 10);
    EXPECT_EQ(Send(BRM_GETHOMEROW), 3) << "the first row after the fixed ones";
    RECT bar;
    GetWindowRect(GetDlgItem(grid, VerticalBar), &bar);
    const int x = (bar.left + bar.right) / 2;
    DragWithMouse(host, ThumbCentre(), {x, bar.bottom + 10});
    // Eight places scroll below the two fixed rows.
    const long long last = (1ll << 40) - 7;
    EXPECT_EQ(Send(BRM_GETHOMEROW), last);
    PumpMessages();
    asked.clear();
    hints.clear();
    CaptureClient(grid);
    std::vector<long long> shown = {1, 2};
    for (long long r = last; r <= (1ll << 40); ++r) shown.push_back(r);
    EXPECT_EQ(RowsAsked(), shown);
    ASSERT_EQ(hints.size(), 2u) << "the fixed rows, then the rows below them";
    EXPECT_EQ(hints[0].firstRow, 1);
    EXPECT_EQ(hints[0].lastRow, 2);
    EXPECT_EQ(hints[1].firstRow, last);
    EXPECT_EQ(hints[1].lastRow, 1ll << 40);
    DragWithMouse(host, ThumbCentre(), {x, bar.top - 10});
    EXPECT_EQ(Send(BRM_GETHOMEROW), 3);
}

TEST_F(VirtualRows, CtrlEndGoesToTheLastRowAndCtrlHomeBack) {
    MakeVirtualGrid();
    Send(BRM_SETCURSORCELL, Columns + 1);
    Press(VK_END, WithCtrl);
    EXPECT_EQ(Send(BRM_GETCURSORROW), HundredMillion);
    EXPECT_EQ(Send(BRM_GETCURSORCELL), HundredMillion * Columns + Columns);
    EXPECT_EQ(Send(BRM_GETHOMEROW), HundredMillion - 9);
    Press(VK_UP);
    EXPECT_EQ(Send(BRM_GETCURSORROW), HundredMillion - 1);
    Press(VK_NEXT);
    EXPECT_EQ(Send(BRM_GETCURSORROW), HundredMillion);
    Press(VK_HOME, WithCtrl);
    EXPECT_EQ(Send(BRM_GETCURSORCELL), Columns + 1);
    EXPECT_EQ(Send(BRM_GETHOMEROW), 1);
}

TEST_F(VirtualRows, SelectAllAsksForNothingAndACopyAsksForTheBlockAlone) {
    MakeVirtualGrid();
    Send(BRM_SETCURSORCELL, Columns + 1);
    CaptureClient(grid);
    asked.clear();
    Press('A', WithCtrl);
    EXPECT_EQ(Send(BRM_GETSELECTIONTOP), 1);
    EXPECT_EQ(Send(BRM_GETSELECTIONBOTTOM), HundredMillion);
    EXPECT_EQ(Send(BRM_GETSELECTIONLEFT), 1);
    EXPECT_EQ(Send(BRM_GETSELECTIONRIGHT), Columns);
    EXPECT_LE(asked.size(), 3u * 10 * Columns) << "a few repaints of a page, whatever the rows";

    // A block of three rows by two columns in the middle, selected with Shift and copied.
    const long long top = HundredMillion / 2 - 1;
    Send(BRM_GOTOCELL, static_cast<WPARAM>(top * Columns + 2));
    Press(VK_RIGHT, WithShift);
    Press(VK_DOWN, WithShift);
    Press(VK_DOWN, WithShift);
    ASSERT_EQ(Send(BRM_GETSELECTIONTOP), top);
    ASSERT_EQ(Send(BRM_GETSELECTIONBOTTOM), top + 2);
    asked.clear();
    Press('C', WithCtrl);
    std::string expected;
    for (long long r = top; r <= top + 2; ++r)
        expected += Text(r, 2) + "\t" + Text(r, 3) + (r < top + 2 ? "\r\n" : "");
    EXPECT_EQ(ClipboardText(host), expected);
    for (const Asked& a : asked) {
        EXPECT_GE(a.row, top - 10);
        EXPECT_LE(a.row, top + 12) << "a copy asks for its block (and a repaint its page)";
    }
}

TEST_F(VirtualRows, ACopyLargerThanTheClipboardMayTakeIsRefused) {
    // Texts of 4095 bytes: a quarter of a gigabyte of text after about 11,000 rows of 6.
    MakeVirtualGrid();
    const std::string wide(4095, 'w');
    decorate = [&wide](BRDISPINFO& d) {
        if ((d.mask & BRDI_TEXT) && d.textMax >= 4096) std::memcpy(d.text, wide.c_str(), wide.size() + 1);
    };
    PutOnClipboard(host, "kept");
    Send(BRM_SETCURSORCELL, Columns + 1);
    Press('A', WithCtrl);
    asked.clear();
    FocusForInput(host, grid);
    const DWORD error = PressKey(host, grid, 'C', WithCtrl);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(ClipboardText(host), "kept");
    const std::vector<long long> rows = RowsAsked();
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.size(), 20000u) << "the copy stops at the limit, far before the last row";
}

TEST_F(VirtualRows, AnEditCommitReachesTheHostWhichMayRefuseIt) {
    MakeVirtualGrid();
    Send(BRM_SETDEFAULTEDIT, BRE_TEXT);
    const long long row = HundredMillion / 2;
    Send(BRM_GOTOCELL, static_cast<WPARAM>(row * Columns + 3));
    Press('X');
    TypeKey(VK_RETURN);  // in the box the typing opened
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].row, row);
    EXPECT_EQ(given[0].column, 3);
    EXPECT_EQ(given[0].mask, UINT{BRDI_TEXT});
    EXPECT_EQ(given[0].text, "x");
    EXPECT_EQ(Send(BRM_GETCURSORROW), row + 1) << "the default advance moves down";
    PumpMessages();
    std::vector<int> codes = record.Codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), BRN_CELLCHANGED), codes.end());

    // The host refuses the next one: nothing is reported changed, and the box shows the host's text.
    refusal = 1;
    record.Clear();
    Press('Y');
    TypeKey(VK_RETURN);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[1].row, row + 1);
    EXPECT_EQ(given[1].text, "y");
    PumpMessages();
    codes = record.Codes();
    EXPECT_EQ(std::find(codes.begin(), codes.end(), BRN_CELLCHANGED), codes.end());
    char box[64] = {};
    Send(BRM_GETEDITTEXT, sizeof box, reinterpret_cast<LPARAM>(box));
    EXPECT_EQ(std::string(box), Text(row + 1, 3));
}

TEST_F(VirtualRows, SpaceOnACheckBoxGivesTheHostTheOtherValue) {
    MakeVirtualGrid();
    decorate = [](BRDISPINFO& d) {
        if (d.column != 2) return;
        if (d.mask & BRDI_TYPE) d.type = d.row % 2 ? BRCT_TRUE : BRCT_FALSE;
        if (d.mask & BRDI_ATTRIBUTES) d.edit = BRE_CHECKBOX;
    };
    const struct Case {
        long long row;
        int type;
        const char* text;
    } cases[] = {{11, BRCT_FALSE, "FALSE"}, {HundredMillion, BRCT_TRUE, "TRUE"}};
    for (const Case& c : cases) {
        given.clear();
        Send(BRM_GOTOCELL, static_cast<WPARAM>(c.row * Columns + 2));
        Press(VK_SPACE);
        ASSERT_EQ(given.size(), 1u) << c.row;
        EXPECT_EQ(given[0].row, c.row);
        EXPECT_EQ(given[0].column, 2);
        EXPECT_EQ(given[0].mask, UINT{BRDI_TEXT | BRDI_TYPE});
        EXPECT_EQ(given[0].type, c.type) << "the other value";
        EXPECT_EQ(given[0].text, c.text);
    }
    refusal = 1;
    record.Clear();
    Press(VK_SPACE);
    PumpMessages();
    const std::vector<int> codes = record.Codes();
    EXPECT_EQ(std::find(codes.begin(), codes.end(), BRN_CELLCHANGED), codes.end()) << "refused";
}

TEST_F(VirtualRows, ASortAsksTheHostAndRepaints) {
    MakeVirtualGrid();
    Send(BRM_SORTDESCENDING, 4, 2);
    ASSERT_EQ(sorts.size(), 1u);
    EXPECT_EQ(sorts[0].hdr.code, static_cast<UINT>(BRN_SORTREQUEST));
    EXPECT_EQ(sorts[0].column, 4);
    EXPECT_EQ(sorts[0].ascending, 0);
    EXPECT_EQ(sorts[0].secondary, 2);
    // A double click on a title, by the mouse.
    POINT title = {2 + 2 * At(60) + At(30), At(10)};
    ClientToScreen(grid, &title);
    DoubleClickAt(host, title);
    ASSERT_EQ(sorts.size(), 2u);
    EXPECT_EQ(sorts[1].column, 3);
    EXPECT_EQ(sorts[1].ascending, 1);
    PumpMessages();
    const std::vector<int> codes = record.Codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), BRN_SORTED), codes.end());
}

TEST_F(VirtualRows, SearchAsksTheHostOrScansTheRowsItNames) {
    MakeVirtualGrid();
    Send(BRM_SHOWSEARCH, 1);
    PumpMessages();
    HWND box = GetDlgItem(grid, 700);
    ASSERT_TRUE(box);
    auto type = [&](const std::string& text) {
        for (char c : text) {
            const SHORT vk = VkKeyScanA(c);
            PressKey(host, box, static_cast<WORD>(vk & 0xFF), (vk & 0x100) ? WithShift : NoModifier);
        }
    };
    Send(BRM_SETCURSORCELL, Columns + 1);
    // The host finds it itself.
    onFind = [](BRFINDREQUEST& f) {
        f.row = 70000000;
        f.column = 4;
        return LRESULT{1};
    };
    type("q");
    ASSERT_EQ(finds.size(), 1u) << "each keystroke searches";
    EXPECT_EQ(finds[0].direction, 1);
    EXPECT_EQ(findTexts[0], "q");
    EXPECT_EQ(finds[0].firstRow, 1);
    EXPECT_EQ(finds[0].lastRow, 0) << "no rows to scan unless the host names them";
    EXPECT_EQ(Send(BRM_GETCURSORCELL), 70000000ll * Columns + 4);
    // The host names rows for the grid to scan: the grid reads them as the text grows.
    onFind = [](BRFINDREQUEST& f) {
        f.firstRow = 100;
        f.lastRow = 200;
        return LRESULT{0};
    };
    SetWindowTextA(box, "");
    Send(BRM_GOTOCELL, Columns + 1);
    UpdateWindow(grid);
    asked.clear();
    type("R123C5");
    EXPECT_EQ(Send(BRM_GETCURSORCELL), 123ll * Columns + 5);
    for (const Asked& a : asked) EXPECT_LE(a.row, 200 + 10) << "the rows named, and the page painted";
    // Nothing to scan and nothing found: the cursor stays.
    onFind = nullptr;
    type("9");
    EXPECT_EQ(Send(BRM_GETCURSORCELL), 123ll * Columns + 5);
    EXPECT_EQ(Send(BRM_MARKMATCHES, 0, reinterpret_cast<LPARAM>("r1c1")), 0)
        << "a virtual grid marks nothing";
}

TEST_F(VirtualRows, MemoryStaysFlatFromNoRowsToAHundredMillion) {
    MakeVirtualGrid(0);
    recording = false;  // the test's own records would count
    asked.reserve(0);
    CaptureClient(grid);
    Press(VK_DOWN);
    const HeapUse before = WalkBusyHeapBlocks();
    Send(BRM_SETVIRTUALROWCOUNT, HundredMillion);
    for (long long home : {1ll, HundredMillion / 2, HundredMillion - 9}) {
        Send(BRM_SETHOMEROW, static_cast<WPARAM>(home));
        CaptureClient(grid);
    }
    Send(BRM_SETCURSORCELL, Columns + 1);
    Press(VK_END, WithCtrl);
    Press('A', WithCtrl);
    CaptureClient(grid);
    const HeapUse after = WalkBusyHeapBlocks();
    EXPECT_LT(after.bytes, before.bytes + 4 * 4096) << "from " << before.bytes << " to " << after.bytes;
    EXPECT_EQ(Send(BRM_GETCAPACITY), Columns + 1);
}

}  // namespace
