// The demo host: a top-level window with a grid filled like a small real table.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "brintal.h"
#include "listview_picture.h"
#include "orders.h"
#include "png_writer.h"

namespace {

HWND Grid = nullptr;
// The window the demo shows: the grid, or the list view it is compared with.
HWND Shown = nullptr;

// What the command line asks for: "--dpi-aware", "--style classic|modern|dark", "--listview" (the
// system's list view with the same table instead of the grid), and last "--screenshot <path>"
// (the path is the rest of the line).
struct Options {
    bool dpiAware = false;
    int visualStyle = 0;  // 0 classic, 1 modern, 2 modern dark, as the grid numbers its styles
    bool listView = false;
    const char* screenshot = nullptr;
};

Options ParseOptions(const char* cmdLine) {
    Options o;
    const char* shot = std::strstr(cmdLine, "--screenshot ");
    if (shot) o.screenshot = shot + std::strlen("--screenshot ");
    const std::string flags(cmdLine, shot ? shot : cmdLine + std::strlen(cmdLine));
    o.dpiAware = flags.find("--dpi-aware") != std::string::npos;
    o.listView = flags.find("--listview") != std::string::npos;
    const std::string styleFlag = "--style ";
    const size_t style = flags.find(styleFlag);
    if (style != std::string::npos) {
        const size_t from = style + styleFlag.size();
        const std::string name = flags.substr(from, flags.find(' ', from) - from);
        o.visualStyle = name == "modern" ? 1 : name == "dark" ? 2 : 0;
    }
    return o;
}

// The DPI the host lays itself out for: 96, or its window's once it is DPI aware.
int LayoutDpi = USER_DEFAULT_SCREEN_DPI;
int Scaled(int pixels) { return MulDiv(pixels, LayoutDpi, USER_DEFAULT_SCREEN_DPI); }

// Per-monitor aware for the whole process: version 2 where the system knows it, else version 1.
void BecomeDpiAware() {
    if (!SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
}

LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(Grid, message, wParam, lParam);
}
void SetText(int index, const char* text) { Send(BRM_SETCELLTEXT, index, reinterpret_cast<LPARAM>(text)); }

// The customer of each order, in several scripts: the grid is in UTF-8 mode (the list view it is
// compared with shows the orders without them).
const char* const Customers[OrderRows] = {
    "M\xC3\xBCller & S\xC3\xB6hne",  // Müller & Söhne
    "\xE6\x9D\xB1\xE4\xBA\xAC\xE5\x95\x86\xE4\xBA\x8B",  // 東京商事
    "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 \xCE\x91.\xCE\x95.",  // Ελλάδα Α.Ε.
    "\xD0\xA1\xD0\xB8\xD0\xB1\xD0\xB8\xD1\x80\xD1\x8C",  // Сибирь
    "\xC5\x81\xC3\xB3"
    "d\xC5\xBA Stal",  // Łódź Stal
    "\xD8\xB4\xD8\xB1\xD9\x83\xD8\xA9 \xD8\xA7\xD9\x84\xD9\x86\xD9\x88\xD8\xB1",  // شركة النور
    "\xEC\x84\x9C\xEC\x9A\xB8 \xEC\x83\x81\xEC\x82\xAC",  // 서울 상사
    "Caf\xC3\xA9 \xC3\x91"
    "and\xC3\xBA",  // Café Ñandú
};

// Fills the grid through messages only, as any host would: a small order book with a fixed
// region column (merged), numbers in two formats, dates, check boxes, a button column, the
// customers' names in several scripts and row numbers.
// Every column but the region and the button can be edited in place: text and numbers in the edit
// box (numbers only take digits), the carrier from a drop-down list the demo fills when it opens,
// the shipping date with the date picker, and the stock check box with Space or a double click.
void FillGrid(int visualStyle) {
    enum {
        Region = 1,
        Product,
        Carrier,
        Units,
        Price,
        Share,
        Shipped,
        InStock,
        Action,
        Customer,
        Columns = Customer
    };
    Send(BRM_SETVISUALSTYLE, visualStyle);
    Send(BRM_SETUTF8, 1);  // the customers' names are UTF-8
    const bool dark = visualStyle == BRVS_MODERNDARK;
    Send(BRM_SETCOLUMNS, MAKEWPARAM(Columns, Columns), 1);
    for (int c = 1; c <= OrderColumns; ++c) SetText(c, OrderTitles[c - 1]);
    SetText(Customer, "Customer");
    // The host's colours, dark ones in the dark style.
    Send(BRM_SETCOLOR, 20, dark ? RGB(40, 44, 52) : RGB(232, 240, 252));  // alternate rows
    Send(BRM_SETCOLOR, 21, dark ? RGB(255, 130, 120) : RGB(180, 30, 30));  // low stock
    Send(BRM_SETCOLOR, 22, dark ? RGB(56, 50, 36) : RGB(255, 244, 214));  // region column
    Send(BRM_SETCOLOR, 23, dark ? RGB(120, 220, 140) : RGB(20, 90, 40));  // large orders
    Send(BRM_SETICON, 1, reinterpret_cast<LPARAM>(LoadIcon(nullptr, IDI_WARNING)));
    for (const Order& o : Orders) {
        const int first = static_cast<int>(Send(BRM_APPENDROW));
        char order[16];
        wsprintfA(order, "Order #%d", FirstOrderNumber + static_cast<int>(&o - Orders));
        const char* values[] = {o.region, o.product, o.carrier, o.units, o.price,
                                o.share,  o.shipped, o.inStock, order};
        for (int c = 0; c < OrderColumns; ++c) SetText(first + c, values[c]);
        SetText(first + Customer - 1, Customers[&o - Orders]);
    }
    Send(BRM_SETCOLUMNTYPE, Action, BRCT_BUTTON);
    Send(BRM_SETCOLUMNJUSTIFY, Action, BRJ_CENTERMIDDLE);
    Send(BRM_SETCOLUMNJUSTIFY, InStock, BRJ_CENTERMIDDLE);
    Send(BRM_SETCOLUMNFORMAT, Share, 1);  // percent
    Send(BRM_SETCOLUMNNUMPRECISION, Share, 0);
    Send(BRM_SETCOLUMNNUMPRECISION, Units, 0);
    Send(BRM_SETCOLUMNFORMAT, Shipped, 5);  // 05-Jan-2020
    Send(BRM_SETCOLUMNBCOLOR, Region, 22);
    Send(BRM_SETCOLUMNFONT, Region, 3);
    Send(BRM_SETCOLUMNJUSTIFY, Region, BRJ_CENTERMIDDLE);
    const int columns = Columns;
    Send(BRM_SETCELLFCOLOR, 2 * columns + Units, 21);  // 340 brass hinges: low stock
    Send(BRM_SETCELLICON, 5 * columns + Product, 1);  // epoxy resin: a warning
    Send(BRM_SETCELLFCOLOR, 5 * columns + Units, 21);
    Send(BRM_SETCELLFCOLOR, 4 * columns + Units, 23);
    Send(BRM_SETCELLFCOLOR, 8 * columns + Units, 23);
    Send(BRM_SETCOLUMNICONSPACE, Product, 1);
    // What the user may edit, and how.
    Send(BRM_SETCOLUMNEDIT, 0, BRE_TEXT);
    Send(BRM_SETCOLUMNEDIT, Region, BRE_READONLY);
    Send(BRM_SETCOLUMNEDIT, Action, BRE_READONLY);
    Send(BRM_SETCOLUMNEDIT, Carrier, BRE_DROPDOWN);
    Send(BRM_SETCOLUMNEDIT, Shipped, BRE_DATEPICKER);
    Send(BRM_SETCOLUMNEDIT, InStock, BRE_CHECKBOX);
    Send(BRM_SETCOLUMNRESTRICTION, Units, BRR_DIGITS);
    Send(BRM_SETCOLUMNRESTRICTION, Price, BRR_DECIMAL);
    Send(BRM_SETCOLUMNADVANCE, Product, BRA_RIGHT);
    if (visualStyle == BRVS_CLASSIC) Send(BRM_SETROWFCOLOR, 0, 4);  // column titles in dark red
    Send(BRM_SETALTERNATEROWCOLORS, 2, 20);
    Send(BRM_SETMERGEROWS, 1);
    Send(BRM_SHOWROWNUMBERS, 1);
    Send(BRM_SETCELLFONT, 0, 5);
    Send(BRM_SHOWTOOLBAR, 1);
    Send(BRM_SHOWEDIT, 1);
    Send(BRM_SHOWSEARCH, 1);
    Send(BRM_AUTOSIZEALLCOLUMNS);
    Send(BRM_SETCOLUMNWIDTH, Region, 70);
    // The orders are listed by region and product: sorted so, they stay in place, and the styles show
    // the sort arrow on the region's title.
    Send(BRM_SORTASCENDING, Region, Product);
    // A selected row and the cursor two rows below it, as a user might leave them; the arrow
    // keys, Page Up and Down, Home and End move on from there (Shift extends the selection).
    Send(BRM_SELECTROW, 0, 3);
    // Ctrl+C, Ctrl+X and Ctrl+V, and the same commands from the right-click menu.
    Send(BRM_ALLOWCUT, 1);
    Send(BRM_ALLOWPASTE, 1);
    Send(BRM_ALLOWPASTEADDROWS, 1);
    Send(BRM_SETCURSORCELL, 5 * columns + Units);
    // A search typed into the search panel, as a user would: the grid searches at every change
    // of the box and marks the hits (Previous and Next step through them).
    HWND searchBox = GetDlgItem(Grid, 700);
    SetWindowTextA(searchBox, "hinge");
    SendMessageA(Grid, WM_COMMAND, MAKEWPARAM(700, 0x501), reinterpret_cast<LPARAM>(searchBox));  // Enter
    Send(BRM_REFRESH);
}

// The carriers offered when the drop-down list of the carrier column opens.
void FillCarrierList() {
    Send(BRM_RESETDROPDOWN, 1);  // sorted
    for (const char* carrier : {"Road", "Rail", "Sea", "Air", "Post", "Courier"})
        Send(BRM_ADDDROPDOWNITEM, 0, reinterpret_cast<LPARAM>(carrier));
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (Grid && reinterpret_cast<HWND>(lParam) == Grid) {
            if (HIWORD(wParam) == BRN_DROPDOWN) FillCarrierList();
            // A right click on the grid opens its context menu.
            if (HIWORD(wParam) == BRN_RBUTTONDOWN) SendMessageA(Grid, BRM_CONTEXTMENU, 0, 0);
        }
        return 0;
    case WM_SIZE:
        if (Shown)
            MoveWindow(Shown, Scaled(8), Scaled(8), LOWORD(lParam) - Scaled(16), HIWORD(lParam) - Scaled(16),
                       TRUE);
        return 0;
    case WM_DPICHANGED: {
        // Sent to an aware host only: it lays itself out anew at the size the system suggests.
        LayoutDpi = HIWORD(wParam);
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SETFOCUS:
        if (Shown) SetFocus(Shown);  // keys go to the grid whenever the demo window is active
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Each shown child of the grid (toolbar buttons, the edit panel's box) or of the list view (its
// header) over the picture, copied from the window as the screen shows it.
void CopyChildren(HDC dc, POINT gridOrigin) {
    for (HWND child = GetWindow(Shown, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rc;
        GetWindowRect(child, &rc);
        if (!IsWindowVisible(child) || rc.right <= rc.left || rc.bottom <= rc.top) continue;
        MapWindowPoints(nullptr, Shown, reinterpret_cast<POINT*>(&rc), 2);
        RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ERASE);
        HDC from = GetWindowDC(child);
        BitBlt(dc, gridOrigin.x + rc.left, gridOrigin.y + rc.top, rc.right - rc.left, rc.bottom - rc.top,
               from, 0, 0, SRCCOPY);
        ReleaseDC(child, from);
    }
}

// Paints the host's client area and the grid into one bitmap and saves it.
bool SaveScreenshot(HWND host, const char* path) {
    RECT rc;
    GetClientRect(host, &rc);
    const int w = rc.right, h = rc.bottom;
    BITMAPINFO bi = {};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    FillRect(dc, &rc, reinterpret_cast<HBRUSH>(GetClassLongPtrA(host, GCLP_HBRBACKGROUND)));
    RECT gr;
    GetWindowRect(Shown, &gr);
    MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&gr), 2);
    SetViewportOrgEx(dc, gr.left, gr.top, nullptr);
    SendMessageA(Shown, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    CopyChildren(dc, {gr.left, gr.top});
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(bits);
    std::vector<uint32_t> pixels(p, p + static_cast<size_t>(w) * h);
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return WritePng(path, w, h, pixels);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
    if (!LoadLibraryA("brintal.dll")) {
        MessageBoxA(nullptr, "brintal.dll could not be loaded.", "Brintal demo", MB_OK | MB_ICONERROR);
        return 1;
    }
    const Options options = ParseOptions(cmdLine);
    if (options.dpiAware) BecomeDpiAware();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // The host's own surface follows the style it asks the grid for.
    wc.hbrBackground = options.visualStyle == BRVS_MODERNDARK ? CreateSolidBrush(RGB(32, 32, 32))
                       : options.visualStyle == BRVS_MODERN   ? GetSysColorBrush(COLOR_WINDOW)
                                                              : GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = "BrintalDemo";
    RegisterClassA(&wc);
    const char* const titles[] = {"Brintal demo", "Brintal demo (modern)", "Brintal demo (modern dark)"};
    HWND host = CreateWindowExA(
        0, "BrintalDemo", options.listView ? "List view" : titles[options.visualStyle], WS_OVERLAPPEDWINDOW,
        CW_USEDEFAULT, CW_USEDEFAULT, 800, 480, nullptr, nullptr, instance, nullptr);
    if (options.dpiAware) {
        // An aware host sizes itself for its DPI: the window of 800 x 480 at 96 dpi, scaled.
        LayoutDpi = static_cast<int>(GetDpiForWindow(host));
        SetWindowPos(host, nullptr, 0, 0, Scaled(800), Scaled(480),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (options.listView) {
        Shown = CreateOrdersListView(host, instance);
    } else {
        Grid = CreateWindowExA(0, BRINTAL_CLASSNAME, "Hardware orders, spring 2026", WS_CHILD | WS_VISIBLE, 8,
                               8, 10, 10, host, reinterpret_cast<HMENU>(100), instance, nullptr);
        Shown = Grid;
        FillGrid(options.visualStyle);
    }
    ShowWindow(host, options.screenshot ? SW_SHOWNOACTIVATE : show);
    RECT rc;
    GetClientRect(host, &rc);
    SendMessageA(host, WM_SIZE, 0, MAKELPARAM(rc.right, rc.bottom));
    UpdateWindow(host);
    if (options.screenshot) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        const bool saved = SaveScreenshot(host, options.screenshot);
        DestroyWindow(host);
        return saved ? 0 : 1;
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
