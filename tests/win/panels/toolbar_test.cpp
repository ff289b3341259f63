// The toolbar, edit, search and about panels shown by message and by real clicks on the toolbar:
// where the data starts, which children show where, the buttons' ticks and the settings saved.
#include <string>
#include <vector>

#include "dialogs.h"
#include "host.h"
#include "input.h"

namespace {

constexpr COLORREF DataColour = RGB(230, 20, 170);  // the area below the panels; no system colour
constexpr COLORREF TextColour = RGB(0, 0, 0);  // palette entry 0, the panels' texts
constexpr int DataIndex = 20;
constexpr int ProbeX = 600;  // right of every panel child

class Toolbar : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid("", 42, 640, 400));
        SetWindowPos(host, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
        Send(BRM_SETCOLOR, DataIndex, DataColour);
        Send(BRM_SETBACKGROUNDCOLOR, DataIndex);
        Send(BRM_SETCOLUMNTITLEHEIGHT, 0);  // the data area starts right below the panels
    }
    bool Visible(int id) const { return IsWindowVisible(GetDlgItem(grid, id)) != FALSE; }
    bool Ticked(int id) const { return SendMessageA(GetDlgItem(grid, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(grid, id)) != FALSE; }
    // A child's rectangle relative to the grid's client area.
    RECT Where(int id) const {
        RECT rc = {};
        GetWindowRect(GetDlgItem(grid, id), &rc);
        MapWindowPoints(nullptr, grid, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }
    // The first y where the data area's colour shows: the height of the shown panels.
    int DataTop() const {
        CaptureClient(grid);
        const Capture c = CaptureClient(grid);
        for (int y = 0; y < c.height; ++y)
            if (c.At(ProbeX, y) == DataColour) return y;
        return -1;
    }
    // A real click in the middle of a toolbar button.
    void Click(int id) {
        CaptureClient(grid);  // the paint places the buttons
        RECT rc = {};
        GetWindowRect(GetDlgItem(grid, id), &rc);
        const POINT middle = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        DragWithMouse(host, middle, middle);
    }
    // A setting as the state file has it, after its key ("005_SHOWEDIT").
    std::string Saved(const std::string& key) const {
        const std::string path = folder.Path("state.txt");
        Send(BRM_SAVESTATE, 0, reinterpret_cast<LPARAM>(path.c_str()));
        const std::string bytes = ReadWholeFile(path);
        const size_t at = bytes.find(key + "=");
        if (at == std::string::npos) return "missing";
        return bytes.substr(at + key.size() + 1, bytes.find("\r\n", at) - at - key.size() - 1);
    }
    ScratchFolder folder;
};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(Toolbar, PanelsStackInOrderAndMoveTheDataDown) {
    EXPECT_EQ(DataTop(), 0);
    Send(BRM_SHOWTOOLBAR, 1);
    EXPECT_EQ(DataTop(), 30);
    Send(BRM_SHOWSEARCH, 1);  // without the edit panel the search panel follows the toolbar
    EXPECT_EQ(DataTop(), 30 + 55);
    EXPECT_EQ(Where(700).top, 30 + 5);
    Send(BRM_SHOWEDIT, 1);
    EXPECT_EQ(DataTop(), 30 + 30 + 55);
    EXPECT_EQ(Where(701).top, 30 + 5);
    EXPECT_EQ(Where(700).top, 60 + 5);
    Send(BRM_SHOWTOOLBAR, 0);
    EXPECT_EQ(DataTop(), 30 + 55);
    EXPECT_EQ(Where(701).top, 5);
}

TEST_F(Toolbar, ChildrenArePlacedAsTheirPanelsSay) {
    Send(BRM_SHOWTOOLBAR, 1);
    Send(BRM_SHOWEDIT, 1);
    Send(BRM_SHOWSEARCH, 1);
    CaptureClient(grid);
    struct Place {
        int id;
        RECT rc;
    } places[] = {
        {601, {2, 2, 27, 27}},      {602, {27, 2, 52, 27}},
        {608, {62, 2, 87, 27}},     {609, {87, 2, 112, 27}},
        {610, {122, 2, 147, 27}},   {611, {147, 2, 172, 27}},
        {612, {182, 2, 207, 27}},   {701, {15, 35, 640 - 25 + 15, 55}},
        {700, {60, 65, 130, 85}},   {617, {135, 65, 235, 85}},
        {613, {240, 65, 320, 85}},  {614, {100, 90, 160, 108}},
        {615, {170, 90, 230, 108}}, {616, {240, 90, 360, 110}},
    };
    for (const Place& p : places) {
        const RECT at = Where(p.id);
        EXPECT_TRUE(SameRect(at, p.rc))
            << p.id << " at " << at.left << "," << at.top << "-" << at.right << "," << at.bottom;
    }
    for (int id : {601, 602, 608, 609, 610, 611, 701, 700, 617, 613, 614, 615, 616})
        EXPECT_TRUE(Visible(id)) << id;
    // The about button is placed but never shown; the column buttons are never placed.
    for (int id = 603; id <= 607; ++id) EXPECT_FALSE(Visible(id)) << id;
    EXPECT_FALSE(Visible(612));
}

TEST_F(Toolbar, PanelFacesShowTheirTexts) {
    Send(BRM_SHOWTOOLBAR, 1);
    Send(BRM_SHOWEDIT, 1);
    Send(BRM_SHOWSEARCH, 1);
    CaptureClient(grid);
    const Capture c = CaptureClient(grid);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto count = [&](int left, int top, int right, int bottom, COLORREF colour) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += c.At(x, y) == colour;
        return n;
    };
    // Faces: the toolbar beside its buttons, the panels right of their children.
    EXPECT_GT(count(220, 5, 630, 25, face), 8000) << "toolbar face";
    EXPECT_GT(count(400, 95, 630, 110, face), 3000) << "search panel face";
    // " =" left of the edit panel's box, " Search for:" left of the search box, in palette entry 0.
    EXPECT_GT(count(0, 30, 15, 60, TextColour), 4) << "edit panel text";
    EXPECT_GT(count(0, 60 + 10, 58, 60 + 30, TextColour), 15) << "search panel text";
    EXPECT_EQ(count(220, 5, 630, 25, TextColour), 0) << "the toolbar has no text";
}

