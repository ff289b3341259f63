// The grid as UI Automation meets it: the tree and its properties through the system's C API
// (UiaNodeFromHandle, UiaNavigate, UiaGetPropertyValue), and the patterns by calling the element
// objects, reached from the table's MSAA object as its IAccessibleEx.
#include <ole2.h>
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "access/uia_win.h"
#include "access_scene.h"
#include "host.h"
#include "input.h"

namespace {

// Gives the UTF-8 text of a BSTR and leaves the BSTR to its owner, so callers still free it with
// VariantClear or SysFreeString.
std::string Narrow(BSTR text) {
    // By COM convention a null BSTR stands for an empty string.
    if (!text) return "";
    // The length -1 makes the count include the closing NUL: "City" gives n = 5 and a string of 4.
    // A failed conversion gives 0 and so an empty string.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string s(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, &s[0], n, nullptr, nullptr);
    return s;
}

// Builds the scene's table with five rows in the test's own process. Two sets of helpers read it:
// NodeName, NodeControlType and Step go through the system's C API with node handles, while
// TableElement, PatternOf and ElementName call the grid's element objects directly. The two kinds
// of reference are released differently, by uia.NodeRelease and by Release.
class Automation : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ASSERT_TRUE(CreateGrid("Cities", 42, 420, 260));
        Send(BRM_SHOWTITLE, 0);
        // The column count comes before any cell text, because Cell() computes its indices with
        // SceneColumns and the grid has to number its cells the same way.
        Send(BRM_SETCOLUMNS, SceneColumns, 0);
        Send(BRM_SETCOLUMNTITLEHEIGHT, SceneTitleHeight);
        Send(BRM_SETROWHEIGHT, SceneRowHeight);
        Send(BRM_SHOWROWNUMBERS, 1);
        Send(BRM_SETCOLUMNINTERPRETNUMERIC, 2, 0);
        SendText(BRM_SETCELLTEXT, 0, "Cities");
        // Column titles are row 0 of the same numbering, so indices 1 to 4 are the titles and
        // index 0 holds the grid's title.
        for (int c = 1; c <= SceneColumns; ++c) {
            SendText(BRM_SETCELLTEXT, c, SceneTitles[c - 1]);
            Send(BRM_SETCOLUMNWIDTH, c, SceneWidths[c - 1]);
        }
        for (int r = 1; r <= 5; ++r) {
            Send(BRM_APPENDROW);
            for (int c = 1; c <= SceneColumns; ++c)
                SendText(BRM_SETCELLTEXT, Cell(r, c), SceneCells[r - 1][c - 1]);
        }
        // The general edit setting goes first and the exceptions follow: column 3 toggles, Cell(4,
        // 2) = 18 is read-only and Cell(5, 1) = 21 is a button. The pattern tests rely on these
        // three.
        Send(BRM_SETCOLUMNEDIT, 0, 1);
        Send(BRM_SETCOLUMNEDIT, 3, 3);
        Send(BRM_SETCELLEDIT, Cell(4, 2), 0);
        Send(BRM_SETCELLTYPE, Cell(5, 1), 5);
        Send(BRM_SETCURSORCELL, Cell(1, 1));
        Send(BRM_REFRESH);
        // The first test presses a real key, which needs the grid to hold the focus. Pumping lets
        // messages queued during the setup run before a test starts.
        FocusForInput(host, grid);
        PumpMessages();
        HMODULE core = LoadLibraryA("uiautomationcore.dll");
        ASSERT_NE(core, nullptr);
        // The pointer type is taken from the member passed in, so a looked-up address is cast to
        // that function's own signature. A name that is not exported leaves the member null.
        auto find = [core](auto& f, const char* name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(
                reinterpret_cast<void*>(GetProcAddress(core, name)));
        };
        find(uia.NodeFromHandle, "UiaNodeFromHandle");
        find(uia.GetPropertyValue, "UiaGetPropertyValue");
        find(uia.Navigate, "UiaNavigate");
        find(uia.NodeFromVariant, "UiaHUiaNodeFromVariant");
        find(uia.NodeRelease, "UiaNodeRelease");
    }
    // The base class cleans up first, while COM is still initialised on this thread.
    void TearDown() override {
        GridTest::TearDown();
        CoUninitialize();
    }
    // Rows and columns count from 1 here, with row 0 for the titles: Cell(2, 1) = 2 * 4 + 1 = 9.
    // The providers' GetItem counts both from 0 instead.
    static int Cell(int row, int column) { return row * SceneColumns + column; }

    std::string NodeName(HUIANODE node) {
        VARIANT v;
        VariantInit(&v);
        if (FAILED(uia.GetPropertyValue(node, UIA_NamePropertyId, &v)) || v.vt != VT_BSTR) return "<none>";
        std::string s = Narrow(v.bstrVal);
        VariantClear(&v);
        return s;
    }
    // Returns -1 when the property can't be read. An integer variant owns nothing, so it needs no
    // VariantClear.
    int NodeControlType(HUIANODE node) {
        VARIANT v;
        VariantInit(&v);
        if (FAILED(uia.GetPropertyValue(node, UIA_ControlTypePropertyId, &v)) || v.vt != VT_I4) return -1;
        return v.lVal;
    }
    // The node a direction leads to, or null.
    HUIANODE Step(HUIANODE from, int direction) {
        // The condition accepts whatever node comes next, so no element is skipped on the way. The
        // request asks for no properties or patterns ahead of time.
        UiaConditionRecord all = {UiaConditionTrue};
        UiaCacheRequestRecord request = {&all, 1, nullptr, 0, nullptr, 0, 1};
        SAFEARRAY* data = nullptr;
        BSTR tree = nullptr;
        // A successful call without data means that no node lies in that direction, which is also
        // answered with null.
        if (FAILED(uia.Navigate(from, direction, &all, &request, &data, &tree)) || !data) return nullptr;
        HUIANODE to = nullptr;
        // The answer is a two-dimensional array, hence two indices; the node itself is in its
        // first place.
        LONG at[2] = {0, 0};
        VARIANT v;
        VariantInit(&v);
        // The node has to be taken out before the array is destroyed. The caller gives it back
        // with uia.NodeRelease.
        if (SUCCEEDED(SafeArrayGetElement(data, at, &v))) uia.NodeFromVariant(&v, &to);
        SafeArrayDestroy(data);
        SysFreeString(tree);
        return to;
    }

    // The table's element, from its MSAA object.
    IRawElementProviderSimple* TableElement() {
        // The way leads from the window to its IAccessible, from there to IServiceProvider, and
        // through that to the element.
        IAccessible* table = nullptr;
        if (FAILED(AccessibleObjectFromWindow(grid, OBJID_CLIENT, IID_IAccessible,
                                              reinterpret_cast<void**>(&table))))
            return nullptr;
        IServiceProvider* services = nullptr;
        IRawElementProviderSimple* element = nullptr;
        if (SUCCEEDED(table->QueryInterface(IID_IServiceProvider, reinterpret_cast<void**>(&services)))) {
            // The service asked for is IAccessibleEx, but the interface requested is the element's
            // own, which saves a further query.
            services->QueryService(__uuidof(IAccessibleEx), __uuidof(IRawElementProviderSimple),
                                   reinterpret_cast<void**>(&element));
            services->Release();
        }
        // The element holds a reference of its own, so the intermediate objects can go. The caller
        // releases the element.
        table->Release();
        return element;
    }
    // Gives the element's provider for a pattern, or null if it doesn't offer that pattern. The
    // pointer is cast without a query, so Pattern must be the interface that belongs to id;
    // otherwise calls would go through the wrong function table. The caller releases the result.
    template <typename Pattern>
    Pattern* PatternOf(IUnknown* element, PATTERNID id) {
        IRawElementProviderSimple* simple = nullptr;
        element->QueryInterface(__uuidof(IRawElementProviderSimple), reinterpret_cast<void**>(&simple));
        IUnknown* p = nullptr;
        if (simple) simple->GetPatternProvider(id, &p);
        if (simple) simple->Release();
        return static_cast<Pattern*>(static_cast<void*>(p));
    }
    // Reads the name from the element object itself, without the system's client side. It accepts
    // null and leaves the caller's reference alone.
    static std::string ElementName(IUnknown* element) {
        IRawElementProviderSimple* simple = nullptr;
        if (!element || FAILED(element->QueryInterface(__uuidof(IRawElementProviderSimple),
                                                       reinterpret_cast<void**>(&simple))))
            return "<none>";
        VARIANT v;
        VariantInit(&v);
        simple->GetPropertyValue(UIA_NamePropertyId, &v);
        simple->Release();
        std::string s = v.vt == VT_BSTR ? Narrow(v.bstrVal) : "<none>";
        VariantClear(&v);
        return s;
    }
    // Takes over the array and destroys it, so callers can reuse their variable for the next call
    // but must not touch the old array again.
    static std::string FirstOf(SAFEARRAY* items, LONG* count) {
        // Starting at -1 makes a null or empty array count as 0; an upper bound of 2 means 3
        // items.
        LONG upper = -1;
        if (items) SafeArrayGetUBound(items, 1, &upper);
        *count = upper + 1;
        IUnknown* first = nullptr;
        LONG zero = 0;
        // SafeArrayGetElement adds a reference for the copy it hands out, which is why first is
        // released apart from the array.
        if (*count > 0) SafeArrayGetElement(items, &zero, &first);
        const std::string name = ElementName(first);
        if (first) first->Release();
        if (items) SafeArrayDestroy(items);
        return name;
    }

    // Counts how often a notification code is in the record, so tests clear the record just before
    // the action they measure.
    int Count(int code) const {
        const std::vector<int> codes = record.Codes();
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }

    // Filled by SetUp and used by the node helpers; the pattern tests do without it.
    UiaClientFunctions uia;
};

