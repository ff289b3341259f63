// Every kind of message box the grid shows: with silent off the box and the error kept across it;
// with silent on (message 1280) no box, the box's safe answer, and the same answer and error.
#include <functional>
#include <string>
#include <vector>

#include "clipboard.h"
#include "dialogs.h"
#include "heap_limit.h"
#include "host.h"
#include "input.h"

namespace {

// What the grid gave back: the message's answer (0 for a key or a button), the thread's last error.
struct Outcome {
    LRESULT answer;
    DWORD error;
};

constexpr DWORD Untouched = 0xBADC0DE;  // the last error before the action
constexpr DWORD AnyError = 0xFFFFFFFF;  // expected: an error of the system's, whichever it is

class MessageBoxes : public GridTest {
public:
    using GridTest::CellText;
    using GridTest::Send;

    // Three columns and three rows of texts r<row>c<column>.
    void NewGrid() {
        if (grid) DestroyWindow(grid);
        PumpMessages();
        ASSERT_TRUE(CreateGrid());
        Send(BRM_SETCOLUMNS, 3);
        for (int r = 1; r <= 3; ++r) {
            const LRESULT first = Send(BRM_APPENDROW);
            for (int c = 0; c < 3; ++c)
                SendText(BRM_SETCELLTEXT, first + c,
                         ("r" + std::to_string(r) + "c" + std::to_string(c + 1)).c_str());
        }
        record.Clear();
    }
    Outcome Message(UINT message, WPARAM wParam, LPARAM lParam = 0) {
        SetLastError(Untouched);
        const LRESULT answer = Send(message, wParam, lParam);
        return {answer, GetLastError()};
    }
    Outcome Export(WPARAM flags, const std::string& path) {
        return Message(BRM_EXPORTCSV, flags, reinterpret_cast<LPARAM>(path.c_str()));
    }
    Outcome Paste(int cursor, const std::string& text) {
        Send(BRM_ALLOWPASTE, 1);
        Send(BRM_SETCURSORCELL, static_cast<WPARAM>(cursor));
        PumpMessages();
        PutOnClipboard(host, text);
        return {0, PressKey(host, grid, 'V', WithCtrl)};
    }
    Outcome ToolbarCommand(int id) {
        return Message(WM_COMMAND, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(GetDlgItem(grid, id)));
    }
    std::string Column(int column) const {
        std::string texts;
        for (int r = 1; r <= static_cast<int>(Send(BRM_GETROWS)); ++r)
            texts += CellText(r * 3 + column) + " ";
        return texts;
    }
    int Count(int code) const {
        int n = 0;
        for (const Notification& note : record.notifications) n += note.code == code;
        return n;
    }
    // SORTLIMIT has no message of its own: the state file sets it.
    void SetSortLimit(int rows) {
        const std::string path = folder.Path("limit.brs");
        Send(BRM_SAVESTATE, 0, reinterpret_cast<LPARAM>(path.c_str()));
        std::string bytes = ReadWholeFile(path);
        const size_t at = bytes.find("117_SORTLIMIT=");
        ASSERT_NE(at, std::string::npos);
        const size_t value = at + std::string("117_SORTLIMIT=").size();
        bytes.replace(value, bytes.find("\r\n", value) - value, std::to_string(rows));
        WriteWholeFile(path, bytes);
        ASSERT_EQ(Send(BRM_LOADSTATE, 0, reinterpret_cast<LPARAM>(path.c_str())), 1);
        DeleteFileA(path.c_str());
    }