TEST_F(Toolbar, AboutPanelShowsTwoLinesAndTheBuild) {
    Send(BRM_SHOWTOOLBAR, 1);
    const int before = DataTop();
    SendMessageA(grid, WM_COMMAND, 612,
                 reinterpret_cast<LPARAM>(GetDlgItem(grid, 612)));  // not ticked: stays hidden
    EXPECT_EQ(DataTop(), before);
    SendMessageA(GetDlgItem(grid, 612), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(grid, WM_COMMAND, 612, reinterpret_cast<LPARAM>(GetDlgItem(grid, 612)));
    const int top = DataTop();
    // Two lines of the 8-point font and the two extra pixels.
    EXPECT_GT(top - before, 2 * 10 + 2);
    EXPECT_LT(top - before, 2 * 20 + 2);
    CaptureClient(grid);
    const Capture c = CaptureClient(grid);
    int dark = 0, rightDark = 0;
    for (int y = before; y < top; ++y)
        for (int x = 0; x < c.width; ++x) {
            const bool text = c.At(x, y) == TextColour;
            dark += text;
            rightDark += text && x > 560;
        }
    EXPECT_GT(dark, 100) << "the two lines";
    EXPECT_GT(rightDark, 10) << "the build number at the right";
}

TEST_F(Toolbar, ClickingTheTogglesShowsPanelsAndSetsSettings) {
    Send(BRM_SHOWTOOLBAR, 1);
    FocusForInput(host, grid);
    record.Clear();
    Click(601);
    EXPECT_TRUE(Ticked(601));
    EXPECT_TRUE(Visible(701));
    EXPECT_EQ(DataTop(), 60);
    EXPECT_EQ(Saved("005_SHOWEDIT"), "1");
    Click(602);
    EXPECT_TRUE(Ticked(602));
    for (int id : {700, 613, 614, 615, 616, 617}) EXPECT_TRUE(Visible(id)) << id;
    EXPECT_EQ(DataTop(), 115);
    EXPECT_EQ(Saved("004_SHOWSEARCH"), "1");
    Click(609);
    EXPECT_TRUE(Ticked(609));
    EXPECT_EQ(Saved("013_ROWNUMBERS"), "1");
    Click(608);
    EXPECT_TRUE(Ticked(608));
    EXPECT_EQ(Saved("014_MERGEROWS"), "1");
    EXPECT_EQ(GetFocus(), grid) << "the grid takes the focus back";
    Click(601);
    Click(602);
    Click(608);
    Click(609);
    EXPECT_FALSE(Visible(701));
    EXPECT_FALSE(Visible(700));
    EXPECT_EQ(DataTop(), 30);
    EXPECT_EQ(Saved("005_SHOWEDIT"), "0");
    EXPECT_EQ(Saved("004_SHOWSEARCH"), "0");
    EXPECT_EQ(Saved("013_ROWNUMBERS"), "0");
    EXPECT_EQ(Saved("014_MERGEROWS"), "0");
}

TEST_F(Toolbar, EnablingMessagesEnableAndDisableTheirButtons) {
    const struct {
        UINT message;
        int button;
    } cases[] = {{BRM_ENABLEEDITBUTTON, 601},   {BRM_ENABLESEARCHBUTTON, 602},
                 {BRM_ENABLEMERGEBUTTON, 608},  {BRM_ENABLEROWNUMBERSBUTTON, 609},
                 {BRM_ENABLEEXPORTBUTTON, 610}, {BRM_ENABLEPRINTBUTTON, 611}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Enabled(c.button)) << c.button;
        EXPECT_EQ(Send(c.message, 2), 0);
        EXPECT_FALSE(Enabled(c.button)) << c.button;
        Send(c.message, 1);
        EXPECT_TRUE(Enabled(c.button)) << c.button;
    }
}

