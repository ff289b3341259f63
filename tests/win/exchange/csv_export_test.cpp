// CSV export through message 1115: flags, quoting, the save dialog and the warning boxes.
#include <algorithm>
#include <string>
#include <vector>

#include "dialogs.h"
#include "host.h"

namespace {

// Exports a small grid to CSV through one window message and checks the bytes of the file, the
// message's answer, the last error and the dialogs that came up. A test changes cells or column
// widths, calls Export, then reads the returned dialogs along with answer and error, which the
// next Export overwrites. The option flags start at bit 16 because the low bits of the same
// parameter carry the separator character, as in UseSeparator | ';'.
constexpr WPARAM ToNamedFile = 1 << 16, UseSeparator = 1 << 17, Quietly = 1 << 18, SkipTitles = 1 << 19;

// Cells are numbered row by row from the titles on: with two columns, 1 and 2 are the titles, 3
// and 4 the Bolt row, 5 and 6 the Nut row. Tests that edit cells rely on these numbers.
class CsvExport : public GridTest {
protected:
    // Two columns titled Name and Qty with the rows Bolt 5 and Nut 12.
    void SetUp() override {
        GridTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // grid.
        ASSERT_TRUE(CreateGrid());
        Send(BRM_SETCOLUMNS, 2);
        Send(BRM_SETCOLUMNINTERPRETNUMERIC, 2, 0);  // the quantities stay as typed
        const char* texts[] = {nullptr, "Name", "Qty", "Bolt", "5", "Nut", "12"};
        for (int i = 1; i <= 6; ++i) SendText(BRM_SETCELLTEXT, i, texts[i]);
    }
    // The watcher has to exist before the message is sent: a modal dialog holds up Send until it
    // is closed, and the watcher does that with the given answers.
    std::vector<SeenDialog> Export(WPARAM flags, const std::string& path,
                                   std::vector<DialogAnswer> answers = {}) {
        DialogWatcher watcher(std::move(answers));
        // A marker that is no real error code, so an error left by earlier work can't pass for the
        // export's own.
        SetLastError(0xBADC0DE);
        answer = Send(BRM_EXPORTCSV, flags, reinterpret_cast<LPARAM>(path.c_str()));
        // Read before Seen and the watcher's destructor run, since system calls made there could
        // replace the thread's last error.
        error = GetLastError();
        return watcher.Seen();
    }
    // 60,000 rows of long texts after the titles, every fifth name with a comma and a quote; the
    // file they make, written out by the rule.
    std::string FillLargeTable() {
        std::string expected = "Name,Qty\r\nBolt,5\r\nNut,12\r\n";
        for (int r = 1; r <= 60000; ++r) {
            // The answer is the number of the new row's first cell; the quantity goes into the
            // cell after it.
            const LRESULT first = Send(BRM_APPENDROW);
            std::string name = "part number " + std::to_string(r) + " of the large table in stock";
            std::string shown = name;
            // For r = 5 the cell holds bolt "M5", zinc plated and so on. The file must hold it in
            // quotes with each inner quote doubled, so it starts with "bolt ""M5"", zinc plated.
            if (r % 5 == 0) {
                name = "bolt \"M" + std::to_string(r) + "\", zinc plated, with a long description";
                shown = "\"bolt \"\"M" + std::to_string(r) + "\"\", zinc plated, with a long description\"";
            }
            const std::string qty = std::to_string(r * 7) + " pieces in the store room";
            SendText(BRM_SETCELLTEXT, first, name.c_str());
            SendText(BRM_SETCELLTEXT, first + 1, qty.c_str());
            expected += shown + "," + qty + "\r\n";
        }
        return expected;
    }
    ScratchFolder folder;
    LRESULT answer = -1;  // of the last export, with the thread's last error after it
    DWORD error = 0;
};

TEST_F(CsvExport, WritesTitlesAndRowsThenSaysComplete) {
    const std::string path = folder.Path("parts.csv");
    const std::vector<SeenDialog> seen = Export(ToNamedFile, path);
    EXPECT_EQ(ReadWholeFile(path), "Name,Qty\r\nBolt,5\r\nNut,12\r\n");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Export");
    EXPECT_TRUE(seen[0].Shows("Export Complete"));
}

// A check box (a boolean cell without text) exports as the word it stands for.
TEST_F(CsvExport, CheckBoxCellsExportAsTrueOrFalse) {
    const LRESULT first = Send(BRM_APPENDROW);
    Send(BRM_SETCELLTYPE, first, 0);
    Send(BRM_SETCELLTYPE, first + 1, 1);
    const std::string path = folder.Path("boxes.csv");
    Export(ToNamedFile | Quietly | SkipTitles, path);
    EXPECT_EQ(ReadWholeFile(path), "Bolt,5\r\nNut,12\r\nFALSE,TRUE\r\n");
}

// The export answers 1 when the file was written, 0 otherwise with the reason in GetLastError.
TEST_F(CsvExport, AnswersWhetherTheFileWasWrittenAndWhyNot) {
    struct Case {
        const char* what;
        WPARAM flags;
        std::string path;
        std::vector<DialogAnswer> answers;
        LRESULT answer;
        DWORD error;  // 0: not looked at
    } cases[] = {
        {"named file", ToNamedFile | Quietly, folder.Path("ok.csv"), {}, 1, 0},
        {"named file, with the closing box", ToNamedFile, folder.Path("ok.csv"), {}, 1, 0},
        {"missing folder, quietly",
         ToNamedFile | Quietly,
         folder.Path("none\\x.csv"),
         {},
         0,
         ERROR_PATH_NOT_FOUND},
        {"missing folder", ToNamedFile, folder.Path("none\\x.csv"), {}, 0, ERROR_PATH_NOT_FOUND},
        {"dialog cancelled", Quietly, "", {{IDCANCEL, ""}}, 0, ERROR_CANCELLED},
        {"dialog", Quietly, "", {{IDOK, folder.Path("picked.csv")}}, 1, 0},
    };
    for (const Case& c : cases) {
        Export(c.flags, c.path, c.answers);
        EXPECT_EQ(answer, c.answer) << c.what;
        if (c.error) EXPECT_EQ(error, c.error) << c.what;
    }
    // Hiding both columns leaves nothing to export. It comes last because the cases above need the
    // columns shown.
    Send(BRM_SETCOLUMNWIDTH, 1, 0);
    Send(BRM_SETCOLUMNWIDTH, 2, 0);
    Export(ToNamedFile | Quietly, folder.Path("empty.csv"));
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(error, DWORD(ERROR_NO_DATA)) << "nothing to export";
}

// Many megabytes of rows: the file holds every row, in order, quoted by the rule.
TEST_F(CsvExport, ALargeTableIsWrittenWhole) {
    const std::string expected = FillLargeTable();
    const std::string path = folder.Path("large.csv");
    EXPECT_TRUE(Export(ToNamedFile | Quietly, path).empty());
    EXPECT_EQ(answer, 1);
    const std::string written = ReadWholeFile(path);
    EXPECT_EQ(written.size(), expected.size());
    // A plain comparison inside EXPECT_TRUE keeps GoogleTest from printing megabytes on a failure;
    // the offset of the first differing byte is reported instead.
    EXPECT_TRUE(written == expected)
        << "first difference at byte "
        << std::mismatch(written.begin(), written.end(), expected.begin(), expected.end()).first -
               written.begin();
}

// A reader that goes away after a few megabytes: the write that follows fails, the export
// answers 0 with that write's error and says so.
TEST_F(CsvExport, AWriteThatFailsPartWayAnswersZeroWithItsError) {
    FillLargeTable();
    // Windows opens a pipe by name like a file, so the export can be pointed at it. The process
    // number keeps two runs at the same time apart.
    const std::string name = "\\\\.\\pipe\\brintal-export-" + std::to_string(GetCurrentProcessId());
    HANDLE pipe = CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536,
                                   65536, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    struct Reader {
        HANDLE pipe;
        DWORD read = 0;
    } reader{pipe};
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](void* context) -> DWORD {
            Reader& r = *static_cast<Reader*>(context);
            // Returns once the export opens the pipe. If it did so already the call fails at once,
            // but the connection stands, so the result isn't needed.
            ConnectNamedPipe(r.pipe, nullptr);
            std::vector<char> buffer(65536);
            DWORD got = 0;
            while (r.read < 2500000 && ReadFile(r.pipe, buffer.data(), 65536, &got, nullptr)) r.read += got;
            // Closing the reading end is what makes the export's later writes fail. The loop above
            // stops at the first read that reaches 2,500,000 bytes, so at most 2,565,535 have been
            // taken.
            CloseHandle(r.pipe);
            return 0;
        },
        &reader, 0, nullptr);
    ASSERT_TRUE(thread);
    const std::vector<SeenDialog> seen = Export(ToNamedFile | Quietly, name);
    // A wait of zero only asks whether the thread has ended. If it is still waiting for a
    // connection, opening and closing the other end makes its connect return and its next read
    // fail, which ends the loop.
    if (WaitForSingleObject(thread, 0) == WAIT_TIMEOUT) {
        // The export never opened the pipe: let the reader go.
        CloseHandle(CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    }
    ASSERT_EQ(WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
    CloseHandle(thread);
    EXPECT_GE(reader.read, 2500000u) << "the first megabytes were written";
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA) << error;
    // Quietly drops the closing box of a successful export, not the error box.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Export error");
    EXPECT_TRUE(seen[0].Shows("Couldn't write " + name + "."));
}

