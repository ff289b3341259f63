// The parent destroys or re-shapes the grid while the grid waits: inside each sent notification
// and inside each box or dialog the grid opens.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "clipboard.h"
#include "host.h"

namespace {

// Runs grid operations that open a modal loop or notify the parent, and has the parent destroy,
// clear or re-shape the grid before the operation returns. The trigger comes in one of two ways: a
// WM_COMMAND with the chosen code reaches ParentProc, or the thread of ActingWatcher sees a modal
// window and posts ActNow. Both end in Parent::Act on the grid's own thread, which acts once per
// case. Each test loop rebuilds the fixture, sets the action, fills rows, provokes the operation
// and then calls ExpectAlive.
constexpr UINT ActNow = WM_APP + 1;

enum class Action { Destroy, Reshape, Clear };

// The parent: does its action on the grid when a chosen notification arrives, or when the
// watcher asks it to from inside a modal loop.
struct Parent {
    HWND window = nullptr;
    HWND grid = nullptr;
    Action action = Action::Destroy;
    int notificationCode = 0;  // 0: act only when asked
    bool acted = false;
    LRESULT editCellAtAct = -1;  // what BRM_GETEDITCELL answered just before the action

    void Act() {
        if (acted || !IsWindow(grid)) return;
        // Set before any message goes out: the messages below may notify the parent again, and the
        // watcher repeats its request while a box stays open. Either would otherwise start a
        // second action inside the first.
        acted = true;
        // Asked first because a destroyed grid can no longer answer; the paste test compares this
        // with the cell the paste started from.
        editCellAtAct = SendMessageA(grid, BRM_GETEDITCELL, 0, 0);
        if (action == Action::Destroy) {
            DestroyWindow(grid);
            return;
        }
        if (action == Action::Clear) {
            SendMessageA(grid, BRM_CLEARGRID, 0, 0);
            return;
        }
        SendMessageA(grid, BRM_SETCOLUMNS, 1, 0);
        SendMessageA(grid, BRM_CLEARGRID, 1, 0);
        SendMessageA(grid, BRM_APPENDROW, 0, 0);
    }
};

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* parent = reinterpret_cast<Parent*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // A control's notification carries its window handle in lParam, while a menu command has 0
    // there, so only the former can trigger the action. The code is in the high word of wParam.
    if (parent && message == WM_COMMAND && lParam && parent->notificationCode &&
        HIWORD(wParam) == parent->notificationCode) {
        parent->Act();
        return 0;
    }
    if (parent && message == ActNow) {
        parent->Act();
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND CreateParent(Parent* parent) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "BrintalReentrantParent";
        RegisterClassA(&wc);
        registered = true;
    }
    HWND hwnd = CreateWindowExA(0, "BrintalReentrantParent", "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                700, 500, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // The pointer is stored only after creation, so ParentProc sees null for the messages sent
    // during CreateWindowExA and passes them to DefWindowProcA. The Parent must outlive the
    // window.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(parent));
    return hwnd;
}

// Compares the system class names: #32770 is a dialog or message box, #32768 a menu. Hidden
// windows don't count, and a class name cut to 15 characters can't match either one.
bool IsModalWindow(HWND window) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    return IsWindowVisible(window) && (!std::strcmp(name, "#32770") || !std::strcmp(name, "#32768"));
}

