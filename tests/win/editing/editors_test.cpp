// Restrictions on typed keys, the boolean toggle, the date picker and the drop-down list.
#include "edit_fixture.h"

#include <commctrl.h>

namespace {

using Codes = std::vector<int>;

// A key typed on the focused grid either opens the box with that character as its whole text, or
// does nothing. Restriction 2, for instance, takes '5' but refuses '-' and 'x'.
TEST_F(EditTest, TheFirstKeyOpensTheBoxOnlyWhenTheRestrictionTakesIt) {
    struct Case {
        int restriction;
        char key;
        bool opens;
    };
    const Case cases[] = {
        {0, 'a', true},  {1, '-', true}, {1, '.', false}, {2, '5', true}, {2, '-', false}, {3, '.', true},
        {4, '-', false}, {4, '.', true}, {2, 'x', false}, {5, 'x', true}, {7, '-', true},
    };
    MakeTable(2);
    for (const Case& c : cases) {
        Send(BRM_SETCELLRESTRICTION, static_cast<WPARAM>(Cell(1, 1)), c.restriction);
        Focus(Cell(1, 1));
        // Keys wants a terminated string, so the single character gets its own zero; the same
        // array is then the text expected in the box.
        const char typed[2] = {c.key, 0};
        Keys(typed);
        EXPECT_EQ(Shown(InPlaceBox), c.opens) << "restriction " << c.restriction << " key '" << c.key << "'";
        if (c.opens) {
            EXPECT_EQ(EditText(), typed) << "restriction " << c.restriction;
            DWORD start = 0, end = 0;
            SendMessageA(Child(InPlaceBox), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                         reinterpret_cast<LPARAM>(&end));
            EXPECT_EQ(start, 1u);  // the caret after the character
            // Escape closes the box without storing, so the next case again starts from "r1c1".
            TypeKey(VK_ESCAPE);
        }
        EXPECT_EQ(CellText(Cell(1, 1)), "r1c1");
        // Checked for refused and accepted keys alike: opening the box and cancelling it report
        // nothing to the host.
        EXPECT_EQ(Reported(), Codes{});
    }
}

// With a text already in the box, a key is judged by what stands around the caret. Under
// restriction 1 a '-' is taken at the front of "12", but not at caret 1, nor where a sign is
// already present.
TEST_F(EditTest, FurtherKeysPassTheRestrictionByTextAndCaret) {
    struct Case {
        int restriction;
        const char* text;
        // Counted in characters from 0, so 0 is before the first character and 3 is the end of
        // "-12".
        int caret;
        char key;
        bool accepted;
    };
    const Case cases[] = {
        {1, "-12", 3, '-', false}, {1, "-12", 1, '-', false}, {1, "-12", 0, '5', false},
        {1, "-12", 2, '3', true},  {1, "12", 0, '-', true},   {1, "12", 0, '+', true},
        {1, "12", 1, '-', false},  {1, "12", 2, '.', false},  {2, "12", 0, '-', false},
        {2, "12", 1, '.', false},  {2, "12", 2, '7', true},   {2, "12", 2, 'x', false},
        {3, "1.5", 1, '.', false}, {3, "15", 1, '.', true},   {3, "-15", 0, '.', false},
        {4, "1.5", 3, '.', false}, {4, "15", 2, '.', true},   {4, "15", 0, '+', false},
        {0, "ab", 2, '-', true},   {0, "ab", 0, 'z', true},   {5, "ab", 1, 'q', true},
        {6, "-1", 0, '-', true},
    };
    MakeTable(2);
    for (const Case& c : cases) {
        Send(BRM_SETCELLRESTRICTION, static_cast<WPARAM>(Cell(1, 2)), c.restriction);
        Focus(Cell(1, 2));
        // The double click opens the box without typing a character, so the key under test is the
        // first one the box receives.
        DoubleClickCell(1, 2);
        ASSERT_EQ(GetFocus(), Child(InPlaceBox));
        SendText(BRM_SETEDITTEXT, 0, c.text);
        // Equal start and end give a bare caret. With a selection the key would replace text, and
        // the expected string built below would not fit.
        SendMessageA(Child(InPlaceBox), EM_SETSEL, static_cast<WPARAM>(c.caret), c.caret);
        const char typed[2] = {c.key, 0};
        Keys(typed);
        std::string expected = c.text;
        // An accepted key appears exactly at the caret: '3' typed at 2 in "-12" gives "-132". A
        // refused one leaves the text as it was.
        if (c.accepted) expected.insert(static_cast<size_t>(c.caret), 1, c.key);
        EXPECT_EQ(EditText(), expected) << "restriction " << c.restriction << " text \"" << c.text
                                        << "\" caret " << c.caret << " key '" << c.key << "'";
        TypeKey(VK_ESCAPE);
    }
}

TEST_F(EditTest, SpaceAndDoubleClickToggleACheckBoxCell) {
    MakeTable(2);
    Send(BRM_SETCOLUMNEDIT, 3, BRE_CHECKBOX);
    // The text FALSE is stored as a boolean, not as text, which the next line makes sure of before
    // the toggling starts.
    SetText(Cell(1, 3), "FALSE");
    ASSERT_EQ(Type(Cell(1, 3)), BRCT_FALSE);
    Focus(Cell(1, 3));
    Keys(" ");
    EXPECT_EQ(Type(Cell(1, 3)), BRCT_TRUE);
    EXPECT_EQ(CellText(Cell(1, 3)), "TRUE");
    // A toggle has no editor to end and does not advance the cursor, so the change is the only
    // thing reported.
    EXPECT_EQ(Reported(), Codes{BRN_CELLCHANGED});
    // The toggled cell counts as the edited one although no box was opened: 1 * 4 + 3 = 7.
    EXPECT_EQ(Send(BRM_GETEDITCELL), Cell(1, 3));
    EXPECT_EQ(CursorCell(), Cell(1, 3));
    record.Clear();
    DoubleClickCell(1, 3);
    EXPECT_EQ(Type(Cell(1, 3)), BRCT_FALSE);
    EXPECT_EQ(Reported(), Codes{BRN_CELLCHANGED});
    Keys("x");  // other keys do nothing
    EXPECT_EQ(Type(Cell(1, 3)), BRCT_FALSE);
    EXPECT_FALSE(Shown(InPlaceBox));
}

// Day serials count from 1 January 1600 as day 1; the civil-day count is Hinnant's.
long DaysFromCivil(long y, unsigned m, unsigned d) {
    // January and February are counted with the year before, so a year starts in March and the
    // leap day falls at its very end.
    y -= m <= 2;
    // Integer division rounds towards zero; subtracting 399 first makes negative years round down,
    // so the year within the era stays between 0 and 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March becomes month 0 and February month 11. The factor 153 / 5 gives the days before each
    // month with its pattern of 31 and 30 days: 7 March is 0 + 7 - 1 = 6, and 1 January is 306.
    // The -3 is added in unsigned arithmetic, where the wrap-around cancels out.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // Adds a leap day every fourth year and takes one back every hundredth; the leap day of the
    // four-hundredth year is part of the 146097 days of an era.
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe);
}
// The starting point of the day count cancels out in the difference, and the 1 added makes 1
// January 1600 day 1. For 7 March 2021 this is 738161 - 584328 + 1 = 153834.
long Serial(long y, unsigned m, unsigned d) { return DaysFromCivil(y, m, d) - DaysFromCivil(1600, 1, 1) + 1; }

