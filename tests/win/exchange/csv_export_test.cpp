// CSV export through message 1115: flags, quoting, the save dialog and the warning boxes.
#include <string>
#include <vector>

#include "dialogs.h"
#include "host.h"

namespace {

constexpr WPARAM ToNamedFile = 1 << 16, UseSeparator = 1 << 17, Quietly = 1 << 18, SkipTitles = 1 << 19;

class CsvExport : public GridTest {
protected:
    // Two columns titled Name and Qty with the rows Bolt 5 and Nut 12.
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid());
        Send(BRM_SETCOLUMNS, 2);
        Send(BRM_SETCOLUMNINTERPRETNUMERIC, 2, 0);  // the quantities stay as typed
        const char* texts[] = {nullptr, "Name", "Qty", "Bolt", "5", "Nut", "12"};
        for (int i = 1; i <= 6; ++i) SendText(BRM_SETCELLTEXT, i, texts[i]);
    }
    std::vector<SeenDialog> Export(WPARAM flags, const std::string& path, std::vector<DialogAnswer> answers = {}) {
        DialogWatcher watcher(std::move(answers));
        Send(BRM_EXPORTCSV, flags, reinterpret_cast<LPARAM>(path.c_str()));
        return watcher.Seen();
    }
    ScratchFolder folder;
};

TEST_F(CsvExport, WritesTitlesAndRowsThenSaysComplete) {
    const std::string path = folder.Path("parts.csv");
    const std::vector<SeenDialog> seen = Export(ToNamedFile, path);
    EXPECT_EQ(ReadWholeFile(path), "Name,Qty\r\nBolt,5\r\nNut,12\r\n");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Export");
    EXPECT_TRUE(seen[0].Shows("Export Complete"));
}

TEST_F(CsvExport, FlagsChooseSeparatorTitlesAndTheClosingBox) {
    const std::string path = folder.Path("flags.csv");
    SendText(BRM_SETCELLTEXT, 3, "a;b");
    SendText(BRM_SETCELLTEXT, 4, "a,b");
    EXPECT_TRUE(Export(ToNamedFile | UseSeparator | Quietly | ';', path).empty());
    EXPECT_EQ(ReadWholeFile(path), "Name;Qty\r\na;b;\"a,b\"\r\nNut;12\r\n");
    EXPECT_TRUE(Export(ToNamedFile | Quietly | SkipTitles | ';', path).empty());  // no bit 17: ','
    EXPECT_EQ(ReadWholeFile(path), "a;b,\"a,b\"\r\nNut,12\r\n");
}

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
    DeleteFileA(path.c_str());
    const std::vector<SeenDialog> seen = Export(ToNamedFile, path);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Export error");
    EXPECT_TRUE(seen[0].Shows("Nothing to export"));
    EXPECT_FALSE(FileExists(path));
}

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
    EXPECT_TRUE(seen[0].Shows("Couldn't open " + path + " for write.")) << (seen[0].texts.empty() ? "" : seen[0].texts[0]);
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
    for (const std::string& text : again[0].texts) remembered = remembered || text.find("chosen") != std::string::npos;
    EXPECT_TRUE(remembered);
}

}  // namespace