    ScratchFolder folder;
};

struct BoxCase {
    const char* what;
    const char* caption;  // of the box shown while silent is off
    int safeAnswer;  // the button the box takes when it is not shown
    LRESULT answer;  // the message's answer, either way
    DWORD error;  // the thread's last error after it, either way
    std::function<Outcome(MessageBoxes&)> act;
    std::function<void(MessageBoxes&)> check;  // what the safe answer left
};

const std::vector<BoxCase>& Cases() {
    static const std::vector<BoxCase> cases = {
        {"an export to a folder that does not exist", "Export error", IDOK, 0, ERROR_PATH_NOT_FOUND,
         [](MessageBoxes& t) { return t.Export(BREX_TOFILE | BREX_QUIET, t.folder.Path("none\\parts.csv")); },
         [](MessageBoxes& t) { EXPECT_TRUE(t.folder.Files().empty()); }},
        {"an export with nothing to export", "Export error", IDOK, 0, ERROR_NO_DATA,
         [](MessageBoxes& t) {
             t.Send(BRM_SETCOLUMNS, 3);  // no rows
             return t.Export(BREX_TOFILE, t.folder.Path("parts.csv"));
         },
         [](MessageBoxes& t) { EXPECT_TRUE(t.folder.Files().empty()); }},
        {"a completed export", "Export", IDOK, 1, ERROR_SUCCESS,
         [](MessageBoxes& t) { return t.Export(BREX_TOFILE | BREX_NOTITLES, t.folder.Path("parts.csv")); },
         [](MessageBoxes& t) {
             EXPECT_EQ(ReadWholeFile(t.folder.Path("parts.csv")),
                       "r1c1,r1c2,r1c3\r\nr2c1,r2c2,r2c3\r\nr3c1,r3c2,r3c3\r\n");
         }},
        {"the build number shown", "Build Query", IDOK, 41, Untouched,
         [](MessageBoxes& t) { return t.Message(BRM_GETBUILD, 1); }, [](MessageBoxes&) {}},
        {"a printer that cannot print", "Print error", IDOK, 0, AnyError,
         [](MessageBoxes& t) {
             HDC notAPrinter = CreateCompatibleDC(nullptr);  // cannot start a document
             const Outcome printed = t.Message(BRM_PRINT, 0, reinterpret_cast<LPARAM>(notAPrinter));
             DeleteDC(notAPrinter);
             return printed;
         },
         [](MessageBoxes& t) { EXPECT_EQ(t.Send(BRM_GETROWS), 3); }},
        {"a paste wider than the columns", "COLUMNSEXCEEDED", IDOK, 0, ERROR_INSUFFICIENT_BUFFER,
         [](MessageBoxes& t) { return t.Paste(6, "x\ty"); },  // row 1, last column
         [](MessageBoxes& t) {
             EXPECT_EQ(t.CellText(6), "x");
             EXPECT_EQ(t.Count(BRN_PASTED), 1);
         }},
        {"a paste longer than the rows", "ROWSEXCEEDED", IDOK, 0, ERROR_INSUFFICIENT_BUFFER,
         [](MessageBoxes& t) { return t.Paste(10, "x\r\ny"); },  // last row, column 1
         [](MessageBoxes& t) {
             EXPECT_EQ(t.CellText(10), "x");
             EXPECT_EQ(t.Send(BRM_GETROWS), 3) << "no row added";
             EXPECT_EQ(t.Count(BRN_PASTED), 1);
         }},
        {"a paste a cell's restriction refuses", "RESTRICTIONVIOLATION", IDOK, 0, ERROR_INVALID_DATA,
         [](MessageBoxes& t) {
             t.Send(BRM_SETCELLRESTRICTION, 5, 1);  // signed integers
             return t.Paste(4, "x\t12a\ty");
         },
         [](MessageBoxes& t) {
             EXPECT_EQ(t.CellText(4), "x");
             EXPECT_EQ(t.CellText(5), "r1c2") << "refused";
             EXPECT_EQ(t.CellText(6), "y");
             EXPECT_EQ(t.Count(BRN_PASTED), 1);
         }},
        {"a toolbar sort above the limit", "Sort Confirmation", IDNO, 0, ERROR_CANCELLED,
         [](MessageBoxes& t) {
             t.SetSortLimit(2);
             t.Send(BRM_SELECTCOLUMN, 0, 2);
             return t.ToolbarCommand(604);  // descending
         },
         [](MessageBoxes& t) { EXPECT_EQ(t.Column(2), "r1c2 r2c2 r3c2 ") << "not sorted"; }},
        {"columns whose store the heap cannot give", "error", IDOK, 0, ERROR_NOT_ENOUGH_MEMORY,
         [](MessageBoxes& t) {
             HeapLimit limit(2 << 20);  // the column arrays fit, the 3 MB store does not
             EXPECT_TRUE(limit.Active());
             return t.Message(BRM_SETCOLUMNS, 65535);
         },
         [](MessageBoxes& t) {
             EXPECT_EQ(t.Send(BRM_GETCOLUMNS), 3) << "the grid as it was";
             EXPECT_EQ(t.CellText(12), "r3c3");
         }},
        {"columns whose arrays the heap cannot give", "error", IDOK, 0, ERROR_NOT_ENOUGH_MEMORY,
         [](MessageBoxes& t) {
             HeapLimit limit(512 << 10);  // a 1 MB array of the columns is refused
             EXPECT_TRUE(limit.Active());
             return t.Message(BRM_SETCOLUMNS, 65535);
         },
         [](MessageBoxes& t) {
             EXPECT_EQ(t.Send(BRM_GETCOLUMNS), 3) << "the grid as it was";
             EXPECT_EQ(t.CellText(12), "r3c3");
         }},
    };
    return cases;
}

void ExpectOutcome(const BoxCase& c, const Outcome& got) {
    EXPECT_EQ(got.answer, c.answer);
    if (c.error == AnyError)
        EXPECT_TRUE(got.error != ERROR_SUCCESS && got.error != Untouched) << got.error;
    else
        EXPECT_EQ(got.error, c.error);
}

TEST_F(MessageBoxes, EachBoxShowsAndTheErrorOutlastsIt) {
    for (const BoxCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        NewGrid();
        Outcome got;
        std::vector<SeenDialog> seen;
        {
            DialogWatcher watcher({{c.safeAnswer, ""}});
            got = c.act(*this);
            seen = watcher.Seen();
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].caption, c.caption);
        ExpectOutcome(c, got);
        c.check(*this);
    }
}

