// Fixture of the interaction tests: a table of known geometry, its scroll bars, and real input.
#pragma once

#include <string>
#include <vector>

#include "host.h"
#include "input.h"

#include "record_writes.h"

// The selection rectangle as the messages answer it.
struct Rect {
    LRESULT top, bottom, left, right;
    bool operator==(const Rect& o) const {
        return top == o.top && bottom == o.bottom && left == o.left && right == o.right;
    }
};
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "rows " << r.top << ".." << r.bottom << ", positions " << r.left << ".." << r.right;
}

// 400 x 250 without grid title: a column-title row of 20 pixels and rows of 22 + 1 pixels, so
// 10 rows fit. Columns of 60 pixels: all five fit beside the vertical bar.
class InteractTest : public GridTest {
protected:
    void MakeTable(int rows, int columns = 5, int fixed = 0, int width = 400, int height = 250) {
        ASSERT_TRUE(CreateGrid("", 42, width, height));
        Send(BRM_SHOWTITLE, 0);
        Send(BRM_SETCOLUMNS, static_cast<WPARAM>(columns), fixed);
        Send(BRM_SETCOLUMNTITLEHEIGHT, 20);
        for (int r = 1; r <= rows; ++r) {
            Send(BRM_APPENDROW);
            for (int c = 1; c <= columns; ++c)
                SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(Cell(r, c)), Text(r, c).c_str());
        }
        Send(BRM_REFRESH);
        PumpMessages();
        record.Clear();
    }
    int Columns() const { return static_cast<int>(Send(BRM_GETCOLUMNS)); }
    int Cell(int row, int column) const { return row * Columns() + column; }
    static std::string Text(int row, int column) {
        return "r" + std::to_string(row) + "c" + std::to_string(column);
    }

    SCROLLINFO Bar(int id) const {
        SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(GetDlgItem(grid, id), SB_CTL, &si);
        return si;
    }
    static constexpr int VerticalBar = 909, HorizontalBar = 902;
    // The screen point in the middle of a bar's thumb.
    POINT ThumbCentre(int id) const {
        HWND bar = GetDlgItem(grid, id);
        RECT rc;
        GetWindowRect(bar, &rc);
        SCROLLBARINFO info = {sizeof(info)};
        GetScrollBarInfo(bar, OBJID_CLIENT, &info);
        const int along = (info.xyThumbTop + info.xyThumbBottom) / 2;
        return id == VerticalBar ? POINT{(rc.left + rc.right) / 2, rc.top + along}
                                 : POINT{rc.left + along, (rc.top + rc.bottom) / 2};
    }

    // A real key press with the grid focused; the notifications it gives are delivered.
    void Press(WORD key, unsigned modifiers = NoModifier) {
        FocusForInput(host, grid);
        record.Clear();
        PressKey(host, grid, key, modifiers);
    }
    // The notification codes the parent received, 25 and 26 (focus) left out.
    std::vector<int> Reported() const {
        std::vector<int> codes;
        for (int c : record.Codes())
            if (c != BRN_SETFOCUS && c != BRN_KILLFOCUS) codes.push_back(c);
        return codes;
    }
    Rect Selection() const {
        return {Send(BRM_GETSELECTIONTOP), Send(BRM_GETSELECTIONBOTTOM), Send(BRM_GETSELECTIONLEFT),
                Send(BRM_GETSELECTIONRIGHT)};
    }
};
