// Cell values, number formats and the range sum as a host drives them by message.
#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "host.h"
#include "tests/cases/interpretation_cases.h"

namespace {

// A grid of five columns; row r column c is at r * 5 + c.
class ValueMessages : public GridTest {
protected:
    // A failed ASSERT_TRUE in SetUp is fatal, so the test body does not run against a grid that
    // could not be made.
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid());
    }
    // Rows and columns count from 1 here: index 0 is the grid title and 1 to 5 are the column
    // titles. Cell(1, 1) is therefore 6 and Cell(2, 2) is 12; the bare 6, 7, 8, 11 and 12 in the
    // tests below are such indexes.
    static WPARAM Cell(int row, int column) { return static_cast<WPARAM>(row * 5 + column); }
    void Store(WPARAM cell, const char* text) const { SendText(BRM_SETCELLTEXT, cell, text); }
    LRESULT Type(WPARAM cell) const { return Send(BRM_GETCELLTYPE, cell); }
    double Number(WPARAM cell) const {
        // The -1 tells a message that wrote nothing apart from one that wrote 0.
        double d = -1;
        Send(BRM_GETCELLDOUBLE, cell, reinterpret_cast<LPARAM>(&d));
        return d;
    }
    // The message takes the address of the double, not its value; the parameter lives until Send
    // returns.
    void StoreDouble(WPARAM cell, double d) const {
        Send(BRM_SETCELLDOUBLE, cell, reinterpret_cast<LPARAM>(&d));
    }
};

// The year-less date takes the clock's year; the core tests it with a fixed clock.
TEST_F(ValueMessages, StoredTextIsInterpreted) {
    // Each case goes into column 2 of a row of its own, below the rows so far, so the grid grows
    // with the stores. A skipped case uses no row, since row moves on only after the checks; row -
    // 1 is thus the number of cases stored.
    int row = 1;
    for (const InterpretationCase& c : InterpretationCases) {
        if (c.yearFromClock) continue;
        Store(Cell(row, 2), c.text);
        EXPECT_EQ(Type(Cell(row, 2)), c.type) << c.text;
        EXPECT_EQ(CellText(static_cast<int>(Cell(row, 2))), c.shown) << c.text;
        EXPECT_EQ(Send(BRM_GETCELLJUSTIFY, Cell(row, 2)), c.justify) << c.text;
        EXPECT_EQ(Number(Cell(row, 2)), c.number) << c.text;
        ++row;
    }
    EXPECT_EQ(Send(BRM_GETROWS), row - 1);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 1);
}

TEST_F(ValueMessages, ColumnSwitchesAndTitles) {
    // The switches go off before the texts arrive, so each store below meets its column's switch
    // already off. Column 5 keeps its switches and is the comparison: the same "42" is type 2 in
    // column 2 and type 3 in column 5.
    Send(BRM_SETCOLUMNINTERPRETNUMERIC, 2, 0);
    Send(BRM_SETCOLUMNINTERPRETBOOL, 3, 0);
    Send(BRM_SETCOLUMNINTERPRETDATES, 4, 0);
    Send(BRM_SETCOLUMNINTERPRETNUMERIC, 9, 0);  // no such column: ignored
    Store(Cell(1, 2), "42");
    Store(Cell(1, 3), "true");
    Store(Cell(1, 4), "1/5/2020");
    Store(Cell(1, 5), "42");
    EXPECT_EQ(Type(Cell(1, 2)), 2);
    EXPECT_EQ(Type(Cell(1, 3)), 2);
    EXPECT_EQ(Type(Cell(1, 4)), 2);
    EXPECT_EQ(Type(Cell(1, 5)), 3);
    int32_t i = -1;
    Send(BRM_GETCELLINT, Cell(1, 2), reinterpret_cast<LPARAM>(&i));
    EXPECT_EQ(i, 0);  // the number was never set: a text cell keeps its old number

    Store(3, "");
    EXPECT_EQ(CellText(3), " ");
    // A column title is interpreted too: "2020" becomes a number and shows two decimals, while its
    // justify code stays 10.
    Store(5, "2020");
    EXPECT_EQ(CellText(5), "2020.00");
    EXPECT_EQ(Send(BRM_GETCELLJUSTIFY, 5), 10);  // titles keep their justify code
    Store(0, "Title 2020");
    EXPECT_EQ(Send(BRM_GETCELLTEXTLENGTH, 0), 10);  // the title's length, as for any other cell
    char title[32] = {};
    Send(BRM_GETCELLTEXT, 0, reinterpret_cast<LPARAM>(title));
    EXPECT_STREQ(title, "Title 2020");
}

