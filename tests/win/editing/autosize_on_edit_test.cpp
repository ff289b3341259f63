// Auto-size on edit: a commit through any editor widens the column to its new text, never narrows it.
#include <functional>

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
        // Narrower than the new text: the commit widens the column to fit it, and only it (the
        // other rows' texts, wider than the digits, were there before the edit and count not).
        Send(BRM_SETCOLUMNWIDTH, Column, 2);
        editor.commit();
        const int widened = Width();
        EXPECT_GT(widened, 2) << editor.name;
        for (int row = 1; row <= 3; ++row)
            if (row != Row) SetText(Cell(row, Column), "");
        Send(BRM_AUTOSIZECOLUMN, Column);
        EXPECT_EQ(widened, Width()) << editor.name << ": the width that fits the column's one text";
        record.onNotification = nullptr;
        DestroyWindow(grid);
        grid = nullptr;
    }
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
