// Every editor opened and closed a hundred times leaves the process's GDI objects where they were.
#include <algorithm>
#include <functional>

#include "edit_fixture.h"
#include "gdi_objects.h"

namespace {

// Sets up one grid with a column for each kind of editor and keeps it for the whole test, so
// objects that an editor leaves behind add up from round to round instead of going away with the
// grid.
class EditorResources : public EditTest {
protected:
    // Numbered from 1 like the grid's columns, so the names serve directly as column arguments:
    // ListColumn is 2 and ButtonColumn is 5.
    enum Column { TextColumn = 1, ListColumn, DateColumn, CheckColumn, ButtonColumn };

    // One column per editor, no advance after a commit.
    void MakeEditors() {
        // Cell multiplies by the current column count, so with five columns the button cell of row
        // 1 is 1 * 5 + 5 = 10.
        MakeTable(3, 5);
        Send(BRM_SETCOLUMNEDIT, ListColumn, BRE_DROPDOWN);
        Send(BRM_SETCOLUMNEDIT, DateColumn, BRE_DATEPICKER);
        Send(BRM_SETCOLUMNEDIT, CheckColumn, BRE_CHECKBOX);
        Send(BRM_SETCOLUMNADVANCE, 0, BRA_STAY);
        SetText(Cell(1, DateColumn), "2020/01/05");
        SetText(Cell(1, CheckColumn), "FALSE");
        Send(BRM_SETCELLTYPE, static_cast<WPARAM>(Cell(1, ButtonColumn)), BRCT_BUTTON);
        record.onNotification = [this](const Notification& n) {
            if (n.code != BRN_DROPDOWN) return;
            // The list is emptied before it is filled. Without this, each opening would add three
            // more entries to those of the rounds before.
            Send(BRM_RESETDROPDOWN, 0);
            for (const char* entry : {"pear", "apple", "fig"}) SendText(BRM_ADDDROPDOWNITEM, 0, entry);
        };
        Send(BRM_REFRESH);
        PumpMessages();
    }
    // The grid's own mouse messages: a press and release in the middle of a cell of row 1 (the
    // columns before it may have been sized to their texts).
    void ClickRowOne(int column) const {
        // Adds up the real widths instead of assuming 60 pixels. With five columns of 60, the
        // button column would start at 240 and be clicked at x = 270.
        int left = 0;
        for (int c = 1; c < column; ++c)
            left += static_cast<int>(Send(BRM_GETCOLUMNWIDTH, static_cast<WPARAM>(c)));
        const int width = static_cast<int>(Send(BRM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
        const LPARAM at = MAKELPARAM(left + width / 2, 20 + 11);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, at);
        Send(WM_LBUTTONUP, 0, at);
        PumpMessages();
    }
};

struct Editor {
    const char* name;
    // Has to leave its editor closed, because it is called over and over on the same grid.
    std::function<void()> openAndClose;
};

TEST_F(EditorResources, EveryEditorOpenedAHundredTimesLeavesTheGdiObjectsFlat) {
    MakeEditors();
    const Editor editors[] = {
        {"in-place box",
         [&] {
             Focus(Cell(1, TextColumn));
             Keys("7");
             ASSERT_TRUE(Shown(InPlaceBox));
             TypeKey(VK_RETURN);
             ASSERT_EQ(Number(Cell(1, TextColumn)), 7.0);
             // The second edit ends with Escape, so each round covers both the commit and the
             // cancel of the box.
             Focus(Cell(1, TextColumn));
             Keys("9");
             ASSERT_TRUE(Shown(InPlaceBox));
             TypeKey(VK_ESCAPE);
         }},
        {"edit panel box",
         [&] {
             Send(BRM_SHOWEDIT, 1);
             Focus(Cell(2, TextColumn));
             FocusForInput(host, Child(PanelBox));
             // The 8 replaces the old text, so the cell ends at 8 in every round and not at a
             // number that grows.
             SendMessageA(Child(PanelBox), EM_SETSEL, 0, -1);
             Keys("8");
             ASSERT_TRUE(Shown(InPlaceBox));
             TypeKey(VK_RETURN);
             ASSERT_EQ(Number(Cell(2, TextColumn)), 8.0);
             Send(BRM_SHOWEDIT, 0);
         }},
        {"drop-down list",
         [&] {
             Focus(Cell(1, ListColumn));
             Keys("x");
             ASSERT_TRUE(Shown(DropDown));
             TypeKey(VK_DOWN);
             TypeKey(VK_RETURN);
             ASSERT_FALSE(Shown(DropDown));
         }},
        {"date picker",
         [&] {
             Focus(Cell(1, DateColumn));
             Keys(" ");
             ASSERT_TRUE(Shown(DatePicker));
             TypeKey(VK_ESCAPE);
             ASSERT_FALSE(Shown(DatePicker));
         }},
        {"check box",
         [&] {
             // The box flips in each round, so the check compares with the type just before the
             // key and not with a fixed one.
             const int before = Type(Cell(1, CheckColumn));
             Focus(Cell(1, CheckColumn));
             Keys(" ");
             ASSERT_NE(Type(Cell(1, CheckColumn)), before);
         }},
        {"button cell",
         [&] {
             record.Clear();
             ClickRowOne(ButtonColumn);

             // Kept in one vector so that both iterators given to std::find belong to the same
             // sequence.
             const std::vector<int> codes = record.Codes();
             ASSERT_NE(std::find(codes.begin(), codes.end(), BRN_BUTTONUP), codes.end());
         }},
    };
    for (const Editor& editor : editors) {
        for (int i = 0; i < 3; ++i) editor.openAndClose();  // what loads once, loads now
        const int live = LiveGdiObjects();
        const DWORD counted = CountedGdiObjects();
        // An ASSERT inside a lambda leaves only that lambda. HasFatalFailure ends the loop here,
        // and the next line ends the test with the editor's name.
        for (int i = 0; i < 100 && !HasFatalFailure(); ++i) editor.openAndClose();
        ASSERT_FALSE(HasFatalFailure()) << editor.name;
        // A margin of two absorbs small fluctuations, while a single object lost per round would
        // add 100. A lower count than before also passes.
        EXPECT_LE(LiveGdiObjects(), live + 2) << editor.name;
        EXPECT_LE(CountedGdiObjects(), counted + 2) << editor.name;
    }
}

}  // namespace
