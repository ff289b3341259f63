// The text mode of a grid: ANSI, as every grid starts, or UTF-8 (BRM_SETUTF8).
#include "interact/interact_win.h"
#include "module/module_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/text_win.h"
#include "window/window_win.h"

#include "cells/store.h"
#include "cells/values.h"

namespace {

// Bytes kept in one mode, as the other mode writes the same characters.
void Recode(std::string& text, TextMode from, TextMode to) {
    if (!text.empty()) text = TextBytes(to, WideString(from, text.c_str()));
}

// A title that came from the window text (the creation's, WM_SETTEXT's) is that text again in the
// new mode: a UNICODE host that named the grid with CreateWindowExW then switches it to UTF-8 sees
// its title whole. A title set any other way stays the bytes it is.
void TitleFollowsWindowText(CGrid& g, TextMode from, TextMode to) {
    const std::wstring& windowText = WindowsOf(g).WindowTitle;
    if (windowText.empty()) return;
    const char* title = CellText(g, 0);
    if (TextBytes(from, windowText) != (title ? title : "")) return;
    SetCellText(g, 0, TextBytes(to, windowText).c_str());
    g.Settings.GRIDTITLEHEIGHT = 0;  // the next paint measures the title again, as after WM_SETTEXT
}

}  // namespace

// A state file's key 602 sets the field before it sends this message: the window follows then too.
int64_t OnSetUtf8(CGrid& g, bool on, Unused) {
    const int64_t previous = g.Settings.UTF8;
    const TextMode from = TextModeOf(g);
    g.Settings.UTF8 = on;
    const TextMode to = TextModeOf(g);
    TitleFollowsWindowText(g, from, to);
    // The editors hold UTF-16 either way; what the grid keeps of their texts is bytes.
    for (std::string& shown : g.Edit.ShownText) Recode(shown, from, to);
    Recode(g.Edit.PanelBoxText, from, to);
    UseProcedureOfTextMode(g);
    UnderChildrenStyle(g, SubclassEditorsForTextMode);
    InvalidateRect(GridWindow(g), nullptr, TRUE);
    RefreshGrid(g);
    return previous;
}

int64_t OnGetUtf8(CGrid& g, Unused, Unused) { return g.Settings.UTF8; }
