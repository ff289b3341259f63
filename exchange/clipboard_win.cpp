// Copy, cut and paste through the system clipboard (CF_TEXT; in UTF-8 mode CF_UNICODETEXT first), the
// permission messages and the paste's message boxes.
#include "cells/cell_source.h"
#include "exchange/exchange_win.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/text_win.h"
#include "window/window_win.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/clipboard_text.h"
#include "sort/sort_order.h"

namespace {

void ShowCursorShape(LPCSTR shape) { SetCursor(LoadCursorA(nullptr, shape)); }

// A global block holding size bytes of data, for the clipboard; null when there is no memory.
HGLOBAL BlockOf(const void* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!block) return nullptr;
    if (void* bytes = GlobalLock(block)) {
        memcpy(bytes, data, size);
        GlobalUnlock(block);
    }
    return block;
}

// Puts the text on the clipboard as CF_TEXT; in UTF-8 mode as CF_UNICODETEXT, and as CF_TEXT in
// the ANSI code page for the programs that read only that.
void PlaceOnClipboard(HWND owner, TextMode mode, const std::string& text) {
    HGLOBAL wide = nullptr;
    std::string ansi;
    if (mode == TextMode::Utf8) {
        const std::wstring unicode = WideString(mode, text.c_str());
        wide = BlockOf(unicode.c_str(), (unicode.size() + 1) * sizeof(wchar_t));
        if (!wide) return;
        ansi = TextBytes(TextMode::Ansi, unicode);
    }
    const std::string& bytes = mode == TextMode::Utf8 ? ansi : text;
    HGLOBAL block = BlockOf(bytes.c_str(), bytes.size() + 1);
    if (!block) {
        if (wide) GlobalFree(wide);
        return;
    }
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        // Once set, a block belongs to the clipboard.
        if (wide && SetClipboardData(CF_UNICODETEXT, wide)) wide = nullptr;
        if (SetClipboardData(CF_TEXT, block)) block = nullptr;
        CloseClipboard();
    }
    if (wide) GlobalFree(wide);
    if (block) GlobalFree(block);
}

