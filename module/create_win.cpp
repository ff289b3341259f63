// Creation of a grid window: the CGrid, its fonts, child windows, memory DC and timer.
#include <new>

#include "access/access_win.h"
#include "cells/values.h"
#include "interact/interact_win.h"
#include "module/module_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/text_win.h"
#include "window/window_win.h"

#include <commctrl.h>
#include "resources/resource_ids.h"

namespace {

struct ButtonSpec {
    int id;
    DWORD style;
    const char* text;
    int icon;  // 0 = a text button
    bool enabled;
};

const ButtonSpec GridButtons[16] = {
    {601, 0x50009043, nullptr, IDI_TOOLBAR_EDIT, true},
    {602, 0x50009043, nullptr, IDI_TOOLBAR_SEARCH, true},
    {603, 0x50009040, nullptr, IDI_TOOLBAR_SORTASC, false},
    {604, 0x50009040, nullptr, IDI_TOOLBAR_SORTDESC, false},
    {605, 0x50009040, nullptr, IDI_TOOLBAR_SECONDARY, false},
    {606, 0x50009040, nullptr, IDI_TOOLBAR_MOVELEFT, false},
    {607, 0x50009040, nullptr, IDI_TOOLBAR_MOVERIGHT, false},
    {608, 0x50009043, nullptr, IDI_TOOLBAR_MERGE, true},
    {609, 0x50009043, nullptr, IDI_TOOLBAR_ROWNUMBERS, true},
    {610, 0x50008040, nullptr, IDI_TOOLBAR_EXPORT, true},
    {611, 0x50008040, nullptr, IDI_TOOLBAR_PRINT, true},
    {612, 0x50009043, nullptr, IDI_TOOLBAR_ABOUT, true},
    {613, 0x50008003, "Mark text", 0, true},
    {614, 0x50008000, "Previous", 0, false},
    {615, 0x50008000, "Next", 0, false},
    {616, 0x50008003, "Clear mark on visit", 0, true},
};

HWND CreateChild(CGrid& g, DWORD exStyle, const char* cls, const char* text, DWORD style, int id,
                 int width = 0) {
    return CreateWindowExA(exStyle, cls, text, style, 0, 0, width, 0, GridWindow(g),
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ModuleInstance, nullptr);
}

void SetScrollRange(HWND bar, int maximum) {
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 1, maximum, 1, 1, 0};
    SetScrollInfo(bar, SB_CTL, &si, TRUE);
}

void CreateScrollBars(CGrid& g) {
    WindowsOf(g).Children[SlotVScroll] = CreateChild(g, 0, "SCROLLBAR", nullptr, 0x50000001, 909);
    WindowsOf(g).Children[SlotHScroll] = CreateChild(g, 0, "SCROLLBAR", nullptr, 0x50000000, 902);
    SetScrollRange(ChildWindow(g, SlotVScroll), 1);
    SetScrollRange(ChildWindow(g, SlotHScroll), 3);
}

void CreateButtons(CGrid& g) {
    for (int i = 0; i < 16; ++i)
        WindowsOf(g).Children[i] =
            CreateChild(g, 0, "BUTTON", GridButtons[i].text, GridButtons[i].style, GridButtons[i].id);
    SendMessageA(ChildWindow(g, 12), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(ChildWindow(g, 15), BM_SETCHECK, BST_CHECKED, 0);
    EnableWindow(ChildWindow(g, 13), FALSE);
    EnableWindow(ChildWindow(g, 14), FALSE);
}

void CreateEditorsAndLabels(CGrid& g) {
    WindowsOf(g).Children[SlotInPlaceEdit] =
        CreateChild(g, WS_EX_CLIENTEDGE, "EDIT", nullptr, 0x50001084, 702);
    WindowsOf(g).Children[SlotDropDown] = CreateChild(g, 0, "COMBOBOX", nullptr, 0x50200003, 750);
    if (!WindowsOf(g).Children[SlotDropDown])
        ShowGridBox(&g, GridWindow(g), "Combo create error", "Brintal Create", MB_OK);
    WindowsOf(g).Children[SlotEditPanelBox] =
        CreateChild(g, WS_EX_CLIENTEDGE, "EDIT", nullptr, 0x50001084, 701);
    WindowsOf(g).Children[SlotSearchBox] = CreateChild(g, WS_EX_CLIENTEDGE, "EDIT", nullptr, 0x50001084, 700);
    WindowsOf(g).Children[SlotMatchLabel] =
        CreateChild(g, WS_EX_CLIENTEDGE, "STATIC", nullptr, 0x50000081, 617);
    WindowsOf(g).Children[SlotDatePicker] = CreateChild(g, WS_EX_CLIENTEDGE, DATETIMEPICK_CLASSA, nullptr,
                                                        0x40000020, 888, Scaled(g, DatePickerWidth));
}

void SetChildFontsAndLimits(CGrid& g) {
    GiveChildrenFonts(g);
    SendMessageA(ChildWindow(g, SlotInPlaceEdit), EM_LIMITTEXT, 0, 0);
    SendMessageA(ChildWindow(g, SlotEditPanelBox), EM_LIMITTEXT, 0, 0);
    SendMessageA(ChildWindow(g, SlotSearchBox), EM_LIMITTEXT, 256, 0);
    SendMessageA(ChildWindow(g, SlotEditPanelBox), EM_SETREADONLY, TRUE, 0);
}

void EnableToolbarButtons(CGrid& g) {
    for (int i = 0; i < 12; ++i) EnableWindow(ChildWindow(g, i), GridButtons[i].enabled ? TRUE : FALSE);
}

void ReleaseIcons(HICON (&icons)[12], bool owned) {
    for (HICON& icon : icons) {
        if (owned && icon) DestroyIcon(icon);
        icon = nullptr;
    }
}

void CreateMemoryDC(CGrid& g) {
    HDC screen = GetDC(GridWindow(g));
    WindowsOf(g).MemoryDC = CreateCompatibleDC(screen);
    ReleaseDC(GridWindow(g), screen);
}

}  // namespace

