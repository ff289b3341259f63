// Records the messages a grid receives, itself included, through a subclass set before its creation.
#include "self_messages.h"

#include <cstring>

namespace {

// Puts RecordingProcedure in front of the grid's own window procedure and logs grid messages on
// their way through. A thread hook subclasses new grids as they are created, Attach does it for
// existing ones, and Take empties the log. Both pointers are shared by all subclassed grids, so
// only one GridMessageLog may exist at a time.
std::vector<GridMessage>* Recorded = nullptr;
WNDPROC GridClassProcedure = nullptr;

LRESULT CALLBACK RecordingProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded before forwarding, so messages the grid sends itself while handling this one follow
    // it in the log.
    if (Recorded && message > WM_USER) Recorded->push_back({message, wParam, lParam});
    return CallWindowProcA(GridClassProcedure, hwnd, message, wParam, lParam);
}

void Subclass(HWND window) {
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProcedure)));
    // Subclassing a grid twice returns RecordingProcedure itself; storing that would make it call
    // itself without end.
    if (previous != RecordingProcedure) GridClassProcedure = previous;
}

bool IsGridWindow(HWND window) {
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    return std::strcmp(name, "BRINTAL") == 0;
}

LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
    // This hook code comes before the window gets WM_CREATE, so messages sent during creation are
    // caught too.
    if (code == HCBT_CREATEWND && IsGridWindow(reinterpret_cast<HWND>(wParam)))
        Subclass(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const GridMessage& m) {
    return out << "{" << m.message << ", " << static_cast<unsigned long long>(m.wParam) << ", "
               << static_cast<long long>(m.lParam) << "}";
}

GridMessageLog::GridMessageLog() {
    Recorded = new std::vector<GridMessage>;
    hook = SetWindowsHookExA(WH_CBT, WatchCreation, nullptr, GetCurrentThreadId());
}

GridMessageLog::~GridMessageLog() {
    if (hook) UnhookWindowsHookEx(hook);
    delete Recorded;
    // Grids stay subclassed after the log is gone; with a null pointer the procedure only
    // forwards.
    Recorded = nullptr;
}

void GridMessageLog::Attach(HWND grid) { Subclass(grid); }

std::vector<GridMessage> GridMessageLog::Take() {
    std::vector<GridMessage> taken;
    if (Recorded) taken.swap(*Recorded);
    return taken;
}
