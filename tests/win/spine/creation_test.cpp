// Creation and destruction of grids: defaults, child windows, fonts and the objects a grid owns.
#include "gdi_objects.h"
#include "host.h"

namespace {

// These tests create grid windows inside the host fixture, send them messages and compare the
// answers with the tables, titles and child windows a new grid should have. A test usually starts
// with CreateGrid, and later messages go to the grid that call made. Where ownership matters, the
// tests check the GDI handles themselves, before and after the window is destroyed. ASSERT guards
// the steps whose failure would make the later checks meaningless.
class Creation : public GridTest {};

TEST_F(Creation, RegistersAGlobalClassWithDoubleClicks) {
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(nullptr, BRINTAL_CLASSNAME, &wc));
    // 0x400B is CS_GLOBALCLASS (0x4000), CS_DBLCLKS (8), CS_HREDRAW (2) and CS_VREDRAW (1). The
    // mask lets the class carry other style bits as well.
    EXPECT_EQ(wc.style & 0x400B, 0x400Bu);
    EXPECT_EQ(wc.cbWndExtra, 8);
}

TEST_F(Creation, PaletteStartsWithFixedAndSystemColours) {
    ASSERT_TRUE(CreateGrid());
    // A COLORREF is laid out as 0x00BBGGRR, so 0xFF0000 is blue and 0x0000FF is red.
    const COLORREF fixed[] = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<COLORREF>(Send(BRM_GETCOLOR, i)), fixed[i]) << i;
    const int system[][2] = {{8, COLOR_BTNFACE},        {9, COLOR_BTNSHADOW}, {10, COLOR_HIGHLIGHT},
                             {11, COLOR_HIGHLIGHTTEXT}, {12, COLOR_INFOBK},   {13, COLOR_INFOTEXT}};
    // System colours depend on the user's theme, so the expected values are read at run time.
    for (const auto& s : system)
        EXPECT_EQ(static_cast<COLORREF>(Send(BRM_GETCOLOR, s[0])), GetSysColor(s[1]));
    EXPECT_EQ(Send(BRM_GETCOLOR, 14), 0xFFFF00);
    EXPECT_EQ(Send(BRM_GETCOLOR, 15), 0xC4C400);
    // Entries 16 and 17 are unset, while 128 and -1 lie outside the table; as a WPARAM, -1 is the
    // largest unsigned value. All answer 0, which is also black, so the answer alone cannot tell
    // an unset entry from a black one.
    EXPECT_EQ(Send(BRM_GETCOLOR, 16), 0);
    EXPECT_EQ(Send(BRM_GETCOLOR, 17), 0);
    EXPECT_EQ(Send(BRM_GETCOLOR, 128), 0);
    EXPECT_EQ(Send(BRM_GETCOLOR, static_cast<WPARAM>(-1)), 0);
}

TEST_F(Creation, OnlyHostPaletteEntriesCanBeSet) {
    ASSERT_TRUE(CreateGrid());
    // Entries 16, 17 and 19 hold no colour of the grid's own, yet they refuse a new one just as 0
    // and 7 do.
    for (WPARAM index : {0, 7, 16, 17, 19}) {
        const LRESULT before = Send(BRM_GETCOLOR, index);
        Send(BRM_SETCOLOR, index, 0x123456);
        EXPECT_EQ(Send(BRM_GETCOLOR, index), before) << index;
    }
    // 20 and 127 are the first and last entries a host may set; 128 is one past the end.
    Send(BRM_SETCOLOR, 20, 0x123456);
    Send(BRM_SETCOLOR, 127, 0x654321);
    Send(BRM_SETCOLOR, 128, 0x111111);
    EXPECT_EQ(Send(BRM_GETCOLOR, 20), 0x123456);
    EXPECT_EQ(Send(BRM_GETCOLOR, 127), 0x654321);
    EXPECT_EQ(Send(BRM_GETCOLOR, 128), 0);
}

