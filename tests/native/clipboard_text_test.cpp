// The clipboard's tab-separated text on the grid record: the copied block, the pieces a paste
// reads, the restriction check, paste's conditions and the copy-then-paste round trip.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cells/restriction.h"
#include "cells/values.h"
#include "exchange/clipboard_text.h"
#include "interact/selection.h"
#include "tests/native/grid_fixture.h"

namespace {

// Four columns, three rows of texts r<row>c<column>, every column shown.
struct ClipGrid : NewGrid {
    explicit ClipGrid(int columns = 4, int rows = 3) : NewGrid(columns) {
        Fill(rows);
        // Starts at the first data cell and runs to the capacity rather than to the last row, so
        // rows that a paste adds later in allocated cells are text cells too.
        for (int i = g.Table.COLUMNS + 1; i < g.Table.Capacity; ++i)
            g.Table.Cells[i].CELLTYPE = 2;  // text cells, as stored text makes them
        g.Table.ROWS = rows;
    }
    // Left and right are display positions, turned into column numbers here; a test that reorders
    // columns must do so before it selects.
    void Select(int top, int left, int bottom, int right) {
        SelectCells(g, Index(top, ColumnAtPosition(g, left)), Index(bottom, ColumnAtPosition(g, right)));
    }
    // Unlike Select, this takes a column number and not a display position.
    void Cursor(int row, int column) { g.Cursor.CURSORCELL = Index(row, column); }
    unsigned Paste(const std::string& text) {
        stored.clear();
        // The length includes the closing NUL of the string. The list is emptied first, so stored
        // describes the latest paste alone.
        return PasteText(g, text.c_str(), text.size() + 1, Record, this);
    }
    // Lists each stored cell; the paste stops after stopAfter of them (0: never).
    static bool Record(CGrid&, int64_t cell, void* self) {
        // The hook is a plain function, so the grid comes back through the untyped pointer that
        // Paste handed over; it has to be a ClipGrid.
        auto& t = *static_cast<ClipGrid*>(self);
        t.stored.push_back(static_cast<int32_t>(cell));
        // The cell is listed before the limit is checked, so with stopAfter 2 the second cell is
        // still stored and listed, and then the paste ends.
        return t.stopAfter == 0 || t.stored.size() < t.stopAfter;
    }
    std::vector<int32_t> stored;
    size_t stopAfter = 0;
};

TEST(ClipboardCopy, BlocksInDisplayOrderWithoutHiddenColumns) {
    // One copied block. The edges are display positions while hiddenColumn is a column number, so
    // with the order 3, 1, 4, 2 and column 4 hidden, positions 2 to 4 show the columns 1 and 2.
    struct Case {
        const char* what;
        std::vector<int32_t> order;  // display positions 1..4; empty: as created
        int hiddenColumn;  // 0: none
        int top, left, bottom, right;
        const char* text;
    };
    const Case cases[] = {
        {"2 x 3 block", {}, 0, 1, 1, 2, 3, "r1c1\tr1c2\tr1c3\r\nr2c1\tr2c2\tr2c3"},
        {"one cell", {}, 0, 2, 2, 2, 2, "r2c2"},
        {"hidden column inside", {}, 2, 1, 1, 2, 3, "r1c1\tr1c3\r\nr2c1\tr2c3"},
        {"hidden column is the whole block", {}, 2, 1, 2, 2, 2, "\r\n"},
        {"reordered", {3, 1, 4, 2}, 0, 1, 1, 1, 4, "r1c3\tr1c1\tr1c4\tr1c2"},
        {"reordered and hidden", {3, 1, 4, 2}, 4, 2, 2, 3, 4, "r2c1\tr2c2\r\nr3c1\tr3c2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClipGrid t;
        if (!c.order.empty()) ASSERT_TRUE(SetColumnOrder(t.g, c.order.data(), 4));
        // A width of 0 is what hides a column. A hidden column gives no empty piece and no TAB; if
        // it is the whole block, just the CR LF between the two rows is left.
        if (c.hiddenColumn) t.g.Table.COLUMNWIDTH[c.hiddenColumn] = 0;
        t.Select(c.top, c.left, c.bottom, c.right);
        EXPECT_EQ(SelectionCopyText(t.g), c.text);
    }
}

TEST(ClipboardCopy, CellTypesAndQuotedTexts) {
    // What a cell holds and what reaches the clipboard. Types 0 and 1 copy as FALSE and TRUE
    // whatever their text says, 2 to 5 copy the text, and the higher types tried here copy as
    // nothing. A text is quoted when it contains a TAB, CR or LF or begins with a quote; quotes
    // inside are then doubled.
    struct Case {
        int type;
        const char* stored;
        const char* copied;
    };
    const Case cases[] = {
        {0, "anything", "FALSE"},
        {1, "no", "TRUE"},
        {2, "plain", "plain"},
        {2, "", ""},
        {3, "12.5", "12.5"},
        {4, "2020/01/31", "2020/01/31"},
        {5, "button", "button"},
        {6, "six", ""},
        {126, "many", ""},
        {2, "a\tb", "\"a\tb\""},
        {2, "two\r\nlines", "\"two\r\nlines\""},
        {2, "lone\nLF", "\"lone\nLF\""},
        {2, "lone\rCR", "\"lone\rCR\""},
        {2, "\"quoted\" start", "\"\"\"quoted\"\" start\""},
        {2, "inner \"quote\"", "inner \"quote\""},
        {2, "\"", "\"\"\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ClipGrid t;
        StoreCellText(t.g, t.Index(1, 1), c.stored);
        // The type is set after the text, because storing a text gives the cell a type of its own.
        t.g.Table.Cells[t.Index(1, 1)].CELLTYPE = static_cast<uint8_t>(c.type);
        t.Select(1, 1, 1, 1);
        EXPECT_EQ(SelectionCopyText(t.g), c.copied);
    }
}

// A copied last row of one empty cell must not end the text in CR LF, where paste would read the
// end of the rows and leave the target cell as it was.
TEST(ClipboardCopy, AnEmptyLastRowOfOneCellComesBackEmpty) {
    // With one column the empty last row needs a quoted empty piece to be seen at all; with two
    // columns the TAB between the empty cells is enough.
    struct Case {
        const char* what;
        int left, right;
        const char* text;
    };
    const Case cases[] = {
        {"one column", 1, 1, "r1c1\r\n\"\""},
        {"two columns", 1, 2, "r1c1\tr1c2\r\n\t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClipGrid t;
        StoreCellText(t.g, t.Index(2, 1), "");
        StoreCellText(t.g, t.Index(2, 2), "");
        t.Select(1, c.left, 2, c.right);
        const std::string copied = SelectionCopyText(t.g);
        EXPECT_EQ(copied, c.text);
        // Pasting from row 2 puts the empty second row on row 3, whose cells held text, so a lost
        // last row would leave r3c3 standing.
        t.Cursor(2, 3);
        EXPECT_EQ(t.Paste(copied), 0u);
        EXPECT_EQ(t.Text(t.Index(2, 3)), "r1c1");
        EXPECT_EQ(t.Text(t.Index(3, 3)), "");
        // Left is 1 in both cases, so right is also the number of columns: two rows give 2 or 4
        // stored cells.
        EXPECT_EQ(t.stored.size(), c.right == 1 ? 2u : 4u);
    }
}

TEST(ClipboardCopy, NothingWithoutSelection) {
    ClipGrid t;
    t.g.Selection.SelectionActive = 0;
    EXPECT_EQ(SelectionCopyText(t.g), "");
    // Without an active selection a cut reports false, so a caller can tell that nothing was
    // cleared.
    EXPECT_FALSE(ClearEditableSelection(t.g));
}

TEST(ClipboardCut, ResetsOnlyEditableShownCells) {
    ClipGrid t;
    // Row 1 is editable throughout but row 2 in column 2 alone, so each cell that survives has one
    // reason: r1c1 is outside the selection, r1c3 is hidden and r2c4 is not editable.
    for (int c = 1; c <= 4; ++c) t.g.Table.Cells[t.Index(1, c)].CELLEDIT = 1;
    t.g.Table.Cells[t.Index(2, 2)].CELLEDIT = 1;
    t.g.Table.COLUMNWIDTH[3] = 0;
    t.Select(1, 2, 2, 4);
    EXPECT_TRUE(ClearEditableSelection(t.g));
    const std::vector<std::string> row1 = {t.Text(t.Index(1, 1)), t.Text(t.Index(1, 2)),
                                           t.Text(t.Index(1, 3)), t.Text(t.Index(1, 4))};
    EXPECT_EQ(row1, (std::vector<std::string>{"r1c1", "", "r1c3", ""}));
    EXPECT_EQ(t.Text(t.Index(2, 2)), "");
    EXPECT_EQ(t.Text(t.Index(2, 4)), "r2c4");
}

// However far up the selection reaches (the title row, or row -1 from an anchor of 0 or -1), a cut
// resets data cells only: the grid title and the column titles stay, editable or not.
TEST(ClipboardCut, NeverTheGridTitleOrTheColumnTitles) {
    const int anchors[] = {0, -1, 2};  // row -1 (0 is the grid title), row -1, the title of column 2
    for (int anchor : anchors) {
        ClipGrid t;
        StoreCellText(t.g, 0, "Grid title");
        // All cells are made editable, titles included, so it cannot be the edit mode that spares
        // the titles.
        for (int i = 0; i < t.g.Table.Capacity; ++i) t.g.Table.Cells[i].CELLEDIT = 1;
        std::vector<std::string> titles;
        for (int k = 0; k <= 4; ++k) titles.push_back(t.Text(k));
        SelectCells(t.g, anchor, t.Index(1, 4));
        EXPECT_TRUE(ClearEditableSelection(t.g)) << anchor;
        for (int k = 0; k <= 4; ++k)
            EXPECT_EQ(t.Text(k), titles[static_cast<size_t>(k)]) << anchor << ", cell " << k;
        EXPECT_EQ(t.Text(t.Index(1, 4)), "") << anchor;
        EXPECT_EQ(t.Text(t.Index(2, 4)), "r2c4") << anchor;
    }
}

TEST(ClipboardPieces, TabsRowsQuotesAndEnds) {
    // A raw clipboard text and the pieces read from it, each written with its ending. The texts
    // are built with an explicit length, since a NUL inside or at the end would otherwise cut them
    // short.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> pieces;  // each with its ending: T(ab), R(ow), E(nd)
    };
    // A CR LF or lone CR right before the end closes the last row and opens no new one: "a" and CR
    // LF give the single piece a, while two CR LF leave one empty row after it. Quotes count just
    // when they open a piece and are closed at its end; otherwise they are ordinary characters.
    const Case cases[] = {
        {"plain", std::string("a\tb\r\nc\0", 7), {"a T", "b R", "c E"}},
        {"CR LF at the end ends the text", std::string("a\r\n\0", 4), {"a E"}},
        {"CR LF at the end, no NUL", std::string("a\tb\r\n"), {"a T", "b E"}},
        {"lone CR at the end", std::string("a\r\0", 3), {"a E"}},
        {"lone CR at the end, no NUL", std::string("a\r"), {"a E"}},
        {"bytes after the NUL that follows the last CR LF", std::string("a\r\n\0b\tc", 7), {"a E"}},
        {"empty last cell before the final CR LF", std::string("a\t\r\n\0", 5), {"a T", " E"}},
        {"only CR LF", std::string("\r\n\0", 3), {" E"}},
        {"two CR LF at the end: one empty row", std::string("a\r\n\r\n\0", 6), {"a R", " E"}},
        {"lone CR, then CR LF at the end", std::string("a\r\r\n\0", 5), {"a R", " E"}},
        {"LF after the final CR LF is a piece", std::string("a\r\n\n\0", 5), {"a R", "\n E"}},
        {"CR LF inside, not at the end", std::string("a\r\nb\0", 5), {"a R", "b E"}},
        {"quoted piece before the final CR LF", std::string("\"x\ty\"\r\n\0", 8), {"x\ty E"}},
        {"quoted empty piece after the last CR LF", std::string("a\r\n\"\"\0", 6), {"a R", " E"}},
        {"lone LF stays in the piece", std::string("a\nb\tc\0", 6), {"a\nb T", "c E"}},
        {"lone CR ends a row", std::string("a\rb\0", 4), {"a R", "b E"}},
        {"last row without CR LF, no NUL", std::string("x\ty"), {"x T", "y E"}},
        {"empty pieces", std::string("\t\t\0", 3), {" T", " T", " E"}},
        {"quoted form",
         std::string("\"a\tb\"\t\"c\r\nd\"\r\n\"\"\"q\"\"\"\0", 22),
         {"a\tb T", "c\r\nd R", "\"q\" E"}},
        {"quote not closed", std::string("\"ab\tc\0", 6), {"\"ab T", "c E"}},
        {"text after the closing quote", std::string("\"ab\"c\td\0", 8), {"\"ab\"c T", "d E"}},
        {"quote inside a plain piece", std::string("a\"b\"\tc\0", 7), {"a\"b\" T", "c E"}},
        {"NUL ends early", std::string("a\0b\tc", 5), {"a E"}},
        {"empty text", std::string("\0", 1), {" E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reader holds the place reached and the end, and each call of ReadPiece moves it on.
        // Reading stops at a NUL or at the end, whichever comes first.
        PieceReader reader{c.text.data(), c.text.data() + c.text.size()};
        std::vector<std::string> got;
        std::string piece;
        for (;;) {
            const PieceEnd e = ReadPiece(reader, piece);
            got.push_back((piece.empty() ? "" : piece) + (e == PieceEnd::Column ? " T"
                                                          : e == PieceEnd::Row  ? " R"
                                                                                : " E"));
            // The loop relies on each text ending in a Text piece; even an empty text gives one,
            // with nothing in it.
            if (e == PieceEnd::Text) break;
        }
        EXPECT_EQ(got, c.pieces);
    }
}

TEST(ClipboardRestriction, CodesZeroToFive) {
    // A restriction code, a text and whether it fits. Code 1 takes digits with a sign in front, 2
    // digits alone, 3 adds one decimal point to the signed form and 4 to the unsigned one; codes
    // outside 1 to 4 take anything.
    struct Case {
        int code;
        const char* text;
        bool fits;
    };
    // The check looks at characters and not at a number: a lone point fits code 3 and an empty
    // text fits code 1, so a cell under a restriction can still be emptied.
    const Case cases[] = {
        {0, "12a", true},    {0, "", true},     {1, "12", true},       {1, "-12", true},
        {1, "+12", true},    {1, "12a", false}, {1, "1.5", false},     {1, "1-2", false},
        {1, "", true},       {1, " 1", false},  {2, "12", true},       {2, "-5", false},
        {2, "+5", false},    {2, "1.0", false}, {3, "3.14", true},     {3, "-3.14", true},
        {3, "1.2.3", false}, {3, ".", true},    {3, "3,1", false},     {4, "3.14", true},
        {4, "-3.14", false}, {4, "1..", false}, {5, "anything", true}, {5, "-1.2.3", true},
        {200, "x", true},    {-1, "x", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFitsRestriction(c.code, c.text), c.fits) << c.code << " " << c.text;
}

TEST(ClipboardPaste, FillsFromTheCursorAndNotesWhatDidNotFit) {
    // One paste: where the cursor stands, the text, what was noted as not fitting, and a selection
    // of cells afterwards. A place is row * 10 + column, so 41 is row 4, column 1. Cells next to
    // the target are listed with their old text to show that they were left alone.
    struct Case {
        const char* what;
        int cursorRow, cursorColumn;
        std::string text;
        bool addRows;
        unsigned noted;
        std::vector<std::pair<int, std::string>> cells;  // (row * 10 + column, text) after the paste
        int rows;
    };
    // Each pasted row starts again at the cursor's column: three pieces from column 3 of 4 fill
    // columns 3 and 4, the third is dropped, and the next row goes on at column 3 and not at
    // column 1.
    const Case cases[] = {
        {"a block inside",
         1,
         2,
         "a\tb\r\nc\td",
         false,
         0,
         {{12, "a"}, {13, "b"}, {22, "c"}, {23, "d"}, {14, "r1c4"}},
         3},
        {"three pieces from the next-to-last column",
         1,
         3,
         "a\tb\tc\r\nd\te\tf",
         false,
         ColumnsExceeded,
         {{13, "a"}, {14, "b"}, {23, "d"}, {24, "e"}, {21, "r2c1"}},
         3},
        {"CR LF at the end leaves the cell below alone",
         1,
         1,
         "a\r\n",
         false,
         0,
         {{11, "a"}, {21, "r2c1"}},
         3},
        {"lone CR at the end leaves the cell below alone",
         1,
         2,
         "a\r",
         false,
         0,
         {{12, "a"}, {22, "r2c2"}},
         3},
        {"spreadsheet block ending in CR LF on the last rows",
         2,
         1,
         "a\tb\r\nc\td\r\n",
         false,
         0,
         {{21, "a"}, {22, "b"}, {31, "c"}, {32, "d"}, {33, "r3c3"}},
         3},
        {"CR LF at the end on the last row", 3, 1, "a\r\n", false, 0, {{31, "a"}, {32, "r3c2"}}, 3},
        {"CR LF at the end adds no row", 3, 1, "x\r\ny\r\n", true, 0, {{31, "x"}, {41, "y"}}, 4},
        {"two CR LF at the end empty one row",
         1,
         1,
         "a\r\n\r\n",
         false,
         0,
         {{11, "a"}, {21, ""}, {31, "r3c1"}},
         3},
        {"two CR LF at the end of the last row", 3, 1, "a\r\n\r\n", false, RowsExceeded, {{31, "a"}}, 3},
        {"rows below the last, not allowed",
         2,
         1,
         "a\r\nb\r\nc",
         false,
         RowsExceeded,
         {{21, "a"}, {31, "b"}},
         3},
        {"rows below the last, allowed",
         2,
         1,
         "a\r\nb\r\nc\td",
         true,
         0,
         {{21, "a"}, {31, "b"}, {41, "c"}, {42, "d"}},
         4},
        {"lone LF stays in the text", 1, 1, "a\nb\tc", false, 0, {{11, "a\nb"}, {12, "c"}}, 3},
        {"quoted pieces",
         1,
         1,
         "\"x\ty\"\t\"l1\r\nl2\"\r\n\"\"\"q\"",
         false,
         0,
         {{11, "x\ty"}, {12, "l1\r\nl2"}, {21, "\"q"}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClipGrid t;
        t.g.Settings.ALLOWPASTEADDROWS = c.addRows;
        t.Cursor(c.cursorRow, c.cursorColumn);
        EXPECT_EQ(t.Paste(c.text), c.noted);
        for (const auto& [place, text] : c.cells)
            EXPECT_EQ(t.Text(t.Index(place / 10, place % 10)), text) << place;
        // Rows are added for real pieces alone: x and y from row 3 lead to 4 rows, although the
        // text ends in another CR LF.
        EXPECT_EQ(t.g.Table.ROWS, c.rows);
    }
}

TEST(ClipboardPaste, HiddenColumnsAreSkippedAndRestrictionsChecked) {
    ClipGrid t;
    // Column 2 is hidden and takes no piece, so the three pieces go to the columns 1, 3 and 4.
    t.g.Table.COLUMNWIDTH[2] = 0;
    t.g.Table.Cells[t.Index(1, 3)].CELLRESTRICTION = 1;
    t.g.Table.Cells[t.Index(1, 4)].CELLRESTRICTION = 2;
    t.Cursor(1, 1);
    // 12a fails code 1 and -5 fails code 2. A refused piece is noted and skipped, and its cell
    // keeps the old text.
    EXPECT_EQ(t.Paste("a\t12a\t-5"), unsigned{RestrictionViolation});
    EXPECT_EQ(t.Text(t.Index(1, 1)), "a");
    EXPECT_EQ(t.Text(t.Index(1, 2)), "r1c2");
    EXPECT_EQ(t.Text(t.Index(1, 3)), "r1c3");
    EXPECT_EQ(t.Text(t.Index(1, 4)), "r1c4");
    EXPECT_EQ(t.stored, std::vector<int32_t>{t.Index(1, 1)});
    // The edited cell is the last one really stored, not the last one tried.
    EXPECT_EQ(t.g.Edit.EditedCell, t.Index(1, 1));

    // From column 1 the pieces reach columns 1 and 3. From column 3, further down, they reach 3
    // and 4, where -7 fits code 1 because that one allows a sign.
    EXPECT_EQ(t.Paste("-7\t8"), 0u);
    EXPECT_EQ(t.stored, (std::vector<int32_t>{t.Index(1, 1), t.Index(1, 3)}));
    t.Cursor(1, 3);
    EXPECT_EQ(t.Paste("-7\t8"), 0u);
    EXPECT_EQ(t.stored, (std::vector<int32_t>{t.Index(1, 3), t.Index(1, 4)}));
}

TEST(ClipboardPaste, StopsWhenTheHookSaysSo) {
    ClipGrid t;
    t.Cursor(1, 1);
    t.stopAfter = 2;
    // The second row has five pieces for four columns, but the paste ends after b, so nothing has
    // been exceeded yet and the result is 0.
    EXPECT_EQ(t.Paste("a\tb\tc\r\nd\te\tf\tg\th"), 0u);  // the columns would be exceeded later
    EXPECT_EQ(t.stored, (std::vector<int32_t>{t.Index(1, 1), t.Index(1, 2)}));
    EXPECT_EQ(t.Text(t.Index(1, 2)), "b");
    EXPECT_EQ(t.Text(t.Index(1, 3)), "r1c3");
    EXPECT_EQ(t.Text(t.Index(2, 1)), "r2c1");
    EXPECT_EQ(t.g.Edit.EditedCell, t.Index(1, 2));
}

TEST(ClipboardPaste, NothingWithoutCursorCell) {
    ClipGrid t;
    // Cell 0 is the grid title and no data cell, so there is no place to start from.
    t.g.Cursor.CURSORCELL = 0;
    EXPECT_EQ(t.Paste("a\tb"), 0u);
    EXPECT_TRUE(t.stored.empty());
    EXPECT_EQ(t.Text(t.Index(1, 1)), "r1c1");
}

// A cursor on a column title (a click there with SELECTCOLUMNONCLICK off) pastes nothing: a paste
// never writes the titles.
TEST(ClipboardPaste, NothingFromACursorOnAColumnTitle) {
    for (int cursor = 1; cursor <= 4; ++cursor) {
        ClipGrid t;
        const std::string title = t.Text(cursor);
        t.g.Cursor.CURSORCELL = cursor;
        EXPECT_EQ(t.Paste("a\tb\r\nc\td"), 0u) << cursor;
        EXPECT_TRUE(t.stored.empty()) << cursor;
        EXPECT_EQ(t.Text(cursor), title) << cursor;
        // The first data row is checked as well: the paste must not slide down from the title into
        // the column below it.
        EXPECT_EQ(t.Text(t.Index(1, cursor)), "r1c" + std::to_string(cursor)) << cursor;
    }
}

TEST(ClipboardPaste, BooleansCopiedAsWordsComeBackAsBooleans) {
    ClipGrid t;
    // Setting the text true makes a boolean cell, whatever the case of the letters; the copy then
    // writes the word in capitals.
    SetCellText(t.g, t.Index(1, 1), "true");
    SetCellText(t.g, t.Index(1, 2), "False");
    t.Select(1, 1, 1, 2);
    const std::string copied = SelectionCopyText(t.g);
    EXPECT_EQ(copied, "TRUE\tFALSE");
    t.Cursor(2, 1);
    t.Paste(copied);
    // The pasted words turn the text cells of row 2 into the types 1 and 0, so the value survives
    // as a boolean and not as a word.
    EXPECT_EQ(t.g.Table.Cells[t.Index(2, 1)].CELLTYPE, 1);
    EXPECT_EQ(t.g.Table.Cells[t.Index(2, 2)].CELLTYPE, 0);
}

// Random blocks of texts with TAB, CR LF, lone CR and LF, quotes and spaces: a copy pasted at the
// same place gives back the same texts.
TEST(ClipboardRoundTrip, RandomBlocksComeBackUnchanged) {
    // A fixed seed, so a failing round can be run again with the same blocks.
    std::mt19937 random(20261222);
    // Quotes appear twice to come up more often. CR and LF are single letters here, so they occur
    // alone as well as in pairs.
    const std::string alphabet = "ab xyz\t\r\n\"\"';,";
    for (int round = 0; round < 300; ++round) {
        ClipGrid t(6, 8);
        std::vector<int32_t> order = {1, 2, 3, 4, 5, 6};
        std::shuffle(order.begin(), order.end(), random);
        ASSERT_TRUE(SetColumnOrder(t.g, order.data(), 6));
        if (random() % 2) t.g.Table.COLUMNWIDTH[1 + random() % 6] = 0;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 6; ++c) {
                std::string text;
                for (int n = random() % 6; n > 0; --n) text += alphabet[random() % alphabet.size()];
                SetCellText(t.g, t.Index(r, c), text.c_str());
            }
        // 9 - top keeps bottom between top and 8; the line below does the same for the six
        // columns.
        const int top = 1 + random() % 8, bottom = top + random() % (9 - top);
        const int left = 1 + random() % 6, right = left + random() % (7 - left);
        t.Select(top, left, bottom, right);
        // A copy leaves hidden columns out, so the paste has to start at the first shown position
        // of the block to land on the cells it came from.
        int first = left;
        while (first <= right && t.g.Table.COLUMNWIDTH[ColumnAtPosition(t.g, first)] == 0) ++first;
        // All columns of the block are hidden, so there is no cell to start the paste from.
        if (first > right) continue;
        std::vector<std::string> before;
        // Takes in all cells but the grid title, not just the block, so a piece that lands outside
        // the block is noticed too.
        for (int i = 1; i < t.g.Table.Capacity; ++i) before.push_back(t.Text(i));
        const std::string copied = SelectionCopyText(t.g);
        t.Cursor(top, ColumnAtPosition(t.g, first));
        EXPECT_EQ(t.Paste(copied), 0u) << copied;
        std::vector<std::string> after;
        for (int i = 1; i < t.g.Table.Capacity; ++i) after.push_back(t.Text(i));
        ASSERT_EQ(after, before) << "round " << round << ": " << copied;
    }
}

TEST(ClipboardPaste, LargeBlockAddsItsRowsAtOnce) {
    ClipGrid t(10, 0);
    t.g.Settings.ALLOWPASTEADDROWS = 1;
    t.g.Settings.ROWAUTOINCREASESIZE = 1;
    std::string text;
    for (int r = 1; r <= 20000; ++r) {
        // The CR LF goes between the rows and not after the last, so the text holds exactly 20000
        // rows.
        if (r > 1) text += "\r\n";
        for (int c = 1; c <= 10; ++c)
            text += (c > 1 ? "\t" : "") + std::string("v") + std::to_string(r * 10 + c);
    }
    // The grid was made without rows; this gives the cursor a data cell to stand on, and the paste
    // then overwrites it.
    SetCellText(t.g, t.Index(1, 1), "seed");
    t.Cursor(1, 1);
    EXPECT_EQ(t.Paste(text), 0u);
    EXPECT_EQ(t.g.Table.ROWS, 20000);
    // The last piece is 20000 * 10 + 10, so both the last row and the last column arrived in their
    // places.
    EXPECT_EQ(t.Text(t.Index(20000, 10)), "v200010");
    EXPECT_EQ(t.stored.size(), 200000u);
}

}  // namespace