// At 96 dpi the module's shared icons (16 pixels, as a DPI-unaware grid always had them); at any
// other DPI icons of their own at the scaled size, from the larger images the resources carry.
void GiveToolbarIcons(CGrid& g) {
    GridWindows& w = WindowsOf(g);
    HICON old[12] = {};
    const bool oldOwned = w.ToolbarIconsOwned;
    for (int i = 0; i < 12; ++i) old[i] = w.ToolbarIcons[i];
    const int size = Scaled(g, ToolbarIconSize);
    const bool shared = size == ToolbarIconSize;
    for (int i = 0; i < 12; ++i) {
        w.ToolbarIcons[i] =
            static_cast<HICON>(LoadImageA(ModuleInstance, MAKEINTRESOURCEA(GridButtons[i].icon), IMAGE_ICON,
                                          size, size, shared ? LR_SHARED : 0));
        SendMessageA(ChildWindow(g, i), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(w.ToolbarIcons[i]));
    }
    w.ToolbarIconsOwned = !shared;
    ReleaseIcons(old, oldOwned);  // the buttons show the new ones now
}

void ReleaseToolbarIcons(CGrid& g) {
    ReleaseIcons(WindowsOf(g).ToolbarIcons, WindowsOf(g).ToolbarIconsOwned);
    WindowsOf(g).ToolbarIconsOwned = false;
}

LRESULT OnWindowCreate(HWND hwnd, const CREATESTRUCTW& cs) {
    CGrid* grid = new (std::nothrow) CGrid;
    if (!grid) return -1;  // no record, no grid: the creation is refused
    grid->Windows = new (std::nothrow) GridWindows;
    if (!grid->Windows) {
        delete grid;
        return -1;
    }
    CGrid& g = *grid;
    g.Windows->Rows.grid = grid;
    g.Virtual.Host = &g.Windows->Rows;
    g.Table.StoreCeiling = StoreCeilingFor(ShareOfAvailableMemory());
    if (!g.Table.Cells) ReportHeapExhausted(&g, nullptr);
    PresetPalette(g, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_HIGHLIGHT),
                  GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_INFOBK), GetSysColor(COLOR_INFOTEXT));
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(grid));

    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    // A new grid is in ANSI mode: its title is the window text in the ANSI code page, and the text
    // itself is kept for a switch to UTF-8 mode.
    if (cs.lpszName) WindowsOf(g).WindowTitle = cs.lpszName;
    SetCellText(g, 0, TextBytes(TextMode::Ansi, WindowsOf(g).WindowTitle).c_str());
    WindowsOf(g).Parent = cs.hwndParent;
    g.ControlId = reinterpret_cast<uint64_t>(cs.hMenu);
    WindowsOf(g).HostInstance = cs.hInstance;
    WindowsOf(g).Children[SlotGridWindow] = hwnd;

    // A DPI-aware window is laid out for its DPI from the start: every length the grid begins
    // with is taken there from its 96-dpi value.
    RescaleToDpi(g, WindowDpi(hwnd));
    CreateScrollBars(g);
    CreateGridFonts(g);
    CreateButtons(g);
    CreateEditorsAndLabels(g);
    SetChildFontsAndLimits(g);
    SubclassEditors(g);
    GiveToolbarIcons(g);
    EnableToolbarButtons(g);
    g.View.VScrollWidth = SystemMetricAtDpi(SM_CXVSCROLL, g.Scale.Dpi);
    g.View.HScrollHeight = SystemMetricAtDpi(SM_CYHSCROLL, g.Scale.Dpi);
    CreateMemoryDC(g);
    g.Registers.BuildNumber = GridBuildNumber;
    g.Registers.TimerStart = static_cast<int32_t>(GetTickCount());

    SendSelf(g, BRM_SETCOLUMNS, 5, 0);
    SendSelf(g, BRM_SETCELLFONT, 0, 2);
    SendSelf(g, BRM_SETCELLJUSTIFY, 0, 9);
    SendSelf(g, BRM_SETDEFAULTEDIT, 0, 0);
    SendSelf(g, BRM_SHOWTOOLBAR, 0, 0);
    SetTimer(hwnd, 100, 550, nullptr);
    // The class's procedure took the title whole; the grid goes on as an ANSI window.
    UseProcedureOfTextMode(g);
    return 0;
}

LRESULT OnWindowDestroy(CGrid& g) {
    HWND hwnd = GridWindow(g);
    // From here on nothing the window receives (the capture released just below sends one)
    // reaches the record being taken apart.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    EndMouseDrag(g);
    ReleaseAccess(g);  // a client holding the table gets errors from here on
    KillTimer(hwnd, 100);
    // The back buffer is selected into the memory DC: the DC goes first so the bitmap is free.
    if (WindowsOf(g).MemoryDC) DeleteDC(static_cast<HDC>(WindowsOf(g).MemoryDC));
    if (WindowsOf(g).BackBuffer) DeleteObject(static_cast<HBITMAP>(WindowsOf(g).BackBuffer));
    WindowsOf(g).MemoryDC = nullptr;
    WindowsOf(g).BackBuffer = nullptr;
    DeleteGridFonts(g);
    ReleaseVisualStyle(g);
    ReleaseToolbarIcons(g);
    // The window procedure deletes the record once no message of this grid is being handled.
    g.WindowGone = true;
    return 0;
}
