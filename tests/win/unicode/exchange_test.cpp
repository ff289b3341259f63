// The clipboard, CSV export and the state file in UTF-8 mode: CF_UNICODETEXT beside CF_TEXT, a
// copy pasted back as the same bytes, CSV in UTF-8 after a byte-order mark, files named in any
// script, the state file's bytes as they are; and each of them in ANSI mode as it always was.
#include <string>
#include <vector>

#include "clipboard.h"
#include "dialogs.h"
#include "unicode_fixture.h"

namespace {

using namespace Scripts;

constexpr WPARAM ToNamedFile = 1 << 16, Quietly = 1 << 18, WithoutMark = 1 << 20;

// The clipboard's CF_UNICODETEXT, "<none>" without one.
std::wstring ClipboardWide(HWND owner) {
    std::wstring text = L"<none>";
    if (!OpenClipboard(owner)) return L"<not opened>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const wchar_t* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = units;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Whether the clipboard's owner put the format there itself (not the system's conversion).
bool OnClipboard(HWND owner, UINT format) {
    if (!OpenClipboard(owner)) return false;
    bool found = false;
    for (UINT f = EnumClipboardFormats(0); f && !found; f = EnumClipboardFormats(f)) found = f == format;
    CloseClipboard();
    return found;
}

// Puts both texts on the clipboard: a CF_UNICODETEXT and a different CF_TEXT.
void PutBoth(HWND owner, const std::wstring& wide, const std::string& ansi) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL w = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(w), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(w);
    SetClipboardData(CF_UNICODETEXT, w);
    HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, ansi.size() + 1);
    memcpy(GlobalLock(a), ansi.c_str(), ansi.size() + 1);
    GlobalUnlock(a);
    SetClipboardData(CF_TEXT, a);
    CloseClipboard();
}

class Utf8Exchange : public Utf8Test {
protected:
    void Press(WORD key) {
        DialogWatcher watcher;
        PressKey(host, grid, key, WithCtrl);
        PumpMessages();
        EXPECT_TRUE(watcher.Seen().empty());
    }
    // Row 1's first three cells selected by keys, the cursor left on the first.
    void SelectFirstRow() {
        Send(BRM_SETCURSORCELL, Cell(1, 2));
        PumpMessages();
        PressKey(host, grid, VK_LEFT);
        for (int i = 0; i < 2; ++i) PressKey(host, grid, VK_RIGHT, WithShift);
    }
    ScratchFolder folder;
};

TEST_F(Utf8Exchange, ACopyCarriesUnicodeTextAndAnsiTextAndPastesBackAsTheSameBytes) {
    MakeUtf8Table(2);
    const std::wstring texts[] = {Tokyo + L"\r\n" + Greece, Street + L" \"" + Smile + L"\"", Arabic};
    for (int c = 0; c < 3; ++c) SetTextW(Cell(1, c + 1), texts[c]);
    SelectFirstRow();
    Press('C');
    const std::wstring copied = L"\"" + texts[0] + L"\"\t" + texts[1] + L"\t" + texts[2];
    EXPECT_EQ(ClipboardWide(host), copied);
    EXPECT_TRUE(OnClipboard(host, CF_UNICODETEXT));
    EXPECT_TRUE(OnClipboard(host, CF_TEXT)) << "the grid puts CF_TEXT itself, for programs that read only it";
    EXPECT_EQ(ClipboardText(host), Ansi(copied)) << "CF_TEXT is in the ANSI code page";
    Send(BRM_ALLOWPASTE, 1);
    Send(BRM_SETCURSORCELL, Cell(2, 1));
    PumpMessages();
    Press('V');
    for (int c = 0; c < 3; ++c) EXPECT_EQ(CellText(Cell(2, c + 1)), Utf8(texts[c])) << "column " << c + 1;
}

TEST_F(Utf8Exchange, APastePrefersUnicodeTextInUtf8ModeOnly) {
    for (bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "UTF-8 mode" : "ANSI mode");
        MakeUtf8Table(1, 4, utf8);
        Send(BRM_ALLOWPASTE, 1);
        Send(BRM_SETCURSORCELL, Cell(1, 1));
        PumpMessages();
        PutBoth(host, Tokyo + L"\t" + Greece, "ansi\ttext");
        Press('V');
        EXPECT_EQ(CellText(Cell(1, 1)), utf8 ? Utf8(Tokyo) : "ansi");
        EXPECT_EQ(CellText(Cell(1, 2)), utf8 ? Utf8(Greece) : "text");
        DestroyWindow(grid);
        grid = nullptr;
    }
}

// In ANSI mode a copy is CF_TEXT of the bytes, as always (the system offers its own conversion).
TEST_F(Utf8Exchange, InAnsiModeACopyIsTheBytes) {
    MakeUtf8Table(1, 4, false);
    const std::string bytes = "caf\xE9 \x80\xFF";
    SetText(Cell(1, 1), bytes.c_str());
    SelectFirstRow();
    Press('C');
    EXPECT_EQ(ClipboardText(host), bytes + "\tr1c2\tr1c3");
}

const std::string Bom = "\xEF\xBB\xBF";

// The file's lines but the one whose key begins with key.
std::string WithoutLine(const std::string& file, const std::string& key) {
    const size_t at = file.find("\r\n" + key);
    if (at == std::string::npos) return file;
    return file.substr(0, at) + file.substr(file.find("\r\n", at + 2));
}