// The documented read: ask the length, give a buffer of length + 1 bytes, read. Neither getter
// writes a byte past it, for the title, the column titles, data cells and indexes outside the store.
TEST_F(ValueMessages, TextGettersWriteNoMoreThanTheLengthPromised) {
    SetWindowTextA(grid, "A grid title longer than any buffer of one byte");
    Store(2, "");  // a column title left empty shows one blank
    Store(3, "Quantity");
    Store(Cell(1, 1), "Anchor bolts");
    Store(Cell(1, 2), "1234.5");
    Store(Cell(2, 5), "2020-12-25");
    // The capacity is the first index outside the store. It is read after the stores above, which
    // may enlarge it, and serves below as a cell that must read as empty.
    const LRESULT capacity = Send(BRM_GETCAPACITY);
    const struct {
        WPARAM cell;
        const char* text;
    } cases[] = {
        {0, "A grid title longer than any buffer of one byte"},
        {2, " "},
        {3, "Quantity"},
        {4, "-4-"},  // a column title never given a text
        {Cell(1, 1), "Anchor bolts"},
        {Cell(1, 2), "1234.50"},
        {Cell(2, 5), "December 25, 2020"},
        {Cell(2, 1), ""},
        {static_cast<WPARAM>(capacity), ""},
        {static_cast<WPARAM>(-1), ""},
        {static_cast<WPARAM>(INT64_MAX), ""},
    };
    // No expected text contains this byte, so a byte past the promised room that differs from it
    // was written by the getter.
    constexpr char Canary = '\x5A';
    for (const auto& c : cases) {
        const LRESULT length = Send(BRM_GETCELLTEXTLENGTH, c.cell);
        EXPECT_EQ(length, static_cast<LRESULT>(std::strlen(c.text))) << c.cell;
        // A wrong length has already failed above; going on with it could ask for a huge or
        // negative buffer.
        if (length < 0 || length > 4096) continue;
        const size_t room = static_cast<size_t>(length) + 1;
        for (UINT getter : {UINT(BRM_GETCELLTEXT), UINT(BRM_COPYCELLTEXT)}) {
            // The 64 extra bytes catch an overrun inside memory the test owns. For "1234.50" the
            // length is 7 and the room 8, so bytes 8 to 71 must still hold the canary.
            std::string buffer(room + 64, Canary);
            Send(getter, c.cell, reinterpret_cast<LPARAM>(&buffer[0]));
            EXPECT_STREQ(buffer.c_str(), c.text) << getter << " " << c.cell;
            EXPECT_EQ(buffer.find_first_not_of(Canary, room), std::string::npos)
                << getter << " wrote past " << room << " bytes for cell " << c.cell;
        }
    }
}