// Follows one date edit from start to end: space opens the picker on the stored date, another date
// is set, and a carriage return stores it as a day serial shown in the cell's own format.
TEST_F(EditTest, TheDatePickerStartsAtTheCellsDateAndStoresTheChosenOne) {
    MakeTable(3);
    Send(BRM_SETCOLUMNEDIT, 2, BRE_DATEPICKER);
    SetText(Cell(1, 2), "2020/01/05");
    Send(BRM_SETCELLFORMAT, static_cast<WPARAM>(Cell(1, 2)), BRF_MMMDYYYY);
    ASSERT_EQ(Type(Cell(1, 2)), BRCT_DATE);
    Focus(Cell(1, 2));
    Keys(" ");
    HWND picker = Child(DatePicker);
    EXPECT_TRUE(Shown(DatePicker));
    EXPECT_EQ(GetFocus(), picker);
    SYSTEMTIME st = {};
    EXPECT_EQ(SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)), GDT_VALID);
    EXPECT_EQ(st.wYear, 2020);
    EXPECT_EQ(st.wMonth, 1);
    EXPECT_EQ(st.wDay, 5);
    st = {};
    st.wYear = 2021;
    st.wMonth = 3;
    st.wDay = 7;
    // Sets the date by message instead of working the picker's fields with keys, so the test does
    // not depend on the order of day, month and year in the user's locale.
    SendMessageA(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    // Drops what came before the commit, so the list below holds just the commit's notifications,
    // in their order.
    record.Clear();
    SendMessageA(picker, WM_CHAR, '\r', 0);
    PumpMessages();
    EXPECT_EQ(Number(Cell(1, 2)), static_cast<double>(Serial(2021, 3, 7)));
    EXPECT_EQ(Type(Cell(1, 2)), BRCT_DATE);
    EXPECT_EQ(CellText(Cell(1, 2)), "Mar 7, 2021");
    EXPECT_EQ(Reported(), (Codes{BRN_ENDEDIT, BRN_CELLCHANGED, BRN_CURSORMOVED}));
    EXPECT_EQ(CursorCell(), Cell(2, 2));
    EXPECT_FALSE(Shown(DatePicker));
    EXPECT_EQ(GetFocus(), grid);
}

