// Printing through message 1190 on a real printer (the PDF printer): bands, pages, labels, texts, failures.
#include <windows.h>

#include <commdlg.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs.h"
#include "host.h"
#include "printed_document.h"

namespace {

// A4 at 300 dots per inch, 10 points: a 3208-pixel page height, 52-pixel rows, a title band and a
// column-title row of about 60 and 40 pixels: (3208 - 60 - 40 - 10) / 52 = 59, less one kept free.
constexpr int RowsPerPageAt10Points = 58;
// 20 points: 92-pixel rows, title and column title about 100 and 80: (3208 - 190) / 92 = 32, less one.
constexpr int RowsPerPageAt20Points = 31;

std::string Label(int page, int band, int pages, int bands) {
    char text[64];
    if (bands == 1)
        std::snprintf(text, sizeof text, "Page %d of %d", page, pages);
    else
        std::snprintf(text, sizeof text, "Page %d:%d of %d:%d", page, band, pages, bands);
    return text;
}

std::string CellWord(int row, int column) { return "r" + std::to_string(row) + "c" + std::to_string(column); }

class Printing : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        if (!printer.Ready())
            GTEST_SKIP() << "No PDF printer: ./scripts/test sets one up (cups, printer-driver-cups-pdf, "
                            "poppler-utils) and names its folder in BRINTAL_PDF_DIR";
        ASSERT_TRUE(CreateGrid());
        NewToken();
    }
    // A word no other document carries: the grid title has it on every page.
    void NewToken() {
        static int serial = 0;
        token = "Job" + std::to_string(GetCurrentProcessId()) + "x" + std::to_string(++serial);
        SendText(BRM_SETCELLTEXT, 0, ("Stock " + token).c_str());
    }
    // Columns with the given titles and rows whose cells read r<row>c<column>.
    void MakeTable(const std::vector<std::string>& titles, int rows) {
        columns = static_cast<int>(titles.size());
        Send(BRM_SETCOLUMNS, MAKEWPARAM(columns, columns), 0);
        NewToken();
        for (int c = 1; c <= columns; ++c)
            SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(c), titles[c - 1].c_str());
        for (int r = 1; r <= rows; ++r) {
            const LRESULT first = Send(BRM_APPENDROW);
            for (int c = 1; c <= columns; ++c)
                SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(first + c - 1), CellWord(r, c).c_str());
        }
        this->rows = rows;
        this->titles = titles;
    }
    // Sends the print message with the dialog answered by button; what the dialogs and boxes showed.
    std::vector<SeenDialog> Print(int button = IDOK, LPARAM context = 0) {
        before = printer.Snapshot();
        DialogWatcher watcher({DialogAnswer{button, ""}});
        SetLastError(ERROR_SUCCESS);
        answer = Send(BRM_PRINT, 0, context);
        error = GetLastError();
        return watcher.Seen();
    }
    PrintedDocument Printed() { return printer.WaitFor(before, token); }

    // Every page of the document: its label, the title, the column titles of its band only, and
    // exactly the rows of the page in the columns of the band.
    void ExpectPages(const PrintedDocument& doc, const std::vector<std::vector<int>>& bands, int perPage) {
        ASSERT_FALSE(doc.file.empty()) << "no document with " << token << " came from the printer";
        const int down = rows == 0 ? 1 : (rows + perPage - 1) / perPage;
        const int across = static_cast<int>(bands.size());
        ASSERT_EQ(doc.pages, across * down);
        ASSERT_EQ(static_cast<int>(doc.pageTexts.size()), doc.pages);
        for (int a = 1; a <= across; ++a) {
            for (int d = 1; d <= down; ++d) {
                const int page = (a - 1) * down + d;
                SCOPED_TRACE("page " + std::to_string(page));
                EXPECT_TRUE(doc.PageShows(page, Label(d, a, down, across))) << doc.pageTexts[page - 1];
                EXPECT_TRUE(doc.PageShows(page, "Stock " + token));
                const std::set<std::string> words = doc.Words(page);
                std::vector<bool> inBand(columns + 1, false);
                for (int c : bands[a - 1]) inBand[c] = true;
                for (int c = 1; c <= columns; ++c) {
                    EXPECT_EQ(doc.PageShows(page, titles[c - 1]), inBand[c]) << "title of column " << c;
                    for (int r = 1; r <= rows; ++r) {
                        const bool onPage = inBand[c] && r > (d - 1) * perPage && r <= d * perPage;
                        EXPECT_EQ(words.count(CellWord(r, c)) == 1, onPage) << CellWord(r, c);
                    }
                }
            }
        }
    }

    PdfPrinterOutput printer;
    std::set<std::string> before;
    std::string token;
    std::vector<std::string> titles;
    int columns = 0, rows = 0;
    LRESULT answer = -1;  // of the last print message, with the thread's last error after it
    DWORD error = 0;
};

