// The state file through messages 1196 and 1197: round trips, replacing files, damaged files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dialogs.h"
#include "host.h"
#include "self_messages.h"

namespace {

// Saves a grid's state to a file and loads it back through two window messages, then checks the
// file's bytes, the getters and the reported errors. The main round trips fill a grid, save it,
// load the file into a second grid and save that one too, then compare the two files byte for byte
// and the two grids through their getters. Save and Load both go through SendName, which leaves
// the thread's last error in error until the next call. The dialog watcher lives as long as the
// fixture, and TearDown turns each box it saw into a failure.
class StateFile : public GridTest {
protected:
    // The answer of the message; the thread's last error after it is kept in error.
    LRESULT Save(HWND window, const std::string& path) { return SendName(window, BRM_SAVESTATE, path); }
    LRESULT Load(HWND window, const std::string& path) { return SendName(window, BRM_LOADSTATE, path); }
    // The marker set first is no real error code, so a test can tell an error the message set from
    // one that was never touched.
    LRESULT SendName(HWND window, UINT message, const std::string& path) {
        SetLastError(0xBADC0DE);
        const LRESULT answer = SendMessageA(window, message, 0, reinterpret_cast<LPARAM>(path.c_str()));
        error = GetLastError();
        return answer;
    }
    // As large as the first grid, so that both lay out the same rows.
    HWND SecondGrid() {
        // A child of the host window, so a test that doesn't destroy it leaves that to the host's
        // own destruction.
        return CreateWindowExA(0, BRINTAL_CLASSNAME, "Second", WS_CHILD | WS_VISIBLE, 0, 0, 640, 400, host,
                               reinterpret_cast<HMENU>(43), GetModuleHandleA(nullptr), nullptr);
    }
    DWORD error = 0;
    void TearDown() override {
        // Loading and saving never report anything to the user.
        for (const SeenDialog& box : boxes.Seen())
            ADD_FAILURE() << "unexpected box " << box.caption << ": "
                          << (box.texts.empty() ? "" : box.texts[0]);
        GridTest::TearDown();
    }
    ScratchFolder folder;
    DialogWatcher boxes;
};

LRESULT To(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(window, message, wParam, lParam);
}

std::string TextOfCell(HWND window, int index) {
    const LRESULT n = To(window, BRM_GETCELLTEXTLENGTH, index);
    std::string text(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    To(window, BRM_GETCELLTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(std::strlen(text.c_str()));
    return text;
}

double NumberOfCell(HWND window, int index) {
    double value = 0;
    To(window, BRM_GETCELLDOUBLE, index, reinterpret_cast<LPARAM>(&value));
    return value;
}

// The line where two saved files first differ, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    // Starts up to 120 bytes before the difference for context: a difference at 500 shows bytes
    // 380 to 579. The condition guards the unsigned subtraction, which would wrap for a difference
    // at 50.
    const size_t start = at > 120 ? at - 120 : 0;
    auto shown = [&](const std::string& s) {
        std::string out;
        for (char c : s.substr(start, 200)) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
            out += (c >= 32 && c < 127) ? std::string(1, c) : std::string(code);
        }
        return out;
    };
    return "\nfirst:  " + shown(a) + "\nsecond: " + shown(b);
}

// The first data row shown: the position of the vertical scroll bar.
int HomeRow(HWND window) {
    // The position stays 0 if the scroll bar can't be found or asked. Two such grids would compare
    // equal; the count of scrolled grids in the round trip test catches that.
    SCROLLINFO si = {sizeof(si), SIF_POS};
    GetScrollInfo(GetDlgItem(window, 909), SB_CTL, &si);
    return si.nPos;
}

// Every getter a host has that answers from the grid's state, for two grids side by side.
void ExpectSameGrid(HWND a, HWND b) {
    for (UINT getter : {BRM_GETCOLUMNS, BRM_GETFIXEDCOLUMNS, BRM_GETROWS, BRM_GETROWAUTOINCREASESIZE,
                        BRM_GETCURSORCELL, BRM_GETHOMEROW})
        EXPECT_EQ(To(a, getter), To(b, getter)) << getter;
    EXPECT_EQ(HomeRow(a), HomeRow(b));
    const int columns = static_cast<int>(To(a, BRM_GETCOLUMNS));
    std::vector<int32_t> orderA(columns), orderB(columns);
    To(a, BRM_GETCOLUMNORDER, columns, reinterpret_cast<LPARAM>(orderA.data()));
    To(b, BRM_GETCOLUMNORDER, columns, reinterpret_cast<LPARAM>(orderB.data()));
    EXPECT_EQ(orderA, orderB);
    for (int c = 1; c <= columns; ++c)
        EXPECT_EQ(To(a, BRM_GETCOLUMNWIDTH, c), To(b, BRM_GETCOLUMNWIDTH, c)) << c;
    for (int i = 0; i < 128; ++i) EXPECT_EQ(To(a, BRM_GETCOLOR, i), To(b, BRM_GETCOLOR, i)) << i;
    // Cell 0 is the grid title, 1 to columns are the column titles and the data rows follow: 3
    // columns and 4 rows end at cell 15.
    const int last = columns * (static_cast<int>(To(a, BRM_GETROWS)) + 1);
    for (int i = 0; i <= last; ++i) {
        // Stops at the first differing text, as one shifted cell could make all the later ones
        // differ too. It only leaves this function; the caller goes on.
        ASSERT_EQ(TextOfCell(a, i), TextOfCell(b, i)) << i;
        for (UINT getter :
             {BRM_GETCELLTYPE, BRM_GETCELLJUSTIFY, BRM_GETCELLFCOLOR, BRM_GETCELLBCOLOR, BRM_GETCELLFONT,
              BRM_GETCELLMARK, BRM_GETCELLICON, BRM_GETCELLEDIT, BRM_GETCELLFORMAT})
            EXPECT_EQ(To(a, getter, i), To(b, getter, i)) << "cell " << i << " getter " << getter;
        const double x = NumberOfCell(a, i), y = NumberOfCell(b, i);
        // Comparing the bytes tells -0.0 from 0.0, which == doesn't. NaN is never equal to itself,
        // so two NaNs pass whatever their bits are.
        if (To(a, BRM_GETCELLTYPE, i) == 3)
            EXPECT_TRUE(std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y))) << i;
    }
}