// The clipboard's text as bytes of our own; empty when it holds none. In UTF-8 mode its
// CF_UNICODETEXT as UTF-8 (the system offers it for a CF_TEXT too).
std::vector<char> ClipboardText(HWND owner, TextMode mode) {
    std::vector<char> text;
    if (!OpenClipboard(owner)) return text;
    const UINT format = mode == TextMode::Utf8 ? CF_UNICODETEXT : CF_TEXT;
    if (HANDLE data = GetClipboardData(format)) {
        if (const void* bytes = GlobalLock(data)) {
            const size_t size = GlobalSize(data);
            if (format == CF_TEXT) {
                const char* chars = static_cast<const char*>(bytes);
                text.assign(chars, chars + size);
            } else {
                // The text ends at its first NUL, or with the block.
                const wchar_t* units = static_cast<const wchar_t*>(bytes);
                const size_t count = size / sizeof(wchar_t);
                const size_t length = std::find(units, units + count, L'\0') - units;
                const std::string utf8 = TextBytes(mode, units, length);
                text.assign(utf8.begin(), utf8.end());
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Sent, not posted: the parent hears of each cell while BRM_GETEDITCELL still names it, and a
// large paste does not flood the thread's message queue. The paste stops once the parent has
// destroyed or re-shaped the grid.
bool ReportPastedCell(CGrid& g, int64_t, void* shapeAtStart) {
    SendNotification(g, BRN_CELLCHANGED);
    return !g.WindowGone && g.Table.RowsReshaped == *static_cast<const uint32_t*>(shapeAtStart);
}

// With validation on, the parent is asked about every piece before it is stored; a refused one is
// counted like a restriction violation.
PieceVerdict AskAboutPiece(CGrid& g, int64_t cell, const char* piece, void* shapeAtStart) {
    const StoreAnswer answer = AskParentToStore(g, cell, piece);
    if (answer == StoreAnswer::Gone || g.Table.RowsReshaped != *static_cast<const uint32_t*>(shapeAtStart))
        return PieceVerdict::Stop;
    return answer == StoreAnswer::Store ? PieceVerdict::Store : PieceVerdict::Refuse;
}

// A condition noted by the paste, its box and the error the thread is left with: the block did not
// fit the grid, or a cell refused its text.
struct PasteBox {
    unsigned condition;
    const char* caption;
    DWORD error;
};
const PasteBox PasteBoxes[] = {
    {ColumnsExceeded, "COLUMNSEXCEEDED", ERROR_INSUFFICIENT_BUFFER},
    {RowsExceeded, "ROWSEXCEEDED", ERROR_INSUFFICIENT_BUFFER},
    {RestrictionViolation, "RESTRICTIONVIOLATION", ERROR_INVALID_DATA},
};

// The error of the first condition noted; ERROR_SUCCESS when every piece was stored.
DWORD PasteError(unsigned noted) {
    for (const PasteBox& box : PasteBoxes)
        if (noted & box.condition) return box.error;
    return ERROR_SUCCESS;
}

// One box per noted condition, in the order above; false when the grid went away meanwhile.
bool ShowPasteBoxes(CGrid& g, HWND window, unsigned noted) {
    for (const PasteBox& box : PasteBoxes) {
        if (!(noted & box.condition)) continue;
        ShowGridBox(&g, window, "Paste operation was not able to execute completely.", box.caption,
                    MB_OK | MB_ICONHAND);
        if (!StillThisGrid(window, g)) return false;
    }
    if (noted) SetFocus(window);
    return true;
}

}  // namespace

void OnAllowCopy(CGrid& g, bool on, Unused) { g.Settings.ALLOWCOPY = on; }
void OnAllowCut(CGrid& g, bool on, Unused) { g.Settings.ALLOWCUT = on; }
void OnAllowPaste(CGrid& g, bool on, Unused) { g.Settings.ALLOWPASTE = on; }
void OnAllowPasteAddRows(CGrid& g, bool on, Unused) { g.Settings.ALLOWPASTEADDROWS = on; }

// A virtual grid's block may be far larger than memory (select all of 100,000,000 rows): its text
// may take MostVirtualCopyBytes, no more. A larger one leaves the clipboard alone, with a beep and
// ERROR_NOT_ENOUGH_MEMORY.
constexpr size_t MostVirtualCopyBytes = size_t{256} << 20;

void CopySelection(CGrid& g) {
    if (!g.Selection.SelectionActive) return;
    ShowCursorShape(IDC_WAIT);
    const size_t most = IsVirtual(g) ? MostVirtualCopyBytes : SIZE_MAX;
    std::string text;
    const bool whole = SelectionCopyTextWithin(g, most, text);
    if (whole) PlaceOnClipboard(GridWindow(g), TextModeOf(g), text);
    ShowCursorShape(IDC_ARROW);
    if (!whole) {
        MessageBeep(0);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
}

void CutSelection(CGrid& g) {
    CopySelection(g);
    if (!g.Selection.SelectionActive) return;
    ShowCursorShape(IDC_WAIT);
    ClearEditableSelection(g);
    ShowCursorShape(IDC_ARROW);
}

void PasteAtCursor(CGrid& g) {
    const HWND window = GridWindow(g);
    ShowCursorShape(IDC_WAIT);
    const std::vector<char> text = ClipboardText(window, TextModeOf(g));
    uint32_t shape = g.Table.RowsReshaped;
    const int32_t rowsBefore = g.Table.ROWS;
    const unsigned noted = PasteText(g, text.data(), text.size(), ReportPastedCell, &shape,
                                     g.Settings.EDITVALIDATION ? AskAboutPiece : nullptr);
    ShowCursorShape(IDC_ARROW);
    if (g.WindowGone) return;
    if (g.Table.ROWS != rowsBefore) ForgetSortOrder(g);  // the added rows stand outside the order
    if (!ShowPasteBoxes(g, window, noted)) return;
    NotifyParent(g, BRN_PASTED);
    RefreshRows(g);
    // Last, so that the host finds it once the key or the menu command has been handled.
    SetLastError(PasteError(noted));
}
