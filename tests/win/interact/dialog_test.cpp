// The grid inside a dialog driven by IsDialogMessage: which keys the grid and its editors keep and
// which ones the dialog gets, under real input.
#include <algorithm>
#include <cstring>
#include <vector>

#include "host.h"
#include "input.h"

namespace {

// What the dialog heard: its default and cancel commands, the grid's notifications, key records.
struct DialogRecord {
    std::vector<int> commands;  // IDOK, IDCANCEL as the dialog manager sends them
    std::vector<int> notifications;
    std::vector<int> keys;
    LRESULT titleAnswer = 0;  // the answer to notification 2, set as a dialog sets answers
    void Clear() { commands.clear(), notifications.clear(), keys.clear(); }
};

// Finds its record through DWLP_USER, which WM_INITDIALOG fills from the creation parameter;
// messages before that are left to the dialog manager. The return value says only whether a
// message was handled. An answer for the sender has to go through DWLP_MSGRESULT.
INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* record = reinterpret_cast<DialogRecord*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        return TRUE;
    }
    if (!record) return FALSE;
    // 100 is the id SetUp gives the grid. This test comes before the one for IDOK and IDCANCEL, so
    // the grid's notifications are not taken for button commands.
    if (message == WM_COMMAND && lParam && GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == 100) {
        // The focus moving to the editor and back is not what these tests are about.
        const int code = HIWORD(wParam);
        if (code != BRN_SETFOCUS && code != BRN_KILLFOCUS) record->notifications.push_back(code);
        if (code == BRN_TITLEDBLCLK) SetWindowLongPtrA(dialog, DWLP_MSGRESULT, record->titleAnswer);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        record->commands.push_back(LOWORD(wParam));  // the dialog stays open: the test looks
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto* key = reinterpret_cast<const BRKEYNOTIFY*>(lParam);
        if (key && key->code == BRN_KEYCODE) record->keys.push_back(key->key);
        return TRUE;
    }
    return FALSE;
}

