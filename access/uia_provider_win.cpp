// The grid as UI Automation meets it: the table is the fragment root, rows and cells are its
// fragments, each an element that keeps only its node and the grid's link and answers from the
// grid's record, with the grid, table, selection, grid item, table item, value, selection item,
// invoke, toggle and scroll item patterns. Once the grid is gone every method answers
// UIA_E_ELEMENTNOTAVAILABLE; no exception leaves one.
#include <new>
#include <string>
#include <vector>

#include "access/access_text_win.h"
#include "access/accessible_win.h"
#include "access/cell_actions_win.h"
#include "access/uia_provider_win.h"
#include "access/uia_win.h"
#include "cells/store.h"
#include "render/row_slots.h"

namespace {

bool IsDataCell(const TableNode& n) { return n.kind == NodeKind::Cell && n.row >= 1 && n.column >= 1; }
// How many children of a row come before its first data column: 1 when row numbers are shown, 0
// otherwise. It is the shift between child numbers, which count from 1, and UI Automation columns,
// which count from 0.
int RowNumberChildren(const CGrid& g) { return g.Settings.ROWNUMBERS ? 1 : 0; }

// Data cells go out as custom, for which Property supplies a localized type name. Titles and
// row-number cells are both header items, as IsDataCell is false for row 0 and column 0.
int ControlTypeOf(const TableNode& n) {
    switch (n.kind) {
    case NodeKind::Table: return UiaDataGridControlType;
    case NodeKind::Row: return n.row == 0 ? UiaHeaderControlType : UiaDataItemControlType;
    case NodeKind::Cell: return IsDataCell(n) ? UiaCustomControlType : UiaHeaderItemControlType;
    }
    return UiaCustomControlType;
}

void SetBool(VARIANT* v, bool b) {
    v->vt = VT_BOOL;
    v->boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
}

void SetInt(VARIANT* v, int i) {
    v->vt = VT_I4;
    v->lVal = i;
}

// One class carries the interfaces of all three kinds of node, and node_ decides which it admits
// to: QueryInterface and GetPatternProvider both ask PatternById, so they follow the same rules
// for patterns. The methods that need the grid go through Answer, some by way of Number, Flag,
// Elements or Root, which prepare the out value. Elements are made anew for each answer;
// GetRuntimeId lets a client see that two of them are the same node.
class UiaElement final : public IRawElementProviderSimple,
                         public IRawElementProviderFragment,
                         public IRawElementProviderFragmentRoot,
                         public IGridProvider,
                         public ITableProvider,
                         public ISelectionProvider,
                         public IGridItemProvider,
                         public ITableItemProvider,
                         public IValueProvider,
                         public ISelectionItemProvider,
                         public IInvokeProvider,
                         public IToggleProvider,
                         public IScrollItemProvider,
                         public IAccessibleEx {
public:
    UiaElement(AccessLink* link, const TableNode& node) : link_(link), node_(node) { link_->AddRef(); }
    ~UiaElement() { link_->Release(); }

    // --- IUnknown ---
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // IUnknown goes through the same base as IRawElementProviderSimple each time. The class
        // has many bases, each with an IUnknown of its own, and COM needs one fixed pointer to
        // compare objects by.
        if (riid == IID_IUnknown || riid == __uuidof(IRawElementProviderSimple))
            *out = static_cast<IRawElementProviderSimple*>(this);
        else if (riid == __uuidof(IRawElementProviderFragment))
            *out = static_cast<IRawElementProviderFragment*>(this);
        else if (riid == __uuidof(IAccessibleEx))
            *out = static_cast<IAccessibleEx*>(this);
        else if (riid == __uuidof(IRawElementProviderFragmentRoot) && node_.kind == NodeKind::Table)
            *out = static_cast<IRawElementProviderFragmentRoot*>(this);
        else
            *out = Pattern(riid);
        // Pattern returns null for an interface this node does not serve, such as IToggleProvider
        // on a cell that does not toggle, even though the class implements it.
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // --- IRawElementProviderSimple ---
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        if (!options) return E_POINTER;
        *options = ProviderOptions_ServerSideProvider;  // never UseComThreading: it deadlocks under Wine
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID id, IUnknown** pattern) override {
        if (!pattern) return E_POINTER;
        *pattern = nullptr;
        return Answer([&](CGrid& g) {
            // PatternById returns a void pointer that already points at the wanted interface's own
            // part of the object. Treating it as IUnknown works because each of these interfaces
            // begins with the IUnknown methods; AddRef thus reaches the shared count. A null
            // pattern with S_OK means that the node does not support it.
            IUnknown* p = static_cast<IUnknown*>(PatternById(g, id));
            if (p) p->AddRef();
            *pattern = p;
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID id, VARIANT* value) override {
        if (!value) return E_POINTER;
        // VT_EMPTY is what Property leaves for an id it does not answer, and with S_OK it tells UI
        // Automation to use its default.
        VariantInit(value);
        return Answer([&](CGrid& g) { return Property(g, id, value); });
    }
    HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
        if (!host) return E_POINTER;
        *host = nullptr;
        return Answer([&](CGrid&) {
            // The root alone is tied to a window. When the library lacks the function, host stays
            // null and the call still succeeds.
            if (node_.kind == NodeKind::Table && Uia().HostProviderFromHwnd)
                return Uia().HostProviderFromHwnd(link_->window, host);
            return S_OK;
        });
    }

    // --- IRawElementProviderFragment ---
    HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction,
                                       IRawElementProviderFragment** to) override {
        if (!to) return E_POINTER;
        *to = nullptr;
        return Answer([&](CGrid& g) {
            TableNode next;
            bool found = false;
            switch (direction) {
            case NavigateDirection_Parent:
                // The table reports no parent here, since its place in the tree comes from the
                // window's provider; next is filled all the same but not used.
                found = node_.kind != NodeKind::Table;
                next = ParentOf(node_);
                break;
            // The leading :: picks the function that walks the table's nodes; without it the name
            // would find this method.
            case NavigateDirection_NextSibling: found = ::Navigate(g, node_, Direction::Next, next); break;
            case NavigateDirection_PreviousSibling:
                found = ::Navigate(g, node_, Direction::Previous, next);
                break;
            case NavigateDirection_FirstChild: found = ::Navigate(g, node_, Direction::First, next); break;
            case NavigateDirection_LastChild: found = ::Navigate(g, node_, Direction::Last, next); break;
            default: return E_INVALIDARG;
            }
            if (found) *to = Fragment(next);
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override {
        if (!id) return E_POINTER;
        *id = nullptr;
        return Answer([&](CGrid&) {
            if (node_.kind == NodeKind::Table) return S_OK;  // the window's provider names the root
            // UiaAppendRuntimeId asks UI Automation to put the window's own id in front, so kind,
            // row and column need to be unique just within one grid. A cell at row 4, column 2 has
            // the parts kind, 4 and 2, and a second element for it yields an equal array.
            const int parts[] = {UiaAppendRuntimeId, static_cast<int>(node_.kind), node_.row, node_.column};
            *id = SafeArrayCreateVector(VT_I4, 0, 4);
            if (!*id) return E_OUTOFMEMORY;
            for (LONG i = 0; i < 4; ++i) SafeArrayPutElement(*id, &i, const_cast<int*>(&parts[i]));
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* rect) override {
        if (!rect) return E_POINTER;
        *rect = UiaRect{};
        return Answer([&](CGrid& g) {
            // The rectangle wants left, top, width and height, not two corners. A box from 20 to
            // 44 down, with the client area starting at y = 100 on the screen, gives top 120 and
            // height 24.
            const NodeBox b = BoxOf(g, node_);
            POINT origin = {0, 0};
            ClientToScreen(link_->window, &origin);
            *rect = UiaRect{static_cast<double>(b.left + origin.x), static_cast<double>(b.top + origin.y),
                            static_cast<double>(b.right - b.left), static_cast<double>(b.bottom - b.top)};
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override {
        if (!roots) return E_POINTER;
        *roots = nullptr;
        return Answer([](CGrid&) { return S_OK; });
    }
    HRESULT STDMETHODCALLTYPE SetFocus() override {
        return Answer([&](CGrid& g) {
            // The table takes the window focus, while a data cell moves the grid's cursor to
            // itself. Rows, titles and row numbers are refused with UiaInvalidOperation.
            if (node_.kind == NodeKind::Table) {
                ::SetFocus(link_->window);
                return S_OK;
            }
            return IsDataCell(node_) ? SelectCellFor(g, node_, TakeCellFocus) : UiaInvalidOperation;
        });
    }
    HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override {
        if (!root) return E_POINTER;
        *root = nullptr;
        return Answer([&](CGrid&) {
            // A root is made for each call instead of keeping a pointer to one, so the elements of
            // a grid do not hold each other alive.
            UiaElement* e = New(TableItself());
            if (!e) return E_OUTOFMEMORY;
            *root = static_cast<IRawElementProviderFragmentRoot*>(e);
            return S_OK;
        });
    }

    // --- IRawElementProviderFragmentRoot ---
    HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y,
                                                       IRawElementProviderFragment** found) override {
        if (!found) return E_POINTER;
        *found = nullptr;
        return Answer([&](CGrid& g) {
            POINT p = {static_cast<LONG>(x), static_cast<LONG>(y)};
            ScreenToClient(link_->window, &p);
            const TableNode n = NodeAt(g, p.x, p.y);
            if (n.kind != NodeKind::Table) *found = Fragment(n);
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** focus) override {
        if (!focus) return E_POINTER;
        *focus = nullptr;
        return Answer([&](CGrid& g) {
            const TableNode cursor = CellOfIndex(g, g.Cursor.CURSORCELL);
            // The first COLUMNS indexes are left out as not being data cells, and the node must
            // still exist; in the other cases focus stays null with S_OK.
            if (g.HasFocus && g.Cursor.CURSORCELL > g.Table.COLUMNS && NodeExists(g, cursor))
                *focus = Fragment(cursor);
            return S_OK;
        });
    }

    // --- IGridProvider (the table) ---
    HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple** item) override {
        if (!item) return E_POINTER;
        *item = nullptr;
        return Answer([&](CGrid& g) {
            TableNode cell;
            // UI Automation counts data rows and columns from 0, while row 0 of the table is the
            // title row and children count from 1. With row numbers shown, item (0, 0) is child 2
            // of row 1; without them it is child 1. Negative indexes are refused first, and
            // ChildOf refuses those past the end.
            if (row < 0 || column < 0 ||
                !ChildOf(g, RowNode(row + 1), column + 1 + RowNumberChildren(g), cell))
                return E_INVALIDARG;
            *item = Simple(cell);
            return *item ? S_OK : E_OUTOFMEMORY;
        });
    }
    HRESULT STDMETHODCALLTYPE get_RowCount(int* count) override {
        return Number(count, [](CGrid& g) { return AccessibleRowCount(g); });
    }
    HRESULT STDMETHODCALLTYPE get_ColumnCount(int* count) override {
        return Number(count, [](CGrid& g) {
            return static_cast<int>(ChildCount(g, RowNode(1)) - RowNumberChildren(g));
        });
    }

    // --- ITableProvider (the table) ---
    HRESULT STDMETHODCALLTYPE GetRowHeaders(SAFEARRAY** headers) override {
        return Elements(headers, [](CGrid& g, std::vector<TableNode>& nodes) {
            if (!g.Settings.ROWNUMBERS) return;
            // The rows shown: a header per row of a million would be made for nobody.
            const int64_t last =
                std::min<int64_t>(g.View.HOMEROW + g.View.VisibleRows - 1, AccessibleRowCount(g));
            for (int64_t r = g.View.HOMEROW; r <= last; ++r)
                nodes.push_back(CellNode(static_cast<int32_t>(r), 0));
        });
    }
    HRESULT STDMETHODCALLTYPE GetColumnHeaders(SAFEARRAY** headers) override {
        return Elements(headers, [](CGrid& g, std::vector<TableNode>& nodes) {
            TableNode title;
            // Starts past the row-number title, at child 2 or else 1, and runs until ChildOf finds
            // no further title, so no count is needed.
            for (int64_t k = 1 + RowNumberChildren(g); ChildOf(g, RowNode(0), k, title); ++k)
                nodes.push_back(title);
        });
    }
    HRESULT STDMETHODCALLTYPE get_RowOrColumnMajor(int* major) override {
        return Number(major, [](CGrid&) { return static_cast<int>(UiaRowMajor); });
    }

    // --- ISelectionProvider (the table) ---
    HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** selection) override {
        return Elements(selection, [](CGrid& g, std::vector<TableNode>& nodes) {
            TableNode cell;
            for (int64_t i = 0; i < MaxSelectionElements && SelectedCell(g, i, cell); ++i)
                nodes.push_back(cell);
        });
    }
    HRESULT STDMETHODCALLTYPE get_CanSelectMultiple(BOOL* multiple) override {
        return Flag(multiple, [](CGrid&) { return true; });
    }
    HRESULT STDMETHODCALLTYPE get_IsSelectionRequired(BOOL* required) override {
        return Flag(required, [](CGrid&) { return false; });
    }

    // --- IGridItemProvider (a data cell) ---
    HRESULT STDMETHODCALLTYPE get_Row(int* row) override {
        return Number(row, [&](CGrid&) { return node_.row - 1; });
    }
    HRESULT STDMETHODCALLTYPE get_Column(int* column) override {
        return Number(column, [&](CGrid& g) {
            // The reverse of the shift in GetItem. With row numbers shown, child 3 of a row is
            // column 3 - 1 - 1 = 1, and GetItem turns column 1 back into child 3.
            return static_cast<int>(ChildNumber(g, node_) - 1 - RowNumberChildren(g));
        });
    }
    HRESULT STDMETHODCALLTYPE get_RowSpan(int* span) override {
        return Number(span, [](CGrid&) { return 1; });
    }
    HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* span) override {
        return Number(span, [](CGrid&) { return 1; });
    }
    HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) override {
        return Root(grid);
    }

    // --- ITableItemProvider (a data cell) ---
    HRESULT STDMETHODCALLTYPE GetRowHeaderItems(SAFEARRAY** headers) override {
        return Elements(headers, [&](CGrid& g, std::vector<TableNode>& nodes) {
            // With row numbers off the list stays empty, and Elements answers with an array of
            // length 0 and not null.
            if (g.Settings.ROWNUMBERS) nodes.push_back(CellNode(node_.row, 0));
        });
    }
    HRESULT STDMETHODCALLTYPE GetColumnHeaderItems(SAFEARRAY** headers) override {
        return Elements(headers, [&](CGrid& g, std::vector<TableNode>& nodes) {
            if (NodeExists(g, CellNode(0, node_.column))) nodes.push_back(CellNode(0, node_.column));
        });
    }

    // --- IValueProvider (a data cell) ---
    HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) override {
        return Answer([&](CGrid& g) {
            // The wide text is turned into the grid's bytes before storing. A refusal for a
            // read-only cell is renamed to the error UI Automation clients expect for it.
            const HRESULT hr = StoreValueFor(g, node_, GridBytesOf(g, value));
            return hr == E_ACCESSDENIED ? UiaElementNotEnabled : hr;
        });
    }
    HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) override {
        if (!value) return E_POINTER;
        *value = nullptr;
        return Answer([&](CGrid& g) {
            *value = AccessibleString(g, NodeValue(g, node_));
            return *value ? S_OK : E_OUTOFMEMORY;
        });
    }
    HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) override {
        return Flag(readOnly, [&](CGrid& g) { return StatesOf(g, node_).readOnly; });
    }

    // --- ISelectionItemProvider (a data cell) ---
    HRESULT STDMETHODCALLTYPE Select() override {
        return Answer([&](CGrid& g) { return SelectCellFor(g, node_, TakeCellFocus | TakeCellSelection); });
    }
    HRESULT STDMETHODCALLTYPE AddToSelection() override {
        // The grid selects one block: adding a cell extends the block to it.
        return Answer([&](CGrid& g) {
            // A cell already in the block is left alone, because extending to it from the anchor
            // could shrink the block.
            return CellSelected(g, node_.row, node_.column) ? S_OK
                                                            : SelectCellFor(g, node_, ExtendCellSelection);
        });
    }
    HRESULT STDMETHODCALLTYPE RemoveFromSelection() override {
        // Taking a cell out would leave a block with a hole, which the grid does not have, so a
        // selected cell is refused. An unselected one is already as asked.
        return Answer(
            [&](CGrid& g) { return CellSelected(g, node_.row, node_.column) ? UiaInvalidOperation : S_OK; });
    }
    HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL* selected) override {
        return Flag(selected, [&](CGrid& g) { return CellSelected(g, node_.row, node_.column); });
    }
    HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple** container) override {
        return Root(container);
    }

