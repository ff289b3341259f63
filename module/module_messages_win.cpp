// The grid's own table and timer messages: icons, palette, fonts, timers, build and beep, and the
// switches of the grid as a whole (its boxes silenced among them).
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {
bool HostSlot(int index) { return index >= 20; }
}  // namespace

void OnSetIcon(CGrid& g, int index, void* icon) {
    if (index >= 0) WindowsOf(g).IconTable[index] = static_cast<HICON>(icon);
}

void OnSetColor(CGrid& g, int index, uint32_t colour) {
    if (HostSlot(index)) g.View.Palette[index] = colour;
}

uint32_t OnGetColor(CGrid& g, int index, Unused) { return index >= 0 ? g.View.Palette[index] : 0; }

void OnSetFont(CGrid& g, int index, void* font) {
    if (HostSlot(index)) WindowsOf(g).FontTable[index] = static_cast<HFONT>(font);
}

void* OnGetFont(CGrid& g, int index, Unused) { return index >= 0 ? WindowsOf(g).FontTable[index] : nullptr; }

int64_t OnStartTimer(CGrid& g, Unused, Unused) {
    g.Registers.TimerStart = static_cast<int32_t>(GetTickCount());
    return 1;
}

uint32_t OnStopTimer(CGrid& g, Unused, Unused) {
    g.Registers.TimerStop = static_cast<int32_t>(GetTickCount());
    const uint32_t elapsed =
        static_cast<uint32_t>(g.Registers.TimerStop) - static_cast<uint32_t>(g.Registers.TimerStart);
    return elapsed;
}

int64_t OnGetInstanceSize(CGrid&, Unused, Unused) { return 4672; }

int64_t OnGetBuild(CGrid& g, bool show, Unused) {
    if (show) {
        char text[32];
        wsprintfA(text, "Brintal build %d", GridBuildNumber);
        ShowGridBox(&g, GridWindow(g), text, "Build Query", MB_OK | MB_ICONINFORMATION);
    }
    return GridBuildNumber;
}

void OnBeep(CGrid&, Unused, Unused) { MessageBeep(0); }

// The register is copied as its 8 bytes; a caller reading an integer gets the same bits.
void OnGetRangeSum(CGrid& g, Unused, double* sum) {
    if (sum) *sum = g.Registers.RangeSum;
}

int64_t OnGetButtonCell(CGrid& g, Unused, Unused) {
    return g.Mouse.ButtonPressing ? g.Mouse.PressedButtonCell : -1;
}

void OnSetCursorFollowMouse(CGrid& g, bool on, Unused) {
    g.Settings.CURSORFOLLOWMOUSE = on;
    RefreshRows(g);
}

void OnSetSelectColumnOnClick(CGrid& g, bool on, Unused) { g.Settings.SELECTCOLUMNONCLICK = on; }

void OnSetSearchGotoFirst(CGrid& g, bool on, Unused) { g.Settings.SEARCHGOTOFIRST = on; }

int64_t OnSetSilent(CGrid& g, bool on, Unused) {
    const int64_t previous = g.Settings.SILENT;
    g.Settings.SILENT = on;
    return previous;
}
