// The message catalogue: numbers, gaps and what the window procedure does with each.
#include <algorithm>
#include <set>

#include "host.h"

namespace {

struct Entry {
    int number;
    const char* name;
};

// Keeps two of the eight columns of each BRINTAL_MESSAGES row, the number and the name as a
// string. A column added to that list must be added to these parameters too, or the expansion no
// longer compiles.
#define CATALOGUE_ENTRY(number, name, handler, folder, wkind, lkind, answer, text) {number, #name},
const Entry Catalogue[] = {BRINTAL_MESSAGES(CATALOGUE_ENTRY)};
#undef CATALOGUE_ENTRY

// Numbers inside 1025..1268 that carry no message. The catalogue must not hold them, and the
// window procedure must pass them on, so a number put to use has to leave this list.
const int Gaps[] = {1128, 1129, 1130, 1136, 1180, 1188, 1194};
// The messages added to the first ones, numbered from 1280 up; the numbers between them are kept for
// others, and so is every number up to LastKeptNumber.
const int AddedMessages[] = {1280, 1281, 1283, 1284, 1285, 1286, 1287, 1288, 1289, 1290, 1291};
constexpr int FirstAddedNumber = 1280, LastKeptNumber = 1299;

// The count adds up as 244 numbers from 1025 to 1268, less 7 gaps, plus 11 added messages, plus
// 2024 and 11125: 250.
TEST(Catalogue, HoldsTheNumberedRangesWithoutTheirGapsPlusTwoOutliers) {
    std::set<int> numbers;
    // insert reports false for a number already present, so a duplicate fails with the name of its
    // second entry.
    for (const Entry& e : Catalogue) EXPECT_TRUE(numbers.insert(e.number).second) << e.name;
    EXPECT_EQ(numbers.size(), 250u);
    EXPECT_EQ(sizeof(Catalogue) / sizeof(Catalogue[0]), static_cast<size_t>(BRINTAL_MESSAGE_COUNT));
    std::set<int> expected;
    for (int n = WM_USER + 1; n <= WM_USER + 244; ++n) expected.insert(n);
    for (int gap : Gaps) expected.erase(gap);
    for (int n : AddedMessages) expected.insert(n);
    expected.insert(2024);
    expected.insert(11125);
    // Comparing whole sets catches a missing number as well as one too many, which the size alone
    // would miss if both occurred.
    EXPECT_EQ(numbers, expected);
    // In order of number, as the reference lists them.
    for (size_t i = 1; i < sizeof(Catalogue) / sizeof(Catalogue[0]); ++i)
        EXPECT_LT(Catalogue[i - 1].number, Catalogue[i].number) << Catalogue[i].name;
}

// The numbers are written out as literals, so renumbering a sampled constant fails here even if
// the catalogue moves along with it.
TEST(Catalogue, HeaderConstantsMatchTheirNumbers) {
    const std::pair<int, int> samples[] = {
        {BRM_SETICON, 1025},
        {BRM_SETCELLTEXT, 1055},
        {BRM_GETCELLTEXT, 1102},
        {BRM_STARTTIMER, 1131},
        {BRM_GETCELLTYPE, 1137},
        {BRM_SETCOLOR, 1181},
        {BRM_GETINSTANCESIZE, 1189},
        {BRM_GETBUILD, 1195},
        {BRM_GETMODIFIED, 1200},
        {BRM_GETSELECTIONACTIVE, 1268},
        {BRM_SETSILENT, 1280},
        {BRM_SETUTF8, 1281},
        {BRM_SETVISUALSTYLE, 1283},
        {BRM_SETVIRTUALMODE, 1284},
        {BRM_SETVIRTUALROWCOUNT, 1285},
        {BRM_SETCOLUMNDEFAULTS, 1286},
        {BRM_SETEDITVALIDATION, 1287},
        {BRM_SETCOLUMNDRAG, 1288},
        {BRM_SETFIXEDROWS, 1289},
        {BRM_SETHOVERTINT, 1290},
        {BRM_GETUTF8, 1291},
        {BRM_BEEP, 2024},
        {BRN_GETDISPINFO, 1000},
        {BRN_SETDISPINFO, 1001},
        {BRN_CACHEHINT, 1002},
        {BRN_SORTREQUEST, 1003},
        {BRN_FINDREQUEST, 1004},
        {BRDI_TEXT, 1},
        {BRDI_TYPE, 2},
        {BRDI_NUMBER, 4},
        {BRDI_ATTRIBUTES, 8},
        {BRM_COPYCELLTEXT, 11125},
        {BRN_MOUSEMOVE, 1},
        {BRN_CELLCHANGED, 17},
        {BRN_ROWNUMBERCLICK, 27},
    };
    for (const auto& s : samples) EXPECT_EQ(s.first, s.second);
}

class Routing : public GridTest {};

TEST_F(Routing, GapNumbersAndUnknownNumbersGoToTheDefaultProcedure) {
    ASSERT_TRUE(CreateGrid("Title"));
    std::vector<int> unrouted(std::begin(Gaps), std::end(Gaps));
    // Mostly the direct neighbours of used numbers, where a range check that is off by one would
    // show: 1269 follows 1268, and 2023 and 2025 enclose 2024.
    unrouted.insert(unrouted.end(), {1024, 1269, FirstAddedNumber - 1, 2023, 2025, 11124, 11126, 0x7FFF});
    // Adds 1282 and 1292 to 1300, the last being one past the kept numbers.
    for (int n = FirstAddedNumber; n <= LastKeptNumber + 1; ++n)
        if (std::find(std::begin(AddedMessages), std::end(AddedMessages), n) == std::end(AddedMessages))
            unrouted.push_back(n);
    for (int number : unrouted) {
        // DefWindowProcA answers 0 for these numbers, so a handler that also answers 0 would
        // compare equal; the state checks after the loop catch one that changes the grid.
        EXPECT_EQ(Send(number, 7, 9), DefWindowProcA(grid, number, 7, 9)) << number;
    }
    // Nothing in the grid changed.
    EXPECT_EQ(Send(BRM_GETCOLUMNS), 5);
    EXPECT_EQ(Send(BRM_GETROWS), 0);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 1);  // the title store at creation
    // The read above cleared the flag, so this second round shows that none of these numbers sets
    // it.
    for (int number : unrouted) Send(number, 7, 9);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0);
}