// A dialog template in memory: an OK button (the default) and a Cancel button.
class DialogTemplate {
public:
    // The bytes follow the layout the dialog manager reads: header, menu, class, caption, then the
    // items. The item count in the header (2) must match the number of Button calls below.
    DialogTemplate() {
        Align(4);
        DLGTEMPLATE head = {WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, 0, 2, 0, 0, 300, 200};
        Put(&head, sizeof head);
        Word(0), Word(0), Text(L"Dialog with a grid");  // no menu, the standard class, the caption
        Button(IDOK, L"OK", BS_DEFPUSHBUTTON, 200);
        Button(IDCANCEL, L"Cancel", BS_PUSHBUTTON, 250);
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

private:
    void Put(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    void Word(WORD w) { Put(&w, sizeof w); }
    // The terminating zero is copied too, since it marks where the string ends in the template.
    void Text(const wchar_t* text) { Put(text, (wcslen(text) + 1) * sizeof(wchar_t)); }
    void Align(size_t n) {
        while (bytes_.size() % n) bytes_.push_back(0);
    }
    void Button(int id, const wchar_t* text, DWORD style, short x) {
        // Each item must start on a 4-byte boundary. The header, two words and caption take 18 + 4
        // + 38 = 60 bytes, so OK needs no padding; it ends at 90, and two zero bytes move Cancel
        // to 92.
        Align(4);
        DLGITEMTEMPLATE item = {
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, x, 180, 40, 14, static_cast<WORD>(id)};
        Put(&item, sizeof item);
        Word(0xFFFF), Word(0x0080);  // the button class
        Text(text);
        Word(0);  // no creation data
    }
    std::vector<unsigned char> bytes_;
};

class GridInDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(BrintalModule());
        static const DialogTemplate layout;
        // The record's address arrives in DialogProc as the lParam of WM_INITDIALOG. The record is
        // a member of the fixture, so it is still there when TearDown destroys the dialog.
        dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), layout.Get(), nullptr, DialogProc,
                                            reinterpret_cast<LPARAM>(&record));
        ASSERT_TRUE(dialog);
        grid = CreateWindowExA(0, BRINTAL_CLASSNAMEA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 400, 250,
                               dialog, reinterpret_cast<HMENU>(100), GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(grid);
        Send(BRM_SHOWTITLE, 0);
        Send(BRM_SETCOLUMNTITLEHEIGHT, 20);
        Send(BRM_SETDEFAULTEDIT, BRE_TEXT);
        for (int r = 1; r <= 4; ++r) Send(BRM_APPENDROW);
        SendMessageA(grid, BRM_SETCELLTEXT, Cell(2, 2), reinterpret_cast<LPARAM>("before"));
        Send(BRM_SETCURSORCELL, Cell(2, 2));
        Deliver();
        // Drops whatever the setup itself caused, after it has been delivered, so a test sees only
        // the results of its own input.
        record.Clear();
    }
    void TearDown() override {
        if (dialog) DestroyWindow(dialog);
        Deliver();
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(grid, message, wParam, lParam);
    }
    // Cells are numbered through rows of five: row 2, column 2 is 12, the cell below it 17 and the
    // one to its right 13.
    static int Cell(int row, int column) { return row * 5 + column; }
    std::string Text(int cell) const {
        char text[64] = {};
        Send(BRM_GETCELLTEXT, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(text));
        return text;
    }
    // Delivers what is queued the way a dialog's message loop does.
    void Deliver() const {
        // Input from SendInput arrives some time after the call, so an empty queue does not prove
        // that all is done. The loop therefore keeps looking for at least 150 ms.
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 150) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                // Here the dialog manager turns Enter, Escape and Tab into its own actions, unless
                // the focused window claims the key. A message it has handled must not be
                // dispatched a second time.
                if (IsDialogMessageA(dialog, &msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    // A real key press (and release) wherever the focus is, delivered through the dialog's loop.
    void Key(WORD key) const {
        INPUT events[2] = {};
        for (int i = 0; i < 2; ++i) {
            events[i].type = INPUT_KEYBOARD;
            events[i].ki.wVk = key;
            events[i].ki.dwFlags = i ? KEYEVENTF_KEYUP : 0;
            if (key == VK_DOWN || key == VK_RIGHT) events[i].ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
        }
        // The press is delivered before the release is sent, so the release goes to whichever
        // window has the focus by then, such as an editor the press has just opened.
        SendInput(1, &events[0], sizeof(INPUT));
        Deliver();
        SendInput(1, &events[1], sizeof(INPUT));
        Deliver();
    }
    void FocusGrid() const {
        // System input goes to the foreground window, so focus alone would not bring the keys
        // here.
        SetForegroundWindow(dialog);
        SetFocus(grid);
        Deliver();
    }
    HWND Focus() const { return GetFocus(); }
    // Looks the editor up by its control id, 702, among the grid's children; null when there is
    // none.
    HWND InPlaceEditor() const { return GetDlgItem(grid, 702); }

    DialogRecord record;
    HWND dialog = nullptr;
    HWND grid = nullptr;
};

TEST_F(GridInDialog, EnterMovesTheCursorAndPressesNoDefaultButton) {
    FocusGrid();
    Key(VK_RETURN);
    // The cursor starts at row 2, column 2 (cell 12), and Enter takes it down one row to 17.
    EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(3, 2));
    EXPECT_TRUE(record.commands.empty()) << "the dialog's default button was pressed";
    EXPECT_TRUE(record.keys.empty());
    EXPECT_EQ(Focus(), grid);
}

TEST_F(GridInDialog, EscapeReachesTheDialogAsAKeyRecordAndCancelsNothing) {
    FocusGrid();
    Key(VK_ESCAPE);
    // Had the dialog manager taken the key, IDCANCEL would be in this list.
    EXPECT_TRUE(record.commands.empty()) << "the dialog was cancelled";
    EXPECT_EQ(record.keys, std::vector<int>{VK_ESCAPE});
    EXPECT_EQ(Focus(), grid);
}

