// The system clipboard's text for the Windows tests: read it, or put a text on it.
#pragma once

#include <windows.h>

#include <string>

// The clipboard's CF_TEXT, "<no text>" without one, "<not opened>" when it cannot be opened.
std::string ClipboardText(HWND owner);
// Replaces the clipboard's content with the text (CF_TEXT).
void PutOnClipboard(HWND owner, const std::string& text);
