// Sorting through messages 1133 and 1134: the order, the notification, focus, and refused arguments.
#include "host.h"
#include "tests/cases/sort_orders.h"

namespace {

using Strings = std::vector<std::string>;

// These tests fill a three-column grid, sort it by message and read the new order from labels that
// travel with their rows. Column 3 holds r1, r2 and so on, so the labels after a sort name the
// original rows. A sort has moved the rows by the time its message returns, but its notification
// is posted, so messages must be pumped before notifications are counted. Fill leaves the modified
// flag and the record clear, so what is seen afterwards comes from the sort.
class SortMessages : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid());
        Send(BRM_SETCOLUMNS, 3);
    }
    int Index(int row, int column) const { return static_cast<int>(Send(BRM_GETCELLINDEX, row, column)); }
    // Column 1 holds the keys, column 2 the secondary values, column 3 labels r1, r2, ...
    void Fill(const std::vector<const char*>& keys, const std::vector<const char*>& secondary = {}) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            // No row is appended here: storing a text in a row past the last one must create it,
            // which the row counts checked in the tests rely on.
            SendText(BRM_SETCELLTEXT, Index(row, 1), keys[i]);
            // The secondary list may be shorter than the keys or empty; the remaining cells of
            // column 2 are then left unset.
            if (i < secondary.size()) SendText(BRM_SETCELLTEXT, Index(row, 2), secondary[i]);
            SendText(BRM_SETCELLTEXT, Index(row, 3), ("r" + std::to_string(row)).c_str());
        }
        Send(BRM_GETMODIFIED);  // clears the flag
        // Pumping has to come before the clearing, or notifications still queued by the filling
        // would be counted with those of the sort.
        PumpMessages();
        record.Clear();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        const int rows = static_cast<int>(Send(BRM_GETROWS));
        for (int r = 1; r <= rows; ++r) out.push_back(CellText(Index(r, 3)));
        return out;
    }
    int SortedNotifications() const {
        int n = 0;
        // Other codes and other windows may be in the record too, so both are compared.
        for (const Notification& note : record.notifications)
            if (note.code == BRN_SORTED && note.window == grid) ++n;
        return n;
    }
};

// Each sort answers 0, posts one sorted notification and leaves the focus on the grid.
TEST_F(SortMessages, ExampleOrdersAscendingAndDescending) {
    // Turns original row numbers into labels: {2, 1} becomes {"r2", "r1"}.
    auto labels = [](const std::vector<int>& origins) {
        Strings out;
        for (int row : origins) out.push_back("r" + std::to_string(row));
        return out;
    };
    for (const SortOrderCase& c : SortOrderCases) {
        // Rows of the previous case must be gone before the next is filled, or a shorter case
        // would fail the row count below.
        Send(BRM_SETCOLUMNS, 3);
        Fill(c.keys, c.secondary);
        // Takes the focus away from the grid, so that finding it there afterwards proves that the
        // sort put it back.
        SetFocus(host);
        PumpMessages();
        record.Clear();
        EXPECT_EQ(Send(BRM_SORTASCENDING, 1, c.secondaryColumn), 0);
        PumpMessages();
        EXPECT_EQ(Labels(), labels(c.ascending)) << c.what;
        EXPECT_EQ(SortedNotifications(), 1) << c.what;
        EXPECT_EQ(GetFocus(), grid);
        EXPECT_EQ(Send(BRM_GETROWS), LRESULT(c.keys.size()));
        EXPECT_EQ(Send(BRM_GETMODIFIED), 1);
        // This sort starts from the ascending order, not from the order Fill made. The record is
        // not cleared in between, so the count rises to 2.
        Send(BRM_SORTDESCENDING, 1, c.secondaryColumn);
        PumpMessages();
        EXPECT_EQ(Labels(), labels(c.descending)) << c.what;
        EXPECT_EQ(SortedNotifications(), 2) << c.what;
    }
}

