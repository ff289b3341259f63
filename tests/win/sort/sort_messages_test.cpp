// Sorting through messages 1133 and 1134: the order, the notification, focus, and refused arguments.
#include "host.h"

namespace {

using Strings = std::vector<std::string>;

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
            SendText(BRM_SETCELLTEXT, Index(row, 1), keys[i]);
            if (i < secondary.size()) SendText(BRM_SETCELLTEXT, Index(row, 2), secondary[i]);
            SendText(BRM_SETCELLTEXT, Index(row, 3), ("r" + std::to_string(row)).c_str());
        }
        Send(BRM_GETMODIFIED);  // clears the flag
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
        for (const Notification& note : record.notifications)
            if (note.code == BRN_SORTED && note.window == grid) ++n;
        return n;
    }

};

TEST_F(SortMessages, AscendingOrdersFalseTrueNumbersTextsEmpty) {
    Fill({"TRUE", "b", "3", "FALSE", "", "A"});
    SetFocus(host);
    PumpMessages();
    record.Clear();
    EXPECT_EQ(Send(BRM_SORTASCENDING, 1, 0), 0);
    PumpMessages();
    EXPECT_EQ(Labels(), (Strings{"r4", "r1", "r3", "r6", "r2", "r5"}));
    EXPECT_EQ(SortedNotifications(), 1);
    EXPECT_EQ(GetFocus(), grid);
    EXPECT_EQ(Send(BRM_GETROWS), 6);
    EXPECT_EQ(Send(BRM_GETMODIFIED), 1);
}

TEST_F(SortMessages, DescendingReversesTheOrder) {
    Fill({"TRUE", "b", "3", "FALSE", "", "A"});
    Send(BRM_SORTDESCENDING, 1, 0);
    PumpMessages();
    EXPECT_EQ(Labels(), (Strings{"r5", "r2", "r6", "r3", "r1", "r4"}));
    EXPECT_EQ(SortedNotifications(), 1);
}

TEST_F(SortMessages, DatesSortAmongNumbersByTheirDay) {
    Fill({"200000", "2020-12-25", "3", "1900-01-01", "x"});
    Send(BRM_SORTASCENDING, 1, 0);
    EXPECT_EQ(Labels(), (Strings{"r3", "r4", "r2", "r1", "r5"}));
}

TEST_F(SortMessages, LParamNamesTheSecondaryColumnForTextsEqualButForCase) {
    Fill({"abc", "ABC", "Abc", "b", "aBC"}, {"3", "1", "2", "0", "4"});
    Send(BRM_SORTASCENDING, 1, 2);
    EXPECT_EQ(Labels(), (Strings{"r2", "r3", "r1", "r5", "r4"}));
    Send(BRM_SORTDESCENDING, 1, 2);
    EXPECT_EQ(Labels(), (Strings{"r4", "r5", "r1", "r3", "r2"}));
}

TEST_F(SortMessages, SecondaryColumnZeroMeansNoSecondaryKey) {
    Fill({"b", "a", "b", "a"}, {"", "", "", ""});
    Send(BRM_SORTASCENDING, 1, 0);
    PumpMessages();
    const Strings got = Labels();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(CellText(Index(1, 1)), "a");
    EXPECT_EQ(CellText(Index(2, 1)), "a");
    EXPECT_EQ(CellText(Index(3, 1)), "b");
    EXPECT_EQ(SortedNotifications(), 1);
}

TEST_F(SortMessages, RefusedArgumentsDoNothingAndSendNoNotification) {
    Fill({"c", "b", "a"});
    const std::pair<WPARAM, LPARAM> refused[] = {
        {0, 0}, {4, 0}, {static_cast<WPARAM>(-1), 0}, {0x100000001ull, 0}, {1, -1}, {1, 4}};
    for (const auto& args : refused) {
        for (UINT message : {BRM_SORTASCENDING, BRM_SORTDESCENDING}) {
            EXPECT_EQ(Send(message, args.first, args.second), 0);
            PumpMessages();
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