TEST_F(ValueMessages, TextsOfAnyLengthReadBackWhole) {
    // The sizes step past 255 and 65535, where a length kept in one or two bytes would wrap, and
    // end at 4 MiB.
    for (size_t n : {size_t(1), size_t(300), size_t(70000), size_t(4) << 20}) {
        std::string text(n, 'a');
        // Letters at every 997th byte break up the run of 'a', so a block lost or moved in a long
        // text shows: index 997 gets 'j', index 1994 gets 's'.
        for (size_t k = 0; k < n; k += 997) text[k] = static_cast<char>('a' + k % 26);
        Store(Cell(1, 1), text.c_str());
        ASSERT_EQ(Send(BRM_GETCELLTEXTLENGTH, Cell(1, 1)), static_cast<LRESULT>(n));
        std::string back(n + 1, '?');
        Send(BRM_GETCELLTEXT, Cell(1, 1), reinterpret_cast<LPARAM>(&back[0]));
        EXPECT_EQ(back[n], '\0');
        back.resize(n);
        // EXPECT_EQ would print both texts on a failure, up to 4 MiB each.
        EXPECT_TRUE(back == text) << n;
        std::string copy(n + 1, '?');
        Send(BRM_COPYCELLTEXT, Cell(1, 1), reinterpret_cast<LPARAM>(&copy[0]));
        EXPECT_EQ(std::memcmp(copy.data(), text.data(), n), 0);
    }
    char outside[4] = "xyz";
    Send(BRM_GETCELLTEXT, 1000000, reinterpret_cast<LPARAM>(outside));
    EXPECT_STREQ(outside, "");
    EXPECT_EQ(Send(BRM_GETCELLTEXTLENGTH, 1000000), 0);
    EXPECT_EQ(Send(BRM_GETCELLTEXTLENGTH, WPARAM(-1)), 0);
}

TEST_F(ValueMessages, TypesRenderTheNumber) {
    // A type change renders the number the cell already holds. "abc" left that number at 0, which
    // type 3 shows as "0.00" and type 4 cannot show as a date.
    Store(Cell(1, 1), "abc");
    Send(BRM_SETCELLTYPE, Cell(1, 1), 3);
    EXPECT_EQ(CellText(static_cast<int>(Cell(1, 1))), "0.00");
    Send(BRM_SETCELLTYPE, Cell(1, 1), 4);
    EXPECT_EQ(CellText(static_cast<int>(Cell(1, 1))), "Invalid Date");
    Send(BRM_SETCELLTYPE, Cell(1, 1), 256 + 5);  // the low byte: 5, a button
    EXPECT_EQ(Type(Cell(1, 1)), 5);
    const LRESULT capacity = Send(BRM_GETCAPACITY);
    // Setting a type outside the store enlarges the store. The type 127 is also what a cell
    // outside it reports, so the capacity is what proves the growth.
    Send(BRM_SETCELLTYPE, 50000, 127);
    EXPECT_GT(Send(BRM_GETCAPACITY), capacity);
    EXPECT_EQ(Type(50000), 127);
    EXPECT_EQ(Type(10000000), 127);  // outside the store: DEFAULTTYPE

    Store(Cell(2, 1), "1");
    Store(Cell(2, 2), "2");
    Store(Cell(3, 1), "3");
    Send(BRM_SETCOLUMNTYPE, 1, 2);
    EXPECT_EQ(Type(Cell(2, 1)), 2);
    EXPECT_EQ(Type(Cell(3, 1)), 2);
    EXPECT_EQ(Type(Cell(2, 2)), 3);
    EXPECT_EQ(Type(1), 2);  // the title row is never walked
    // Cut to its low byte this would be 3 and would change the row; the cell staying at 2 shows
    // that the value is not cut, unlike in BRM_SETCELLTYPE.
    Send(BRM_SETROWTYPE, 2, 256 + 3);  // the whole lParam: refused
    EXPECT_EQ(Type(Cell(2, 1)), 2);
    Send(BRM_SETROWTYPE, 2, 3);
    EXPECT_EQ(Type(Cell(2, 1)), 3);
    EXPECT_EQ(CellText(static_cast<int>(Cell(2, 1))), "1.00");
    // Row 0 is not the title row here: the type reaches row 3, in a cell that was given no text.
    Send(BRM_SETROWTYPE, 0, 5);
    EXPECT_EQ(Type(Cell(3, 5)), 5);
}