// "r1c1" is no date, so the picker has nothing to start from and falls back to the local day.
// Escape then has to leave the text in place rather than store that day.
TEST_F(EditTest, TheDatePickerOnACellWithoutDateStartsTodayAndEscapeStoresNothing) {
    MakeTable(2);
    Send(BRM_SETCOLUMNEDIT, 1, BRE_DATEPICKER);
    Focus(Cell(1, 1));
    Keys(" ");
    SYSTEMTIME st = {}, today = {};
    GetLocalTime(&today);
    SendMessageA(Child(DatePicker), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    EXPECT_EQ(st.wYear, today.wYear);
    EXPECT_EQ(st.wMonth, today.wMonth);
    EXPECT_EQ(st.wDay, today.wDay);
    TypeKey(VK_ESCAPE);
    EXPECT_FALSE(Shown(DatePicker));
    EXPECT_EQ(CellText(Cell(1, 1)), "r1c1");
    EXPECT_EQ(Reported(), Codes{});
}

TEST_F(EditTest, TheDatePickersCalendarTakesTheFontOfEachCellItOpensOn) {
    MakeTable(3);
    Send(BRM_SETCOLUMNEDIT, 1, BRE_DATEPICKER);
    Send(BRM_SETCELLFONT, static_cast<WPARAM>(Cell(2, 1)), 3);
    // The fonts expected for rows 1, 2, 2 and 3. Only row 2 was given font 3; the others use font
    // 2. The order covers a change of font, the same font again and the change back.
    const LRESULT cellFonts[] = {Send(BRM_GETFONT, 2), Send(BRM_GETFONT, 3), Send(BRM_GETFONT, 3),
                                 Send(BRM_GETFONT, 2)};
    const int rows[] = {1, 2, 2, 3};
    for (int i = 0; i < 4; ++i) {
        Focus(Cell(rows[i], 1));
        Keys(" ");
        ASSERT_TRUE(Shown(DatePicker)) << "row " << rows[i];
        // The drop-down calendar has a font of its own, apart from the control's font read on the
        // next line, so both are compared.
        EXPECT_EQ(SendMessageA(Child(DatePicker), DTM_GETMCFONT, 0, 0), cellFonts[i]) << "row " << rows[i];
        EXPECT_EQ(SendMessageA(Child(DatePicker), WM_GETFONT, 0, 0), cellFonts[i]) << "row " << rows[i];
        TypeKey(VK_ESCAPE);
    }
}

TEST_F(EditTest, TheHostFillsTheDropDownAndTheChosenEntryIsStored) {
    MakeTable(3);
    Send(BRM_SETCOLUMNEDIT, 4, BRE_DROPDOWN);
    SetText(Cell(1, 4), "fig");
    record.onNotification = [&](const Notification& n) {
        if (n.code != BRN_DROPDOWN) return;
        // Sorting makes the list apple, fig, pear. That is why the cell's "fig" is found at index
        // 1 and one press of Down reaches "pear".
        Send(BRM_RESETDROPDOWN, 1);  // sorted
        for (const char* entry : {"pear", "apple", "fig"}) SendText(BRM_ADDDROPDOWNITEM, 0, entry);
    };
    Focus(Cell(1, 4));
    Keys("x");
    HWND list = Child(DropDown);
    EXPECT_TRUE(Shown(DropDown));
    EXPECT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 1);  // the cell's own text, "fig"
    EXPECT_TRUE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0));
    TypeKey(VK_DOWN);
    TypeKey(VK_RETURN);
    PumpMessages();
    EXPECT_EQ(CellText(Cell(1, 4)), "pear");
    // Unlike the box and the date picker, the list reports no end of edit; its own notification
    // comes first, when the host has to fill it.
    EXPECT_EQ(Reported(), (Codes{BRN_DROPDOWN, BRN_CELLCHANGED, BRN_CURSORMOVED}));
    EXPECT_EQ(CursorCell(), Cell(2, 4));
    EXPECT_FALSE(Shown(DropDown));
    EXPECT_EQ(GetFocus(), grid);
}