    // --- IInvokeProvider (a button cell), IToggleProvider (a boolean that toggles) ---
    HRESULT STDMETHODCALLTYPE Invoke() override {
        // RunCellAction compares the action once more, so a pattern pointer obtained while the
        // cell was a button answers DISP_E_MEMBERNOTFOUND after it has stopped being one.
        return Answer([&](CGrid& g) { return RunCellAction(g, node_, CellAction::Press); });
    }
    HRESULT STDMETHODCALLTYPE Toggle() override {
        return Answer([&](CGrid& g) { return RunCellAction(g, node_, CellAction::Toggle); });
    }
    HRESULT STDMETHODCALLTYPE get_ToggleState(int* state) override {
        return Number(state, [&](CGrid& g) {
            return static_cast<int>(StatesOf(g, node_).checked ? UiaToggleOn : UiaToggleOff);
        });
    }

    // --- IScrollItemProvider (a data cell) ---
    HRESULT STDMETHODCALLTYPE ScrollIntoView() override {
        return Answer([&](CGrid& g) {
            if (BoxOf(g, node_).shown) return S_OK;
            // A row above the view becomes the first row; one below is brought to the last slot.
            // Row 50 with 20 slots gives 50 - 20 + 1 = 31, so rows 31 to 50 fill the slots. Near
            // the top the result can fall below 1, as 5 - 20 + 1 = -14, hence the bound in the
            // message that follows.
            const int32_t home =
                node_.row < g.View.HOMEROW ? node_.row : node_.row - ScrollingRowSlots(g) + 1;
            SendSelf(g, BRM_SETHOMEROW, static_cast<WPARAM>(home < 1 ? 1 : home), 0);
            return S_OK;
        });
    }

