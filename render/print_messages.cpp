// Messages of printing: the print point size, and a print job on the printer the user picks.
#include "render/print.h"

#include <commdlg.h>

#include "render/page_plan.h"

namespace {

// What the user chose: nothing (cancelled), or a printer whose context the grid then owns; a chosen
// printer without a context is a printer that fails.
struct ChosenPrinter {
    bool chosen = false;
    HDC dc = nullptr;
};

// The system print dialog, starting from the default printer.
ChosenPrinter AskForPrinter(const CGrid& g) {
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GridWindow(g);
    dialog.hInstance = static_cast<HINSTANCE>(WindowsOf(g).HostInstance);
    dialog.Flags = PD_RETURNDC | PD_HIDEPRINTTOFILE;
    if (!PrintDlgA(&dialog)) return {};
    // The dialog hands out its device descriptions; the next job starts from the default again.
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
    return {true, dialog.hDC};
}

// lParam may carry a device context to print on without the dialog; anything else means "ask".
HDC GivenContext(void* handle) {
    if (!handle) return nullptr;
    const DWORD type = GetObjectType(static_cast<HGDIOBJ>(handle));
    return type == OBJ_DC || type == OBJ_MEMDC ? static_cast<HDC>(handle) : nullptr;
}

// One document: started, every page, ended. A refused page abandons the document.
bool PrintDocument(CGrid& g, HDC dc) {
    DOCINFOA document = {};
    document.cbSize = sizeof document;
    document.lpszDocName = "Brintal print";
    if (StartDocA(dc, &document) <= 0) return false;
    if (!PrintPages(g, dc)) {
        AbortDoc(dc);
        return false;
    }
    return EndDoc(dc) > 0;
}

}  // namespace

void OnSetPrintPointSize(CGrid& g, int32_t points, Unused) {
    if (points >= MinPrintPointSize && points <= MaxPrintPointSize) g.PRINTPOINTSIZE = points;
}

void OnPrint(CGrid& g, Unused, void* deviceContext) {
    const HWND window = GridWindow(g);
    HDC given = GivenContext(deviceContext);
    const ChosenPrinter choice = given ? ChosenPrinter{true, given} : AskForPrinter(g);
    // The dialog lets other messages in; a grid destroyed meanwhile prints nothing.
    if (!given && !StillThisGrid(window, g)) {
        if (choice.dc) DeleteDC(choice.dc);
        return;
    }
    bool printed = true;
    if (choice.chosen) {
        printed = choice.dc && PrintDocument(g, choice.dc);
        if (choice.dc && !given) DeleteDC(choice.dc);
    }
    if (!printed)
        MessageBoxA(window, "The printer could not print the grid.", "Print error", MB_OK | MB_ICONWARNING);
    SetFocus(window);
}