std::string RandomText(std::mt19937& random) {
    std::string t;
    // One time in five each: every byte value from 1 to 255, a long text of 2000 to 4999 letters
    // with mixed line ends, and a date; otherwise 1 to 30 random bytes. Byte 0 is left out because
    // the texts are passed as C strings and would end there.
    switch (random() % 5) {
    case 0:
        for (int b = 1; b < 256; ++b) t += static_cast<char>(b);
        return t;
    case 1:
        // The literal is split before end because \x1fe would be read as one longer hex escape.
        return std::string(2000 + random() % 3000, 'w') +
               "\r\nline two\rlone\tTAB\x11\x1f"
               "end";
    case 2: return "2021/0" + std::to_string(1 + random() % 9) + "/1" + std::to_string(random() % 10);
    default:
        for (int i = 1 + random() % 30; i > 0; --i) t += static_cast<char>(1 + random() % 255);
        return t;
    }
}

// A random grid built the way a host builds one, through messages only.
void FillRandomGrid(HWND window, std::mt19937& random) {
    const int columns = 1 + random() % 6;
    const int visible = 1 + random() % columns;
    // The low word is the number of columns, the high word how many of them are visible, which is
    // at least 1 and at most all of them.
    To(window, BRM_SETCOLUMNS, MAKEWPARAM(columns, visible), random() % 2);
    const int rows = 1 + random() % 40;
    // Values that are easily lost on the way through a text: the very large and very small,
    // negative zero, NaN and infinity.
    const double numbers[] = {1e300, -0.0, 1e-9, 0.1234567, -1e-300, 42, 7.25, std::nan(""), HUGE_VAL};
    for (int i = 0; i <= columns * (rows + 1); ++i) {
        if (random() % 3 == 0) {
            double d = numbers[random() % 9];
            To(window, BRM_SETCELLDOUBLE, i, reinterpret_cast<LPARAM>(&d));
        } else {
            const std::string text = RandomText(random);
            To(window, BRM_SETCELLTEXT, i, reinterpret_cast<LPARAM>(text.c_str()));
            // A random type is forced only where setting the text left the cell at type 2; a cell
            // whose text brought it another type keeps that.
            if (random() % 3 == 0 && To(window, BRM_GETCELLTYPE, i) == 2)
                To(window, BRM_SETCELLTYPE, i, random() % 127);
        }
        if (random() % 2) To(window, BRM_SETCELLFCOLOR, i, random() % 127);
        if (random() % 2) To(window, BRM_SETCELLBCOLOR, i, random() % 127);
        if (random() % 2) To(window, BRM_SETCELLJUSTIFY, i, random() % 12);
        if (random() % 3 == 0) To(window, BRM_SETCELLFONT, i, random() % 12);
        if (random() % 3 == 0) To(window, BRM_SETCELLICON, i, random() % 5);
        if (random() % 3 == 0) To(window, BRM_MARKCELL, i);
        if (random() % 3 == 0) To(window, BRM_SETCELLEDIT, i, random() % 5);
        if (random() % 3 == 0) To(window, BRM_SETCELLFORMAT, i, random() % 6);
        if (random() % 3 == 0) To(window, BRM_SETCELLNUMPRECISION, i, random() % 8);
        if (random() % 3 == 0) To(window, BRM_SETCELLNUMWIDTH, i, random() % 12);
    }
    const std::string last = "last row";
    To(window, BRM_SETCELLTEXT, columns * (rows + 1), reinterpret_cast<LPARAM>(last.c_str()));
    if (random() % 2) To(window, BRM_SETCOLUMNMARK, 1 + random() % columns, 2);
    To(window, BRM_SETCOLOR, 20 + random() % 108, random());
    To(window, BRM_SETCOLUMNWIDTH, 1 + random() % columns, random() % 150);
    std::vector<int32_t> order(visible);
    // The order is a shuffle of 1 to visible, each column once, for example 2, 3, 1 for three
    // visible columns.
    for (int p = 0; p < visible; ++p) order[p] = p + 1;
    std::shuffle(order.begin(), order.end(), random);
    To(window, BRM_SETCOLUMNORDER, order.size(), reinterpret_cast<LPARAM>(order.data()));
    // Picks a data cell, past the titles: with 3 columns and 4 rows, 4 to 15.
    To(window, BRM_SETCURSORCELL, columns + 1 + random() % (columns * rows));
    To(window, BRM_SETROWAUTOINCREASESIZE, 2 + random() % 5000);
    To(window, BRM_SETHOMEROW, 1 + random() % rows);
    To(window, BRM_SETSHOWGRIDLINES, random() % 2);
    To(window, BRM_SETALLOWSORTING, random() % 2);
}