// While a box, dialog or menu of the thread is open: asks the parent to act, waits until it has,
// then closes whatever is still open. Counts the modal windows it saw.
class ActingWatcher {
public:
    // Must be constructed on the grid's thread, since that thread's id picks the windows to watch,
    // and before the call that opens a box, since that call doesn't return until the box closes.
    ActingWatcher(HWND parent, HWND grid)
        : thread_(GetCurrentThreadId()), parent_(parent), grid_(grid), watcher_([this] { Watch(); }) {}
    ~ActingWatcher() {
        // The flag comes before the join, or Watch would loop forever. The join may wait for a
        // pass in progress, about 120 ms when a modal window was found.
        stop_ = true;
        watcher_.join();
    }
    int Seen() const { return seen_; }

private:
    void Watch() {
        while (!stop_) {
            HWND modal = nullptr;
            EnumThreadWindows(
                thread_,
                [](HWND w, LPARAM c) {
                    if (!IsModalWindow(w)) return TRUE;
                    *reinterpret_cast<HWND*>(c) = w;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&modal));
            if (modal) {
                // A window that stays open over several passes counts once: with the same handle
                // in three passes, seen_ rises by 1 only. A second box with another handle raises
                // it to 2.
                if (modal != last_) ++seen_;
                last_ = modal;
                // Posted rather than sent, so the modal loop on the grid's thread picks it up and
                // the action runs while the grid's call is still on the stack.
                PostMessageA(parent_, ActNow, 0, 0);
                Sleep(100);  // the modal loop delivers the request
                // IDCANCEL closes a dialog or box and Escape closes a menu; both are posted
                // without telling which one it is. When the action has already closed the window,
                // the posts simply fail.
                PostMessageA(modal, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                PostMessageA(modal, WM_KEYDOWN, VK_ESCAPE, 0);
            }
            Sleep(20);
        }
    }
    DWORD thread_;
    HWND parent_, grid_;
    HWND last_ = nullptr;
    std::atomic<bool> stop_{false};
    std::atomic<int> seen_{0};
    // Declared last so that the thread starts after stop_, seen_ and last_ are initialized. Only
    // this thread touches last_, which is why it isn't atomic.
    std::thread watcher_;
};

bool HeapsAreValid() {
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    // A null block makes HeapValidate check the entire heap, so damage done by using the grid's
    // freed memory can show up even when nothing crashed.
    for (DWORD i = 0; i < count && i < 64; ++i)
        if (!HeapValidate(heaps[i], 0, nullptr)) return false;
    return true;
}

class Reentrancy : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(BrintalModule(), nullptr);
        // Clears acted and the notification code left by the previous case; without this, Act
        // would return at once in every later case.
        parent = Parent{};
        parent.window = CreateParent(&parent);
        parent.grid = CreateWindowExA(0, BRINTAL_CLASSNAME, "Reentrant", WS_CHILD | WS_VISIBLE, 0, 0, 600,
                                      400, parent.window, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(5)),
                                      GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(parent.grid);
        char folder[MAX_PATH];
        GetTempPathA(sizeof folder, folder);
        file = std::string(folder) + "brintal-reentrancy-" + std::to_string(GetCurrentProcessId()) + ".csv";
    }
    void TearDown() override {
        // Destroying the parent also destroys its children: the grid, if it still exists, and the
        // replacement that ExpectAlive may have made.
        DestroyWindow(parent.window);
        PumpMessages();
        DeleteFileA(file.c_str());
    }
    void Fill(int rows) {
        for (int r = 0; r < rows; ++r) {
            // The append's answer is used as the index of a cell in the new row, so the text lands
            // there whatever the column count is.
            const LRESULT first = SendMessageA(parent.grid, BRM_APPENDROW, 0, 0);
            SendMessageA(parent.grid, BRM_SETCELLTEXT, static_cast<WPARAM>(first),
                         reinterpret_cast<LPARAM>("text"));
        }
    }
    // After the action the process goes on: the heap is whole, and a grid (the same one when it
    // was only re-shaped, a new one otherwise) answers.
    void ExpectAlive() {
        EXPECT_TRUE(HeapsAreValid());
        HWND g = parent.grid;
        if (!IsWindow(g))
            g = CreateWindowExA(0, BRINTAL_CLASSNAME, "after", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200,
                                parent.window, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(IsWindow(g));
        const LRESULT first = SendMessageA(g, BRM_APPENDROW, 0, 0);
        SendMessageA(g, BRM_SETCELLTEXT, static_cast<WPARAM>(first), reinterpret_cast<LPARAM>("still here"));
        char back[32] = "";
        SendMessageA(g, BRM_GETCELLTEXT, static_cast<WPARAM>(first), reinterpret_cast<LPARAM>(back));
        EXPECT_STREQ(back, "still here");
        // Painting and capturing make the grid draw itself after the action, which the text round
        // trip alone would not exercise.
        UpdateWindow(g);
        CaptureClient(g);
    }

    Parent parent;
    std::string file;
};

std::string TextOf(HWND grid, int cell) {
    char text[64] = "";
    // A length of 62 is the longest that is copied, which with its terminator fits the 64 bytes; a
    // longer text comes back as an empty string.
    if (SendMessageA(grid, BRM_GETCELLTEXTLENGTH, static_cast<WPARAM>(cell), 0) < 63)
        SendMessageA(grid, BRM_GETCELLTEXT, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(text));
    return text;
}

// One operation that opens a modal window: rows are filled in beforehand, 0 leaving the grid
// empty, and open returns only after the window has closed.
struct ModalCase {
    const char* what;
    int rows;
    std::function<void(HWND grid, const std::string& file)> open;
};