TEST_F(ValueMessages, FormatsWidthsAndPrecisions) {
    StoreDouble(Cell(1, 1), 0.1234);
    EXPECT_EQ(CellText(6), "0.12");
    Send(BRM_SETCELLFORMAT, Cell(1, 1), 1);
    EXPECT_EQ(CellText(6), "12.34%");
    EXPECT_EQ(Send(BRM_GETCELLFORMAT, Cell(1, 1)), 1);
    EXPECT_EQ(Send(BRM_GETCELLFORMAT, 9999999), 4);
    // Reading the modified flag also clears it. The format set next is the one the cell already
    // has, so the flag must stay 0.
    Send(BRM_GETMODIFIED);
    Send(BRM_SETCELLFORMAT, Cell(1, 1), 1);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0);

    StoreDouble(Cell(1, 2), -3.14159);
    // The width pads with blanks on the left: "-3.1" has 4 characters, so a width of 8 puts 4
    // blanks before it.
    Send(BRM_SETCELLNUMWIDTH, Cell(1, 2), 8);
    Send(BRM_SETCELLNUMPRECISION, Cell(1, 2), 1);
    EXPECT_EQ(CellText(7), "    -3.1");

    StoreDouble(Cell(2, 1), 2.5);
    StoreDouble(Cell(2, 2), 1.0);
    Send(BRM_SETROWNUMPRECISION, 2, 0);
    EXPECT_EQ(CellText(11), "2");  // the exact binary value rounds to even, on every platform
    Send(BRM_SETCOLUMNNUMWIDTH, 2, 4);
    EXPECT_EQ(CellText(12), "   1");
    EXPECT_EQ(CellText(7), "-3.1");  // a width below the text's length adds nothing
    // Column 0 addresses the columns together, so cell 12 goes from no decimals to three. Cell 6
    // gets three as well, which is why it reads "12.340%" further down.
    Send(BRM_SETCOLUMNNUMPRECISION, 0, 3);
    EXPECT_EQ(CellText(12), "1.000");
    Send(BRM_SETCOLUMNFORMAT, 2, 1);
    EXPECT_EQ(CellText(12), "100.000%");
    Send(BRM_SETROWNUMWIDTH, 0, 128);  // above 127: refused
    EXPECT_EQ(CellText(12), "100.000%");

    Send(BRM_SETDEFAULTNUMPRECISION, 3);
    Send(BRM_SETDEFAULTNUMWIDTH, 7);
    EXPECT_EQ(CellText(6), "12.340%");  // existing cells keep theirs
    // The new cell takes both defaults: three decimals make "2.000", and width 7 adds two blanks.
    StoreDouble(20000, 2.0);  // a cell made after the change
    EXPECT_EQ(CellText(20000), "  2.000");
}

TEST_F(ValueMessages, NumberTextIsWholeForEveryDouble) {
    // The longest case: 309 digits, the point and 126 decimals make 436 characters, far beyond the
    // width of 126, which must not cut them.
    StoreDouble(Cell(1, 1), DBL_MAX);
    Send(BRM_SETCELLNUMPRECISION, Cell(1, 1), 126);
    Send(BRM_SETCELLNUMWIDTH, Cell(1, 1), 126);
    const std::string digits =
        "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327668781"
        "7154"
        "0458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508"
        "4551"
        "3394230458323690322294816580855933212334827479782620414472316873817718091929988125040402618412485836"
        "8";
    EXPECT_EQ(CellText(6), digits + "." + std::string(126, '0'));
    // Thirty decimals show the binary value nearest to 0.1, rounded at the last place, not 0.1
    // followed by zeros.
    StoreDouble(Cell(1, 2), 0.1);
    Send(BRM_SETCELLNUMPRECISION, Cell(1, 2), 30);
    EXPECT_EQ(CellText(7), "0.100000000000000005551115123126");
    // The value rounds to zero at two decimals but keeps its sign.
    StoreDouble(Cell(1, 3), -1e-300);
    EXPECT_EQ(CellText(8), "-0.00");
}

