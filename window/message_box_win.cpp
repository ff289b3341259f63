// The grid's message boxes, all shown from here; SILENT (BRM_SETSILENT) keeps them from showing.
#include "window/text_win.h"
#include "window/window_win.h"

namespace {

// The button a box answers when nobody is asked: the one that lets nothing further happen.
int SafeAnswer(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_YESNO: return IDNO;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
    case MB_CANCELTRYCONTINUE: return IDCANCEL;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
    }
}

}  // namespace

int ShowGridBox(const CGrid* g, HWND owner, const char* text, const char* caption, UINT type) {
    if (g && g->Settings.SILENT) return SafeAnswer(type);
    // The box's own calls reset the thread's error; the host reads the error of what failed.
    const DWORD error = GetLastError();
    // A box that names a file shows the name as the host gave it, in UTF-8 mode too.
    const int answer = MessageBoxIn(g ? TextModeOf(*g) : TextMode::Ansi, owner, text, caption, type);
    SetLastError(error);
    return answer;
}

void ReportHeapExhausted(const CGrid* g, HWND owner) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    ShowGridBox(g, owner, "Not enough space on heap", "error", MB_OK);
}