TEST_F(StateFile, RandomGridsRoundTripByteIdenticalWithTheSameGetters) {
    ASSERT_TRUE(CreateGrid());
    int scrolled = 0, stepped = 0, cursors = 0;  // grids whose compared values differ from a new grid's
    for (int seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        // The first grid is filled over and over without being recreated, while each round loads
        // into a new second grid. State that the file leaves out could therefore show up as a
        // difference.
        FillRandomGrid(grid, random);
        const std::string first = folder.Path("first.brs"), second = folder.Path("second.brs");
        Save(grid, first);
        HWND other = SecondGrid();
        ASSERT_TRUE(other);
        Load(other, first);
        Save(other, second);
        const std::string bytes = ReadWholeFile(first);
        // Keeps two empty or missing files from passing as equal.
        ASSERT_GT(bytes.size(), 100u);
        const std::string again = ReadWholeFile(second);
        ASSERT_TRUE(bytes == again) << "seed " << seed << ": " << FirstDifference(bytes, again);
        ExpectSameGrid(grid, other);
        scrolled += HomeRow(other) > 1;
        stepped += To(other, BRM_GETROWAUTOINCREASESIZE) != 2000;
        cursors += To(other, BRM_GETCURSORCELL) > 0;
        DestroyWindow(other);
    }
    // Equal values prove little when they are just those of a new grid. These counts make sure
    // that enough of the 20 grids had their own home row, row step and cursor.
    EXPECT_GT(scrolled, 2);
    EXPECT_GT(stepped, 10);
    EXPECT_GT(cursors, 10);
}

// Save and load answer 1 when the file was written or read, 0 otherwise with the reason in
// GetLastError.
TEST_F(StateFile, AnswersWhetherTheFileWasWrittenOrReadAndWhyNot) {
    ASSERT_TRUE(CreateGrid());
    const std::string good = folder.Path("good.brs");
    EXPECT_EQ(Save(grid, good), 1);
    EXPECT_EQ(Load(grid, good), 1);
    const std::string longName = folder.Path(std::string(300, 'n') + ".brs");
    struct Case {
        const char* what;
        UINT message;
        std::string path;
        DWORD error;  // 0: any error but the one set before
    } cases[] = {
        {"load of a missing file", BRM_LOADSTATE, folder.Path("missing.brs"), ERROR_FILE_NOT_FOUND},
        {"load of a name too long", BRM_LOADSTATE, longName, ERROR_FILENAME_EXCED_RANGE},
        {"save with a name too long", BRM_SAVESTATE, longName, ERROR_FILENAME_EXCED_RANGE},
        {"save into a missing folder", BRM_SAVESTATE, folder.Path("no such folder\\x.brs"), 0},
        {"load of an empty name", BRM_LOADSTATE, "", ERROR_INVALID_NAME},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendName(grid, c.message, c.path), 0) << c.what;
        if (c.error)
            EXPECT_EQ(error, c.error) << c.what;
        else
            EXPECT_TRUE(error != ERROR_SUCCESS && error != 0xBADC0DE) << c.what << ": " << error;
    }
    for (UINT message : {BRM_SAVESTATE, BRM_LOADSTATE}) {
        // Sent without SendName, which can only pass a real pointer. This call has no name at all,
        // unlike the empty name in the table.
        SetLastError(0);
        EXPECT_EQ(SendMessageA(grid, message, 0, 0), 0);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER)) << "no name: " << message;
    }
    // A share mode of 0 makes other attempts to open the file fail until the handle is closed,
    // which blocks both replacing and reading it.
    HANDLE held = CreateFileA(good.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Save(grid, good), 0) << "the old file cannot be replaced while it is held";
    EXPECT_TRUE(error != ERROR_SUCCESS && error != 0xBADC0DE) << error;
    EXPECT_EQ(Load(grid, good), 0) << "nor read";
    EXPECT_EQ(error, DWORD(ERROR_SHARING_VIOLATION));
    CloseHandle(held);
}

