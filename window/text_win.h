// The grid's text mode: bytes to UTF-16 and back, where a system call needs UTF-16.
//
// A grid's texts are bytes: in the store, the state file, the CSV file and every message. They are in
// the ANSI code page, or UTF-8 once the host has sent BRM_SETUTF8. The grid's window class is a
// Unicode one, so the window text and typed characters arrive as UTF-16 in both modes; everything
// else the system draws, measures, edits or keeps goes through the functions below. In ANSI mode
// they call what an ANSI grid always called (DrawTextA, SetWindowTextA, CreateFileA, ...), so its
// bytes and pixels stay as they were; in UTF-8 mode they convert and call the wide functions.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "cells/grid.h"

enum class TextMode : uint8_t { Ansi, Utf8 };

inline TextMode TextModeOf(const CGrid& g) { return g.Settings.UTF8 ? TextMode::Utf8 : TextMode::Ansi; }
inline UINT CodePageOf(TextMode mode) { return mode == TextMode::Utf8 ? CP_UTF8 : CP_ACP; }

// A grid text as UTF-16 for one system call. The texts of cells and titles are short, so they stay
// on the stack; a malformed UTF-8 byte becomes U+FFFD.
class WideText {
public:
    WideText(TextMode mode, const char* text);  // NUL-terminated; null reads as empty
    WideText(TextMode mode, const char* text, size_t length);
    WideText(const WideText&) = delete;
    WideText& operator=(const WideText&) = delete;
    const wchar_t* c_str() const { return data_; }
    int size() const { return size_; }

private:
    static constexpr int SmallSize = 256;
    wchar_t small_[SmallSize];
    std::wstring large_;
    const wchar_t* data_ = small_;
    int size_ = 0;
};

// What the system gave as UTF-16, as the grid's bytes: in the ANSI code page (the system's own
// conversion, unmappable characters as it maps them) or in UTF-8.
std::string TextBytes(TextMode mode, const wchar_t* text, size_t length);
inline std::string TextBytes(TextMode mode, const std::wstring& text) {
    return TextBytes(mode, text.data(), text.size());
}
// A grid text as a std::wstring, for what keeps it longer than one call.
std::wstring WideString(TextMode mode, const char* text);

// The character an ANSI window receives for a UTF-16 unit of WM_CHAR, as the system converts it:
// one byte, two bytes of a double-byte character in one value (lead byte high), '?' for none.
WPARAM AnsiCharacterOf(WPARAM unit);

// The whole text of a window and giving it one: the A calls in ANSI mode, the W calls in UTF-8 mode.
std::string WindowTextIn(TextMode mode, HWND window);
void SetWindowTextIn(TextMode mode, HWND window, const char* text);

// A message that carries a text in lParam (CB_ADDSTRING, CB_SELECTSTRING) to a child: the bytes
// through SendMessageA in ANSI mode, UTF-16 through SendMessageW in UTF-8 mode.
LRESULT SendTextIn(TextMode mode, HWND window, UINT message, WPARAM wParam, const char* text);
// A combo box's entry (CB_GETLBTEXTLEN, CB_GETLBTEXT) as bytes; empty when there is none.
std::string ComboEntryIn(TextMode mode, HWND list, WPARAM index);

// Drawing and measuring one text (length bytes, -1: up to its NUL) as DrawTextA and
// GetTextExtentPoint32A do, in UTF-8 mode with DrawTextW and GetTextExtentPoint32W.
int DrawTextIn(TextMode mode, HDC dc, const char* text, int length, RECT* rc, UINT flags);
int TextWidthIn(TextMode mode, HDC dc, const char* text, size_t length);
// DrawTextW, except that an ellipsis never parts the two halves of a surrogate pair.
int DrawWideText(HDC dc, const wchar_t* text, int length, RECT* rc, UINT flags);

// A message box of the grid, its text and caption in the grid's text mode.
int MessageBoxIn(TextMode mode, HWND owner, const char* text, const char* caption, UINT type);

// Files named by a grid text: the A calls in ANSI mode, the W calls in UTF-8 mode.
HANDLE CreateFileIn(TextMode mode, const char* name, DWORD access, DWORD disposition);
FILE* OpenFileIn(TextMode mode, const char* name, const char* fopenMode);
BOOL MoveFileIn(TextMode mode, const char* from, const char* to, DWORD flags);
BOOL DeleteFileIn(TextMode mode, const char* name);
// A new temporary file in folder (GetTempFileName with prefix "brs"): its name, empty when none.
std::string TemporaryFileIn(TextMode mode, const char* folder);