// Walks from the table to its title row, on to row 1 and into that row's children, then back up
// from a cell to its row.
TEST_F(Automation, TheTreeAndItsPropertiesThroughTheSystemsInterface) {
    ASSERT_TRUE(uia.NodeFromHandle && uia.GetPropertyValue && uia.Navigate && uia.NodeFromVariant);
    HUIANODE table = nullptr;
    ASSERT_EQ(uia.NodeFromHandle(grid, &table), S_OK);
    EXPECT_EQ(NodeControlType(table), UiaDataGridControlType);
    EXPECT_EQ(NodeName(table), "Cities");
    HUIANODE titles = Step(table, NavigateDirection_FirstChild);
    ASSERT_NE(titles, nullptr);
    EXPECT_EQ(NodeControlType(titles), UiaHeaderControlType);
    EXPECT_EQ(NodeName(titles), "Column titles");
    HUIANODE row = Step(titles, NavigateDirection_NextSibling);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(NodeControlType(row), UiaDataItemControlType);
    EXPECT_EQ(NodeName(row), "Row 1");
    HUIANODE number = Step(row, NavigateDirection_FirstChild);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(NodeControlType(number), UiaHeaderItemControlType);
    EXPECT_EQ(NodeName(number), "1");
    HUIANODE lisbon = Step(number, NavigateDirection_NextSibling);
    ASSERT_NE(lisbon, nullptr);
    EXPECT_EQ(NodeControlType(lisbon), UiaCustomControlType);
    EXPECT_EQ(NodeName(lisbon), "Lisbon");
    // The row's last child is column 3, not the "secret" of the hidden column 4.
    HUIANODE last = Step(row, NavigateDirection_LastChild);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(NodeName(last), "TRUE");
    HUIANODE up = Step(lisbon, NavigateDirection_Parent);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(NodeName(up), "Row 1");
    // With a UI Automation client there, a cursor moved by a real key raises its events too (the
    // system here does not deliver them: the move must go on as before).
    PressKey(host, grid, VK_DOWN);
    EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(2, 1));
    // The node still names the cell it was made for, although the cursor has moved on to row 2.
    EXPECT_EQ(NodeName(lisbon), "Lisbon");
    for (HUIANODE n : {table, titles, row, number, lisbon, last, up}) uia.NodeRelease(n);
}

