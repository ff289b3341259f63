// Notifications to the parent: WM_COMMAND codes with the control id, and the key record.
#include "host.h"
#include "input.h"

namespace {

// Drives the grid with focus changes and key presses and checks what reaches the host, which
// collects command codes in record.notifications and key records in record.keys. The fixture's
// PressKey gives the grid the focus, empties the record and only then presses, so a test sees the
// result of its latest press alone. Two further tests pin down the memory layout of the key record
// and the checksum message.
class Notifications : public GridTest {
protected:
    // A real key press: the grid reads Shift from the keyboard itself.
    void PressKey(WORD key, bool shift = false) {
        FocusForInput(host, grid);
        // Moving the focus can itself notify the parent, so the record is emptied after that step
        // and before the key goes down.
        record.Clear();
        ::PressKey(host, grid, key, shift ? WithShift : NoModifier);
    }
};

TEST_F(Notifications, FocusChangesArePostedWithTheLowWordOfTheId) {
    ASSERT_TRUE(CreateGrid("t", 0x12345));
    record.Clear();
    SetFocus(grid);
    SetFocus(host);
    // The notifications are posted, not sent, so they reach the record only once the queue is
    // pumped.
    PumpMessages();
    // The control id travels in one 16-bit word: 0x12345 arrives as 0x2345.
    const std::vector<Notification> expected = {{BRN_SETFOCUS, 0x2345, grid}, {BRN_KILLFOCUS, 0x2345, grid}};
    EXPECT_EQ(record.notifications, expected);
}

TEST_F(Notifications, FunctionKeysNotifyAndThenReportTheKeyRecord) {
    // The id needs more than 32 bits on purpose: the key record carries only the low 32, so
    // 0x123456789 arrives as 0x23456789.
    ASSERT_TRUE(CreateGrid("t", 0x123456789));
    record.Clear();
    PressKey(VK_F3);
    ASSERT_EQ(record.Codes(), std::vector<int>{BRN_F3});
    // Stops the test before keys[0] is read from an empty list.
    ASSERT_EQ(record.keys.size(), 1u);
    const BRKEYNOTIFY& k = record.keys[0];
    EXPECT_EQ(k.hwndFrom, grid);
    EXPECT_EQ(k.idFrom, 0x23456789u);
    EXPECT_EQ(k.code, 258u);
    EXPECT_EQ(k.reserved, 0u);
    EXPECT_EQ(k.key, VK_F3);
    EXPECT_EQ(k.shift, 0);
    EXPECT_EQ(k.ctrl, 0);
}

TEST_F(Notifications, ShiftedFunctionKeyGivesOnlyTheKeyRecord) {
    ASSERT_TRUE(CreateGrid());
    record.Clear();
    PressKey(VK_F3, true);
    // With Shift held the command code is left out, so a host that wants shifted keys must handle
    // the key record.
    EXPECT_TRUE(record.notifications.empty());
    ASSERT_EQ(record.keys.size(), 1u);
    EXPECT_EQ(record.keys[0].shift, 1);
    EXPECT_EQ(record.keys[0].key, 114);
}

TEST_F(Notifications, KeyCodesAndModifiersOnTheirOwn) {
    ASSERT_TRUE(CreateGrid());
    const std::pair<WORD, int> keys[] = {
        {VK_INSERT, BRN_INSERTKEY}, {VK_DELETE, BRN_DELETEKEY}, {VK_F1, BRN_F1}, {VK_F7, BRN_F7}};
    for (const auto& k : keys) {
        record.Clear();
        PressKey(k.first);
        EXPECT_EQ(record.Codes(), std::vector<int>{k.second}) << k.first;
    }
    record.Clear();
    PressKey(VK_SHIFT);
    PressKey(VK_CONTROL);
    EXPECT_TRUE(record.keys.empty());
}

// F8 toggles the toolbar while the toggle is on (as on a new grid); the key is consumed.
TEST_F(Notifications, F8WithTheToolbarToggleTogglesAndReportsNothing) {
    ASSERT_TRUE(CreateGrid());
    // Walks the direct children of the grid and counts visible buttons. IsWindowVisible also needs
    // the parents to be visible, so a hidden grid would count 0.
    auto visibleButtons = [this] {
        int shown = 0;
        for (HWND child = GetWindow(grid, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char name[16] = {};
            GetClassNameA(child, name, sizeof name);
            if (lstrcmpiA(name, "Button") == 0 && IsWindowVisible(child)) ++shown;
        }
        return shown;
    };
    // A baseline is taken because the test does not assume that a grid without its toolbar shows
    // no buttons.
    const int before = visibleButtons();
    record.Clear();
    PressKey(VK_F8);
    EXPECT_GT(visibleButtons(), before) << "the toolbar is shown";
    PressKey(VK_F8);
    EXPECT_EQ(visibleButtons(), before) << "and hidden again";
    EXPECT_TRUE(record.notifications.empty());
    EXPECT_TRUE(record.keys.empty());
}

// The offsets hold for a 64-bit build: two 8-byte fields, then six 4-byte ones, 16 + 24 = 40
// bytes. The reserved field fills bytes 20 to 23, where an NMHDR has padding, so ctrl starts right
// after such a header.
TEST(KeyRecordLayout, MatchesTheDocumentedOffsets) {
    EXPECT_EQ(offsetof(BRKEYNOTIFY, hwndFrom), 0u);
    EXPECT_EQ(offsetof(BRKEYNOTIFY, idFrom), 8u);
    EXPECT_EQ(offsetof(BRKEYNOTIFY, code), 16u);
    EXPECT_EQ(offsetof(BRKEYNOTIFY, reserved), 20u);
    EXPECT_EQ(offsetof(BRKEYNOTIFY, ctrl), 24u);
    EXPECT_EQ(offsetof(BRKEYNOTIFY, shift), 28u);
    EXPECT_EQ(offsetof(BRKEYNOTIFY, alt), 32u);
    EXPECT_EQ(offsetof(BRKEYNOTIFY, key), 36u);
    EXPECT_EQ(sizeof(BRKEYNOTIFY), 40u);
}

TEST_F(Notifications, ChecksumMessage) {
    ASSERT_TRUE(CreateGrid());
    EXPECT_EQ(SendText(BRM_CRC32, 0, ""), 0);
    // The result is a signed 32-bit value: 0xCBF43926 has its top bit set and reads as -873187034.
    EXPECT_EQ(SendText(BRM_CRC32, 0, "123456789"), -873187034);
    EXPECT_EQ(static_cast<uint32_t>(SendText(BRM_CRC32, 0, "abc")), 0x352441C2u);
}

}  // namespace