TEST_F(CsvExport, FlagsChooseSeparatorTitlesAndTheClosingBox) {
    const std::string path = folder.Path("flags.csv");
    SendText(BRM_SETCELLTEXT, 3, "a;b");
    SendText(BRM_SETCELLTEXT, 4, "a,b");
    // The separator travels in the low bits. The quoting goes by the comma even here, so a,b gets
    // quotes and a;b doesn't.
    EXPECT_TRUE(Export(ToNamedFile | UseSeparator | Quietly | ';', path).empty());
    EXPECT_EQ(ReadWholeFile(path), "Name;Qty\r\na;b;\"a,b\"\r\nNut;12\r\n");
    EXPECT_TRUE(Export(ToNamedFile | Quietly | SkipTitles | ';', path).empty());  // no bit 17: ','
    EXPECT_EQ(ReadWholeFile(path), "a;b,\"a,b\"\r\nNut,12\r\n");
}

// A CR LF in a cell is written as a bare line feed inside quotes, while a carriage return on its
// own passes unquoted. The text 5" becomes "5""": one pair around it and the inner quote doubled.
TEST_F(CsvExport, QuotesTextsWithCommaQuoteOrLineFeed) {
    const std::string path = folder.Path("quotes.csv");
    SendText(BRM_SETCELLTEXT, 3, "a, b");
    SendText(BRM_SETCELLTEXT, 4, "5\"");
    SendText(BRM_SETCELLTEXT, 5, "two\r\nlines");
    SendText(BRM_SETCELLTEXT, 6, "lone\rcr");
    Export(ToNamedFile | Quietly | SkipTitles, path);
    EXPECT_EQ(ReadWholeFile(path), "\"a, b\",\"5\"\"\"\r\n\"two\nlines\",lone\rcr\r\n");
}

