// Auto-size on edit: a commit through any editor widens the column to its texts, never narrows it.
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "edit_fixture.h"

namespace {

class AutoSizeOnEdit : public EditTest {
protected:
    static constexpr int Row = 1, Column = 2;
    int Width() const { return static_cast<int>(Send(BRM_GETCOLUMNWIDTH, Column)); }
};

struct Editor {
    const char* name;
    int mode;
    std::function<void()> commit;  // stores a short text (or a date) into the cell by real keys
};

TEST_F(AutoSizeOnEdit, EveryEditorsCommitWidensTheColumnAndNeverNarrowsIt) {
    const Editor editors[] = {
        {"in-place box", BRE_TEXT,
         [&] {
             Focus(Cell(Row, Column));
             Keys("1");
             TypeKey(VK_RETURN);
             EXPECT_EQ(Number(Cell(Row, Column)), 1.0);
         }},
        {"edit panel box", BRE_TEXT,
         [&] {
             Focus(Cell(Row, Column));
             FocusForInput(host, Child(PanelBox));
             SendMessageA(Child(PanelBox), EM_SETSEL, 0, -1);
             Keys("2");
             TypeKey(VK_RETURN);
             EXPECT_EQ(Number(Cell(Row, Column)), 2.0);
         }},
        {"drop-down list", BRE_DROPDOWN,
         [&] {
             Focus(Cell(Row, Column));
             Keys("x");
             TypeKey(VK_DOWN);
             TypeKey(VK_RETURN);
             EXPECT_EQ(Number(Cell(Row, Column)), 3.0);
         }},
        {"date picker", BRE_DATEPICKER,
         [&] {
             Focus(Cell(Row, Column));
             Keys(" ");
             TypeKey(VK_RETURN);
             EXPECT_EQ(Type(Cell(Row, Column)), BRCT_DATE);
         }},
    };
    for (const Editor& editor : editors) {
        MakeTable(3);
        Send(BRM_SHOWEDIT, 1);
        Send(BRM_SETCOLUMNEDIT, Column, editor.mode);
        Send(BRM_SETCOLUMNADVANCE, 0, BRA_STAY);
        record.onNotification = [&](const Notification& n) {
            if (n.code == BRN_DROPDOWN) SendText(BRM_ADDDROPDOWNITEM, 0, "3");
        };
        // Wider than any of the column's texts: a short commit leaves the width alone.
        Send(BRM_SETCOLUMNWIDTH, Column, 200);
        editor.commit();
        EXPECT_EQ(Width(), 200) << editor.name;
        // Narrower than the other rows' texts: the commit widens the column to them.
        Send(BRM_SETCOLUMNWIDTH, Column, 10);
        editor.commit();
        EXPECT_GT(Width(), 20) << editor.name;
        EXPECT_LT(Width(), 200) << editor.name;
        record.onNotification = nullptr;
        DestroyWindow(grid);
        grid = nullptr;
    }
}

// A column's cells as the host and the user leave them, with the width the defined widening gives
// after each commit: the widest text in its font, plus indents of none, and never narrower than the
// column was. The widths come from the fonts' own extents.
class WideningModel {
public:
    WideningModel(HFONT small, HFONT large, int rows)
        : fonts{small, large}, texts(rows + 1), font(rows + 1, 0) {}
    ~WideningModel() { DeleteDC(dc); }
    WideningModel(const WideningModel&) = delete;
    WideningModel& operator=(const WideningModel&) = delete;

    std::vector<std::string> texts;  // row 0: the title
    std::vector<int> font;  // 0 small, 1 large
    int width = 0;

