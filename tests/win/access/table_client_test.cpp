// The grid as an accessible table, read by a client in another process: the tree, its roles,
// names, values, states and places; the events while real keys move the cursor, edit and paste;
// and a grid destroyed under the client.
#include <memory>
#include <string>

#include "access_scene.h"
#include "clipboard.h"
#include "dpi.h"
#include "host.h"
#include "input.h"

namespace {

class TableClient : public GridTest {
protected:
    void SetUp() override {
        // Under a prefix of another DPI the host and the grid are per-monitor aware: the places a
        // client reads are the pixels at that DPI, as the lengths given are.
        if (PrefixDpi() != 96) aware = std::make_unique<PerMonitorAwareThread>();
        GridTest::SetUp();
        ASSERT_TRUE(CreateGrid("Cities", 42, 420, 260));
        Send(BRM_SHOWTITLE, 0);
        Send(BRM_SETCOLUMNS, SceneColumns, 0);
        Send(BRM_SETCOLUMNTITLEHEIGHT, SceneTitleHeight);
        Send(BRM_SETROWHEIGHT, SceneRowHeight);
        Send(BRM_SHOWROWNUMBERS, 1);
        Send(BRM_SETCOLUMNINTERPRETNUMERIC, 2, 0);
        Send(BRM_SETSILENT, 1);
        SendText(BRM_SETCELLTEXT, 0, "Cities");
        for (int c = 1; c <= SceneColumns; ++c) {
            SendText(BRM_SETCELLTEXT, c, SceneTitles[c - 1]);
            Send(BRM_SETCOLUMNWIDTH, c, SceneWidths[c - 1]);
        }
        for (int r = 1; r <= SceneRows; ++r) {
            Send(BRM_APPENDROW);
            for (int c = 1; c <= SceneColumns; ++c) {
                const std::string text = r <= 5   ? SceneCells[r - 1][c - 1]
                                         : c == 1 ? "Town " + std::to_string(r)
                                         : c == 2 ? std::to_string(r)
                                         : c == 3 ? "FALSE"
                                                  : "secret";
                SendText(BRM_SETCELLTEXT, Cell(r, c), text.c_str());
            }
        }
        Send(BRM_SETCOLUMNEDIT, 0, 1);
        Send(BRM_SETCOLUMNEDIT, 3, 3);
        Send(BRM_SETCELLEDIT, Cell(4, 2), 0);
        Send(BRM_SETCELLTYPE, Cell(5, 1), 5);
        Send(BRM_ALLOWPASTE, 1);
        Send(BRM_SETCURSORCELL, Cell(1, 1));
        Send(BRM_REFRESH);
        FocusForInput(host, grid);
        PumpMessages();
    }
    static int Cell(int row, int column) { return row * SceneColumns + column; }

    // Runs the client on a scene while this thread serves the grid and the client's requests;
    // the client's exit code (its failed checks), or -1 when it did not end in time.
    int RunClient(const char* scene) {
        char exe[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, exe, MAX_PATH);
        std::string path = exe;
        path = path.substr(0, path.find_last_of("\\/") + 1) + "win_access_client.exe";
        char args[512];
        snprintf(args, sizeof(args), "\"%s\" %s %llx %llx", path.c_str(), scene,
                 static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(grid)),
                 static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(host)));
        STARTUPINFOA si = {sizeof(si)};
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        PROCESS_INFORMATION pi = {};
        if (!CreateProcessA(path.c_str(), args, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
            ADD_FAILURE() << "cannot start " << path << " (error " << GetLastError() << ")";
            return -1;
        }
        CloseHandle(pi.hThread);
        const UINT request = RegisterWindowMessageA(SceneRequestName);
        const DWORD start = GetTickCount();
        DWORD code = STILL_ACTIVE;
        while (GetTickCount() - start < 60000) {
            if (MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 50, QS_ALLINPUT) == WAIT_OBJECT_0) break;
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == request)
                    Serve(msg.wParam);
                else {
                    TranslateMessage(&msg);
                    DispatchMessageA(&msg);
                }
            }
        }
        if (WaitForSingleObject(pi.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 99);
        GetExitCodeProcess(pi.hProcess, &code);
        CloseHandle(pi.hProcess);
        PumpMessages();
        return code == STILL_ACTIVE || code == 99 ? -1 : static_cast<int>(code);
    }

    void Serve(WPARAM request) {
        switch (request) {
        case RequestSortDescending: Send(BRM_SORTDESCENDING, 1, 0); break;
        case RequestSetTextByMessage: SendText(BRM_SETCELLTEXT, Cell(1, 2), "by host"); break;
        case RequestDeleteLastRow: Send(BRM_DELETEROW, Send(BRM_GETROWS)); break;
        case RequestSwapFirstColumns: {
            const int32_t order[SceneColumns] = {2, 1, 3, 4};
            Send(BRM_SETCOLUMNORDER, SceneColumns, reinterpret_cast<LPARAM>(order));
            break;
        }
        case RequestDestroyGrid:
            DestroyWindow(grid);
            destroyed = true;
            break;
        default: break;
        }
    }

    bool destroyed = false;
    std::unique_ptr<PerMonitorAwareThread> aware;
};

TEST_F(TableClient, WalksTheTableWithItsRolesNamesStatesAndPlaces) { EXPECT_EQ(RunClient("tree"), 0); }

TEST_F(TableClient, FollowsRealKeysEditsPasteAndSortThroughEvents) {
    PutOnClipboard(host, "p1\tp2");
    EXPECT_EQ(RunClient("events"), 0);
    EXPECT_EQ(CellText(Cell(1, 1)), "z");  // sorted descending: the edited cell first
}

TEST_F(TableClient, SelectsAndActsOnCells) {
    EXPECT_EQ(RunClient("act"), 0);
    EXPECT_EQ(CellText(Cell(2, 3)), "TRUE");
    int buttonUps = 0;
    for (int code : record.Codes()) buttonUps += code == BRN_BUTTONUP;
    EXPECT_EQ(buttonUps, 1);
    EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(1, 1));
}

TEST_F(TableClient, SurvivesTheGridDestroyedUnderIt) {
    EXPECT_EQ(RunClient("destroy"), 0);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(IsWindow(grid));
    grid = nullptr;
}

}  // namespace