    // --- IAccessibleEx: the element of an MSAA object (GetRuntimeId is the fragment's) ---
    HRESULT STDMETHODCALLTYPE GetObjectForChild(long, IAccessibleEx** child) override {
        if (!child) return E_POINTER;
        *child = nullptr;  // every child is an object of its own
        return Answer([](CGrid&) { return S_OK; });
    }
    HRESULT STDMETHODCALLTYPE GetIAccessiblePair(IAccessible** object, long* child) override {
        if (!object || !child) return E_POINTER;
        *object = nullptr;
        *child = CHILDID_SELF;
        // Each node has an object of its own, so the pair is that object with CHILDID_SELF and not
        // a parent with a child number.
        return Answer([&](CGrid&) {
            *object = NewAccessible(link_, node_);
            return *object ? S_OK : E_OUTOFMEMORY;
        });
    }
    HRESULT STDMETHODCALLTYPE ConvertReturnedElement(IRawElementProviderSimple* in,
                                                     IAccessibleEx** out) override {
        if (!in || !out) return E_POINTER;
        *out = nullptr;
        return in->QueryInterface(__uuidof(IAccessibleEx), reinterpret_cast<void**>(out));
    }

    // The most cells a selection hands out at once: each is an element the client must hold.
    static constexpr int64_t MaxSelectionElements = 100000;