TEST_F(ValueMessages, IntegersDoublesAndTheirPointers) {
    // The format is set first and survives the store. An integer store shows no decimals, so 7
    // reads "700%" where a double would read "700.00%".
    Send(BRM_SETCELLFORMAT, Cell(1, 1), 1);
    int32_t seven = 7;
    Send(BRM_SETCELLINT, Cell(1, 1), reinterpret_cast<LPARAM>(&seven));
    EXPECT_EQ(CellText(6), "700%");
    EXPECT_EQ(Type(Cell(1, 1)), 3);

    // Conversion to an integer cuts toward zero, giving -2 and not -3. A value outside the 32-bit
    // range, such as 3e9 against a maximum of 2147483647, gives INT_MIN from both integer getters.
    StoreDouble(Cell(1, 2), -2.7);
    int32_t i = 0;
    Send(BRM_GETCELLINT, Cell(1, 2), reinterpret_cast<LPARAM>(&i));
    EXPECT_EQ(i, -2);
    EXPECT_EQ(Send(BRM_GETCELLINTVALUE, Cell(1, 2)), -2);
    StoreDouble(Cell(1, 3), 3e9);
    Send(BRM_GETCELLINT, Cell(1, 3), reinterpret_cast<LPARAM>(&i));
    EXPECT_EQ(i, INT_MIN);
    EXPECT_EQ(Send(BRM_GETCELLINTVALUE, Cell(1, 3)), INT_MIN);
    EXPECT_EQ(Send(BRM_GETCELLINTVALUE, 9999999), 0);
    double d = 5;
    Send(BRM_GETCELLDOUBLE, 9999999, reinterpret_cast<LPARAM>(&d));
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(Send(BRM_GETCELLJUSTIFY, Cell(1, 3)), 7);

    // Bad read pointers turn the cell into a text cell naming the error.
    Send(BRM_SETCELLDOUBLE, Cell(2, 1), 0);
    EXPECT_EQ(CellText(11), "<Error lParam not double*>");
    EXPECT_EQ(Type(Cell(2, 1)), 2);
    Send(BRM_SETCELLINT, Cell(2, 2), 16);
    EXPECT_EQ(CellText(12), "<Error lParam not int*>");
    EXPECT_EQ(Type(Cell(2, 2)), 2);
    // Bad write pointers only beep; nothing changes and nothing faults.
    void* readOnly = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READONLY);
    ASSERT_NE(readOnly, nullptr);
    // This read clears the modified flag, so the 0 expected below speaks for the four bad writes
    // alone. The page came zeroed from VirtualAlloc, so a 0 in it shows that nothing was written
    // there.
    Send(BRM_GETMODIFIED);
    Send(BRM_GETCELLDOUBLE, Cell(1, 2), reinterpret_cast<LPARAM>(readOnly));
    Send(BRM_GETCELLINT, Cell(1, 2), reinterpret_cast<LPARAM>(readOnly));
    Send(BRM_GETCELLDOUBLE, Cell(1, 2), 8);
    Send(BRM_GETCELLINT, Cell(1, 2), 0);
    EXPECT_EQ(*static_cast<const int32_t*>(readOnly), 0);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0);
    EXPECT_EQ(Number(Cell(1, 2)), -2.7);
    // The read test reads: a read-only page is a good source.
    *static_cast<volatile int32_t*>(&seven) = 9;
    // The page is writable just long enough to plant the 12, then read-only again for the message.
    // VirtualProtect fails without a place for the old protection, so old is passed though its
    // value is not used.
    DWORD old;
    VirtualProtect(readOnly, 4096, PAGE_READWRITE, &old);
    *static_cast<int32_t*>(readOnly) = 12;
    VirtualProtect(readOnly, 4096, PAGE_READONLY, &old);
    Send(BRM_SETCELLINT, Cell(2, 3), reinterpret_cast<LPARAM>(readOnly));
    EXPECT_EQ(Send(BRM_GETCELLINTVALUE, Cell(2, 3)), 12);
    VirtualFree(readOnly, 0, MEM_RELEASE);
}