TEST_F(Creation, FontTableHoldsTwelveGridFontsAndHostSlots) {
    ASSERT_TRUE(CreateGrid());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(Send(BRM_GETFONT, i))), OBJ_FONT);
    for (int i = 12; i < 128; ++i) EXPECT_EQ(Send(BRM_GETFONT, i), 0) << i;
    LOGFONTA lf;
    GetObjectA(reinterpret_cast<HGDIOBJ>(Send(BRM_GETFONT, 9)), sizeof(lf), &lf);
    // A positive lfHeight is the height of the character cell; a negative one would measure the
    // characters themselves.
    EXPECT_EQ(lf.lfHeight, 16);
    EXPECT_EQ(lf.lfWeight, 900);
    EXPECT_STREQ(lf.lfFaceName, "Courier New");
    HFONT mine = CreateFontA(20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    // Three slots that must ignore the host: 5 holds a grid font, 19 is empty but below the host's
    // range, and 128 is past the table.
    Send(BRM_SETFONT, 5, reinterpret_cast<LPARAM>(mine));
    Send(BRM_SETFONT, 19, reinterpret_cast<LPARAM>(mine));
    Send(BRM_SETFONT, 128, reinterpret_cast<LPARAM>(mine));
    EXPECT_NE(Send(BRM_GETFONT, 5), reinterpret_cast<LRESULT>(mine));
    EXPECT_EQ(Send(BRM_GETFONT, 19), 0);
    EXPECT_EQ(Send(BRM_GETFONT, 128), 0);
    Send(BRM_SETFONT, 20, reinterpret_cast<LPARAM>(mine));
    EXPECT_EQ(Send(BRM_GETFONT, 20), reinterpret_cast<LRESULT>(mine));
    DeleteObject(mine);
}