    // The new element starts with a count of 1 that goes to the caller. Null means that memory ran
    // out.
    UiaElement* New(const TableNode& n) const { return new (std::nothrow) UiaElement(link_, n); }

private:
    // Runs an answer with the grid still there and the node still in it; no exception leaves it.
    template <typename Work>
    HRESULT Answer(Work work) {
        try {
            CGrid* g = link_->grid;
            // Both tests are made on each call, since a client may keep an element long after its
            // row was deleted or its window destroyed. work can therefore start without testing
            // node_ again.
            if (!g || !NodeExists(*g, node_)) return UiaElementNotAvailable;
            return work(*g);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_FAIL;
        }
    }
    template <typename Work>
    HRESULT Number(int* out, Work work) {
        if (!out) return E_POINTER;
        *out = 0;
        return Answer([&](CGrid& g) {
            *out = work(g);
            return S_OK;
        });
    }
    template <typename Work>
    HRESULT Flag(BOOL* out, Work work) {
        if (!out) return E_POINTER;
        *out = FALSE;
        return Answer([&](CGrid& g) {
            *out = work(g) ? TRUE : FALSE;
            return S_OK;
        });
    }
    // An array of the elements of the nodes work lists.
    template <typename Work>
    HRESULT Elements(SAFEARRAY** out, Work work) {
        if (!out) return E_POINTER;
        *out = nullptr;
        return Answer([&](CGrid& g) {
            std::vector<TableNode> nodes;
            work(g, nodes);
            *out = SafeArrayCreateVector(VT_UNKNOWN, 0, static_cast<ULONG>(nodes.size()));
            if (!*out) return E_OUTOFMEMORY;
            for (LONG i = 0; i < static_cast<LONG>(nodes.size()); ++i) {
                IRawElementProviderSimple* e = Simple(nodes[static_cast<size_t>(i)]);
                if (!e) return E_OUTOFMEMORY;
                SafeArrayPutElement(*out, &i, static_cast<IUnknown*>(e));  // the array takes its own count
                e->Release();
            }
            return S_OK;
        });
    }
    HRESULT Root(IRawElementProviderSimple** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        return Answer([&](CGrid&) {
            *out = Simple(TableItself());
            return *out ? S_OK : E_OUTOFMEMORY;
        });
    }
    // The cast picks the right base out of many: each base has its own address within the object,
    // so an interface pointer cannot be passed on under another type.
    IRawElementProviderSimple* Simple(const TableNode& n) const {
        return static_cast<IRawElementProviderSimple*>(New(n));
    }
    IRawElementProviderFragment* Fragment(const TableNode& n) const {
        return static_cast<IRawElementProviderFragment*>(New(n));
    }