TEST_F(CsvExport, HiddenColumnsAreLeftOut) {
    const std::string path = folder.Path("hidden.csv");
    Send(BRM_SETCOLUMNWIDTH, 1, 0);
    Export(ToNamedFile | Quietly, path);
    EXPECT_EQ(ReadWholeFile(path), "Qty\r\n5\r\n12\r\n");
    Send(BRM_SETCOLUMNWIDTH, 2, 0);
    // Removes the first export's file, so that finding none afterwards says something about the
    // second.
    DeleteFileA(path.c_str());
    const std::vector<SeenDialog> seen = Export(ToNamedFile, path);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Export error");
    EXPECT_TRUE(seen[0].Shows("Nothing to export"));
    EXPECT_FALSE(FileExists(path));
}

// The flags don't name a file, yet the warning is the only dialog: the check for rows comes before
// the question for a file name.
TEST_F(CsvExport, AGridWithoutRowsHasNothingToExport) {
    Send(BRM_SETCOLUMNS, 3);
    const std::vector<SeenDialog> seen = Export(0, "");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].Shows("Nothing to export"));
}

TEST_F(CsvExport, AnUnwritablePathIsNamedInTheWarning) {
    const std::string path = folder.Path("missing folder\\out.csv");
    const std::vector<SeenDialog> seen = Export(ToNamedFile, path);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Export error");
    EXPECT_TRUE(seen[0].Shows("Couldn't open " + path + " for write."))
        << (seen[0].texts.empty() ? "" : seen[0].texts[0]);
}

TEST_F(CsvExport, TheSaveDialogNamesTheFileAndCancellingIsSilent) {
    const std::vector<SeenDialog> cancelled = Export(0, "", {{IDCANCEL, ""}});
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].caption, "Export data");
    const std::string chosen = folder.Path("chosen");
    const std::vector<SeenDialog> seen = Export(0, "", {{IDOK, chosen}, {IDOK, ""}});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].caption, "Export");
    // The default extension is added, and the next dialog starts from the name chosen last.
    EXPECT_EQ(ReadWholeFile(chosen + ".CSV"), "Name,Qty\r\nBolt,5\r\nNut,12\r\n");
    const std::vector<SeenDialog> again = Export(0, "", {{IDCANCEL, ""}});
    ASSERT_EQ(again.size(), 1u);
    bool remembered = false;
    for (const std::string& text : again[0].texts)
        remembered = remembered || text.find("chosen") != std::string::npos;
    EXPECT_TRUE(remembered);
}

}  // namespace