TEST_F(Utf8Exchange, CsvIsUtf8AfterAByteOrderMarkUnlessTheFlagLeavesItOut) {
    MakeUtf8Table(1, 2);
    SetTextW(1, Tokyo);
    SetTextW(2, L"\u039d\u03bf, \"\u03bd\u03b1\u03b9\"");
    SetTextW(Cell(1, 1), Street);
    SetTextW(Cell(1, 2), Smile);
    const std::string rows = Utf8(Tokyo) + ",\"" + Utf8(L"\u039d\u03bf, \"\"\u03bd\u03b1\u03b9\"\"") +
                             "\"\r\n" + Utf8(Street) + "," + Utf8(Smile) + "\r\n";
    const std::string path = folder.Path("export.csv");
    ASSERT_EQ(Send(BRM_EXPORTCSV, ToNamedFile | Quietly, reinterpret_cast<LPARAM>(path.c_str())), 1);
    EXPECT_EQ(ReadWholeFile(path), Bom + rows);
    ASSERT_EQ(
        Send(BRM_EXPORTCSV, ToNamedFile | Quietly | WithoutMark, reinterpret_cast<LPARAM>(path.c_str())), 1);
    EXPECT_EQ(ReadWholeFile(path), rows);
    Send(BRM_SETUTF8, 0);
    ASSERT_EQ(Send(BRM_EXPORTCSV, ToNamedFile | Quietly, reinterpret_cast<LPARAM>(path.c_str())), 1);
    EXPECT_EQ(ReadWholeFile(path), rows) << "in ANSI mode the bytes as they are, without a mark";
}

// A file named in any script, as a UTF-8 name, is the file of that UTF-16 name.
TEST_F(Utf8Exchange, FilesAreNamedInAnyScript) {
    MakeUtf8Table(1, 2);
    SetTextW(Cell(1, 1), Greece);
    const std::wstring folderW = WideOf(folder.Path(""));
    const std::wstring csvName = folderW + Tokyo + L".csv", stateName = folderW + Greece + L".brs";
    ASSERT_EQ(Send(BRM_EXPORTCSV, ToNamedFile | Quietly, reinterpret_cast<LPARAM>(Utf8(csvName).c_str())), 1);
    EXPECT_NE(GetFileAttributesW(csvName.c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_EQ(SendText(BRM_SAVESTATE, 0, Utf8(stateName).c_str()), 1);
    EXPECT_NE(GetFileAttributesW(stateName.c_str()), INVALID_FILE_ATTRIBUTES);
    SetTextW(Cell(1, 1), Street);
    ASSERT_EQ(SendText(BRM_LOADSTATE, 0, Utf8(stateName).c_str()), 1);
    EXPECT_EQ(CellText(Cell(1, 1)), Utf8(Greece));
    DeleteFileW(csvName.c_str());
    DeleteFileW(stateName.c_str());
}

// The state file keeps the bytes as they are and the setting: loaded into a new grid, the texts and
// the mode come back, and saved again the file is the same.
TEST_F(Utf8Exchange, TheStateFileRoundTripsTheBytesAndTheMode) {
    MakeUtf8Table(2);
    const std::wstring texts[] = {Tokyo, Greece, Street, Arabic, Hebrew, Smile};
    for (int i = 0; i < 6; ++i) SetTextW(Cell(1 + i / 4, 1 + i % 4), texts[i]);
    SetText(1, Utf8(Greece).c_str());
    const std::string first = folder.Path("first.brs"), second = folder.Path("second.brs");
    ASSERT_EQ(SendText(BRM_SAVESTATE, 0, first.c_str()), 1);
    const std::string saved = ReadWholeFile(first);
    EXPECT_NE(saved.find("602_UTF8=1"), std::string::npos);
    EXPECT_NE(saved.find(Utf8(Tokyo)), std::string::npos) << "the texts' bytes, as they are";
    DestroyWindow(grid);
    MakeUtf8Table(1, 4, false);
    ASSERT_EQ(SendText(BRM_LOADSTATE, 0, first.c_str()), 1);
    EXPECT_EQ(Send(BRM_GETUTF8), 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(CellText(Cell(1 + i / 4, 1 + i % 4)), Utf8(texts[i])) << i;
    ASSERT_EQ(SendText(BRM_SAVESTATE, 0, second.c_str()), 1);
    // The loaded grid's column titles are as high as a new grid's (the file's columns are made
    // anew after the height): that one line aside, the file is the same.
    EXPECT_EQ(WithoutLine(ReadWholeFile(second), "121_"), WithoutLine(saved, "121_"));
    // In ANSI mode the file names no mode, and loading it leaves the mode as it is.
    Send(BRM_SETUTF8, 0);
    ASSERT_EQ(SendText(BRM_SAVESTATE, 0, second.c_str()), 1);
    EXPECT_EQ(ReadWholeFile(second).find("602_"), std::string::npos);
    Send(BRM_SETUTF8, 1);
    ASSERT_EQ(SendText(BRM_LOADSTATE, 0, second.c_str()), 1);
    EXPECT_EQ(Send(BRM_GETUTF8), 1);
}

}  // namespace