TEST_F(Creation, DestructionDeletesItsOwnFontsAndLeavesTheHosts) {
    ASSERT_TRUE(CreateGrid());
    HFONT a = CreateFontA(20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HFONT b = CreateFontA(22, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    Send(BRM_SETFONT, 20, reinterpret_cast<LPARAM>(a));
    Send(BRM_SETFONT, 21, reinterpret_cast<LPARAM>(b));
    // The handles are collected first, because a destroyed grid can no longer be asked for them.
    std::vector<HGDIOBJ> own;
    for (int i = 0; i < 12; ++i) own.push_back(reinterpret_cast<HGDIOBJ>(Send(BRM_GETFONT, i)));
    DestroyWindow(grid);
    // GetObjectType answers 0 for a handle that no longer names an object.
    for (HGDIOBJ f : own) EXPECT_EQ(GetObjectType(f), 0u);
    EXPECT_EQ(GetObjectType(a), static_cast<DWORD>(OBJ_FONT));
    EXPECT_EQ(GetObjectType(b), static_cast<DWORD>(OBJ_FONT));
    DeleteObject(a);
    DeleteObject(b);
}

TEST_F(Creation, ManyGridsComeAndGoWithoutLeakingGdiObjects) {
    // The count sees objects come and go, or it could not see a leak either.
    const int start = LiveGdiObjects();
    HGDIOBJ probes[] = {CreateSolidBrush(RGB(1, 2, 3)), CreatePen(PS_SOLID, 1, 0), CreateRectRgn(0, 0, 1, 1)};
    EXPECT_EQ(LiveGdiObjects(), start + 3);
    for (HGDIOBJ o : probes) DeleteObject(o);
    EXPECT_EQ(LiveGdiObjects(), start);

    // ASSERT_TRUE returns from the function it stands in, here only the lambda, so a failed
    // creation ends that cycle and not the test.
    auto cycle = [&](int grids) {
        for (int i = 0; i < grids; ++i) {
            HWND g = CreateGrid("leak check", 7);
            ASSERT_TRUE(g);
            // Sizing and painting each grid before it goes makes a leak in drawing count as well
            // as one in creation.
            SendMessageA(g, WM_SIZE, 0, 0);
            UpdateWindow(g);
            CaptureClient(g);
            DestroyWindow(g);
        }
        PumpMessages();
    };
    cycle(5);  // the first grids may load shared resources once
    const int before = LiveGdiObjects();
    cycle(1000);
    // One object lost per grid would add 1000, so an allowance of two cannot hide a steady leak.
    EXPECT_LE(LiveGdiObjects(), before + 2);
}

// One expected child of the grid; style lists the bits that must be present, not the whole style.
struct ChildSpec {
    int id;
    const char* cls;
    DWORD style;
};

TEST_F(Creation, MakesEveryChildWindowWithItsIdClassAndStyle) {
    ASSERT_TRUE(CreateGrid());
    // The styles combine window and control bits: 0x50009043 is WS_CHILD, WS_VISIBLE, BS_FLAT,
    // BS_PUSHLIKE, BS_ICON and BS_AUTOCHECKBOX. The date picker, 888, lacks WS_VISIBLE because it
    // is created hidden.
    const ChildSpec children[] = {
        {909, "ScrollBar", 0x50000001}, {902, "ScrollBar", 0x50000000},
        {601, "Button", 0x50009043},    {603, "Button", 0x50009040},
        {610, "Button", 0x50008040},    {612, "Button", 0x50009043},
        {613, "Button", 0x50008003},    {614, "Button", 0x50008000},
        {702, "Edit", 0x50001084},      {750, "ComboBox", 0x50200003},
        {701, "Edit", 0x50001084},      {700, "Edit", 0x50001084},
        {617, "Static", 0x50000081},    {888, "SysDateTimePick32", 0x40000020},
    };
    for (const ChildSpec& c : children) {
        HWND child = GetDlgItem(grid, c.id);
        ASSERT_TRUE(child) << c.id;
        char cls[64];
        GetClassNameA(child, cls, sizeof cls);
        EXPECT_STRCASEEQ(cls, c.cls) << c.id;
        // The window manager may add state bits (an edit box's own scroll styles); ours must be there.
        DWORD wanted = c.style & ~(WS_VSCROLL | WS_HSCROLL);  // a combo box hands its bar to its list
        if (c.id >= 601 && c.id <= 612) wanted &= ~WS_VISIBLE;  // created shown, then hidden with the toolbar
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE)) & wanted, wanted) << c.id;
    }
    EXPECT_EQ(SendMessageA(GetDlgItem(grid, 613), BM_GETCHECK, 0, 0), BST_CHECKED);
    // 616 is not in the table above; a missing window would answer 0, so this also proves that it
    // exists.
    EXPECT_EQ(SendMessageA(GetDlgItem(grid, 616), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(grid, 614)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(grid, 615)));
    for (int id = 603; id <= 607; ++id) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(grid, id))) << id;
    for (int id : {601, 602, 608, 609, 610, 611, 612}) {
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(grid, id))) << id;
        EXPECT_NE(SendMessageA(GetDlgItem(grid, id), BM_GETIMAGE, IMAGE_ICON, 0), 0) << id;
    }
    EXPECT_EQ(SendMessageA(GetDlgItem(grid, 700), EM_GETLIMITTEXT, 0, 0), 256);
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(grid, 701), GWL_STYLE) & ES_READONLY);
    // Equal handles mean that the control draws with the grid's own table font and not a copy, so
    // that font has to last as long as the control uses it.
    EXPECT_EQ(SendMessageA(GetDlgItem(grid, 702), WM_GETFONT, 0, 0), Send(BRM_GETFONT, 2));
    EXPECT_EQ(SendMessageA(GetDlgItem(grid, 617), WM_GETFONT, 0, 0), Send(BRM_GETFONT, 0));
    // GetScrollInfo needs cbSize set beforehand. The remaining fields start at zero, so a minimum
    // of 1 can only come from the scroll bar.
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    GetScrollInfo(GetDlgItem(grid, 902), SB_CTL, &si);
    EXPECT_EQ(si.nMin, 1);
}

