// Fixture of the editing tests: a small table of editable cells, real keys and clicks.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "host.h"
#include "input.h"

// 400 x 250 without grid title: column titles 20 pixels high, rows of 22 + 1 pixels, four
// columns of 60 pixels, every data cell edited with the edit box unless a test says otherwise.
class EditTest : public GridTest {
protected:
    static constexpr int InPlaceBox = 702, PanelBox = 701, DropDown = 750, DatePicker = 888;

    void MakeTable(int rows, int columns = 4) {
        ASSERT_TRUE(CreateGrid("", 42, 400, 250));
        Send(BRM_SHOWTITLE, 0);
        Send(BRM_SETCOLUMNS, static_cast<WPARAM>(columns));
        Send(BRM_SETCOLUMNTITLEHEIGHT, 20);
        for (int r = 1; r <= rows; ++r) {
            Send(BRM_APPENDROW);
            for (int c = 1; c <= columns; ++c) SetText(Cell(r, c), Text(r, c).c_str());
        }
        Send(BRM_SETCOLUMNEDIT, 0, BRE_TEXT);
        Send(BRM_REFRESH);
        PumpMessages();
    }
    int Columns() const { return static_cast<int>(Send(BRM_GETCOLUMNS)); }
    int Cell(int row, int column) const { return row * Columns() + column; }
    static std::string Text(int row, int column) {
        return "r" + std::to_string(row) + "c" + std::to_string(column);
    }
    void SetText(int cell, const char* text) const {
        SendText(BRM_SETCELLTEXT, static_cast<WPARAM>(cell), text);
    }
    int Type(int cell) const { return static_cast<int>(Send(BRM_GETCELLTYPE, static_cast<WPARAM>(cell))); }
    double Number(int cell) const {
        double value = -1;
        Send(BRM_GETCELLDOUBLE, static_cast<WPARAM>(cell), reinterpret_cast<LPARAM>(&value));
        return value;
    }
    int CursorCell() const { return static_cast<int>(Send(BRM_GETCURSORCELL)); }
    HWND Child(int id) const { return GetDlgItem(grid, id); }
    std::string ChildText(int id) const {
        char text[2048] = {};
        GetWindowTextA(Child(id), text, sizeof text);
        return text;
    }
    std::string EditText() const {
        std::vector<char> text(4096, '\0');
        Send(BRM_GETEDITTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
        return text.data();
    }

    // Puts the cursor on a cell, focuses the grid and forgets the notifications so far.
    void Focus(int cell) {
        Send(BRM_SETCURSORCELL, static_cast<WPARAM>(cell));
        FocusForInput(host, grid);
        PumpMessages();
        record.Clear();
    }
    // Real key presses wherever the focus is; characters map to the keys of a US keyboard.
    void Keys(const char* typed) {
        for (const char* p = typed; *p; ++p) {
            const char ch = *p;
            if (ch >= 'a' && ch <= 'z')
                TypeKey(static_cast<WORD>(ch - 'a' + 'A'));
            else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))
                TypeKey(static_cast<WORD>(ch), ch >= 'A' ? WithShift : NoModifier);
            else if (ch == '-')
                TypeKey(VK_OEM_MINUS);
            else if (ch == '+')
                TypeKey(VK_OEM_PLUS, WithShift);
            else if (ch == '.')
                TypeKey(VK_OEM_PERIOD);
            else if (ch == ' ')
                TypeKey(VK_SPACE);
            else
                ADD_FAILURE() << "no key for '" << ch << "'";
        }
    }
    void DoubleClickCell(int row, int column) {
        POINT at = {(column - 1) * 60 + 30, 20 + (row - 1) * 23 + 11};
        ClientToScreen(grid, &at);
        DoubleClickAt(host, at);
        PumpMessages();
    }
    // Notifications of the edit: pointer moves, clicks and focus changes left out.
    std::vector<int> Reported() const {
        std::vector<int> codes;
        for (int c : record.Codes())
            if (c != BRN_MOUSEMOVE && c != BRN_SETFOCUS && c != BRN_KILLFOCUS && c != BRN_CELLCLICK)
                codes.push_back(c);
        return codes;
    }
    bool Shown(int id) const { return IsWindowVisible(Child(id)) != FALSE; }
};