    void Commit() {
        int widest = 0;
        for (size_t r = 0; r < texts.size(); ++r) {
            SelectObject(dc, fonts[font[r]]);
            SIZE size = {};
            GetTextExtentPoint32A(dc, texts[r].c_str(), static_cast<int>(texts[r].size()), &size);
            widest = std::max<int>(widest, size.cx);
        }
        width = std::max(width, widest);
    }

private:
    HFONT fonts[2];
    HDC dc = CreateCompatibleDC(nullptr);
};

// Over random runs of what a host and a user do (the host writing texts wider or narrower than the
// column, changing a cell's font or the width; the user committing short and long texts), each
// commit leaves the width that measuring every cell of the column gives.
TEST_F(AutoSizeOnEdit, EachCommitWidensToEveryCellOfTheColumnWhateverCameBefore) {
    constexpr int Rows = 5;
    HFONT small = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HFONT large = CreateFontA(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    ASSERT_TRUE(small && large);
    const unsigned seeds[] = {1, 7, 42, 99, 512, 2027};
    for (unsigned seed : seeds) {
        MakeTable(Rows);
        Send(BRM_SETCOLUMNADVANCE, 0, BRA_STAY);
        Send(BRM_SETLEFTINDENT, 0);
        Send(BRM_SETRIGHTINDENT, 0);
        Send(BRM_SETFONT, 20, reinterpret_cast<LPARAM>(small));
        Send(BRM_SETFONT, 21, reinterpret_cast<LPARAM>(large));
        WideningModel model(small, large, Rows);
        for (int r = 0; r <= Rows; ++r) {
            Send(BRM_SETCELLFONT, static_cast<WPARAM>(Cell(r, Column)), 20);
            SetText(Cell(r, Column), "");
        }
        Send(BRM_SETCOLUMNWIDTH, Column, 0);
        std::mt19937 random(seed);
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        auto letters = [&](int length) {
            std::string text;
            for (int i = 0; i < length; ++i) text += static_cast<char>('a' + pick(0, 25));
            return text;
        };
        for (int step = 0; step < 40; ++step) {
            const int row = pick(1, Rows);
            const int action = pick(0, 5);
            if (action == 0) {  // the host writes a text, as long as the longest commit or none
                model.texts[row] = letters(pick(0, 9));
                SetText(Cell(row, Column), model.texts[row].c_str());
            } else if (action == 1) {  // the host changes a cell's font
                model.font[row] = pick(0, 1);
                Send(BRM_SETCELLFONT, static_cast<WPARAM>(Cell(row, Column)), 20 + model.font[row]);
            } else if (action == 2) {  // the host narrows or widens the column
                const int widths[] = {0, 8, 40, 90, 160};
                model.width = widths[pick(0, 4)];
                Send(BRM_SETCOLUMNWIDTH, Column, model.width);
            } else {  // the user commits a short or a long text
                const std::string text = letters(action == 5 ? pick(5, 9) : pick(1, 2));
                Focus(Cell(row, Column));
                Keys(text.c_str());
                TypeKey(VK_RETURN);
                model.texts[row] = text;
                model.Commit();
                ASSERT_EQ(Width(), model.width) << "seed " << seed << ", step " << step << ", row " << row
                                                << " committed \"" << text << "\"";
            }
        }
        DestroyWindow(grid);
        grid = nullptr;
    }
    DeleteObject(small);
    DeleteObject(large);
}

// The title is measured with the new text: a column narrower than its title widens to it.
TEST_F(AutoSizeOnEdit, CommitWidensANarrowColumnToItsTitle) {
    MakeTable(3);
    Send(BRM_SETCOLUMNADVANCE, 0, BRA_STAY);
    SetText(Cell(0, Column), "A title far wider than one digit");
    Send(BRM_SETCOLUMNWIDTH, Column, 2);
    Focus(Cell(Row, Column));
    Keys("1");
    TypeKey(VK_RETURN);
    const int widened = Width();
    EXPECT_GT(widened, 100);
    for (int row = 1; row <= 3; ++row)
        if (row != Row) SetText(Cell(row, Column), "");
    Send(BRM_AUTOSIZECOLUMN, Column);
    EXPECT_EQ(widened, Width());
}

}  // namespace