TEST_F(StateFile, SavedFileStartsWithTheHeaderAndEndsWithCrLf) {
    ASSERT_TRUE(CreateGrid());
    Save(grid, folder.Path("a.brs"));
    const std::string bytes = ReadWholeFile(folder.Path("a.brs"));
    // rfind with position 0 can match only at the start, so the file must begin with the header
    // and this first key.
    EXPECT_EQ(bytes.rfind("[Brintal]\r\n001_HIGHLIGHTCURSORROW=", 0), 0u);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_NE(bytes.find("\r\n503_HOMECOLUMN="), std::string::npos);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"a.brs"});  // no temporary file is left
}

// The lines of a saved file, without their CR LF.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    // Text after the last CR LF is dropped: a, CR LF, b gives just a. A lone CR stays inside its
    // line.
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The settings of the file format, in the order they are written (015 and 027 do not exist).
const char* const SettingKeyNames[] = {
    "001_HIGHLIGHTCURSORROW",
    "002_HIGHLIGHTCURSORROWINFIXEDCOLUMNS",
    "003_SHOWCURSOR",
    "004_SHOWSEARCH",
    "005_SHOWEDIT",
    "006_SHOWTOOLBAR",
    "007_SHOWTITLE",
    "008_ALLOWSORTING",
    "009_ALLOWCOLUMNREORDERING",
    "010_ALLOWCOLUMNRESIZING",
    "011_AUTOSIZECOLUMNONEDIT",
    "012_ALTERNATEROWCOLORS",
    "013_ROWNUMBERS",
    "014_MERGEROWS",
    "016_ENABLETOOLBARTOGGLE",
    "017_SHOWGRIDLINES",
    "018_ALLOWROWSIZING",
    "019_ALLOWEXPORT",
    "020_ALLOWPRINT",
    "021_SHOWVSCROLL",
    "022_SHOWHSCROLL",
    "023_AUTOVSCROLL",
    "024_AUTOHSCROLL",
    "025_CURSORFOLLOWMOUSE",
    "026_SORTWARNING",
    "028_SEARCHEACHKEYSTROKE",
    "029_CHANGEMARKONCURSOR",
    "030_MARKTEXT",
    "031_INTERPRETBOOL",
    "032_INTERPRETNUMERIC",
    "033_GRAYBGONLOSTFOCUS",
    "034_SHOWCURSORONLOSTFOCUS",
    "035_INTERPRETDATES",
    "101_ROWAUTOINCREASESIZE",
    "102_DEFAULTBCOLOR",
    "103_DEFAULTFCOLOR",
    "104_DEFAULTNUMPRECISION",
    "105_DEFAULTNUMWIDTH",
    "106_DEFAULTEDIT",
    "107_DEFAULTJUSTIFY",
    "108_DEFAULTTYPE",
    "109_DEFAULTMARK",
    "110_DEFAULTICON",
    "111_DEFAULTFONT",
    "112_DEFAULTFORMAT",
    "113_GRIDLINECOLOR",
    "114_ALTERNATEROWCOLOR",
    "115_ROWNUMBERSWIDTH",
    "116_PRINTPOINTSIZE",
    "117_SORTLIMIT",
    "118_LEFTINDENT",
    "119_RIGHTINDENT",
    "120_GRIDTITLEHEIGHT",
    "121_COLUMNTITLEHEIGHT",
    "201_COLUMNS",
    "202_VISIBLECOLUMNS",
    "203_FIXEDCOLUMNS",
    "204_ROWS",
};