TEST_F(GridInDialog, ArrowsStayWithTheGridAndTabMovesTheFocusOn) {
    FocusGrid();
    Key(VK_DOWN);
    Key(VK_RIGHT);
    // Down leads from 12 to 17 and Right on to 18.
    EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(3, 3));
    Key(VK_TAB);
    EXPECT_NE(Focus(), grid);
    EXPECT_EQ(GetParent(Focus()), dialog) << "the next control of the dialog has the focus";
    EXPECT_TRUE(record.keys.empty()) << "Tab belongs to the dialog";
}

TEST_F(GridInDialog, AnOpenEditorTakesEnterAndEscape) {
    FocusGrid();
    Key('X');  // opens the in-place editor with the character
    ASSERT_EQ(Focus(), InPlaceEditor());
    Key(VK_ESCAPE);
    EXPECT_EQ(Text(Cell(2, 2)), "before") << "Escape cancels the edit";
    EXPECT_EQ(Focus(), grid);
    // The list is not cleared after this, so the one compared at the end of the test holds the
    // second edit's notifications alone.
    EXPECT_TRUE(record.notifications.empty());

    Key('Y');
    ASSERT_EQ(Focus(), InPlaceEditor());
    Key(VK_RETURN);
    // Virtual key codes of letters are the capitals, but no Shift is held, so a small letter is
    // typed. It replaces the old text and is not added to it.
    EXPECT_EQ(Text(Cell(2, 2)), "y") << "Enter stores the edit";
    EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(3, 2)) << "and the cursor advances";
    EXPECT_TRUE(record.commands.empty()) << "the dialog was neither confirmed nor cancelled";
    // The order matters too: the edit ends, the cell changes, and then the cursor moves. Focus
    // changes are absent because DialogProc leaves them out.
    EXPECT_EQ(record.notifications, (std::vector<int>{BRN_ENDEDIT, BRN_CELLCHANGED, BRN_CURSORMOVED}));
}

TEST_F(GridInDialog, TabInAnOpenEditorStoresTheEditAndMovesRight) {
    FocusGrid();
    Key('Z');
    ASSERT_EQ(Focus(), InPlaceEditor());
    // With an editor open, Tab does not leave the grid as it does in the test of the arrows: the
    // cursor goes from 12 to 13 and the grid gets the focus back.
    Key(VK_TAB);
    EXPECT_EQ(Text(Cell(2, 2)), "z");
    EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(2, 3));
    EXPECT_EQ(Focus(), grid);
}

// A dialog answers a sent notification through DWLP_MSGRESULT: 1 refuses the title's sort.
TEST_F(GridInDialog, TheDialogAnswersTheTitleDoubleClick) {
    const char* texts[] = {"c", "a", "b", "d"};
    for (int r = 1; r <= 4; ++r)
        SendMessageA(grid, BRM_SETCELLTEXT, Cell(r, 1), reinterpret_cast<LPARAM>(texts[r - 1]));
    POINT title = {30, 10};  // column 1's title
    // DoubleClickAt takes screen coordinates. The point's y of 10 lies within the title height of
    // 20 set in SetUp.
    ClientToScreen(grid, &title);
    // The refusal is tried first, while the column is still unsorted: the first row must keep "c".
    // The second round then lets the sort run, which brings "a" to the top. In the opposite order,
    // the refused round would start from sorted rows.
    for (const LRESULT answer : {LRESULT(1), LRESULT(0)}) {
        record.Clear();
        record.titleAnswer = answer;
        DoubleClickAt(dialog, title);
        // DoubleClickAt pumps with a plain loop; this delivers what is still to come through the
        // dialog's own.
        Deliver();
        const std::vector<int>& heard = record.notifications;
        // Searched for and not compared with a whole list, so other notifications caused by the
        // clicks do not matter.
        EXPECT_NE(std::find(heard.begin(), heard.end(), BRN_TITLEDBLCLK), heard.end()) << "answer " << answer;
        EXPECT_EQ(Text(Cell(1, 1)), answer ? "c" : "a") << "answer " << answer;
    }
}

}  // namespace