// Text typed in either box must appear in the other, and Escape must put the cell's text back into
// the panel. Enter pressed in the panel's box commits like Enter in the cell.
TEST_F(EditTest, TheEditPanelsBoxMirrorsTheInPlaceBoxBothWays) {
    MakeTable(2);
    Send(BRM_SHOWEDIT, 1);
    Focus(Cell(1, 1));
    EXPECT_EQ(ChildText(PanelBox), "r1c1");
    Keys("ab");
    EXPECT_EQ(ChildText(PanelBox), "ab");
    TypeKey(VK_ESCAPE);
    EXPECT_EQ(ChildText(PanelBox), "r1c1");
    // Typing into the panel's box opens the in-place box with the same text.
    FocusForInput(host, Child(PanelBox));
    // The panel's box holds "r1c1" at this point; selecting it all makes "pq" the complete text in
    // both boxes.
    SendMessageA(Child(PanelBox), EM_SETSEL, 0, -1);
    Keys("pq");
    EXPECT_TRUE(Shown(InPlaceBox));
    EXPECT_EQ(EditText(), "pq");
    record.Clear();
    TypeKey(VK_RETURN);
    EXPECT_EQ(CellText(Cell(1, 1)), "pq");
    EXPECT_EQ(Reported(), (Codes{BRN_ENDEDIT, BRN_CELLCHANGED, BRN_CURSORMOVED}));
    EXPECT_FALSE(Shown(InPlaceBox));
}

bool ReadOnly(HWND box) { return (GetWindowLongPtrA(box, GWL_STYLE) & ES_READONLY) != 0; }

// Moves made while the edit panel is off reach its box all the same: shown again, it holds the
// cursor cell's value (a number with the cell's decimals) and the cell's edit mode.
TEST_F(EditTest, TheEditPanelShowsTheCursorCellAfterMovesMadeWithoutIt) {
    MakeTable(4);
    SetText(Cell(3, 2), "12.5");
    // Three decimals turn the stored 12.5 into "12.500", which tells the formatted value apart
    // from the text that was set.
    Send(BRM_SETCELLNUMPRECISION, Cell(3, 2), 3);
    Send(BRM_SETCELLEDIT, Cell(3, 2), 0);
    Send(BRM_SHOWEDIT, 1);
    Focus(Cell(1, 2));
    Send(BRM_SHOWEDIT, 0);
    TypeKey(VK_DOWN);
    TypeKey(VK_DOWN);
    ASSERT_EQ(CursorCell(), Cell(3, 2));
    Send(BRM_SHOWEDIT, 1);
    // Carries out any pending painting now, so the box is read after the grid has brought itself
    // up to date.
    UpdateWindow(grid);
    EXPECT_TRUE(ReadOnly(Child(PanelBox))) << "edit mode 0";
    EXPECT_EQ(ChildText(PanelBox), "12.500");
    TypeKey(VK_DOWN);
    EXPECT_FALSE(ReadOnly(Child(PanelBox)));
    EXPECT_EQ(ChildText(PanelBox), "r4c2") << "moves with the panel shown";
    // Off again: moves, and a host reading the box while the panel is off.
    Send(BRM_SHOWEDIT, 0);
    TypeKey(VK_UP);
    TypeKey(VK_UP);
    // Read while the panel is still hidden: two moves up from row 4 must already have reached the
    // box.
    EXPECT_EQ(ChildText(PanelBox), "r2c2");
    TypeKey(VK_DOWN);
    Send(BRM_SHOWEDIT, 1);
    UpdateWindow(grid);
    EXPECT_TRUE(ReadOnly(Child(PanelBox)));
    EXPECT_EQ(ChildText(PanelBox), "12.500");
    // A grid whose edit panel was never shown: the box appears with the cursor cell in it.
    DestroyWindow(grid);
    // The new grid replaces the handle and has not had its panel shown, so this first showing
    // cannot rely on contents left from an earlier one.
    MakeTable(3);
    Focus(Cell(1, 3));
    TypeKey(VK_DOWN);
    Send(BRM_SHOWEDIT, 1);
    UpdateWindow(grid);
    EXPECT_FALSE(ReadOnly(Child(PanelBox)));
    EXPECT_EQ(ChildText(PanelBox), "r2c3");
}

}  // namespace