// Every setting is written under its key, and each switch comes back from a file as it was written.
TEST_F(StateFile, EverySettingKeyIsWrittenAndEverySwitchReadBack) {
    ASSERT_TRUE(CreateGrid());
    const std::string path = folder.Path("keys.brs");
    ASSERT_EQ(Save(grid, path), 1);
    std::vector<std::string> lines = LinesOf(ReadWholeFile(path));
    const size_t count = sizeof SettingKeyNames / sizeof SettingKeyNames[0];
    // The loop below reads up to lines[58], since the 58 keys come after the header at index 0.
    ASSERT_GT(lines.size(), count);
    EXPECT_EQ(lines[0], "[Brintal]");
    for (size_t k = 0; k < count; ++k)
        EXPECT_EQ(lines[k + 1].substr(0, lines[k + 1].find('=')), SettingKeyNames[k]) << "line " << k + 1;

    // Each switch of the file the other way round, loaded into a second grid and saved again.
    std::string flipped = lines[0] + "\r\n";
    for (size_t k = 1; k < lines.size(); ++k) {
        std::string line = lines[k];
        // Among the setting keys only the switches begin with 0, and their lines end in =0 or =1:
        // 008_ALLOWSORTING=1 becomes 008_ALLOWSORTING=0.
        if (line[0] == '0' && line.size() > 2 && (line.back() == '0' || line.back() == '1') &&
            line[line.size() - 2] == '=')
            line.back() = line.back() == '0' ? '1' : '0';
        flipped += line + "\r\n";
    }
    WriteWholeFile(path, flipped);
    HWND other = SecondGrid();
    ASSERT_EQ(Load(other, path), 1);
    ASSERT_EQ(Save(other, path), 1);
    const std::vector<std::string> expected = LinesOf(flipped), back = LinesOf(ReadWholeFile(path));
    ASSERT_GE(back.size(), 35u);
    // The 33 switches come right after the header, so they sit at the same positions in both
    // files. Three of them are skipped, which leaves 30 compared.
    for (size_t k = 1; k <= 33; ++k) {
        // The grid-wide interpretation copies follow every text the file stores after them.
        const std::string key = expected[k].substr(0, 3);
        if (key == "031" || key == "032" || key == "035") continue;
        EXPECT_EQ(back[k], expected[k]);
    }
    DestroyWindow(other);
}

TEST_F(StateFile, LongTextsAndTextsWithLoneCrComeBackWhole) {
    ASSERT_TRUE(CreateGrid());
    // The file is made of lines ended by CR LF, so texts that contain line breaks, lone CRs or the
    // bytes 11 and 1F must be stored in a way that gives them back unchanged. The first text has
    // 105,002 characters.
    const std::string texts[] = {std::string(100000, 'x') + "\r\n" + std::string(5000, 'y'), "one\rtwo\r\r\n",
                                 std::string("\x11\x1f\x11") + "\x1f"};
    for (int i = 0; i < 3; ++i) Send(BRM_SETCELLTEXT, 6 + i, reinterpret_cast<LPARAM>(texts[i].c_str()));
    Save(grid, folder.Path("long.brs"));
    HWND other = SecondGrid();
    Load(other, folder.Path("long.brs"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(TextOfCell(other, 6 + i) == texts[i]) << i;
}

// A file of many megabytes is written in many pieces; every cell must come back, and the loaded
// grid must save the same bytes again.
TEST_F(StateFile, AGridOfManyMegabytesRoundTripsByteIdentical) {
    ASSERT_TRUE(CreateGrid());
    constexpr int Columns = 10, Rows = 16000;
    To(grid, BRM_SETCOLUMNS, Columns);
    To(grid, BRM_ALLOCATEROWS, Rows);
    char text[96];
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= Columns; ++c) {
            // Odd columns get words and even ones numbers: row 7, column 2 becomes 14.07.
            if (c % 2)
                std::snprintf(text, sizeof text, "row %d column %d, a text long enough to fill the line", r,
                              c);
            else
                std::snprintf(text, sizeof text, "%d.%02d", r * c, r % 100);
            To(grid, BRM_SETCELLTEXT, r * Columns + c, reinterpret_cast<LPARAM>(text));
        }
    To(grid, BRM_SETCELLTEXT, 5 * Columns + 1, reinterpret_cast<LPARAM>(std::string(3000000, 'z').c_str()));
    const std::string first = folder.Path("large.brs"), second = folder.Path("again.brs");
    ASSERT_EQ(Save(grid, first), 1);
    HWND other = SecondGrid();
    ASSERT_TRUE(other);
    ASSERT_EQ(Load(other, first), 1);
    ASSERT_EQ(Save(other, second), 1);
    const std::string bytes = ReadWholeFile(first), again = ReadWholeFile(second);
    EXPECT_GT(bytes.size(), 12000000u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    ASSERT_TRUE(bytes == again) << FirstDifference(bytes, again);
    EXPECT_EQ(TextOfCell(other, Rows * Columns + 1),
              "row 16000 column 1, a text long enough to fill the line");
    // Row 16000 in column 10: 16000 * 10 is 160000, and 16000 % 100 gives the 00.
    EXPECT_EQ(TextOfCell(other, Rows * Columns + Columns), "160000.00");
    EXPECT_EQ(To(other, BRM_GETROWS), Rows);
    for (int i = 0; i <= Columns * (Rows + 1); ++i) ASSERT_EQ(TextOfCell(other, i), TextOfCell(grid, i)) << i;
    DestroyWindow(other);
    std::vector<std::string> files = folder.Files();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"again.brs", "large.brs"})) << "no temporary file is left";
}