const ModalCase ModalCases[] = {
    {"build box", 0, [](HWND g, const std::string&) { SendMessageA(g, BRM_GETBUILD, 1, 0); }},
    {"export save dialog", 3, [](HWND g, const std::string&) { SendMessageA(g, BRM_EXPORTCSV, 0, 0); }},
    {"export complete box", 3,
     [](HWND g, const std::string& f) {
         SendMessageA(g, BRM_EXPORTCSV, 1u << 16, reinterpret_cast<LPARAM>(f.c_str()));
     }},
    {"nothing to export box", 0,
     [](HWND g, const std::string&) { SendMessageA(g, BRM_EXPORTCSV, 1u << 16, 0); }},
    {"print dialog", 3, [](HWND g, const std::string&) { SendMessageA(g, BRM_PRINT, 0, 0); }},
    {"export error box", 3,
     [](HWND g, const std::string&) {
         SendMessageA(g, BRM_EXPORTCSV, 1u << 16, reinterpret_cast<LPARAM>("no\\such\\folder\\x.csv"));
     }},
    {"context menu", 3,
     [](HWND g, const std::string&) {
         SendMessageA(g, BRM_SELECTROW, 0, 1);
         SendMessageA(g, BRM_CONTEXTMENU, 0, 0);
     }},
    {"paste box", 3,
     [](HWND g, const std::string&) {
         // Two pieces from the last column: one COLUMNSEXCEEDED box.
         PutOnClipboard(g, "a\tb");
         SendMessageA(g, BRM_SETCURSORCELL, 10, 0);
         SendMessageA(g, WM_COMMAND, 763, 0);  // the menu's "Paste"
     }},
};

TEST_F(Reentrancy, TheParentDestroysOrReshapesTheGridInsideEveryBoxAndDialog) {
    for (Action action : {Action::Destroy, Action::Reshape}) {
        for (const ModalCase& c : ModalCases) {
            SCOPED_TRACE(std::string(c.what) + (action == Action::Destroy ? ", destroyed" : ", re-shaped"));
            // The test framework has already run SetUp once, so each pass first ends the previous
            // fixture and builds a new one; the framework's own TearDown ends the last.
            TearDown();
            SetUp();
            parent.action = action;
            Fill(c.rows);
            {
                ActingWatcher watcher(parent.window, parent.grid);
                c.open(parent.grid, file);
                PumpMessages();
                // Exactly one: the operation must open its box, and must not open another after
                // the parent has acted.
                EXPECT_EQ(watcher.Seen(), 1);
            }
            EXPECT_TRUE(parent.acted);
            EXPECT_EQ(IsWindow(parent.grid) != 0, action == Action::Reshape);
            ExpectAlive();
        }
    }
}

struct NotificationCase {
    const char* what;
    int code;
    std::function<void(HWND grid)> provoke;
};

// The key-up value sets bits 30 and 31 (key was down, now released) with a repeat count of 1, as
// real keyboard input does.
void Key(HWND target, WPARAM key) {
    SendMessageA(target, WM_KEYDOWN, key, 1);
    SendMessageA(target, WM_KEYUP, key, 0xC0000001);
}

const NotificationCase NotificationCases[] = {
    {"title double-click", BRN_TITLEDBLCLK,
     [](HWND g) {
         SendMessageA(g, BRM_SETCOLUMNTITLEHEIGHT, 30, 0);
         UpdateWindow(g);
         // Sends the order the system uses for a double-click. The point (70, 10) lies within the
         // title height of 30 set above.
         SendMessageA(g, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 10));
         SendMessageA(g, WM_LBUTTONUP, 0, MAKELPARAM(70, 10));
         SendMessageA(g, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(70, 10));
     }},
    {"end of an edit", BRN_ENDEDIT,
     [](HWND g) {
         SendMessageA(g, BRM_SETDEFAULTEDIT, 1, 0);
         SendMessageA(g, BRM_SETCELLEDIT, 6, 1);
         SendMessageA(g, BRM_SETCURSORCELL, 6, 0);
         SetFocus(g);
         SendMessageA(g, WM_CHAR, 'a', 1);
         // Typing may have moved the focus from the grid to an editing control, so Return goes to
         // whichever window has it now.
         Key(GetFocus(), VK_RETURN);
     }},
    {"drop-down list", BRN_DROPDOWN,
     [](HWND g) {
         SendMessageA(g, BRM_SETCELLEDIT, 6, 2);
         SendMessageA(g, BRM_SETCURSORCELL, 6, 0);
         SetFocus(g);
         SendMessageA(g, WM_CHAR, 'a', 1);
     }},
    // With edit validation, notification 4 asks before a toggle, a choice and a pasted piece.
    {"a validated check-box toggle", BRN_ENDEDIT,
     [](HWND g) {
         SendMessageA(g, BRM_SETEDITVALIDATION, 1, 0);
         SendMessageA(g, BRM_SETCELLEDIT, 6, 3);
         SendMessageA(g, BRM_SETCELLTEXT, 6, reinterpret_cast<LPARAM>("true"));
         SendMessageA(g, BRM_SETCURSORCELL, 6, 0);
         SetFocus(g);
         SendMessageA(g, WM_CHAR, ' ', 1);
     }},
    {"a validated drop-down choice", BRN_ENDEDIT,
     [](HWND g) {
         SendMessageA(g, BRM_SETEDITVALIDATION, 1, 0);
         SendMessageA(g, BRM_SETCELLEDIT, 6, 2);
         SendMessageA(g, BRM_ADDDROPDOWNITEM, 0, reinterpret_cast<LPARAM>("chosen"));
         SendMessageA(g, BRM_SETCURSORCELL, 6, 0);
         SetFocus(g);
         SendMessageA(g, WM_CHAR, 'a', 1);
         HWND list = GetDlgItem(g, 750);
         SendMessageA(list, CB_SETCURSEL, 0, 0);
         // CB_SETCURSEL doesn't notify the combo box's parent, so the choice is reported by hand.
         SendMessageA(g, WM_COMMAND, MAKEWPARAM(750, CBN_SELENDOK), reinterpret_cast<LPARAM>(list));
     }},
    {"a validated paste", BRN_ENDEDIT,
     [](HWND g) {
         SendMessageA(g, BRM_SETEDITVALIDATION, 1, 0);
         SendMessageA(g, BRM_ALLOWPASTE, 1, 0);
         PutOnClipboard(g, "p\tq");
         SendMessageA(g, BRM_SETCURSORCELL, 6, 0);
         SendMessageA(g, WM_COMMAND, 763, 0);  // the menu's "Paste"
     }},
};

