// Fixture of the virtual-grid tests: a parent that keeps no rows either, but computes every cell's text
// from its row and column, and records what the grid asks and gives.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dpi.h"
#include "host.h"
#include "input.h"

// 400 x 250 without grid title: a column-title row of 20 pixels and rows of 22 + 1 pixels, so 10
// rows fit; six columns of 60 pixels beside the vertical bar. The host is per-monitor aware: under a
// prefix of another DPI every length is that DPI over 96 times as long (the grid line and the left
// margin of 2 pixels stay), and the same 10 rows fit.
class VirtualHost : public GridTest {
protected:
    // A 96-dpi length at the prefix's DPI, to the nearest pixel.
    static int At(int length96) { return MulDiv(length96, PrefixDpi(), 96); }
    // The distance from one row's top to the next: the row height and the grid line.
    static int Pitch() { return At(22) + 1; }
    static constexpr long long HundredMillion = 100000000;
    static constexpr int Columns = 6;
    static constexpr int VerticalBar = 909;

    // Every cell's text, as the host computes it.
    static std::string Text(long long row, int column) {
        return "r" + std::to_string(row) + "c" + std::to_string(column);
    }
    struct Asked {
        long long row;
        int column;
        UINT mask;
    };
    struct Given {
        long long row;
        int column;
        UINT mask;
        std::string text;
        int type;
        double number;
    };

    std::vector<Asked> asked;  // BRN_GETDISPINFO, while recording
    bool recording = true;
    std::vector<Given> given;  // BRN_SETDISPINFO
    LRESULT refusal = 0;  // the answer to BRN_SETDISPINFO
    std::vector<BRCACHEHINT> hints;
    std::vector<BRSORTREQUEST> sorts;
    std::vector<BRFINDREQUEST> finds;  // text points to the grid's copy: see findTexts
    std::vector<std::string> findTexts;
    // What a find request is answered with: the record to give back and the answer.
    std::function<LRESULT(BRFINDREQUEST&)> onFind;
    // Attributes, type or number a test adds to the texts.
    std::function<void(BRDISPINFO&)> decorate;
    long long lastHintFirst = 0, lastHintLast = 0;

    void MakeVirtualGrid(long long rows = HundredMillion) {
        ASSERT_TRUE(CreateGrid("", 42, At(400), At(250)));
        Current() = this;
        previous_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&VirtualHost::HostProc)));
        Send(BRM_SHOWTITLE, 0);
        Send(BRM_SETCOLUMNS, Columns, 0);
        Send(BRM_SETCOLUMNTITLEHEIGHT, At(20));
        ASSERT_EQ(Send(BRM_SETVIRTUALMODE, 1), 0);
        ASSERT_EQ(Send(BRM_SETVIRTUALROWCOUNT, static_cast<WPARAM>(rows)), 1);
        Send(BRM_REFRESH);
        PumpMessages();
        record.Clear();
        asked.clear();
    }
    void TearDown() override {
        if (host && previous_) SetWindowLongPtrA(host, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        Current() = nullptr;
        GridTest::TearDown();
    }

    // The rows the grid asked for since the last clear, each once, in the order first asked.
    std::vector<long long> RowsAsked() const {
        std::vector<long long> rows;
        for (const Asked& a : asked)
            if (rows.empty() || rows.back() != a.row) {
                bool seen = false;
                for (long long r : rows) seen = seen || r == a.row;
                if (!seen) rows.push_back(a.row);
            }
        return rows;
    }
    SCROLLINFO Bar() const {
        SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(GetDlgItem(grid, VerticalBar), SB_CTL, &si);
        return si;
    }
    POINT ThumbCentre() const {
        HWND bar = GetDlgItem(grid, VerticalBar);
        RECT rc;
        GetWindowRect(bar, &rc);
        SCROLLBARINFO info = {sizeof(info)};
        GetScrollBarInfo(bar, OBJID_CLIENT, &info);
        return POINT{(rc.left + rc.right) / 2, rc.top + (info.xyThumbTop + info.xyThumbBottom) / 2};
    }
    void Press(WORD key, unsigned modifiers = NoModifier) {
        FocusForInput(host, grid);
        PressKey(host, grid, key, modifiers);
    }
    // The screen point of a cell's middle on screen row i (1 = the first row shown), display position p.
    POINT CellPoint(int i, int p) const {
        POINT pt = {2 + (p - 1) * At(60) + At(30), At(20) + (i - 1) * Pitch() + At(12)};
        ClientToScreen(grid, &pt);
        return pt;
    }

private:
    static VirtualHost*& Current() {
        static VirtualHost* current = nullptr;
        return current;
    }
    static LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        VirtualHost* self = Current();
        if (self && message == WM_NOTIFY && lParam) {
            NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->hwndFrom == self->grid) {
                switch (header->code) {
                case BRN_GETDISPINFO: return self->Answer(*reinterpret_cast<BRDISPINFO*>(lParam));
                case BRN_SETDISPINFO: {
                    const BRDISPINFO& d = *reinterpret_cast<BRDISPINFO*>(lParam);
                    self->given.push_back({static_cast<long long>(d.row), d.column, d.mask,
                                           d.text ? d.text : "<null>", d.type, d.number});
                    return self->refusal;
                }
                case BRN_CACHEHINT: {
                    const BRCACHEHINT& h = *reinterpret_cast<BRCACHEHINT*>(lParam);
                    self->lastHintFirst = h.firstRow;
                    self->lastHintLast = h.lastRow;
                    if (self->recording) self->hints.push_back(h);
                    return 0;
                }
                case BRN_SORTREQUEST:
                    self->sorts.push_back(*reinterpret_cast<BRSORTREQUEST*>(lParam));
                    return 0;
                case BRN_FINDREQUEST: {
                    BRFINDREQUEST& f = *reinterpret_cast<BRFINDREQUEST*>(lParam);
                    self->finds.push_back(f);
                    self->findTexts.push_back(f.text ? f.text : "<null>");
                    return self->onFind ? self->onFind(f) : 0;
                }
                default: break;
                }
            }
        }
        return CallWindowProcA(self ? self->previous_ : DefWindowProcA, hwnd, message, wParam, lParam);
    }
    LRESULT Answer(BRDISPINFO& d) {
        if (recording) asked.push_back({static_cast<long long>(d.row), d.column, d.mask});
        if ((d.mask & BRDI_TEXT) && d.text && d.textMax > 0)
            std::snprintf(d.text, static_cast<size_t>(d.textMax), "%s", Text(d.row, d.column).c_str());
        if (decorate) decorate(d);
        return 0;
    }
    WNDPROC previous_ = nullptr;
    const PerMonitorAwareThread aware_;  // before the grid is made
};