TEST_F(Printing, ColumnsThatDoNotFitAcrossGoToASecondBandAndRowsToFurtherPages) {
    // Each title fills a little less than half the page width: two fit across, three do not.
    MakeTable({"Alpha column with a title long enough for half a page",
               "Bravo column with a title long enough for half a page",
               "Charlie column with a title long enough for half a page"},
              130);
    const std::vector<SeenDialog> seen = Print();
    ASSERT_EQ(seen.size(), 1u);  // the print dialog, and no message box
    EXPECT_EQ(answer, 1) << "printed";
    ExpectPages(Printed(), {{1, 2}, {3}}, RowsPerPageAt10Points);
    EXPECT_EQ(GetFocus(), grid);
}

TEST_F(Printing, TwiceTheRowsOfAPageMakeTwoPagesTheSecondEndingWithTheLastRow) {
    MakeTable({"Item", "Count"}, 2 * RowsPerPageAt10Points);
    Print();
    const PrintedDocument doc = Printed();
    ExpectPages(doc, {{1, 2}}, RowsPerPageAt10Points);
    EXPECT_EQ(doc.Words(2).count(CellWord(rows, 2)), 1u);
}

// With fixed rows (BRM_SETFIXEDROWS) every page repeats them below the column titles; the other
// rows share the rest of the pages, 58 - 2 to a page.
TEST_F(Printing, FixedRowsArePrintedAgainAtTheTopOfEveryPage) {
    MakeTable({"Item", "Count"}, 130);
    Send(BRM_SETFIXEDROWS, 2);
    Print();
    const PrintedDocument doc = Printed();
    ASSERT_EQ(doc.pages, 3);
    const int perPage = RowsPerPageAt10Points - 2;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_TRUE(doc.PageShows(page, Label(page, 1, 3, 1)));
        const std::set<std::string> words = doc.Words(page);
        for (int r = 1; r <= rows; ++r) {
            const bool onPage = r <= 2 || (r > 2 + (page - 1) * perPage && r <= 2 + page * perPage);
            EXPECT_EQ(words.count(CellWord(r, 1)) == 1, onPage) << CellWord(r, 1);
        }
    }
    // Each page lists the fixed rows first, right below the column titles.
    const std::string& last = doc.pageTexts[2];
    EXPECT_LT(last.find("Count"), last.find("r1c1"));
    EXPECT_LT(last.find("r2c1"), last.find("r115c1"));
}

TEST_F(Printing, AGridWithoutRowsPrintsOnePageWithItsTitles) {
    MakeTable({"Item", "Count"}, 0);
    Print();
    const PrintedDocument doc = Printed();
    ExpectPages(doc, {{1, 2}}, RowsPerPageAt10Points);
    EXPECT_TRUE(doc.PageShows(1, "Page 1 of 1"));
}