    // The patterns this node serves, by interface and by pattern id.
    void* Pattern(REFIID riid) {
        CGrid* g = link_->grid;
        if (!g) return nullptr;
        // Ties each interface to its pattern id, so that the rules of who serves what stand once,
        // in PatternById.
        const struct {
            const IID& iid;
            PATTERNID id;
        } table[] = {{IID_IGridProvider, UIA_GridPatternId},
                     {IID_ITableProvider, UIA_TablePatternId},
                     {IID_ISelectionProvider, UIA_SelectionPatternId},
                     {IID_IGridItemProvider, UIA_GridItemPatternId},
                     {IID_ITableItemProvider, UIA_TableItemPatternId},
                     {IID_IValueProvider, UIA_ValuePatternId},
                     {IID_ISelectionItemProvider, UIA_SelectionItemPatternId},
                     {IID_IInvokeProvider, UIA_InvokePatternId},
                     {IID_IToggleProvider, UIA_TogglePatternId},
                     {IID_IScrollItemProvider, UIA_ScrollItemPatternId}};
        for (const auto& p : table)
            if (riid == p.iid) return PatternById(*g, p.id);
        return nullptr;
    }
    void* PatternById(CGrid& g, PATTERNID id) {
        // Each case casts to the exact interface before the result becomes a void pointer, because
        // the address can no longer be adjusted afterwards. A new pattern needs a case here, an
        // entry in the table of Pattern, and its base class.
        if (node_.kind == NodeKind::Table) {
            switch (id) {
            case UIA_GridPatternId: return static_cast<IGridProvider*>(this);
            case UIA_TablePatternId: return static_cast<ITableProvider*>(this);
            case UIA_SelectionPatternId: return static_cast<ISelectionProvider*>(this);
            default: return nullptr;
            }
        }
        if (!IsDataCell(node_)) return nullptr;
        // The default action decides between Invoke and Toggle, so a cell serves at most one of
        // them; a cell whose action is Edit serves neither.
        const CellAction action = DefaultActionOf(g, node_);
        switch (id) {
        case UIA_GridItemPatternId: return static_cast<IGridItemProvider*>(this);
        case UIA_TableItemPatternId: return static_cast<ITableItemProvider*>(this);
        case UIA_ValuePatternId: return static_cast<IValueProvider*>(this);
        case UIA_SelectionItemPatternId: return static_cast<ISelectionItemProvider*>(this);
        case UIA_ScrollItemPatternId: return static_cast<IScrollItemProvider*>(this);
        case UIA_InvokePatternId:
            return action == CellAction::Press ? static_cast<IInvokeProvider*>(this) : nullptr;
        case UIA_TogglePatternId:
            return action == CellAction::Toggle ? static_cast<IToggleProvider*>(this) : nullptr;
        default: return nullptr;
        }
    }

