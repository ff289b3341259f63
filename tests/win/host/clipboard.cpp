// The system clipboard's text for the Windows tests.
#include "clipboard.h"

#include <gtest/gtest.h>

#include <cstring>

#include "clipboard_reader.h"

// Turns a clipboard read into one string, with markers for a failed open or missing text, and
// replaces the clipboard's content through a movable global block.
std::string ClipboardText(HWND owner) {
    const ClipboardRead read = ReadClipboardText(owner);
    if (!read.opened) return "<not opened>";
    return read.hasText ? read.text : "<no text>";
}

void PutOnClipboard(HWND owner, const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    // On success the system owns the block, so it isn't freed here.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}
