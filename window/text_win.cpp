// The grid's text mode: bytes to UTF-16 and back, and the system calls that take texts in either mode.
#include "window/text_win.h"

#include <climits>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {

// The Win32 calls here take an int length. A longer text is cut to INT_MAX, because a plain cast
// could turn negative, and MultiByteToWideChar reads -1 as "up to the NUL".
int ClampedLength(size_t length) { return length < INT_MAX ? static_cast<int>(length) : INT_MAX; }

// Either half counts, paired or not: 0xD800..0xDBFF are the high halves and 0xDC00..0xDFFF the low
// ones.
bool HoldsSurrogate(const wchar_t* text, int length) {
    for (int i = 0; i < length; ++i)
        if (text[i] >= 0xD800 && text[i] <= 0xDFFF) return true;
    return false;
}

int WidthOf(HDC dc, const wchar_t* text, int length) {
    SIZE size = {};
    GetTextExtentPoint32W(dc, text, length, &size);
    return size.cx;
}

// One line cut to fit width with "..." after it, as DrawTextW's end ellipsis cuts it, except that the
// cut goes before a surrogate pair rather than through it.
void AppendFittedLine(HDC dc, const wchar_t* line, int length, int width, std::wstring& out) {
    // An empty line leaves here too, so the code below has at least one unit to measure.
    if (length == 0 || WidthOf(dc, line, length) <= width) {
        out.append(line, static_cast<size_t>(length));
        return;
    }
    // Negative when the rectangle is narrower than the dots; then no unit is kept and the line
    // becomes "..." alone.
    const int room = width - WidthOf(dc, L"...", 3);
    std::vector<INT> ends(static_cast<size_t>(length));
    SIZE size = {};
    // With a null fit pointer the maximum extent is ignored and ends is filled for the whole line:
    // ends[i] is the width from the line's start through unit i. With width 100 and dots 12 wide,
    // room is 88, so ends of 30, 60, 90 keep two units.
    GetTextExtentExPointW(dc, line, length, 0, nullptr, ends.data(), &size);
    int kept = 0;
    while (kept < length && ends[static_cast<size_t>(kept)] <= room) ++kept;
    // The last unit kept is a high half whose low half falls behind the cut, so it goes as well.
    if (kept > 0 && IS_HIGH_SURROGATE(line[kept - 1])) --kept;
    out.append(line, static_cast<size_t>(kept));
    out += L"...";
}

// The text with every line that overflows the rectangle cut and ended by "..." already, lines
// parted as DrawTextW parts them (CR LF, CR or LF) unless it is drawn as one line.
std::wstring FittedLines(HDC dc, const wchar_t* text, int length, const RECT& rc, UINT flags) {
    const int width = rc.right - rc.left;
    std::wstring out;
    int start = 0;
    // i runs up to length itself, so that the last line, which has no break after it, is appended
    // too. For "ab\r\ncd" the break is found at i = 2, the next line starts at 4, and "cd" is
    // appended at i = 6.
    for (int i = 0; i <= length; ++i) {
        const bool end = i == length;
        if (!end && ((flags & DT_SINGLELINE) || (text[i] != L'\r' && text[i] != L'\n'))) continue;
        AppendFittedLine(dc, text + start, i - start, width, out);
        if (end) break;
        const int breakLength = text[i] == L'\r' && i + 1 < length && text[i + 1] == L'\n' ? 2 : 1;
        out.append(text + i, static_cast<size_t>(breakLength));
        // Leaves i on the last unit of the break; the loop's own ++i then steps past it, so the LF
        // of a CR LF does not open an empty line.
        i += breakLength - 1;
        start = i + 1;
    }
    return out;
}

}  // namespace

WideText::WideText(TextMode mode, const char* text) : WideText(mode, text, text ? std::strlen(text) : 0) {}