    HRESULT Property(CGrid& g, PROPERTYID id, VARIANT* v) {
        const NodeStates s = StatesOf(g, node_);
        switch (id) {
        case UIA_ControlTypePropertyId: SetInt(v, ControlTypeOf(node_)); break;
        case UIA_NamePropertyId:
            v->vt = VT_BSTR;
            v->bstrVal = AccessibleString(g, NodeName(g, node_));
            break;
        case UIA_HelpTextPropertyId:
            if (!IsDataCell(node_)) break;
            v->vt = VT_BSTR;
            v->bstrVal = AccessibleString(g, NodeDescription(g, node_));
            break;
        case UIA_LocalizedControlTypePropertyId:
            // The custom type has no name of its own to read out, so one is given; for the other
            // types UI Automation supplies it.
            if (ControlTypeOf(node_) != UiaCustomControlType) break;
            v->vt = VT_BSTR;
            v->bstrVal = SysAllocString(L"cell");
            break;
        case UIA_ClassNamePropertyId:
            if (node_.kind != NodeKind::Table) break;
            v->vt = VT_BSTR;
            v->bstrVal = SysAllocString(L"BRINTAL");
            break;
        case UIA_HasKeyboardFocusPropertyId: SetBool(v, s.focused); break;
        case UIA_IsKeyboardFocusablePropertyId: SetBool(v, s.focusable); break;
        case UIA_IsEnabledPropertyId: SetBool(v, true); break;
        case UIA_IsOffscreenPropertyId: SetBool(v, s.offscreen); break;
        case UIA_IsControlElementPropertyId:
        case UIA_IsContentElementPropertyId: SetBool(v, true); break;
        default: break;
        }
        // One test for the text cases above: each sets VT_BSTR before its string is made, so a
        // null string shows here. The type is put back to VT_EMPTY because a null BSTR would read
        // as empty text.
        if (v->vt == VT_BSTR && !v->bstrVal) {
            v->vt = VT_EMPTY;
            return E_OUTOFMEMORY;
        }
        return S_OK;
    }

