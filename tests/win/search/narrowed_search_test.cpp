// The search at each key searches only the last hits when the new text holds the last one: on
// random grids, random keys and random edits between them, it leaves what a full search leaves.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/win/host/host.h"

namespace {

constexpr int SearchBox = 700, MatchLabel = 617, PreviousButton = 614, NextButton = 615;

// Two grids driven alike; the twin hears an edit of a cell to its own text before every key, so
// that each of its searches is a full one, whatever the last one was.
class NarrowedSearch : public GridTest {
protected:
    HWND twin = nullptr;
    std::mt19937 random{20270102};
    int columns = 0;

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    std::string RandomText() {
        static const char letters[] = "abAB ";
        std::string text;
        for (int n = Pick(0, 4); n > 0; --n) text += letters[Pick(0, 4)];
        return text;
    }
    void Both(const std::function<void(HWND)>& act) {
        act(grid);
        act(twin);
    }
    static LRESULT To(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageA(window, message, wParam, lParam);
    }
    static std::string TextOf(HWND window) {
        char text[320] = {};
        GetWindowTextA(window, text, sizeof text);
        return text;
    }
    static std::string TextOfCell(HWND window, int index) {
        char text[64] = {};
        if (To(window, BRM_GETCELLTEXTLENGTH, static_cast<WPARAM>(index)) < 60)
            To(window, BRM_GETCELLTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
    int Rows() const { return static_cast<int>(To(grid, BRM_GETROWS)); }

    void MakeGrids() {
        columns = Pick(2, 6);
        const int rows = Pick(1, 30), fixed = Pick(0, 1);
        std::vector<std::string> texts;
        for (int i = 0; i < (rows + 1) * columns; ++i) texts.push_back(RandomText());
        const bool visitClears = Pick(0, 1), gotoFirst = Pick(0, 1);
        for (HWND* window : {&grid, &twin}) {
            *window =
                CreateWindowExA(0, BRINTAL_CLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 0, 500, 400, host,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(window == &grid ? 42 : 43)),
                                GetModuleHandleA(nullptr), nullptr);
            To(*window, BRM_SETCOLUMNS, static_cast<WPARAM>(columns), fixed);
            for (int r = 1; r <= rows; ++r) To(*window, BRM_APPENDROW);
            for (int i = 1; i < (rows + 1) * columns; ++i)
                To(*window, BRM_SETCELLTEXT, static_cast<WPARAM>(i),
                   reinterpret_cast<LPARAM>(texts[i].c_str()));
            To(*window, BRM_SHOWSEARCH, 1);
            To(*window, BRM_SETSEARCHEACHKEYSTROKE, 1);
            To(*window, BRM_SETCHANGEMARKONCURSOR, visitClears);
            To(*window, BRM_SETSEARCHGOTOFIRST, gotoFirst);
        }
        PumpMessages();
    }

    // An edit between keys, alike on both grids: each may change what a search finds or marks.
    std::string RandomEdit() {
        const int rows = Rows(), cells = (rows + 1) * columns;
        // Drawn once for both grids.
        const int cell = columns + Pick(1, rows * columns > 0 ? rows * columns : 1),
                  column = Pick(1, columns);
        const int row = Pick(1, rows > 0 ? rows : 1), anyRow = Pick(0, rows),
                  anyColumn = Pick(0, columns + 1);
        switch (Pick(0, 10)) {
        case 0: {
            const std::string text = RandomText();
            Both([&](HWND w) { To(w, BRM_SETCELLTEXT, cell, reinterpret_cast<LPARAM>(text.c_str())); });
            return "text of " + std::to_string(cell) + " = '" + text + "'";
        }
        case 1: Both([&](HWND w) { To(w, BRM_MARKCELL, cell); }); return "mark " + std::to_string(cell);
        case 2: Both([&](HWND w) { To(w, BRM_SETROWMARK, anyRow, 0); }); return "row mark cleared";
        case 3:
            // The cursor visits a cell and the paint shows it: a visited mark may go.
            Both([&](HWND w) {
                To(w, BRM_SETCURSORCELL, cell);
                UpdateWindow(w);
            });
            return "visit " + std::to_string(cell);
        case 4: Both([&](HWND w) { To(w, BRM_SORTASCENDING, column, 0); }); return "sort";
        case 5: Both([&](HWND w) { To(w, BRM_DELETEROW, row); }); return "delete row";
        case 6: Both([&](HWND w) { To(w, BRM_INSERTROW, row); }); return "insert row";
        case 7: {
            const int width = Pick(0, 1) ? 0 : 60;
            Both([&](HWND w) { To(w, BRM_SETCOLUMNWIDTH, column, width); });
            return "width of " + std::to_string(column) + " = " + std::to_string(width);
        }
        case 8: Both([&](HWND w) { To(w, BRM_SELECTCOLUMN, 0, anyColumn); }); return "select column";
        case 9: Both([](HWND w) { UpdateWindow(w); }); return "paint";
        default: (void)cells; return "nothing";
        }
    }

    // A key for the search panel: a letter of either case, a backspace, Enter, Previous or Next.
    std::string RandomKey() {
        int kind = Pick(0, 9);
        // Mostly short texts, which the random cells hold.
        if (TextOf(GetDlgItem(grid, SearchBox)).size() >= 3 && Pick(0, 1)) kind = 6;
        std::function<void(HWND)> key;
        std::string name;
        if (kind <= 5) {
            const char letter = "abAB "[Pick(0, 4)];
            key = [letter](HWND w) { To(GetDlgItem(w, SearchBox), WM_CHAR, static_cast<WPARAM>(letter)); };
            name = std::string("key '") + letter + "'";
        } else if (kind == 6) {
            key = [](HWND w) { To(GetDlgItem(w, SearchBox), WM_CHAR, '\b'); };
            name = "backspace";
        } else if (kind == 7) {
            key = [](HWND w) { To(GetDlgItem(w, SearchBox), WM_CHAR, '\r'); };
            name = "Enter";
        } else {
            const int id = kind == 8 ? PreviousButton : NextButton;
            key = [id](HWND w) {
                To(w, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(w, id)));
            };
            name = kind == 8 ? "Previous" : "Next";
        }
        const std::string first = TextOfCell(twin, columns + 1);
        To(twin, BRM_SETCELLTEXT, static_cast<WPARAM>(columns + 1), reinterpret_cast<LPARAM>(first.c_str()));
        const std::string before = TextOf(GetDlgItem(grid, SearchBox));
        record.Clear();
        Both(key);
        // A key that leaves the box's text as it was starts no search; Enter always does.
        searched = kind == 7 || (kind < 7 && TextOf(GetDlgItem(grid, SearchBox)) != before);
        return name + " to '" + TextOf(GetDlgItem(grid, SearchBox)) + "'";
    }
    bool searched = false;  // the last key searched (a letter, a backspace or Enter)

