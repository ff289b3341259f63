// A grid in a DPI-aware host is laid out, drawn and driven at the window's DPI; in an unaware host it
// keeps its 96-dpi pixels. Runs under the default prefix (96 dpi) and the 144 and 192 dpi ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dpi.h"
#include "host.h"
#include "ink.h"
#include "input.h"

namespace {

// The DPI a per-monitor aware grid has here, and another one a test can move it to and back.
int HereDpi() { return PrefixDpi(); }
int OtherDpi() { return HereDpi() == 96 ? 144 : 96; }

// A 96-dpi length at dpi: the length times dpi / 96, to the nearest pixel.
int At(int length96, int dpi) { return MulDiv(length96, dpi, 96); }

RECT ChildRect(HWND grid, int id) {
    RECT rc = {};
    HWND child = GetDlgItem(grid, id);
    GetWindowRect(child, &rc);
    MapWindowPoints(nullptr, grid, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

LOGFONTA FontOf(HFONT font) {
    LOGFONTA lf = {};
    GetObjectA(font, sizeof lf, &lf);
    return lf;
}

// What a grid of known content shows: its row pitch and the ink of a text and of a check box.
struct Shown {
    int rowHeight = 0;
    int pitch = 0;
    int dataTop = 0;
    InkBox text, checkBox;
    LOGFONTA cellFont = {};
};

// The rows of a capture that are grid lines in column x, below the column titles.
std::vector<int> GridLineRows(const Capture& c, int x) {
    const COLORREF line = GetSysColor(COLOR_BTNSHADOW);
    std::vector<int> rows;
    for (int y = 0; y < c.height; ++y)
        if (c.At(x, y) == line) rows.push_back(y);
    return rows;
}

// Fills a new grid of host with "Hg" texts in column 1 and "FALSE" (an unticked check box) in
// column 2, and measures what it draws.
Shown ShowGrid(HWND host) {
    Shown s;
    HWND grid = CreateWindowExA(0, BRINTAL_CLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 500, 400, host,
                                reinterpret_cast<HMENU>(7), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(grid, BRM_SETCOLUMNS, 3, 0);
    for (int r = 1; r <= 5; ++r) {
        SendMessageA(grid, BRM_APPENDROW, 0, 0);
        SendMessageA(grid, BRM_SETCELLTEXT, r * 3 + 1, reinterpret_cast<LPARAM>("Hg"));
        SendMessageA(grid, BRM_SETCELLTEXT, r * 3 + 2, reinterpret_cast<LPARAM>("FALSE"));
    }
    s.rowHeight = static_cast<int>(SendMessageA(grid, BRM_GETROWHEIGHT, 0, 0));
    s.cellFont = FontOf(reinterpret_cast<HFONT>(SendMessageA(grid, WM_GETFONT, 0, 0)));
    const Capture c = CaptureClient(grid);
    const std::vector<int> lines = GridLineRows(c, 2);
    // The last two grid lines are those below rows 4 and 5.
    if (lines.size() >= 6) {
        s.pitch = lines.back() - lines[lines.size() - 2];
        s.dataTop = lines[lines.size() - 6];
    }
    const int w1 = static_cast<int>(SendMessageA(grid, BRM_GETCOLUMNWIDTH, 1, 0));
    const int w2 = static_cast<int>(SendMessageA(grid, BRM_GETCOLUMNWIDTH, 2, 0));
    const COLORREF white = RGB(255, 255, 255);
    const int top = s.dataTop + 1, bottom = s.dataTop + s.pitch;
    s.text = FindInk(c, RECT{2, top, w1 - 3, bottom - 1}, white);
    s.checkBox = FindInk(c, RECT{w1 + 1, top, w1 + w2 - 3, bottom - 1}, white);
    DestroyWindow(grid);
    return s;
}

Shown ShowGridUnaware() {
    const ScopedDpiAwareness unaware(DPI_AWARENESS_CONTEXT_UNAWARE);
    HostRecord record;
    HWND host = CreateHostWindow(&record);
    const Shown s = ShowGrid(host);
    DestroyWindow(host);
    PumpMessages();
    return s;
}

Shown ShowGridAware() {
    const PerMonitorAwareThread aware;
    HostRecord record;
    HWND host = CreateHostWindow(&record);
    const Shown s = ShowGrid(host);
    DestroyWindow(host);
    PumpMessages();
    return s;
}

// Pixel measures at 96 dpi: 22-pixel rows and a 14-pixel cell font, whatever the prefix.
TEST(UnawareHost, KeepsThe96DpiLengths) {
    ASSERT_NE(BrintalModule(), nullptr);
    const Shown s = ShowGridUnaware();
    EXPECT_EQ(s.rowHeight, 22);
    EXPECT_EQ(s.pitch, 23);
    EXPECT_EQ(s.cellFont.lfHeight, 14);
    EXPECT_FALSE(s.text.Empty());
    EXPECT_FALSE(s.checkBox.Empty());
}

// The aware grid's text, rows and check box are the unaware one's times the DPI over 96.
TEST(AwareHost, TextRowsAndCheckBoxesScaleWithTheDpi) {
    ASSERT_NE(BrintalModule(), nullptr);
    const int dpi = HereDpi();
    const Shown at96 = ShowGridUnaware(), here = ShowGridAware();
    struct Expected {
        int dpi, rowHeight, pitch, fontHeight;
    };
    const Expected table[] = {{96, 22, 23, 14}, {144, 33, 34, 21}, {192, 44, 45, 28}};
    for (const Expected& e : table) {
        if (e.dpi != dpi) continue;
        EXPECT_EQ(here.rowHeight, e.rowHeight);
        EXPECT_EQ(here.pitch, e.pitch);
        EXPECT_EQ(here.cellFont.lfHeight, e.fontHeight);
    }
    ASSERT_FALSE(at96.text.Empty());
    ASSERT_FALSE(here.text.Empty());
    // Glyphs are hinted per size: within two pixels of the exact proportion.
    EXPECT_NEAR(here.text.Height(), at96.text.Height() * dpi / 96.0, 2.0);
    EXPECT_NEAR(here.checkBox.Height(), at96.checkBox.Height() * dpi / 96.0, 2.0);
    EXPECT_NEAR(here.checkBox.Width(), at96.checkBox.Width() * dpi / 96.0, 2.0);
}

// A grid of a per-monitor aware host: the thread is made aware before the host window exists.
class AwareGridTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(aware_.Taken());
        ASSERT_TRUE(CreateGrid("", 42, 640, 400));
        Send(BRM_SHOWTITLE, 0);
    }
    int Width(int column) const { return static_cast<int>(Send(BRM_GETCOLUMNWIDTH, column)); }
    void ChangeDpi(int dpi) {
        RECT suggested = {0, 0, 640, 400};
        Send(WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        UpdateWindow(grid);
    }

    PerMonitorAwareThread aware_;
};

TEST_F(AwareGridTest, ToolbarButtonsAndIconsTakeTheDpi) {
    const int dpi = HereDpi();
    Send(BRM_SHOWTOOLBAR, 1);
    UpdateWindow(grid);
    struct Button {
        int id, x;
    };
    for (const Button b : {Button{601, 2}, Button{602, 27}, Button{608, 62}, Button{609, 87},
                           Button{610, 122}, Button{611, 147}}) {
        const RECT rc = ChildRect(grid, b.id);
        EXPECT_EQ(rc.left, At(b.x, dpi)) << b.id;
        EXPECT_EQ(rc.top, At(2, dpi)) << b.id;
        EXPECT_EQ(rc.right - rc.left, At(25, dpi)) << b.id;
        EXPECT_EQ(rc.bottom - rc.top, At(25, dpi)) << b.id;
    }
    HICON icon = reinterpret_cast<HICON>(SendMessageA(GetDlgItem(grid, 601), BM_GETIMAGE, IMAGE_ICON, 0));
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bm = {};
    GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, At(16, dpi));
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
}

// The panels stack at their scaled heights: the edit panel below a toolbar of 30 pixels at 96
// dpi, the search panel below both; their boxes at their scaled places.
TEST_F(AwareGridTest, PanelsStackAtTheirScaledHeights) {
    const int dpi = HereDpi();
    Send(BRM_SHOWTOOLBAR, 1);
    Send(BRM_SHOWEDIT, 1);
    Send(BRM_SHOWSEARCH, 1);
    UpdateWindow(grid);
    RECT client = {};
    GetClientRect(grid, &client);
    const RECT edit = ChildRect(grid, 701);
    EXPECT_EQ(edit.top, At(30, dpi) + At(5, dpi));
    EXPECT_EQ(edit.left, At(15, dpi));
    EXPECT_EQ(edit.right - edit.left, client.right - At(25, dpi));
    EXPECT_EQ(edit.bottom - edit.top, At(20, dpi));
    const RECT search = ChildRect(grid, 700);
    EXPECT_EQ(search.top, 2 * At(30, dpi) + At(5, dpi));
    EXPECT_EQ(search.left, At(60, dpi));
    const RECT next = ChildRect(grid, 615);
    EXPECT_EQ(next.top, 2 * At(30, dpi) + At(30, dpi));
    EXPECT_EQ(next.right - next.left, At(60, dpi));
}

// Widths the host set and the row height come back the same after a change of DPI and back.
TEST_F(AwareGridTest, DpiChangeScalesWidthsAndComesBackToThem) {
    const int here = HereDpi(), other = OtherDpi();
    const int widths[] = {61, 100, 37};
    for (int c = 1; c <= 3; ++c) Send(BRM_SETCOLUMNWIDTH, c, widths[c - 1]);
    Send(BRM_SETROWHEIGHT, 25);
    ChangeDpi(other);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Width(c), MulDiv(widths[c - 1], other, here)) << c;
    EXPECT_EQ(Send(BRM_GETROWHEIGHT), MulDiv(25, other, here));
    EXPECT_EQ(FontOf(reinterpret_cast<HFONT>(Send(WM_GETFONT))).lfHeight, At(14, other));
    ChangeDpi(here);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Width(c), widths[c - 1]) << c;
    EXPECT_EQ(Send(BRM_GETROWHEIGHT), 25);
    EXPECT_EQ(FontOf(reinterpret_cast<HFONT>(Send(WM_GETFONT))).lfHeight, At(14, here));
}