TEST_F(Printing, AHiddenColumnIsNotPrintedAndCheckBoxesAndButtonsShowAsOnScreen) {
    MakeTable({"North", "Hidden middle", "South"}, 10);
    Send(BRM_SETCOLUMNWIDTH, 2, 0);
    const int n = static_cast<int>(Send(BRM_GETCOLUMNS));
    // Row 1, column 3 a button; row 2, column 1 a ticked check box, which shows no text.
    SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(n + 3), "Press");
    Send(BRM_SETCELLTYPE, static_cast<WPARAM>(n + 3), 5);
    Send(BRM_SETCELLTYPE, static_cast<WPARAM>(2 * n + 1), 1);
    Print();
    const PrintedDocument doc = Printed();
    ASSERT_EQ(doc.pages, 1);
    EXPECT_TRUE(doc.PageShows(1, "Page 1 of 1"));
    EXPECT_TRUE(doc.PageShows(1, "North"));
    EXPECT_TRUE(doc.PageShows(1, "South"));
    EXPECT_FALSE(doc.PageShows(1, "Hidden middle"));
    const std::set<std::string> words = doc.Words(1);
    EXPECT_EQ(words.count("Press"), 1u);
    EXPECT_EQ(words.count("r1c3"), 0u);
    EXPECT_EQ(words.count("r2c1"), 0u);
    for (int r = 3; r <= rows; ++r) {
        EXPECT_EQ(words.count(CellWord(r, 1)), 1u);
        EXPECT_EQ(words.count(CellWord(r, 2)), 0u);
        EXPECT_EQ(words.count(CellWord(r, 3)), 1u);
    }
}

TEST_F(Printing, AColumnWiderThanThePageGetsABandOfItsOwnCutAtThePageEdge) {
    std::string wide = "Wide";
    for (int i = 1; i <= 80; ++i) wide += " w" + std::to_string(100 + i);
    MakeTable({"Left", wide, "Right"}, 5);
    Print();
    const PrintedDocument doc = Printed();
    ASSERT_EQ(doc.pages, 3);
    for (int band = 1; band <= 3; ++band) EXPECT_TRUE(doc.PageShows(band, Label(1, band, 1, 3)));
    const std::set<std::string> words = doc.Words(2);
    EXPECT_EQ(words.count("w101"), 1u);  // the title's start is on the page
    EXPECT_EQ(words.count("w180"), 0u);  // its end is cut off
    EXPECT_FALSE(doc.PageShows(2, "Left"));
    EXPECT_FALSE(doc.PageShows(2, "Right"));
    for (int r = 1; r <= rows; ++r) {
        EXPECT_EQ(doc.Words(1).count(CellWord(r, 1)), 1u);
        EXPECT_EQ(words.count(CellWord(r, 2)), 1u);
        EXPECT_EQ(doc.Words(3).count(CellWord(r, 3)), 1u);
    }
}

TEST_F(Printing, ThePointSizeSetsTheRowsPerPageAndZeroKeepsIt) {
    MakeTable({"Item", "Count"}, 40);
    Send(BRM_SETPRINTPOINTSIZE, 20);
    Send(BRM_SETPRINTPOINTSIZE, 0);
    Send(BRM_SETPRINTPOINTSIZE, static_cast<WPARAM>(-4));  // not a size
    Print();
    ExpectPages(Printed(), {{1, 2}}, RowsPerPageAt20Points);
}

TEST_F(Printing, ACancelledDialogPrintsNothing) {
    MakeTable({"Item", "Count"}, 3);
    const std::string cancelled = token;
    const std::vector<SeenDialog> seen = Print(IDCANCEL);
    const std::set<std::string> beforeCancel = before;
    ASSERT_EQ(seen.size(), 1u);  // the dialog, and no message box after it
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(error, DWORD(ERROR_CANCELLED));
    EXPECT_EQ(GetFocus(), grid);
    // An lParam that is no device context asks with the dialog as well.
    for (LPARAM notAContext :
         {LPARAM{0x12345}, LPARAM{-1}, reinterpret_cast<LPARAM>(GetStockObject(WHITE_PEN))})
        EXPECT_EQ(Print(IDCANCEL, notAContext).size(), 1u) << notAContext;
    // The next job comes out alone: the cancelled one never reached the printer.
    NewToken();
    Print();
    ASSERT_FALSE(Printed().file.empty());
    EXPECT_FALSE(printer.AnyNewShows(beforeCancel, cancelled));
}