    static bool HoldsIgnoringCase(std::string text, std::string needle) {
        for (std::string* t : {&text, &needle})
            for (char& c : *t) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return text.find(needle) != std::string::npos;
    }

    // The marks a search of the whole box text leaves, worked out from the texts: a data cell
    // holding it in the searched column (every column when none is selected) is marked 2 in a
    // fixed column and 1 elsewhere, unless its column is hidden; every other data cell 0.
    void ExpectMarksOfAFullSearch(const std::string& step) {
        const std::string needle = TextOf(GetDlgItem(grid, SearchBox));
        const int selected = static_cast<int>(To(grid, BRM_GETSELECTEDCOLUMN));
        const int fixed = static_cast<int>(To(grid, BRM_GETFIXEDCOLUMNS));
        int count = 0;
        for (int i = columns + 1; i <= (Rows() + 1) * columns; ++i) {
            const int column = (i - 1) % columns + 1;
            const bool hit = !needle.empty() && (selected <= 0 || selected == column) &&
                             HoldsIgnoringCase(TextOfCell(grid, i), needle);
            const bool marked = hit && To(grid, BRM_GETCOLUMNWIDTH, column) > 0;
            count += marked;
            ASSERT_EQ(To(grid, BRM_GETCELLMARK, i), marked ? (column <= fixed ? 2 : 1) : 0)
                << step << ", cell " << i;
        }
        ASSERT_EQ(TextOf(GetDlgItem(grid, MatchLabel)), std::to_string(count) + " matches") << step;
    }

    std::vector<int> NotificationsOf(HWND window) const {
        std::vector<int> codes;
        for (const Notification& n : record.notifications)
            if (n.window == window) codes.push_back(n.code);
        return codes;
    }

    // What a user and a host can see of the search: every mark, the count, the cursor and what
    // the key told the host.
    void ExpectAlike(const std::string& step) {
        const int cells = (Rows() + 1) * columns;
        ASSERT_EQ(To(twin, BRM_GETROWS), Rows()) << step;
        for (int i = 0; i <= cells; ++i)
            ASSERT_EQ(To(grid, BRM_GETCELLMARK, i), To(twin, BRM_GETCELLMARK, i)) << step << ", cell " << i;
        ASSERT_EQ(TextOf(GetDlgItem(grid, MatchLabel)), TextOf(GetDlgItem(twin, MatchLabel))) << step;
        ASSERT_EQ(To(grid, BRM_GETCURSORCELL), To(twin, BRM_GETCURSORCELL)) << step;
        ASSERT_EQ(NotificationsOf(grid), NotificationsOf(twin)) << step;
    }
};

TEST_F(NarrowedSearch, LeavesWhatAFullSearchLeaves) {
    for (int trial = 0; trial < 40; ++trial) {
        MakeGrids();
        std::string steps;
        for (int step = 0; step < 60; ++step) {
            searched = false;
            steps += (Pick(0, 3) == 0 ? RandomEdit() : RandomKey()) + "; ";
            ExpectAlike("trial " + std::to_string(trial) + ": " + steps);
            if (searched) ExpectMarksOfAFullSearch("trial " + std::to_string(trial) + ": " + steps);
            if (HasFatalFailure()) return;
        }
        PumpMessages();
        DestroyWindow(grid);
        DestroyWindow(twin);
        grid = twin = nullptr;
    }
}

}  // namespace