TEST_F(MessageBoxes, SilentShowsNoBoxTakesTheSafeAnswerAndReportsTheError) {
    for (const BoxCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        NewGrid();
        EXPECT_EQ(Send(BRM_SETSILENT, 1), 0) << "off in a new grid";
        Outcome got;
        std::vector<SeenDialog> seen;
        {
            // Closes a box that shows, with the answer the grid should have taken.
            DialogWatcher watcher({{c.safeAnswer, ""}});
            got = c.act(*this);
            seen = watcher.Seen();
        }
        EXPECT_TRUE(seen.empty()) << seen.size() << " boxes, the first \"" << seen[0].caption << "\"";
        ExpectOutcome(c, got);
        c.check(*this);
    }
}

TEST_F(MessageBoxes, SilentIsOnForExactlyOneAndAnswersThePreviousSetting) {
    ASSERT_TRUE(CreateGrid());
    const struct {
        WPARAM wParam;
        LRESULT previous;
    } steps[] = {{1, 0}, {1, 1}, {2, 1}, {1, 0}, {0x100000001ull, 1}, {1, 0}, {WPARAM(-1), 1}, {0, 0}};
    for (const auto& step : steps) EXPECT_EQ(Send(BRM_SETSILENT, step.wParam), step.previous) << step.wParam;
}

// The setting is kept by the state file: a silent grid saved and loaded into another grid makes it
// silent, and a file that lacks the key (written before it existed) leaves the setting alone.
TEST_F(MessageBoxes, TheStateFileKeepsTheSetting) {
    ASSERT_TRUE(CreateGrid());
    const std::string silent = folder.Path("silent.brs"), older = folder.Path("older.brs");
    Send(BRM_SETSILENT, 1);
    ASSERT_EQ(Send(BRM_SAVESTATE, 0, reinterpret_cast<LPARAM>(silent.c_str())), 1);
    std::string bytes = ReadWholeFile(silent);
    const size_t line = bytes.find("\r\n601_SILENT=1\r\n");
    ASSERT_NE(line, std::string::npos);
    WriteWholeFile(older, bytes.erase(line + 2, 14));
    const struct {
        const std::string& file;
        WPARAM before;
        LRESULT after;
    } loads[] = {{silent, 0, 1}, {older, 0, 0}, {older, 1, 1}};
    for (const auto& load : loads) {
        HWND other = CreateWindowExA(0, BRINTAL_CLASSNAME, "", WS_CHILD, 0, 0, 200, 100, host, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        SendMessageA(other, BRM_SETSILENT, load.before, 0);
        EXPECT_EQ(SendMessageA(other, BRM_LOADSTATE, 0, reinterpret_cast<LPARAM>(load.file.c_str())), 1);
        EXPECT_EQ(SendMessageA(other, BRM_SETSILENT, 0, 0), load.after)
            << load.file << " over " << load.before;
        DestroyWindow(other);
    }
}

}  // namespace