// data_ and size_ start as small_ and 0, so each early return leaves a valid empty string.
WideText::WideText(TextMode mode, const char* text, size_t length) {
    small_[0] = L'\0';
    if (!text || length == 0) return;
    const UINT codePage = CodePageOf(mode);
    const int bytes = ClampedLength(length);
    // No code page makes more UTF-16 units of a text than it has bytes.
    if (bytes < SmallSize) {
        // At most 255 bytes come here, and one place stays free for the NUL: given an explicit
        // length, the call writes no terminator itself. A failed conversion returns 0 and so reads
        // as empty.
        size_ = MultiByteToWideChar(codePage, 0, text, bytes, small_, SmallSize - 1);
        small_[size_] = L'\0';
        return;
    }
    // The first call only counts the units, the second fills the buffer.
    const int units = MultiByteToWideChar(codePage, 0, text, bytes, nullptr, 0);
    if (units <= 0) return;
    large_.resize(static_cast<size_t>(units));
    size_ = MultiByteToWideChar(codePage, 0, text, bytes, &large_[0], units);
    large_.resize(static_cast<size_t>(size_ > 0 ? size_ : 0));
    // Taken after the last resize, since resizing may move the characters. data_ points into this
    // object's own storage, in either buffer, so a copied pointer would refer to the wrong object.
    data_ = large_.c_str();
}

std::string TextBytes(TextMode mode, const wchar_t* text, size_t length) {
    if (!text || length == 0) return std::string();
    const UINT codePage = CodePageOf(mode);
    const int units = ClampedLength(length);
    // The two last arguments must be null for CP_UTF8, otherwise the call fails.
    const int bytes = WideCharToMultiByte(codePage, 0, text, units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::string();
    std::string out(static_cast<size_t>(bytes), '\0');
    const int written = WideCharToMultiByte(codePage, 0, text, units, &out[0], bytes, nullptr, nullptr);
    out.resize(static_cast<size_t>(written > 0 ? written : 0));
    return out;
}

std::wstring WideString(TextMode mode, const char* text) {
    const WideText wide(mode, text);
    return std::wstring(wide.c_str(), static_cast<size_t>(wide.size()));
}

// The bits above the low 16 are passed through unchanged. In code page 932, U+3042 gives the bytes
// 0x82 and 0xA0, hence 0x82A0. A conversion that fails or needs more than two bytes returns 0 and
// becomes '?'.
WPARAM AnsiCharacterOf(WPARAM unit) {
    const wchar_t ch = static_cast<wchar_t>(unit & 0xFFFF);
    unsigned char out[2] = {};
    const int n = WideCharToMultiByte(CP_ACP, 0, &ch, 1, reinterpret_cast<char*>(out), 2, nullptr, nullptr);
    const WPARAM character = n == 2 ? (WPARAM{out[0]} << 8) | out[1] : n == 1 ? out[0] : '?';
    return (unit & ~WPARAM{0xFFFF}) | character;
}

std::string WindowTextIn(TextMode mode, HWND window) {
    if (!window) return std::string();
    if (mode == TextMode::Ansi) {
        const int length = GetWindowTextLengthA(window);
        if (length <= 0) return std::string();
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        // The length asked for beforehand may be larger than the text really is, so the count
        // actually copied decides the result.
        const int copied = GetWindowTextA(window, buffer.data(), length + 1);
        return std::string(buffer.data(), copied > 0 ? static_cast<size_t>(copied) : 0);
    }
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return std::string();
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1);
    const int copied = GetWindowTextW(window, buffer.data(), length + 1);
    return TextBytes(mode, buffer.data(), copied > 0 ? static_cast<size_t>(copied) : 0);
}

void SetWindowTextIn(TextMode mode, HWND window, const char* text) {
    if (mode == TextMode::Ansi) {
        SetWindowTextA(window, text ? text : "");
        return;
    }
    const WideText wide(mode, text);
    SetWindowTextW(window, wide.c_str());
}

LRESULT SendTextIn(TextMode mode, HWND window, UINT message, WPARAM wParam, const char* text) {
    if (mode == TextMode::Ansi)
        return SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(text ? text : ""));
    // The converted text lives until this function returns, which is after the receiver has
    // handled the message.
    const WideText wide(mode, text);
    return SendMessageW(window, message, wParam, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::string ComboEntryIn(TextMode mode, HWND list, WPARAM index) {
    if (mode == TextMode::Ansi) {
        const LRESULT length = SendMessageA(list, CB_GETLBTEXTLEN, index, 0);
        // CB_ERR is negative, so an index out of range ends here together with an empty entry.
        if (length <= 0) return std::string();
        // Zero-filled, so that the entry still reads as empty if CB_GETLBTEXT fails.
        std::vector<char> entry(static_cast<size_t>(length) + 1, '\0');
        SendMessageA(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()));
        return std::string(entry.data());
    }
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, index, 0);
    if (length <= 0) return std::string();
    std::vector<wchar_t> entry(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()));
    return TextBytes(mode, entry.data(), std::wcslen(entry.data()));
}

