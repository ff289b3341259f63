// The window procedures of every grid, an ANSI and a Unicode one: each finds the window's grid and
// routes the message.
#include <cstring>
#include <cwchar>
#include <new>
#include <string>
#include <type_traits>

#include "access/access_win.h"
#include "exchange/exchange_win.h"
#include "interact/interact_win.h"
#include "module/module_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/text_win.h"
#include "window/window_win.h"

namespace {

// The window whose record was read last, and that record. A host filling a grid sends it one
// message after another, and reading the user-data slot costs almost half a bare message. The
// pair is forgotten when a window is created or destroyed, so a reused handle is read afresh;
// each thread keeps its own, as grids of other threads are none of its business. The two live in
// one record: where thread-local storage is emulated, every such variable costs a lookup.
struct LastLookup {
    HWND window = nullptr;
    CGrid* grid = nullptr;
};
thread_local LastLookup Last;

CGrid* GridOfWindow(HWND hwnd) {
    LastLookup& last = Last;
    if (hwnd != last.window || !last.grid) {
        last.grid = reinterpret_cast<CGrid*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        last.window = hwnd;
    }
    return last.grid;
}

void ForgetLastWindow() { Last = LastLookup{}; }

// Decodes both arguments by the kinds of the message's catalogue entry, calls its typed handler and
// turns what it answers into the message result.
template <BrintalArgumentKind WKind, BrintalArgumentKind LKind, typename Result>
LRESULT Dispatch(Result (*handler)(CGrid&, ArgumentType<WKind>, ArgumentType<LKind>), CGrid& g, WPARAM wParam,
                 LPARAM lParam) {
    const ArgumentType<WKind> w = Argument<WKind>::Read(static_cast<uint64_t>(wParam));
    const ArgumentType<LKind> l = Argument<LKind>::Read(static_cast<uint64_t>(lParam));
    if constexpr (std::is_void_v<Result>) {
        handler(g, w, l);
        return 0;
    } else {
        return MessageResult(handler(g, w, l));
    }
}

// How the messages of a window procedure carry their texts: as bytes (the ANSI procedure) or as
// UTF-16 (the Unicode one, also the class's).
enum class Texts { Bytes, Wide };

// The standard messages with a text, which the Unicode procedure takes in UTF-16.
LRESULT RouteWideTextMessage(CGrid& g, UINT message, WPARAM wParam, LPARAM lParam, bool& routed) {
    routed = true;
    switch (message) {
    case WM_SETTEXT: return OnWindowSetTextWide(g, wParam, lParam);
    case WM_GETTEXT: return OnWindowGetTextWide(g, wParam, lParam);
    case WM_GETTEXTLENGTH: return OnWindowGetTextLengthWide(g, wParam, lParam);
    case WM_CHAR: return OnWindowCharWide(g, wParam, lParam);
    default: routed = false; return 0;
    }
}

LRESULT DefaultProcedure(Texts texts, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return texts == Texts::Wide ? DefWindowProcW(hwnd, message, wParam, lParam)
                                : DefWindowProcA(hwnd, message, wParam, lParam);
}

// The system keeps a window text of its own from the creation; an ANSI grid's is the title as the
// ANSI code page gives it, as it always was.
LRESULT CreateNonClient(HWND hwnd, WPARAM wParam, const CREATESTRUCTW& cs) {
    CREATESTRUCTW ansi = cs;
    std::wstring title;
    if (cs.lpszName && !IS_INTRESOURCE(cs.lpszName)) {
        title = WideString(TextMode::Ansi,
                           TextBytes(TextMode::Ansi, cs.lpszName, std::wcslen(cs.lpszName)).c_str());
        ansi.lpszName = title.c_str();
    }
    return DefWindowProcW(hwnd, WM_NCCREATE, wParam, reinterpret_cast<LPARAM>(&ansi));
}

// The messages the router gives a handler; any other goes to the default procedure, which changes
// nothing of the grid itself (what it sends on comes through here again).
constexpr bool HasHandler(unsigned message) {
    switch (message) {
    case WM_DESTROY: return true;
#define HANDLED_WINDOW_MESSAGE(msg, handler) \
    case msg: return true;
        GRID_WINDOW_MESSAGES(HANDLED_WINDOW_MESSAGE)
#undef HANDLED_WINDOW_MESSAGE
#define HANDLED_GRID_MESSAGE(number, name, handler, folder, wkind, lkind, answer, text) \
    case BRM_##name: return true;
        BRINTAL_MESSAGES(HANDLED_GRID_MESSAGE)
#undef HANDLED_GRID_MESSAGE
    default: return false;
    }
}

}  // namespace

