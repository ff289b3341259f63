// Messages of printing: the print point size, and a print job on the printer the user picks.
#include "render/print_win.h"

#include <commdlg.h>

#include "render/page_plan.h"
#include "window/handlers_win.h"

namespace {

// What the user chose: nothing (cancelled, or no dialog could be shown: the error says which), or a
// printer whose context the grid then owns; a chosen printer without a context is a printer that fails.
struct ChosenPrinter {
    bool chosen = false;
    HDC dc = nullptr;
    DWORD error = ERROR_SUCCESS;
};

// The system print dialog, starting from the default printer.
ChosenPrinter AskForPrinter(const CGrid& g) {
    PRINTDLGA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GridWindow(g);
    dialog.hInstance = static_cast<HINSTANCE>(WindowsOf(g).HostInstance);
    dialog.Flags = PD_RETURNDC | PD_HIDEPRINTTOFILE;
    if (!PrintDlgA(&dialog)) {
        ChosenPrinter none;
        none.error = CommDlgExtendedError() == 0 ? ERROR_CANCELLED : ERROR_INVALID_PARAMETER;
        return none;
    }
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

// ERROR_SUCCESS when the document came out; otherwise the printer's error, or one of our own where
// the printer gives none.
DWORD PrintOn(CGrid& g, HDC dc) {
    if (!dc) return ERROR_INVALID_HANDLE;
    SetLastError(ERROR_SUCCESS);
    if (PrintDocument(g, dc)) return ERROR_SUCCESS;
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE;
}

}  // namespace

void OnSetPrintPointSize(CGrid& g, int32_t points, Unused) {
    if (points >= MinPrintPointSize && points <= MaxPrintPointSize) g.Settings.PRINTPOINTSIZE = points;
}

int64_t OnPrint(CGrid& g, Unused, void* deviceContext) {
    const HWND window = GridWindow(g);
    HDC given = GivenContext(deviceContext);
    const ChosenPrinter choice = given ? ChosenPrinter{true, given, ERROR_SUCCESS} : AskForPrinter(g);
    // The dialog lets other messages in; a grid destroyed meanwhile prints nothing.
    if (!given && !StillThisGrid(window, g)) {
        if (choice.dc) DeleteDC(choice.dc);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    DWORD error = choice.error;
    if (choice.chosen) {
        error = PrintOn(g, choice.dc);
        if (choice.dc && !given) DeleteDC(choice.dc);
        SetLastError(error);
        if (error != ERROR_SUCCESS)
            ShowGridBox(&g, window, "The printer could not print the grid.", "Print error",
                        MB_OK | MB_ICONWARNING);
    }
    SetFocus(window);
    // Last, for the host that reads it when the message answers 0.
    SetLastError(error);
    return error == ERROR_SUCCESS;
}