int DrawWideText(HDC dc, const wchar_t* text, int length, RECT* rc, UINT flags) {
    // The scan and the fitting below need a real count, not -1.
    if (length < 0) length = static_cast<int>(std::wcslen(text));
    // Only a drawn ellipsis can part a pair; measuring and texts without surrogates go straight to
    // DrawTextW.
    if (!(flags & DT_END_ELLIPSIS) || (flags & DT_CALCRECT) || !HoldsSurrogate(text, length))
        return DrawTextW(dc, text, length, rc, flags);
    const std::wstring fitted = FittedLines(dc, text, length, *rc, flags);
    return DrawTextW(dc, fitted.c_str(), static_cast<int>(fitted.size()), rc, flags);
}

int DrawTextIn(TextMode mode, HDC dc, const char* text, int length, RECT* rc, UINT flags) {
    if (mode == TextMode::Ansi) return DrawTextA(dc, text, length, rc, flags);
    // A negative length is resolved here, because cast to size_t it would become a huge count.
    const WideText wide(mode, text, length < 0 ? std::strlen(text) : static_cast<size_t>(length));
    return DrawWideText(dc, wide.c_str(), wide.size(), rc, flags);
}

int TextWidthIn(TextMode mode, HDC dc, const char* text, size_t length) {
    SIZE size = {};
    if (mode == TextMode::Ansi) {
        GetTextExtentPoint32A(dc, text, ClampedLength(length), &size);
        return size.cx;
    }
    const WideText wide(mode, text, length);
    GetTextExtentPoint32W(dc, wide.c_str(), wide.size(), &size);
    return size.cx;
}

int MessageBoxIn(TextMode mode, HWND owner, const char* text, const char* caption, UINT type) {
    if (mode == TextMode::Ansi) return MessageBoxA(owner, text, caption, type);
    const WideText wideText(mode, text), wideCaption(mode, caption);
    // A null caption stays null, for which the system shows its default title; wideCaption alone
    // would turn it into an empty one.
    return MessageBoxW(owner, wideText.c_str(), caption ? wideCaption.c_str() : nullptr, type);
}

// Share mode 0 keeps others from opening the file while the handle is open. Failure is
// INVALID_HANDLE_VALUE, not null.
HANDLE CreateFileIn(TextMode mode, const char* name, DWORD access, DWORD disposition) {
    if (mode == TextMode::Ansi)
        return CreateFileA(name, access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    const WideText wide(mode, name);
    return CreateFileW(wide.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

FILE* OpenFileIn(TextMode mode, const char* name, const char* fopenMode) {
    if (mode == TextMode::Ansi) return std::fopen(name, fopenMode);
    const WideText wideName(mode, name), wideMode(mode, fopenMode);
    return _wfopen(wideName.c_str(), wideMode.c_str());
}

// An existing target is replaced only when flags holds MOVEFILE_REPLACE_EXISTING.
BOOL MoveFileIn(TextMode mode, const char* from, const char* to, DWORD flags) {
    if (mode == TextMode::Ansi) return MoveFileExA(from, to, flags);
    const WideText wideFrom(mode, from), wideTo(mode, to);
    return MoveFileExW(wideFrom.c_str(), wideTo.c_str(), flags);
}

BOOL DeleteFileIn(TextMode mode, const char* name) {
    if (mode == TextMode::Ansi) return DeleteFileA(name);
    const WideText wide(mode, name);
    return DeleteFileW(wide.c_str());
}

// With 0 as the unique number the system picks an unused name and creates the empty file, so
// removing it is left to the caller. The name comes back in the same mode, ready for the other
// file functions here.
std::string TemporaryFileIn(TextMode mode, const char* folder) {
    if (mode == TextMode::Ansi) {
        char name[MAX_PATH];
        return GetTempFileNameA(folder, "brs", 0, name) ? std::string(name) : std::string();
    }
    wchar_t name[MAX_PATH];
    const WideText wideFolder(mode, folder);
    if (!GetTempFileNameW(wideFolder.c_str(), L"brs", 0, name)) return std::string();
    return TextBytes(mode, name, std::wcslen(name));
}