// F8 shows and hides the toolbar only while the switch allows it.
TEST_F(Toolbar, F8TogglesTheToolbarWhileAllowed) {
    PressKey(host, grid, VK_F8);
    EXPECT_TRUE(Visible(601));
    PressKey(host, grid, VK_F8);
    EXPECT_FALSE(Visible(601));
    Send(BRM_SETENABLETOOLBARTOGGLE, 0);
    PressKey(host, grid, VK_F8);
    EXPECT_FALSE(Visible(601));
    EXPECT_EQ(Saved("016_ENABLETOOLBARTOGGLE"), "0");
}

TEST_F(Toolbar, ADisabledButtonIgnoresClicks) {
    Send(BRM_SHOWTOOLBAR, 1);
    Send(BRM_ENABLEEDITBUTTON, 0);
    Click(601);
    EXPECT_FALSE(Ticked(601));
    EXPECT_EQ(DataTop(), 30) << "no edit panel";
}

// The sort buttons are not on the toolbar; their commands come from the buttons themselves.
class ToolbarSort : public Toolbar {
protected:
    // The column reads "dbeacf" cut to rows (at most 6).
    void MakeRows(int rows) {
        Send(BRM_SETCOLUMNS, 1);
        for (int r = 1; r <= rows; ++r) {
            Send(BRM_APPENDROW);
            SendText(BRM_SETCELLTEXT, r + 1, std::string(1, "dbeacf"[r - 1]).c_str());
        }
        Send(BRM_SELECTCOLUMN, 0, 1);
    }
    std::string Column() const {
        std::string all;
        for (int r = 1; r <= static_cast<int>(Send(BRM_GETROWS)); ++r) all += CellText(r + 1);
        return all;
    }
    void Command(int id) {
        SendMessageA(grid, WM_COMMAND, id, reinterpret_cast<LPARAM>(GetDlgItem(grid, id)));
    }
};

TEST_F(ToolbarSort, SortsTheSelectedColumnBothWays) {
    MakeRows(5);
    EXPECT_TRUE(Enabled(603));
    record.Clear();
    Command(604);
    EXPECT_EQ(Column(), "edcba");
    Command(603);
    EXPECT_EQ(Column(), "abcde");
    PumpMessages();
    for (int code : record.Codes()) EXPECT_NE(code, BRN_SORTED) << "the toolbar sort reports nothing";
}

TEST_F(ToolbarSort, AboveTheLimitItAsksFirst) {
    MakeRows(6);
    const std::string before = Column();
    std::vector<SeenDialog> seen;
    {
        DialogWatcher watcher({{IDNO, ""}});
        Command(603);
        seen = watcher.Seen();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Sort Confirmation");
    EXPECT_EQ(Column(), before) << "No leaves the rows";
    {
        DialogWatcher watcher({{IDYES, ""}});
        Command(603);
    }
    EXPECT_EQ(Column(), "abcdef");
}

TEST_F(ToolbarSort, WithoutSelectedColumnNothingHappens) {
    MakeRows(3);
    Send(BRM_SELECTCOLUMN, 0, 0);
    EXPECT_FALSE(Enabled(603));
    const std::string before = Column();
    Command(604);
    EXPECT_EQ(Column(), before);
}

// Export from the toolbar: the save dialog, the file and the closing box; cancelling shows nothing.
class ToolbarExport : public Toolbar {
protected:
    void SetUp() override {
        Toolbar::SetUp();
        Send(BRM_SETCOLUMNS, 2);
        const char* texts[] = {nullptr, "Name", "Code", "Bolt", "x1", "Nut", "x2"};
        Send(BRM_APPENDROW);
        Send(BRM_APPENDROW);
        for (int i = 1; i <= 6; ++i) SendText(BRM_SETCELLTEXT, i, texts[i]);
        Send(BRM_SHOWTOOLBAR, 1);
    }
};

TEST_F(ToolbarExport, WritesTheChosenFileAndSaysComplete) {
    const std::string path = folder.Path("parts.csv");
    std::vector<SeenDialog> seen;
    {
        DialogWatcher watcher({{IDOK, path}, {IDOK, ""}});
        Click(610);
        seen = watcher.Seen();
    }
    EXPECT_EQ(ReadWholeFile(path), "Name,Code\r\nBolt,x1\r\nNut,x2\r\n");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].caption, "Export");
    EXPECT_TRUE(seen[1].Shows("Export Complete"));
}

TEST_F(ToolbarExport, CancellingTheDialogShowsNoBox) {
    std::vector<SeenDialog> seen;
    {
        DialogWatcher watcher({{IDCANCEL, ""}});
        Click(610);
        seen = watcher.Seen();
    }
    ASSERT_EQ(seen.size(), 1u) << "only the save dialog";
    EXPECT_TRUE(folder.Files().empty());
}

}  // namespace