// A child learns its new DPI from the window after its parent: it takes the window's DPI again.
TEST_F(AwareGridTest, DpiChangedAfterParentTakesTheWindowsDpi) {
    ChangeDpi(OtherDpi());
    ASSERT_EQ(Send(BRM_GETROWHEIGHT), At(22, OtherDpi()));
    Send(WM_DPICHANGED_AFTERPARENT);
    EXPECT_EQ(Send(BRM_GETROWHEIGHT), At(22, HereDpi()));
    EXPECT_EQ(Width(1), At(60, HereDpi()));
}

// DPIs no screen has leave the grid as it is.
TEST_F(AwareGridTest, DpiChangeToNoScreensDpiIsIgnored) {
    const LRESULT before = Send(BRM_GETROWHEIGHT);
    for (int dpi : {0, 1, 47, 961, 65535}) {
        Send(WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
        EXPECT_EQ(Send(BRM_GETROWHEIGHT), before) << dpi;
    }
}

// The column border's hot zone is 8 pixels at 96 dpi, scaled: a press that far left of the border
// starts a width drag, one pixel farther selects the column instead.
TEST_F(AwareGridTest, BorderGripIsAsWideAsTheDpiMakesIt) {
    const int dpi = HereDpi();
    Send(BRM_SETCOLUMNTITLEHEIGHT, At(24, dpi));
    UpdateWindow(grid);
    const int width = Width(1);
    ASSERT_EQ(width, At(60, dpi));
    const int reach = At(8, dpi);
    POINT inside = {width - (reach - 1), At(12, dpi)};
    ClientToScreen(grid, &inside);
    DragWithMouse(host, inside, {inside.x + 20, inside.y});
    EXPECT_EQ(Width(1), width + 20);
    Send(BRM_SETCOLUMNWIDTH, 1, width);
    UpdateWindow(grid);
    POINT outside = {width - (reach + 1), At(12, dpi)};
    ClientToScreen(grid, &outside);
    DragWithMouse(host, outside, {outside.x + 20, outside.y});
    EXPECT_EQ(Width(1), width);
}

// A width the user drags at one DPI is kept as dragged there: after another DPI and back it is
// the dragged width again.
TEST_F(AwareGridTest, DraggedWidthSurvivesARoundTrip) {
    const int dpi = HereDpi();
    Send(BRM_SETCOLUMNTITLEHEIGHT, At(24, dpi));
    UpdateWindow(grid);
    POINT border = {Width(1) - 1, At(12, dpi)};
    ClientToScreen(grid, &border);
    DragWithMouse(host, border, {border.x + 31, border.y});
    const int dragged = Width(1);
    ASSERT_EQ(dragged, At(60, dpi) + 31);
    ChangeDpi(OtherDpi());
    EXPECT_EQ(Width(1), MulDiv(dragged, OtherDpi(), dpi));
    ChangeDpi(dpi);
    EXPECT_EQ(Width(1), dragged);
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

std::string TempPath(const char* name) {
    char dir[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dir);
    return std::string(dir) + name;
}

// A file saved here keeps 96-dpi widths and the DPI it was saved at; an unaware grid loads the
// 96-dpi layout from it, an aware one the pixels saved.
TEST_F(AwareGridTest, StateFileKeeps96DpiLengthsAndLoadsAtEitherDpi) {
    const int dpi = HereDpi();
    const int widths96[] = {100, 40, 60};
    for (int c = 1; c <= 3; ++c) Send(BRM_SETCOLUMNWIDTH, c, At(widths96[c - 1], dpi));
    Send(BRM_SETLEFTINDENT, At(4, dpi));
    const std::string path = TempPath("brintal-dpi.state");
    ASSERT_EQ(SendText(BRM_SAVESTATE, 0, path.c_str()), 1);
    const std::string file = ReadFile(path);
    EXPECT_NE(file.find("\r\n305_COLUMNWIDTH[1]=100\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n305_COLUMNWIDTH[2]=40\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n118_LEFTINDENT=4\r\n"), std::string::npos);
    const bool savedDpiLine =
        file.find("\r\n650_SAVEDDPI=" + std::to_string(dpi) + "\r\n") != std::string::npos;
    EXPECT_EQ(savedDpiLine, dpi != 96);

    {
        const ScopedDpiAwareness unaware(DPI_AWARENESS_CONTEXT_UNAWARE);
        HostRecord other;
        HWND otherHost = CreateHostWindow(&other);
        HWND plain =
            CreateWindowExA(0, BRINTAL_CLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, otherHost,
                            reinterpret_cast<HMENU>(8), GetModuleHandleA(nullptr), nullptr);
        ASSERT_EQ(SendMessageA(plain, BRM_LOADSTATE, 0, reinterpret_cast<LPARAM>(path.c_str())), 1);
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(SendMessageA(plain, BRM_GETCOLUMNWIDTH, c, 0), widths96[c - 1]) << c;
        DestroyWindow(otherHost);
    }

    for (int c = 1; c <= 3; ++c) Send(BRM_SETCOLUMNWIDTH, c, 1);
    ASSERT_EQ(SendText(BRM_LOADSTATE, 0, path.c_str()), 1);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Width(c), At(widths96[c - 1], dpi)) << c;
    DeleteFileA(path.c_str());
}

// As for a common control: the host's font is the panel and cell font, the others are made from
// it, the grid never deletes it, and a null font gives the grid its own fonts back.
TEST_F(AwareGridTest, SetFontMakesTheHostsFontThePanelAndCellFont) {
    HFONT font =
        CreateFontA(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE), 0);
    EXPECT_EQ(reinterpret_cast<HFONT>(Send(WM_GETFONT)), font);
    EXPECT_EQ(reinterpret_cast<HFONT>(Send(BRM_GETFONT, 0)), font);
    EXPECT_EQ(reinterpret_cast<HFONT>(Send(BRM_GETFONT, 2)), font);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(grid, 701), WM_GETFONT, 0, 0)), font);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(GetDlgItem(grid, 613), WM_GETFONT, 0, 0)), font);
    struct Derived {
        int index, height, weight;
        const char* face;
    };
    // Heights in the proportion of the grid's own: 18 to 14 for fonts 4 and 5, 16 to 14 for 8 and 9.
    for (const Derived d : {Derived{1, -20, 700, "Tahoma"}, Derived{3, -20, 700, "Tahoma"},
                            Derived{4, -26, 400, "Tahoma"}, Derived{5, -26, 700, "Tahoma"},
                            Derived{6, -20, 400, "Courier New"}, Derived{9, -23, 900, "Courier New"}}) {
        const LOGFONTA lf = FontOf(reinterpret_cast<HFONT>(Send(BRM_GETFONT, d.index)));
        EXPECT_EQ(lf.lfHeight, d.height) << d.index;
        EXPECT_EQ(lf.lfWeight, d.weight) << d.index;
        EXPECT_STREQ(lf.lfFaceName, d.face) << d.index;
    }
    // A DPI change keeps the host's font: the host gives another for the new DPI.
    Send(WM_DPICHANGED, MAKEWPARAM(OtherDpi(), OtherDpi()), 0);
    EXPECT_EQ(reinterpret_cast<HFONT>(Send(WM_GETFONT)), font);

    EXPECT_EQ(Send(WM_SETFONT, 0, FALSE), 0);
    HFONT own = reinterpret_cast<HFONT>(Send(WM_GETFONT));
    EXPECT_NE(own, font);
    EXPECT_EQ(FontOf(own).lfHeight, At(14, OtherDpi()));
    DestroyWindow(grid);
    grid = nullptr;
    EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT)) << "the host's font outlives the grid";
    DeleteObject(font);
}