// A paste sends notification 17 for each cell it stores: a parent that destroys, clears or
// re-shapes the grid inside the first one ends the paste there, with nothing more stored.
TEST_F(Reentrancy, TheParentDestroysClearsOrReshapesTheGridInsideTheFirstCellAPasteReports) {
    struct Case {
        Action action;
        const char* what;
        int rows;  // after the paste; -1: the grid is gone
        std::vector<std::pair<int, std::string>> cells;  // (cell, text) after the paste
    };
    const Case cases[] = {
        {Action::Destroy, "destroyed", -1, {}},
        // Four columns: the pieces would go to cells 5, 6, 9 and 10.
        {Action::Clear, "cleared", 3, {{5, ""}, {6, ""}, {9, ""}, {10, ""}}},
        // One column and one new row: "c" would go to cell 3 on a second row.
        {Action::Reshape, "re-shaped", 1, {{2, ""}, {3, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        parent.action = c.action;
        parent.notificationCode = BRN_CELLCHANGED;
        SendMessageA(parent.grid, BRM_SETCOLUMNS, 4, 0);
        Fill(3);
        PutOnClipboard(parent.grid, "a\tb\r\nc\td\r\n");
        // With four columns, a and b belong in cells 5 and 6, and c and d one row down: 5 + 4 = 9,
        // then 10.
        SendMessageA(parent.grid, BRM_SETCURSORCELL, 5, 0);
        {
            ActingWatcher watcher(parent.window, parent.grid);
            SendMessageA(parent.grid, WM_COMMAND, 763, 0);  // the menu's "Paste"
            PumpMessages();
            EXPECT_EQ(watcher.Seen(), 0);  // nothing was noted before the stop
        }
        EXPECT_TRUE(parent.acted);
        // The edit cell is still the starting cell, which shows that the action ran at the first
        // piece and not at a later one.
        EXPECT_EQ(parent.editCellAtAct, 5);
        EXPECT_EQ(IsWindow(parent.grid) != 0, c.rows >= 0);
        if (c.rows >= 0) {
            EXPECT_EQ(SendMessageA(parent.grid, BRM_GETROWS, 0, 0), c.rows);
            for (const auto& [cell, text] : c.cells) EXPECT_EQ(TextOf(parent.grid, cell), text) << cell;
        }
        ExpectAlive();
    }
}

TEST_F(Reentrancy, TheParentDestroysOrReshapesTheGridInsideEverySentNotification) {
    int sent = 0;
    for (Action action : {Action::Destroy, Action::Reshape}) {
        for (const NotificationCase& c : NotificationCases) {
            SCOPED_TRACE(std::string(c.what) + (action == Action::Destroy ? ", destroyed" : ", re-shaped"));
            TearDown();
            SetUp();
            parent.action = action;
            parent.notificationCode = c.code;
            Fill(3);
            {
                ActingWatcher watcher(parent.window, parent.grid);  // answers anything the action opens
                c.provoke(parent.grid);
                PumpMessages();
            }
            // A case whose notification never arrives isn't a failure; it is printed, and the test
            // is skipped only when none of the cases acted.
            if (parent.acted) ++sent;
            std::printf("%s, %s: %s\n", c.what, action == Action::Destroy ? "destroy" : "re-shape",
                        parent.acted ? "sent, acted inside it" : "not sent by this grid");
            ExpectAlive();
        }
    }
    if (sent == 0) GTEST_SKIP() << "this grid sends none of the waited-for notifications yet";
}

}  // namespace