// found is the window's record as the caller just read it (null for WM_CREATE).
static LRESULT RouteMessage(Texts texts, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                            CGrid* found) {
    if (message == WM_CREATE) {
        ForgetLastWindow();
        if (texts == Texts::Wide) return OnWindowCreate(hwnd, *reinterpret_cast<CREATESTRUCTW*>(lParam));
        // The class's procedure is the Unicode one; a host that creates through the ANSI one gives
        // the title in the ANSI code page.
        const CREATESTRUCTA& cs = *reinterpret_cast<CREATESTRUCTA*>(lParam);
        CREATESTRUCTW wide = {};
        std::memcpy(&wide, &cs, sizeof wide);
        const std::wstring title =
            IS_INTRESOURCE(cs.lpszName) ? std::wstring() : WideString(TextMode::Ansi, cs.lpszName);
        wide.lpszName = title.c_str();
        wide.lpszClass = nullptr;
        return OnWindowCreate(hwnd, wide);
    }
    if (message == WM_NCCREATE && texts == Texts::Wide)
        return CreateNonClient(hwnd, wParam, *reinterpret_cast<CREATESTRUCTW*>(lParam));
    if (message == WM_NCDESTROY) {
        ForgetLastWindow();
        found = GridOfWindow(hwnd);
    }
    if (!found) return DefaultProcedure(texts, hwnd, message, wParam, lParam);
    CGrid& g = *found;
    const uint64_t changesSeen = g.Search.ChangesSeen;
    CountPossibleChange(g, message, wParam);
    if (g.Search.ChangesSeen != changesSeen && HasHandler(message) &&
        !LeavesColumnFits(g, message, wParam, static_cast<int64_t>(lParam)))
        ForgetColumnFits(g);
    if (texts == Texts::Wide) {
        bool routed = false;
        const LRESULT result = RouteWideTextMessage(g, message, wParam, lParam, routed);
        if (routed) return result;
    }
    switch (message) {
    case WM_DESTROY: ForgetLastWindow(); return OnWindowDestroy(g);
#define ROUTE_WINDOW_MESSAGE(msg, handler) \
    case msg: return OnWindow##handler(g, wParam, lParam);
        GRID_WINDOW_MESSAGES(ROUTE_WINDOW_MESSAGE)
#undef ROUTE_WINDOW_MESSAGE
#define ROUTE_GRID_MESSAGE(number, name, handler, folder, wkind, lkind, answer, text) \
    case BRM_##name: return Dispatch<BRARG_##wkind, BRARG_##lkind>(On##handler, g, wParam, lParam);
        BRINTAL_MESSAGES(ROUTE_GRID_MESSAGE)
#undef ROUTE_GRID_MESSAGE
    default: return DefaultProcedure(texts, hwnd, message, wParam, lParam);
    }
}

static LRESULT HandleMessage(Texts texts, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Held across the message: a host that destroys the grid while this message waits (for a
    // sent notification, a box or a dialog) must not pull the record from under it.
    CGrid* held = message == WM_CREATE ? nullptr : GridOfWindow(hwnd);
    if (held) HoldGrid(*held);
    LRESULT result = 0;
    try {
        result = RouteMessage(texts, hwnd, message, wParam, lParam, held);
    } catch (const std::bad_alloc&) {
        ReportHeapExhausted(held, hwnd);  // the host checking the answer reads the error
    } catch (...) {
        // No exception may cross into the window manager.
    }
    if (held && held->MessageDepth == 1 && !held->WindowGone) AnnounceChanges(*held);
    if (held) ReleaseGrid(*held);
    return result;
}

LRESULT CALLBACK GridWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleMessage(Texts::Bytes, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK GridWindowProcWide(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return HandleMessage(Texts::Wide, hwnd, message, wParam, lParam);
}

void UseProcedureOfTextMode(CGrid& g) {
    HWND hwnd = GridWindow(g);
    // A host that subclassed the grid holds the window's procedure: its kind stays the host's.
    const bool ours = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC)) == GridWindowProc ||
                      reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == GridWindowProcWide;
    if (!ours) return;
    if (TextModeOf(g) == TextMode::Utf8)
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GridWindowProcWide));
    else
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GridWindowProc));
}