TEST_F(Routing, CatalogueMessagesReachTheirHandlers) {
    ASSERT_TRUE(CreateGrid());
    EXPECT_EQ(Send(BRM_GETINSTANCESIZE), 4672);
    EXPECT_EQ(Send(BRM_GETBUILD, 0), 41);
    EXPECT_EQ(Send(BRM_GETCELLRECORDSIZE), 48);
    // The setters answer the previous value, so each pair checks the switch and puts it back to 0.
    EXPECT_EQ(Send(BRM_SETSILENT, 1), 0);
    EXPECT_EQ(Send(BRM_SETSILENT, 0), 1);
    EXPECT_EQ(Send(BRM_GETUTF8), 0);
    EXPECT_EQ(Send(BRM_SETUTF8, 1), 0);
    EXPECT_EQ(Send(BRM_GETUTF8), 1);
    EXPECT_EQ(Send(BRM_SETUTF8, 0), 1);
}

// A class window whose creation the grid refuses still answers through the default procedure.
TEST(RoutingWithoutGrid, MessagesOfAWindowWithoutGridGoToTheDefaultProcedure) {
    ASSERT_NE(BrintalModule(), nullptr);
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(nullptr, BRINTAL_CLASSNAME, &wc));
    // Call the class procedure directly for a window of another class: no grid is found.
    HWND plain = CreateWindowExA(0, "STATIC", "x", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(plain);
    // With a grid this message answers 4672, so 0 shows that no handler ran.
    EXPECT_EQ(CallWindowProcA(wc.lpfnWndProc, plain, BRM_GETINSTANCESIZE, 0, 0), 0);
    EXPECT_EQ(CallWindowProcA(wc.lpfnWndProc, plain, BRM_GETBUILD, 0, 0), 0);
    DestroyWindow(plain);
}

}  // namespace
