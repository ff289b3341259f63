// The grid's own table and timer messages: icons, palette, fonts, timers, build and beep.
#include "module/shell.h"

namespace {
bool InTable(WPARAM index) { return index < PaletteSize; }
bool HostSlot(WPARAM index) { return index >= 20 && index < PaletteSize; }
}  // namespace

LRESULT OnSetIcon(CGrid& g, WPARAM wParam, LPARAM lParam) {
    if (InTable(wParam)) g.IconTable[wParam] = reinterpret_cast<Handle>(lParam);
    return 0;
}

LRESULT OnSetColor(CGrid& g, WPARAM wParam, LPARAM lParam) {
    if (HostSlot(wParam)) g.Palette[wParam] = static_cast<uint32_t>(lParam);
    return 0;
}

LRESULT OnGetColor(CGrid& g, WPARAM wParam, LPARAM) { return InTable(wParam) ? g.Palette[wParam] : 0; }

LRESULT OnSetFont(CGrid& g, WPARAM wParam, LPARAM lParam) {
    if (HostSlot(wParam)) g.FontTable[wParam] = reinterpret_cast<Handle>(lParam);
    return 0;
}

LRESULT OnGetFont(CGrid& g, WPARAM wParam, LPARAM) {
    return InTable(wParam) ? reinterpret_cast<LRESULT>(g.FontTable[wParam]) : 0;
}

LRESULT OnStartTimer(CGrid& g, WPARAM, LPARAM) {
    g.TimerStart = static_cast<int32_t>(GetTickCount());
    return 1;
}

LRESULT OnStopTimer(CGrid& g, WPARAM, LPARAM) {
    g.TimerStop = static_cast<int32_t>(GetTickCount());
    const uint32_t elapsed = static_cast<uint32_t>(g.TimerStop) - static_cast<uint32_t>(g.TimerStart);
    g.TimerElapsed = static_cast<int32_t>(elapsed);
    return static_cast<LRESULT>(elapsed);
}

LRESULT OnGetInstanceSize(CGrid&, WPARAM, LPARAM) { return 4672; }

LRESULT OnGetBuild(CGrid& g, WPARAM wParam, LPARAM) {
    if (wParam == 1) {
        char text[32];
        wsprintfA(text, "Brintal build %d", GridBuildNumber);
        MessageBoxA(GridWindow(g), text, "Build Query", MB_OK | MB_ICONINFORMATION);
    }
    return GridBuildNumber;
}

LRESULT OnBeep(CGrid&, WPARAM, LPARAM) {
    MessageBeep(0);
    return 0;
}

LRESULT OnGetRangeSum(CGrid& g, WPARAM, LPARAM lParam) {
    // The register is copied as its 8 bytes; a caller reading an integer gets the same bits.
    if (lParam) *reinterpret_cast<double*>(lParam) = g.RangeSum;
    return 0;
}

LRESULT OnGetButtonCell(CGrid& g, WPARAM, LPARAM) { return g.ButtonPressing ? g.PressedButtonCell : -1; }

LRESULT OnSetCursorFollowMouse(CGrid& g, WPARAM wParam, LPARAM) {
    g.CURSORFOLLOWMOUSE = wParam == 1;
    RefreshRows(g);
    return 0;
}

LRESULT OnSetSelectColumnOnClick(CGrid& g, WPARAM wParam, LPARAM) {
    g.SELECTCOLUMNONCLICK = wParam == 1;
    return 0;
}

LRESULT OnSetSearchGotoFirst(CGrid& g, WPARAM wParam, LPARAM) {
    g.SEARCHGOTOFIRST = wParam == 1;
    return 0;
}