TEST_F(StateFile, AFailedSaveLeavesTheOldFileAsItWas) {
    ASSERT_TRUE(CreateGrid());
    const std::string path = folder.Path("kept.brs");
    WriteWholeFile(path, "old contents");
    // Held open without sharing, the old file cannot be replaced.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Save(grid, path);
    // Must be closed before the reading below, which the handle would block as well.
    CloseHandle(held);
    EXPECT_EQ(ReadWholeFile(path), "old contents");
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"kept.brs"});
    // The same save succeeds once the handle is gone, so the failure came from the handle and left
    // nothing that gets in the way.
    Save(grid, path);
    EXPECT_EQ(ReadWholeFile(path).rfind("[Brintal]", 0), 0u);
}

TEST_F(StateFile, NamesThatCannotBeUsedChangeNothing) {
    ASSERT_TRUE(CreateGrid());
    // The mark to look for afterwards: a load that reset the colours before failing would lose it.
    Send(BRM_SETCOLOR, 20, 0x123456);
    const std::string longName = folder.Path(std::string(300, 'n') + ".brs");
    Save(grid, longName);
    EXPECT_TRUE(folder.Files().empty());
    Send(BRM_SAVESTATE, 0, 0);
    Send(BRM_LOADSTATE, 0, 0);
    Load(grid, longName);
    Load(grid, folder.Path("missing.brs"));
    Save(grid, folder.Path("no such folder\\x.brs"));
    EXPECT_EQ(Send(BRM_GETCOLOR, 20), 0x123456);
    EXPECT_EQ(Send(BRM_GETCOLUMNS), 5);
}

TEST_F(StateFile, DamagedFilesAreRefusedWhole) {
    ASSERT_TRUE(CreateGrid());
    const std::string path = folder.Path("damaged.brs");
    WriteWholeFile(path, "");
    EXPECT_EQ(Load(grid, path), 0);
    EXPECT_EQ(error, DWORD(ERROR_BAD_FORMAT));
    EXPECT_EQ(Send(BRM_GETCOLUMNS), 5);
    std::mt19937 random(5);
    std::string binary(200000, '\0');
    for (char& b : binary) b = static_cast<char>(random());
    WriteWholeFile(path, binary + "\r\n300_COLOR[21]=654321");
    EXPECT_EQ(Load(grid, path), 0);
    EXPECT_EQ(error, DWORD(ERROR_BAD_FORMAT));
    EXPECT_NE(Send(BRM_GETCOLOR, 21), 654321);
    // A saved grid cut in the middle of its cell section changes no cell of the grid it is loaded into.
    const std::string text = "five";
    Send(BRM_SETCELLTEXT, 6, reinterpret_cast<LPARAM>(text.c_str()));
    Save(grid, path);
    std::string bytes = ReadWholeFile(path);
    WriteWholeFile(path, bytes.substr(0, bytes.find("400_CELLINDEX=7")));
    HWND other = SecondGrid();
    const std::string own = "own";
    To(other, BRM_SETCELLTEXT, 6, reinterpret_cast<LPARAM>(own.c_str()));
    EXPECT_EQ(Load(other, path), 0);
    EXPECT_EQ(error, DWORD(ERROR_HANDLE_EOF));
    EXPECT_EQ(TextOfCell(other, 6), "own");
    DestroyWindow(other);
}