TEST_F(SortMessages, SecondaryColumnZeroMeansNoSecondaryKey) {
    Fill({"b", "a", "b", "a"}, {"", "", "", ""});
    Send(BRM_SORTASCENDING, 1, 0);
    PumpMessages();
    const Strings got = Labels();
    ASSERT_EQ(got.size(), 4u);
    // Equal keys may come out in either order, so just the key column is compared: b, a, b, a must
    // become a, a, b, b.
    EXPECT_EQ(CellText(Index(1, 1)), "a");
    EXPECT_EQ(CellText(Index(2, 1)), "a");
    EXPECT_EQ(CellText(Index(3, 1)), "b");
    EXPECT_EQ(SortedNotifications(), 1);
}

TEST_F(SortMessages, RefusedArgumentsDoNothingAndSendNoNotification) {
    Fill({"c", "b", "a"});
    // With three columns, 0, 4 and -1 are no sort column, and -1 and 4 no secondary one.
    // 0x100000001 has 1 in its low 32 bits, so it would pass as column 1 if the value were cut to
    // an int before the check.
    const std::pair<WPARAM, LPARAM> refused[] = {
        {0, 0}, {4, 0}, {static_cast<WPARAM>(-1), 0}, {0x100000001ull, 0}, {1, -1}, {1, 4}};
    for (const auto& args : refused) {
        for (UINT message : {BRM_SORTASCENDING, BRM_SORTDESCENDING}) {
            EXPECT_EQ(Send(message, args.first, args.second), 0);
            PumpMessages();
            // An ascending sort of c, b, a would reverse the labels. A descending one would leave
            // them as they are, so for that message the notification count and the modified flag
            // below are what can tell.
            EXPECT_EQ(Labels(), (Strings{"r1", "r2", "r3"})) << args.first << ", " << args.second;
        }
    }
    EXPECT_EQ(SortedNotifications(), 0);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0);
}

TEST_F(SortMessages, FewerThanTwoRowsDoNothing) {
    Fill({"only"});
    Send(BRM_SORTASCENDING, 1, 0);
    PumpMessages();
    EXPECT_EQ(SortedNotifications(), 0);
    EXPECT_EQ(Send(BRM_GETROWS), 1);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 0);
}

TEST_F(SortMessages, AttributesTravelWithTheRowAdvanceStaysWithThePosition) {
    Fill({"b", "a"});
    // Row 1 gets colour 5, data 0x77 and advance 4, row 2 gets advance 1. After the rows swap,
    // colour and data are found in row 2, while the advances still read 4 and 1.
    Send(BRM_SETCELLFCOLOR, Index(1, 1), 5);
    Send(BRM_SETCELLDATA, Index(1, 3), 0x77);
    Send(BRM_SETCELLADVANCE, Index(1, 1), 4);
    Send(BRM_SETCELLADVANCE, Index(2, 1), 1);
    Send(BRM_SORTASCENDING, 1, 0);
    EXPECT_EQ(Labels(), (Strings{"r2", "r1"}));
    EXPECT_EQ(Send(BRM_GETCELLFCOLOR, Index(2, 1)), 5);
    EXPECT_EQ(Send(BRM_GETCELLDATA, Index(2, 3)), 0x77);
    EXPECT_EQ(Send(BRM_GETCELLADVANCE, Index(1, 1)), 4);
    EXPECT_EQ(Send(BRM_GETCELLADVANCE, Index(2, 1)), 1);
}

TEST_F(SortMessages, TheSortingSwitchGovernsTheUserNotTheHost) {
    Fill({"b", "a"});
    EXPECT_EQ(Send(BRM_SETALLOWSORTING, 0), 0);
    Send(BRM_SORTASCENDING, 1, 0);
    EXPECT_EQ(Labels(), (Strings{"r2", "r1"}));
    EXPECT_EQ(Send(BRM_SETALLOWSORTING, 1), 0);
}

}  // namespace