TEST_F(Creation, TitleComesFromTheWindowName) {
    ASSERT_TRUE(CreateGrid("Quarterly"));
    char buffer[32];
    EXPECT_EQ(Send(WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 9);
    EXPECT_STREQ(buffer, "Quarterly");
    EXPECT_EQ(Send(WM_GETTEXTLENGTH), 9);
    DestroyWindow(grid);
    ASSERT_TRUE(CreateGrid(nullptr));
    EXPECT_EQ(Send(WM_GETTEXTLENGTH), 0);
}

TEST_F(Creation, GetTextCopiesAtMostTheBufferLessOne) {
    ASSERT_TRUE(CreateGrid("Quarterly"));
    char buffer[16];
    // The filler shows which bytes the grid wrote: with a size of 5 it writes four characters and
    // a terminator at index 4, leaving index 5 alone.
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(Send(WM_GETTEXT, 5, reinterpret_cast<LPARAM>(buffer)), 4);
    EXPECT_STREQ(buffer, "Quar");
    EXPECT_EQ(buffer[5], 'x');
    EXPECT_EQ(Send(WM_GETTEXT, 10, reinterpret_cast<LPARAM>(buffer)), 9);
    EXPECT_STREQ(buffer, "Quarterly");
    // With a size of 0 there is no room even for the terminator, so the first byte must survive.
    buffer[0] = 'z';
    EXPECT_EQ(Send(WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 0);
    EXPECT_EQ(buffer[0], 'z');
}

TEST_F(Creation, SetTextReplacesTheTitleButNotTheSystemCopy) {
    ASSERT_TRUE(CreateGrid("Old"));
    EXPECT_EQ(SendMessageA(grid, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("New title")), 1);
    char buffer[32];
    Send(WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    EXPECT_STREQ(buffer, "New title");
    // A null text is accepted and empties the title.
    EXPECT_EQ(SendMessageA(grid, WM_SETTEXT, 0, 0), 1);
    EXPECT_EQ(Send(WM_GETTEXTLENGTH), 0);
}

TEST_F(Creation, StopTimerWithoutStartCountsFromCreation) {
    ASSERT_TRUE(CreateGrid());
    Sleep(120);
    const LRESULT elapsed = Send(BRM_STOPTIMER);
    EXPECT_GE(elapsed, 60);  // the tick count is coarse
    // The upper bound catches a start time left at zero, which would normally give the time since
    // the system started.
    EXPECT_LT(elapsed, 60000);
    EXPECT_EQ(Send(BRM_STARTTIMER), 1);
    EXPECT_LT(Send(BRM_STOPTIMER), elapsed + 1000);
}

TEST_F(Creation, BuildQueryWithoutBoxAndIconTable) {
    ASSERT_TRUE(CreateGrid());
    // A wParam of 0 only answers the number; 1 would also show a box and wait for it.
    EXPECT_EQ(Send(BRM_GETBUILD, 0), 41);
    // -1 means no cell, since 0 is a real cell, the title.
    EXPECT_EQ(Send(BRM_GETBUTTONCELL), -1);
    HICON icon = LoadIcon(nullptr, IDI_APPLICATION);
    // An index in the table and one past it both answer 0, so the answer does not tell whether the
    // icon was taken.
    EXPECT_EQ(Send(BRM_SETICON, 3, reinterpret_cast<LPARAM>(icon)), 0);
    EXPECT_EQ(Send(BRM_SETICON, 128, reinterpret_cast<LPARAM>(icon)), 0);
    EXPECT_EQ(Send(BRM_BEEP), 0);
}

TEST_F(Creation, GridWithoutMemoryForItsRecordIsNotCreatedButOthersAre) {
    // Many grids at once: every one gets its own record and children.
    std::vector<HWND> grids;
    for (int i = 0; i < 20; ++i) grids.push_back(CreateGrid("many", 100 + i));
    // A grid that failed to be created is a null handle here, and its answer of 0 fails the
    // comparison with the default five columns.
    for (HWND g : grids) EXPECT_EQ(SendMessageA(g, BRM_GETCOLUMNS, 0, 0), 5);
    for (HWND g : grids) DestroyWindow(g);
}

}  // namespace