TEST_F(Printing, AGridDestroyedWhileTheDialogIsOpenPrintsNothing) {
    MakeTable({"Item", "Count"}, 3);
    const std::string lost = token;
    static HWND doomed;
    doomed = grid;
    SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        DestroyWindow(doomed);
    });
    Print();  // the timer fires inside the dialog's loop, before the watchdog presses OK
    const std::set<std::string> beforeLoss = before;
    EXPECT_FALSE(IsWindow(grid));
    // A new grid prints; nothing came of the destroyed one's job.
    ASSERT_TRUE(CreateGrid());
    MakeTable({"Item", "Count"}, 3);
    Print();
    ExpectPages(Printed(), {{1, 2}}, RowsPerPageAt10Points);
    EXPECT_FALSE(printer.AnyNewShows(beforeLoss, lost));
}

TEST_F(Printing, AFailingPrinterIsReportedAndTheGridStaysAsItWas) {
    MakeTable({"Item", "Count"}, 3);
    const std::string failed = token;
    HDC notAPrinter = CreateCompatibleDC(nullptr);  // cannot start a document
    const std::vector<SeenDialog> seen = Print(IDOK, reinterpret_cast<LPARAM>(notAPrinter));
    const std::set<std::string> beforeFailure = before;
    DeleteDC(notAPrinter);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Print error");
    EXPECT_TRUE(seen[0].Shows("The printer could not print the grid."));
    EXPECT_EQ(answer, 0);
    EXPECT_NE(error, DWORD(ERROR_SUCCESS)) << "the printer's error outlasts the box";
    EXPECT_EQ(GetFocus(), grid);
    EXPECT_EQ(Send(BRM_GETROWS), 3);
    EXPECT_EQ(CellText(static_cast<int>(Send(BRM_GETCOLUMNS)) + 2), "r1c2");
    // The same grid then prints normally, and nothing of the failed job came out.
    NewToken();
    Print();
    ExpectPages(Printed(), {{1, 2}}, RowsPerPageAt10Points);
    EXPECT_FALSE(printer.AnyNewShows(beforeFailure, failed));
}

TEST_F(Printing, APrinterContextFromTheHostPrintsWithoutTheDialog) {
    MakeTable({"Item", "Count"}, 4);
    PRINTDLGA defaults = {};
    defaults.lStructSize = sizeof defaults;
    defaults.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    ASSERT_TRUE(PrintDlgA(&defaults));
    const std::vector<SeenDialog> seen = Print(IDOK, reinterpret_cast<LPARAM>(defaults.hDC));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(answer, 1) << "printed";
    EXPECT_NE(GetObjectType(defaults.hDC), 0u);  // the host's context stays the host's
    DeleteDC(defaults.hDC);
    if (defaults.hDevMode) GlobalFree(defaults.hDevMode);
    if (defaults.hDevNames) GlobalFree(defaults.hDevNames);
    ExpectPages(Printed(), {{1, 2}}, RowsPerPageAt10Points);
}

// In UTF-8 mode the printed page holds the texts of every script: the title, a column title and cells.
TEST_F(Printing, InUtf8ModeThePageHoldsTheTextsOfEveryScript) {
    const std::string tokyo = "\xE6\x9D\xB1\xE4\xBA\xAC",
                      greece = "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1",
                      street =
                          "Stra\xC3\x9F"
                          "e";
    Send(BRM_SETUTF8, 1);
    MakeTable({"Item", greece}, 2);
    SendText(BRM_SETCELLTEXT, 0, ("Stock " + token + " " + tokyo).c_str());
    SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(Send(BRM_GETCELLINDEX, 1, 1)), tokyo.c_str());
    SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(Send(BRM_GETCELLINDEX, 2, 2)), street.c_str());
    Print();
    EXPECT_EQ(answer, 1) << "printed";
    const PrintedDocument doc = Printed();
    ASSERT_FALSE(doc.file.empty()) << "no document with " << token << " came from the printer";
    ASSERT_EQ(doc.pages, 1);
    for (const std::string& text : {tokyo, greece, street, CellWord(1, 2), CellWord(2, 1)})
        EXPECT_TRUE(doc.PageShows(1, text)) << text << " in " << doc.pageTexts[0];
}

}  // namespace