    LONG refs_ = 1;
    AccessLink* link_;
    TableNode node_;
};

}  // namespace

IRawElementProviderSimple* NewUiaElement(AccessLink* link, const TableNode& node) {
    return static_cast<IRawElementProviderSimple*>(new (std::nothrow) UiaElement(link, node));
}

void RaiseUiaEvent(AccessLink* link, const TableNode& node, EVENTID event) {
    const UiaFunctions& uia = Uia();
    // The pointers may be null where the library or a function is absent. Asking whether anyone
    // listens comes before making the element, so events cost little when no client runs.
    if (!uia.RaiseAutomationEvent || !uia.ClientsAreListening || !uia.ClientsAreListening()) return;
    IRawElementProviderSimple* element = NewUiaElement(link, node);
    if (!element) return;
    uia.RaiseAutomationEvent(element, event);
    element->Release();
}

const UiaFunctions& Uia() {
    // Filled once, on the first call; if several threads arrive together, the language lets one do
    // it while the others wait. Loading the library by name at run time lets the program start
    // where it is absent, so callers must test a pointer before using it. The library is not freed
    // here, as the pointers lead into it.
    static const UiaFunctions functions = [] {
        UiaFunctions f;
        HMODULE core = LoadLibraryA("uiautomationcore.dll");
        if (!core) return f;
        f.ReturnRawElementProvider = reinterpret_cast<decltype(f.ReturnRawElementProvider)>(
            reinterpret_cast<void*>(GetProcAddress(core, "UiaReturnRawElementProvider")));
        f.HostProviderFromHwnd = reinterpret_cast<decltype(f.HostProviderFromHwnd)>(
            reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
        f.DisconnectProvider = reinterpret_cast<decltype(f.DisconnectProvider)>(
            reinterpret_cast<void*>(GetProcAddress(core, "UiaDisconnectProvider")));
        f.ClientsAreListening = reinterpret_cast<decltype(f.ClientsAreListening)>(
            reinterpret_cast<void*>(GetProcAddress(core, "UiaClientsAreListening")));
        f.RaiseAutomationEvent = reinterpret_cast<decltype(f.RaiseAutomationEvent)>(
            reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseAutomationEvent")));
        return f;
    }();
    return functions;
}