TEST_F(StateFile, AnEnormousFileNamingCellsBeyondTheStoreIsRefused) {
    ASSERT_TRUE(CreateGrid());
    const std::string path = folder.Path("huge.brs");
    {
        std::string chunk;
        for (int i = 0; i < 1000; ++i) chunk += "999_JUNK=" + std::string(90, 'j') + "\r\n";
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        const std::string head = "[Brintal]\r\n";
        WriteFile(file, head.data(), static_cast<DWORD>(head.size()), &written, nullptr);
        for (int i = 0; i < 1000; ++i)
            WriteFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &written, nullptr);
        const std::string tail =
            std::string(1000000, 'z') +
            "\r\n300_COLOR[22]=777\r\n400_CELLINDEX=2000000000\r\n401_CELLFCOLOR=4\r\n"
            "204_ROWS=2000000000\r\n501_CURSORCELL=-1\r\n502_HOMEROW=1\r\n503_HOMECOLUMN=1\r\n";
        WriteFile(file, tail.data(), static_cast<DWORD>(tail.size()), &written, nullptr);
        CloseHandle(file);
    }
    const LRESULT capacity = Send(BRM_GETCAPACITY);
    EXPECT_EQ(Load(grid, path), 0);
    EXPECT_EQ(error, DWORD(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_NE(Send(BRM_GETCOLOR, 22), 777);
    EXPECT_EQ(Send(BRM_GETCAPACITY), capacity);
}

// What a host sees of a grid: every child window with its state, the scroll bars and the pixels.
struct Look {
    std::vector<std::string> children;
    Capture pixels;
    bool operator==(const Look& o) const {
        return children == o.children && pixels.pixels == o.pixels.pixels;
    }
};

Look LookOf(HWND window) {
    Look look;
    look.pixels = CaptureClient(window);  // first: the paint places the children
    EnumChildWindows(
        window,
        [](HWND child, LPARAM context) -> BOOL {
            char kind[64] = {}, text[256] = {};
            GetClassNameA(child, kind, sizeof kind);
            GetWindowTextA(child, text, sizeof text);
            SCROLLINFO bar = {sizeof bar, SIF_ALL};
            if (!lstrcmpiA(kind, "ScrollBar")) GetScrollInfo(child, SB_CTL, &bar);
            RECT place = {};
            GetWindowRect(child, &place);
            char line[512];
            std::snprintf(
                line, sizeof line,
                "%s %d %s visible %d enabled %d checked %d at %ld,%ld,%ld,%ld bar %d..%d page %u at %d", kind,
                GetDlgCtrlID(child), text, IsWindowVisible(child), IsWindowEnabled(child),
                static_cast<int>(SendMessageA(child, BM_GETCHECK, 0, 0)), place.left, place.top, place.right,
                place.bottom, bar.nMin, bar.nMax, bar.nPage, bar.nPos);
            reinterpret_cast<Look*>(context)->children.push_back(line);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&look));
    return look;
}

// The save of a grid unlike the test's grid in every part a file sets.
std::string SaveOfAnotherGrid(HWND other, const std::string& path) {
    To(other, BRM_SETCOLUMNS, MAKEWPARAM(3, 3), 1);
    To(other, BRM_ALLOCATEROWS, 60);
    for (int i = 4; i <= 3 * 61; ++i) {
        const std::string text = "other " + std::to_string(i);
        To(other, BRM_SETCELLTEXT, i, reinterpret_cast<LPARAM>(text.c_str()));
    }
    To(other, BRM_SHOWSEARCH, 1);
    To(other, BRM_SHOWTOOLBAR, 1);
    To(other, BRM_SHOWROWNUMBERS, 1);
    To(other, BRM_SETSHOWGRIDLINES, 0);
    To(other, BRM_SETCOLOR, 25, 0x00FF00);
    To(other, BRM_SETCOLUMNWIDTH, 2, 140);
    To(other, BRM_SETCURSORCELL, 3 * 40 + 2);
    To(other, BRM_SETHOMEROW, 30);
    const std::string title = "Another grid";
    To(other, BRM_SETCELLTEXT, 0, reinterpret_cast<LPARAM>(title.c_str()));
    EXPECT_EQ(To(other, BRM_SAVESTATE, 0, reinterpret_cast<LPARAM>(path.c_str())), 1);
    return ReadWholeFile(path);
}

std::string InsertedBefore(std::string text, const std::string& before, const std::string& lines) {
    const size_t at = text.find(before);
    EXPECT_NE(at, std::string::npos) << before;
    if (at != std::string::npos) text.insert(at, lines);
    return text;
}

// A load that cannot apply the whole file answers 0 with the reason and changes nothing at all:
// cells, settings, columns, palette, cursor, scroll position, the Modified flag, the panels and
// the look of the window, and the grid neither tells its parent nor sends itself anything.
TEST_F(StateFile, FilesThatCannotBeAppliedWholeLeaveTheGridAsItWas) {
    ASSERT_TRUE(CreateGrid("Kept"));
    GridMessageLog log;
    log.Attach(grid);
    Send(BRM_SETCOLUMNS, MAKEWPARAM(6, 5), 1);
    Send(BRM_ALLOCATEROWS, 40);
    for (int i = 7; i <= 6 * 41; ++i) SendText(BRM_SETCELLTEXT, i, ("kept " + std::to_string(i)).c_str());
    Send(BRM_SHOWEDIT, 1);
    Send(BRM_SETCOLOR, 25, 0x0000FF);
    Send(BRM_SETCOLUMNWIDTH, 3, 90);
    Send(BRM_SETCURSORCELL, 6 * 20 + 3);
    Send(BRM_SETHOMEROW, 12);
    const std::string path = folder.Path("refused.brs"), kept = folder.Path("kept.brs");
    HWND other = SecondGrid();
    const std::string save = SaveOfAnotherGrid(other, path);
    DestroyWindow(other);
    const size_t closing = save.find("501_CURSORCELL=");
    ASSERT_NE(closing, std::string::npos);
    struct Case {
        const char* what;
        std::string bytes;
        DWORD error;
    } cases[] = {
        {"an empty file", "", ERROR_BAD_FORMAT},
        {"a text file", "Name;Amount\r\nbolts;12\r\n", ERROR_BAD_FORMAT},
        {"another section", "[Settings]" + save.substr(9), ERROR_BAD_FORMAT},
        {"a byte order mark", "\xEF\xBB\xBF" + save, ERROR_BAD_FORMAT},
        {"a save cut at two thirds", save.substr(0, save.size() * 2 / 3), ERROR_HANDLE_EOF},
        {"a save cut before its last CR LF", save.substr(0, save.size() - 2), ERROR_HANDLE_EOF},
        {"a save without its closing lines", save.substr(0, closing), ERROR_HANDLE_EOF},
        // The store's ceiling follows the memory the system can give, but never passes a 32-bit index.
        {"a cell beyond the store",
         InsertedBefore(save, "501_", "400_CELLINDEX=2147483647\r\n413_CELLTEXT=x\r\n"),
         ERROR_NOT_ENOUGH_MEMORY},
        {"the store refusing to grow half-way through the cells",
         InsertedBefore(save, "400_CELLINDEX=90\r\n", "204_ROWS=2000000000\r\n"), ERROR_NOT_ENOUGH_MEMORY},
    };
    const std::string keptText = "kept 7";
    for (const Case& c : cases) {
        SendText(BRM_SETCELLTEXT, 7, keptText.c_str());  // Modified is set, as an edit leaves it
        const Look look = LookOf(grid);  // painted first: a paint measures what it shows
        ASSERT_EQ(Save(grid, kept), 1);
        const std::string before = ReadWholeFile(kept);
        PumpMessages();
        record.Clear();
        log.Take();
        WriteWholeFile(path, c.bytes);
        EXPECT_EQ(Load(grid, path), 0) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(log.Take(),
                  (std::vector<GridMessage>{{BRM_LOADSTATE, 0, reinterpret_cast<LPARAM>(path.c_str())}}))
            << c.what;
        PumpMessages();
        EXPECT_TRUE(record.notifications.empty()) << c.what;
        EXPECT_EQ(Send(BRM_GETMODIFIED), 1) << c.what;
        EXPECT_TRUE(LookOf(grid) == look) << c.what;
        ASSERT_EQ(Save(grid, kept), 1);
        EXPECT_TRUE(ReadWholeFile(kept) == before) << c.what << FirstDifference(before, ReadWholeFile(kept));
    }
    // The same file whole loads as it always did.
    WriteWholeFile(path, save);
    EXPECT_EQ(Load(grid, path), 1);
    EXPECT_EQ(TextOfCell(grid, 4), "other 4");
    EXPECT_EQ(To(grid, BRM_GETCOLUMNS), 3);
}

// Every index the store can hold is taken, whatever the size of the file.
TEST_F(StateFile, ASmallFileMayNameACellFarIntoTheStore) {
    ASSERT_TRUE(CreateGrid());
    const std::string path = folder.Path("wide.brs");
    const std::string file =
        "[Brintal]\r\n201_COLUMNS=2000\r\n202_VISIBLECOLUMNS=2000\r\n203_FIXEDCOLUMNS=0\r\n"
        "400_CELLINDEX=1048577\r\n413_CELLTEXT=far\r\n501_CURSORCELL=-1\r\n502_HOMEROW=1\r\n"
        "503_HOMECOLUMN=1\r\n";
    ASSERT_LT(file.size(), 200u);
    WriteWholeFile(path, file);
    ASSERT_EQ(Load(grid, path), 1);
    EXPECT_EQ(TextOfCell(grid, 1048577), "far");
    EXPECT_EQ(Send(BRM_GETROWS), 524);
}

}  // namespace