TEST_F(Automation, TheTablesGridTableAndSelectionPatterns) {
    IRawElementProviderSimple* table = TableElement();
    ASSERT_NE(table, nullptr);
    IGridProvider* gridPattern = PatternOf<IGridProvider>(table, UIA_GridPatternId);
    ASSERT_NE(gridPattern, nullptr);
    int rows = 0, columns = 0;
    EXPECT_EQ(gridPattern->get_RowCount(&rows), S_OK);
    EXPECT_EQ(gridPattern->get_ColumnCount(&columns), S_OK);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(columns, 3);  // the hidden column left out
    IRawElementProviderSimple* item = nullptr;
    // GetItem counts from 0 and leaves the titles out, so (1, 1) is Cell(2, 2), "232000".
    EXPECT_EQ(gridPattern->GetItem(1, 1, &item), S_OK);
    EXPECT_EQ(ElementName(item), "232000");
    IRawElementProviderSimple* none = nullptr;
    // With five rows the valid indices are 0 to 4, so 5 is the first one refused.
    EXPECT_EQ(gridPattern->GetItem(5, 0, &none), E_INVALIDARG);

    ITableProvider* tablePattern = PatternOf<ITableProvider>(table, UIA_TablePatternId);
    ASSERT_NE(tablePattern, nullptr);
    SAFEARRAY* headers = nullptr;
    LONG count = 0;
    EXPECT_EQ(tablePattern->GetColumnHeaders(&headers), S_OK);
    EXPECT_EQ(FirstOf(headers, &count), "City");
    EXPECT_EQ(count, 3);
    EXPECT_EQ(tablePattern->GetRowHeaders(&headers), S_OK);
    EXPECT_EQ(FirstOf(headers, &count), "1");
    EXPECT_EQ(count, 5);

    ISelectionProvider* selection = PatternOf<ISelectionProvider>(table, UIA_SelectionPatternId);
    ASSERT_NE(selection, nullptr);
    SAFEARRAY* selected = nullptr;
    EXPECT_EQ(selection->GetSelection(&selected), S_OK);
    // SetUp put the cursor on Cell(1, 1), and without a larger block the selection is just that
    // cell.
    EXPECT_EQ(FirstOf(selected, &count), "Lisbon");
    EXPECT_EQ(count, 1);
    for (IUnknown* p : std::initializer_list<IUnknown*>{gridPattern, tablePattern, selection, item, table})
        if (p) p->Release();
}