TEST_F(ValueMessages, RangeSumCountsNumberCellsOnly) {
    Store(Cell(1, 1), "1.5");
    // The date and the "99" lie inside the first rectangle yet add nothing: one is a date cell,
    // the other stays text because column 3 does not interpret numbers.
    Store(Cell(1, 2), "2020-12-25");
    Send(BRM_SETCOLUMNINTERPRETNUMERIC, 3, 0);
    Store(Cell(2, 3), "99");
    Store(Cell(3, 1), "100");  // outside the rectangle
    // The sum takes two messages in this order: BRM_SUMRANGE computes it and BRM_GETRANGESUM
    // fetches the result.
    auto sum = [this](WPARAM a, LPARAM b) {
        Send(BRM_SUMRANGE, a, b);
        double d = -1;
        Send(BRM_GETRANGESUM, 0, reinterpret_cast<LPARAM>(&d));
        return d;
    };
    EXPECT_EQ(sum(Cell(1, 1), Cell(2, 3)), 1.5);
    // The corners may come in either order.
    EXPECT_EQ(sum(Cell(2, 3), Cell(1, 1)), 1.5);
    EXPECT_EQ(sum(Cell(1, 1), Cell(3, 5)), 101.5);
    EXPECT_EQ(sum(0, 2147483647), 101.5);
    // The sum before this was 101.5, so 0.0 also shows that a range outside the store replaces the
    // old result.
    EXPECT_EQ(sum(WPARAM(-3), -9), 0.0);
    const WPARAM beyond = (WPARAM(1) << 32) + Cell(1, 1);  // the first corner, were it cut to 32 bits
    EXPECT_EQ(sum(beyond, LPARAM(beyond)), 0.0);
}

TEST_F(ValueMessages, Comparisons) {
    Store(Cell(1, 1), "abc");
    Store(Cell(1, 2), "abd");
    // As a signed char this byte is -28 and would sort before 'a'; unsigned it is 228 and sorts
    // after it.
    Store(Cell(1, 3), "\xE4");
    EXPECT_EQ(Send(BRM_COMPARECELLS, Cell(1, 1), Cell(1, 2)), -1);
    EXPECT_EQ(Send(BRM_COMPARECELLS, Cell(1, 2), Cell(1, 1)), 1);
    EXPECT_EQ(Send(BRM_COMPARECELLS, Cell(1, 1), Cell(1, 4)), 1);  // a cell without text
    EXPECT_EQ(Send(BRM_COMPARECELLS, Cell(1, 4), Cell(1, 5)), 0);
    EXPECT_EQ(Send(BRM_COMPARECELLS, Cell(1, 3), Cell(1, 1)), 1);  // bytes compare unsigned
    EXPECT_EQ(Send(BRM_COMPARECELLS, Cell(1, 1), 9999999), 1);  // outside the store: empty
    EXPECT_EQ(SendText(BRM_COMPARECELLTEXT, Cell(1, 1), "abc"), 0);
    // A text that is the beginning of another sorts before it, and the cell is the left side of
    // the comparison.
    EXPECT_EQ(SendText(BRM_COMPARECELLTEXT, Cell(1, 1), "abcd"), -1);
    EXPECT_EQ(SendText(BRM_COMPARECELLTEXT, Cell(1, 1), "ab"), 1);
}

TEST_F(ValueMessages, ChecksumOfAText) {
    EXPECT_EQ(SendText(BRM_CRC32, 0, ""), 0);
    // This is the standard CRC-32 check value 0xCBF43926 read as a signed 32-bit number; with its
    // top bit set it comes back negative.
    EXPECT_EQ(SendText(BRM_CRC32, 0, "123456789"), -873187034);
    EXPECT_EQ(SendText(BRM_CRC32, 0, "abc"), 0x352441C2);
    EXPECT_EQ(Send(BRM_CRC32, 0, 0), 0);
    // CreateGrid points grid at the new window, and Send follows it, so the first grid's handle is
    // kept to ask that one directly while both exist.
    HWND first = grid;
    CreateGrid("Second", 43);
    EXPECT_NE(grid, first);
    EXPECT_EQ(SendText(BRM_CRC32, 0, "123456789"), -873187034);
    EXPECT_EQ(SendMessageA(first, BRM_CRC32, 0, reinterpret_cast<LPARAM>("abc")), 0x352441C2);
}

}  // namespace