// A handle that is no font changes nothing.
TEST_F(AwareGridTest, SetFontWithNoFontIsIgnored) {
    HFONT before = reinterpret_cast<HFONT>(Send(WM_GETFONT));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(brush), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(Send(WM_GETFONT)), before);
    DeleteObject(brush);
}

// A grid of five columns of the default width at the DPI, titles 24 pixels high at 96 dpi and
// rows rows.
class AwareTableTest : public AwareGridTest {
protected:
    void MakeTable(int rows) {
        Send(BRM_SETCOLUMNS, MAKEWPARAM(5, 5), 0);
        Send(BRM_SETCOLUMNTITLEHEIGHT, At(24, HereDpi()));
        for (int r = 1; r <= rows; ++r) Send(BRM_APPENDROW);
        UpdateWindow(grid);
        ASSERT_EQ(Width(1), ColumnWidth());
    }
    int ColumnWidth() const { return At(60, HereDpi()); }
    int TitleMiddle() const { return At(12, HereDpi()); }
    POINT OnScreen(int x, int y) const {
        POINT p = {x, y};
        ClientToScreen(grid, &p);
        return p;
    }
};

// The drop marker of a column dragged by its title is three pixels wide at 96 dpi, scaled, and
// stands on the border it drops at.
TEST_F(AwareTableTest, ColumnDragMarkerIsAsWideAsTheDpiMakesIt) {
    MakeTable(3);
    Send(BRM_SETCOLUMNDRAG, 1);
    const int w = ColumnWidth(), y = TitleMiddle();
    PressMouseAt(host, OnScreen(w + w / 2, y));  // the title of column 2
    MoveMouseTo(OnScreen(3 * w + w / 4, y));  // the left half of position 4
    const Capture c = CaptureClient(grid);
    const COLORREF marker = static_cast<COLORREF>(Send(BRM_GETCOLOR, BRC_HIGHLIGHT));
    std::vector<int> xs;
    for (int x = 0; x < c.width; ++x)
        if (c.At(x, y) == marker) xs.push_back(x);
    const int width = At(3, HereDpi()), left = 3 * w - (width - 1) / 2;
    std::vector<int> expected;
    for (int x = left; x < left + width; ++x) expected.push_back(x);
    EXPECT_EQ(xs, expected);
    ReleaseMouseAt(OnScreen(3 * w + w / 4, y));
    std::vector<int> order(5);
    Send(BRM_GETCOLUMNORDER, order.size(), reinterpret_cast<LPARAM>(order.data()));
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 4, 5}));
}

// Fixed rows are hit at the rows' scaled pitch: with two of them and row 20 at the top of the
// rest, the third row shown is row 20.
TEST_F(AwareTableTest, FixedRowsAreHitAtTheScaledPitch) {
    MakeTable(40);
    Send(BRM_SETFIXEDROWS, 2);
    Send(BRM_SETHOMEROW, 20);
    UpdateWindow(grid);
    const int pitch = At(22, HereDpi()) + 1, top = At(24, HereDpi());
    struct Slot {
        int slot, row;
    };
    for (const Slot s : {Slot{1, 1}, Slot{2, 2}, Slot{3, 20}, Slot{5, 22}}) {
        ClickAt(host, OnScreen(ColumnWidth() + 10, top + (s.slot - 1) * pitch + pitch / 2));
        EXPECT_EQ(Send(BRM_GETCURSORCELL), s.row * 5 + 2) << s.slot;
    }
    EXPECT_EQ(Send(BRM_GETHOMEROW), 20) << "clicks scroll nothing";
}

}  // namespace