TEST_F(Automation, ACellsItemValueSelectionToggleInvokeAndScrollPatterns) {
    IRawElementProviderSimple* table = TableElement();
    ASSERT_NE(table, nullptr);
    IGridProvider* gridPattern = PatternOf<IGridProvider>(table, UIA_GridPatternId);
    ASSERT_NE(gridPattern, nullptr);
    IRawElementProviderSimple *porto = nullptr, *capital = nullptr, *button = nullptr, *readOnly = nullptr;
    // In the numbering of Cell() these four are (2, 1), (2, 3), (5, 1) and (4, 2).
    gridPattern->GetItem(1, 0, &porto);
    gridPattern->GetItem(1, 2, &capital);
    gridPattern->GetItem(4, 0, &button);
    gridPattern->GetItem(3, 1, &readOnly);
    ASSERT_TRUE(porto && capital && button && readOnly);

    IGridItemProvider* item = PatternOf<IGridItemProvider>(porto, UIA_GridItemPatternId);
    ASSERT_NE(item, nullptr);
    int row = -1, column = -1;
    item->get_Row(&row);
    item->get_Column(&column);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
    ITableItemProvider* tableItem = PatternOf<ITableItemProvider>(porto, UIA_TableItemPatternId);
    ASSERT_NE(tableItem, nullptr);
    SAFEARRAY* headers = nullptr;
    LONG count = 0;
    tableItem->GetColumnHeaderItems(&headers);
    EXPECT_EQ(FirstOf(headers, &count), "City");
    tableItem->GetRowHeaderItems(&headers);
    EXPECT_EQ(FirstOf(headers, &count), "2");

    IValueProvider* value = PatternOf<IValueProvider>(porto, UIA_ValuePatternId);
    ASSERT_NE(value, nullptr);
    BSTR text = nullptr;
    EXPECT_EQ(value->get_Value(&text), S_OK);
    EXPECT_EQ(Narrow(text), "Porto");
    SysFreeString(text);
    record.Clear();
    EXPECT_EQ(value->SetValue(L"Gaia"), S_OK);
    EXPECT_EQ(CellText(Cell(2, 1)), "Gaia");
    // Draining the queue first lets a notification that is still waiting there reach the record
    // before it is counted.
    PumpMessages();
    EXPECT_EQ(Count(BRN_CELLCHANGED), 1);
    IValueProvider* fixedValue = PatternOf<IValueProvider>(readOnly, UIA_ValuePatternId);
    ASSERT_NE(fixedValue, nullptr);
    BOOL ro = FALSE;
    fixedValue->get_IsReadOnly(&ro);
    EXPECT_TRUE(ro);
    // A read-only cell does offer the value pattern, but it refuses to be written.
    EXPECT_EQ(fixedValue->SetValue(L"no"), UiaElementNotEnabled);

    ISelectionItemProvider* select = PatternOf<ISelectionItemProvider>(porto, UIA_SelectionItemPatternId);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->Select(), S_OK);
    EXPECT_EQ(Send(BRM_GETCURSORCELL), Cell(2, 1));
    BOOL isSelected = FALSE;
    select->get_IsSelected(&isSelected);
    EXPECT_TRUE(isSelected);

    // Cells outside the toggling column don't offer the pattern, so null is the right answer here.
    EXPECT_EQ(PatternOf<IToggleProvider>(porto, UIA_TogglePatternId), nullptr);
    IToggleProvider* toggle = PatternOf<IToggleProvider>(capital, UIA_TogglePatternId);
    ASSERT_NE(toggle, nullptr);
    int state = -1;
    toggle->get_ToggleState(&state);
    EXPECT_EQ(state, UiaToggleOff);
    EXPECT_EQ(toggle->Toggle(), S_OK);
    toggle->get_ToggleState(&state);
    EXPECT_EQ(state, UiaToggleOn);
    EXPECT_EQ(CellText(Cell(2, 3)), "TRUE");

    IInvokeProvider* invoke = PatternOf<IInvokeProvider>(button, UIA_InvokePatternId);
    ASSERT_NE(invoke, nullptr);
    // Drops what the edits before have left, so the count below belongs to Invoke.
    record.Clear();
    EXPECT_EQ(invoke->Invoke(), S_OK);
    PumpMessages();
    EXPECT_EQ(Count(BRN_BUTTONUP), 1);

    IScrollItemProvider* scroll = PatternOf<IScrollItemProvider>(porto, UIA_ScrollItemPatternId);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->ScrollIntoView(), S_OK);

    // The grid destroyed, its elements answer that they are gone.
    DestroyWindow(grid);
    // The handle no longer names a window, so it is cleared before TearDown runs.
    grid = nullptr;
    // The references held here keep the element objects alive beyond their window, so these calls
    // must still be answered, with an error.
    EXPECT_EQ(value->get_Value(&text), UiaElementNotAvailable);
    EXPECT_EQ(gridPattern->get_RowCount(&row), UiaElementNotAvailable);
    for (IUnknown* p :
         std::initializer_list<IUnknown*>{item, tableItem, value, fixedValue, select, toggle, invoke, scroll,
                                          porto, capital, button, readOnly, gridPattern, table})
        p->Release();
}

}  // namespace
