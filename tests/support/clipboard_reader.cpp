// The system clipboard's text as a host reads it: shared by the Windows tests and the benchmark host.
#include "clipboard_reader.h"

ClipboardRead ReadClipboardText(HWND owner) {
    ClipboardRead read;
    if (!OpenClipboard(owner)) return read;
    read.opened = true;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            read.text = bytes;
            read.hasText = true;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return read;
}
