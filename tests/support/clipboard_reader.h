// The system clipboard's text as a host reads it: shared by the Windows tests and the benchmark host.
#pragma once

#include <windows.h>

#include <string>

struct ClipboardRead {
    bool opened = false;  // the clipboard could be opened
    bool hasText = false;  // it held text (CF_TEXT) that could be read
    std::string text;  // up to its first NUL
};
ClipboardRead ReadClipboardText(HWND owner);
