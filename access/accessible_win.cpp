// The accessible object of the table, of a row and of a cell: one small class that keeps only its
// node and the link to its grid, and answers every question from the grid's record. No exception
// leaves a method; once the grid is gone each answers CO_E_OBJNOTCONNECTED, and a node that no
// longer exists (its row deleted, its column hidden) E_FAIL.
#include <climits>
#include <new>

#include "access/access_text_win.h"
#include "access/accessible_win.h"
#include "access/cell_actions_win.h"
#include "access/uia_provider_win.h"
#include "cells/store.h"

namespace {

// Saturates instead of wrapping, because LONG has 32 bits on Windows while counts and coordinates
// are worked out in 64. A count of 3,000,000,000 comes out as 2,147,483,647, where a plain cast
// would give a negative number.
LONG ClampToLong(int64_t v) {
    return static_cast<LONG>(v < LONG_MIN ? LONG_MIN : v > LONG_MAX ? LONG_MAX : v);
}

// The position decides a cell's role: row 0 holds the column titles and column 0 the row headers.
// Row 0 is tested first, so the corner at row 0, column 0 is a column header; row 3, column 0 is a
// row header and row 3, column 2 a plain cell.
LONG RoleOf(const TableNode& node) {
    switch (node.kind) {
    case NodeKind::Table: return ROLE_SYSTEM_TABLE;
    case NodeKind::Row: return ROLE_SYSTEM_ROW;
    case NodeKind::Cell: break;
    }
    if (node.row == 0) return ROLE_SYSTEM_COLUMNHEADER;
    return node.column == 0 ? ROLE_SYSTEM_ROWHEADER : ROLE_SYSTEM_CELL;
}

LONG StateBits(const NodeStates& s) {
    LONG bits = 0;
    if (s.focusable) bits |= STATE_SYSTEM_FOCUSABLE;
    if (s.focused) bits |= STATE_SYSTEM_FOCUSED;
    if (s.selectable) bits |= STATE_SYSTEM_SELECTABLE;
    if (s.selected) bits |= STATE_SYSTEM_SELECTED;
    if (s.readOnly) bits |= STATE_SYSTEM_READONLY;
    if (s.checked) bits |= STATE_SYSTEM_CHECKED;
    if (s.offscreen) bits |= STATE_SYSTEM_OFFSCREEN;
    return bits;
}

bool IsDataCell(const TableNode& node) {
    return node.kind == NodeKind::Cell && node.row >= 1 && node.column >= 1;
}

// Hands the caller's one count on the object over to the variant, so the caller must not release
// it. A null object leaves the variant as it was; callers run VariantInit first and read a
// remaining VT_EMPTY as having no object to give.
void SetDispatch(VARIANT* v, IAccessible* object) {
    if (!object) return;
    v->vt = VT_DISPATCH;
    v->pdispVal = object;
}

void SetSelf(VARIANT* v) {
    v->vt = VT_I4;
    v->lVal = CHILDID_SELF;
}

// Methods that describe the node go through Answer, which fetches the grid from the link, turns
// the child id into a node with Resolve, and runs a lambda on the two. Text wraps Answer for
// string results. Parents, children and neighbours are handed out as new objects, so two objects
// may stand for the same node and no pointer between objects has to be kept up to date.
class TableAccessible final : public IAccessible, public IServiceProvider {
public:
    TableAccessible(AccessLink* link, const TableNode& node) : link_(link), node_(node) { link_->AddRef(); }
    ~TableAccessible() { link_->Release(); }

    // --- IUnknown ---
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // IServiceProvider is a second base with its own IUnknown, so its pointer differs from
        // that of IAccessible. IUnknown is answered through IAccessible each time, since COM
        // compares IUnknown pointers to tell whether two interfaces belong to one object.
        if (riid == IID_IServiceProvider)
            *out = static_cast<IServiceProvider*>(this);
        else if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible)
            *out = static_cast<IAccessible*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // --- IServiceProvider: the UI Automation element of the same node (IAccessibleEx) ---
    HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (service != __uuidof(IAccessibleEx)) return E_NOINTERFACE;
        return Answer(SelfId(), [&](CGrid&, const TableNode& n) {
            IRawElementProviderSimple* element = NewUiaElement(link_, n);
            if (!element) return E_OUTOFMEMORY;
            // NewUiaElement returns the element with one count, and a successful QueryInterface
            // adds the client's. Releasing ours afterwards leaves the client as sole owner, or
            // destroys the element when riid is not supported.
            const HRESULT hr = element->QueryInterface(riid, out);
            element->Release();
            return hr;
        });
    }

    // --- IDispatch: clients call the interface's methods directly ---
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // --- IAccessible ---
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        return Answer(SelfId(), [&](CGrid&, const TableNode& n) -> HRESULT {
            // The table is the top node of the grid, so its parent is the standard object of the
            // window, which leads on to the rest of the window tree. Rows and cells get a new
            // object for ParentOf.
            if (n.kind == NodeKind::Table)
                return CreateStdAccessibleObject(link_->window, OBJID_WINDOW, IID_IDispatch,
                                                 reinterpret_cast<void**>(parent));
            *parent = NewAccessible(link_, ParentOf(n));
            return *parent ? S_OK : E_OUTOFMEMORY;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return Answer(SelfId(), [&](CGrid& g, const TableNode& n) {
            *count = ClampToLong(ChildCount(g, n));
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (child.vt == VT_I4 && child.lVal == CHILDID_SELF) return E_INVALIDARG;
        return Answer(child, [&](CGrid&, const TableNode& n) {
            *object = NewAccessible(link_, n);
            return *object ? S_OK : E_OUTOFMEMORY;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Text(child, name, [](CGrid& g, const TableNode& n, std::string& s) {
            s = NodeName(g, n);
            return true;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return Text(child, value, [](CGrid& g, const TableNode& n, std::string& s) {
            s = NodeValue(g, n);
            return IsDataCell(n);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return Text(child, description, [](CGrid& g, const TableNode& n, std::string& s) {
            s = NodeDescription(g, n);
            return IsDataCell(n);
        });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!role) return E_POINTER;
        VariantInit(role);
        return Answer(child, [&](CGrid&, const TableNode& n) {
            role->vt = VT_I4;
            role->lVal = RoleOf(n);
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!state) return E_POINTER;
        VariantInit(state);
        return Answer(child, [&](CGrid& g, const TableNode& n) {
            state->vt = VT_I4;
            state->lVal = StateBits(StatesOf(g, n));
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override { return Nothing(help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (topic) *topic = 0;
        return Nothing(file);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
        return Nothing(shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (!focus) return E_POINTER;
        VariantInit(focus);
        return Answer(SelfId(), [&](CGrid& g, const TableNode& n) {
            if (!g.HasFocus) return S_FALSE;
            const TableNode cursor = CellOfIndex(g, g.Cursor.CURSORCELL);
            // The cursor counts as on a cell when its index lies past the first COLUMNS indexes
            // and its node still exists. With 5 columns an index of 5 fails and 6 can pass; the
            // NodeExists test covers a column hidden or a row removed under the cursor.
            const bool onCell = g.Cursor.CURSORCELL > g.Table.COLUMNS && NodeExists(g, cursor);
            // The answer depends on who is asked. The table names itself while the cursor is on no
            // data cell, the cursor's cell names itself, and the table or the cursor's row hands
            // out an object for that cell. Another row or cell leaves focus empty and returns
            // S_FALSE.
            if (n.kind == NodeKind::Table && !onCell) {
                SetSelf(focus);
            } else if (onCell && n == cursor) {
                SetSelf(focus);
            } else if (onCell &&
                       (n.kind == NodeKind::Table || (n.kind == NodeKind::Row && n.row == cursor.row))) {
                SetDispatch(focus, NewAccessible(link_, cursor));
            }
            return focus->vt == VT_EMPTY ? S_FALSE : S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (!selection) return E_POINTER;
        VariantInit(selection);
        return Answer(SelfId(), [&](CGrid& g, const TableNode& n) {
            if (n.kind != NodeKind::Table) return S_FALSE;
            const int64_t count = SelectedCellCount(g);
            TableNode cell;
            // Three shapes of answer: nothing selected leaves VT_EMPTY with S_FALSE, one cell is
            // handed out as its own object, and several come as an enumeration starting at index
            // 0.
            if (count == 1 && SelectedCell(g, 0, cell)) {
                SetDispatch(selection, NewAccessible(link_, cell));
            } else if (count > 1) {
                IEnumVARIANT* cells = NewSelectionEnumeration(link_, 0);
                if (!cells) return E_OUTOFMEMORY;
                selection->vt = VT_UNKNOWN;
                selection->punkVal = cells;
            }
            return selection->vt == VT_EMPTY ? S_FALSE : S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Text(child, action, [](CGrid& g, const TableNode& n, std::string& s) {
            const CellAction a = DefaultActionOf(g, n);
            s = ActionName(a);
            return a != CellAction::None;
        });
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return Answer(child, [&](CGrid& g, const TableNode& n) { return Select(g, n, flags); });
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        if (!left || !top || !width || !height) return E_POINTER;
        *left = *top = *width = *height = 0;
        return Answer(child, [&](CGrid& g, const TableNode& n) {
            // BoxOf gives client coordinates, and the screen position of client point (0, 0) is
            // the shift to add. A box from 40 to 120 across, in a window whose client area starts
            // at x = 300, yields left 340 and width 80; the shift drops out of the width.
            const NodeBox b = BoxOf(g, n);
            POINT origin = {0, 0};
            ClientToScreen(link_->window, &origin);
            *left = ClampToLong(b.left + origin.x);
            *top = ClampToLong(b.top + origin.y);
            *width = ClampToLong(b.right - b.left);
            *height = ClampToLong(b.bottom - b.top);
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_POINTER;
        VariantInit(end);
        // The range check also guards the cast to Direction below, which relies on Direction
        // numbering its values as the NAVDIR constants do, 1 for up to 8 for last child.
        if (direction < NAVDIR_UP || direction > NAVDIR_LASTCHILD) return E_INVALIDARG;
        return Answer(start, [&](CGrid& g, const TableNode& n) {
            const bool fromSelf = start.vt == VT_I4 && start.lVal == CHILDID_SELF;
            if ((direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) && !fromSelf)
                return E_INVALIDARG;
            TableNode to;
            if (!Navigate(g, n, static_cast<Direction>(direction), to)) return S_FALSE;
            SetDispatch(end, NewAccessible(link_, to));
            return end->vt == VT_EMPTY ? E_OUTOFMEMORY : S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
        if (!hit) return E_POINTER;
        VariantInit(hit);
        return Answer(SelfId(), [&](CGrid& g, const TableNode& n) {
            POINT p = {x, y};
            ScreenToClient(link_->window, &p);
            const NodeBox own = BoxOf(g, n);
            // The right and bottom edges are outside: a box from 40 to 120 takes x = 40 to 119, so
            // a point on a shared edge belongs to one neighbour.
            if (p.x < own.left || p.x >= own.right || p.y < own.top || p.y >= own.bottom) return S_FALSE;
            const TableNode found = NodeAt(g, p.x, p.y);
            // below tells whether the hit node lies under the node asked. The table accepts a row
            // or a cell, a row accepts its own cells, and a cell accepts nothing and answers with
            // itself. A row hit where it has no cell finds the row again and also answers
            // CHILDID_SELF.
            const bool below = found.kind != NodeKind::Table && !(found == n) &&
                               (n.kind == NodeKind::Table || (n.kind == NodeKind::Row && found.row == n.row &&
                                                              found.kind == NodeKind::Cell));
            if (below)
                SetDispatch(hit, NewAccessible(link_, found));
            else
                SetSelf(hit);
            return hit->vt == VT_EMPTY ? E_OUTOFMEMORY : S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return Answer(child, [&](CGrid& g, const TableNode& n) { return DoDefaultAction(g, n); });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return Connected(E_NOTIMPL); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return Connected(E_NOTIMPL); }

private:
    // Serves as the child argument in methods that have none, so that they pass the same checks in
    // Answer.
    static VARIANT SelfId() {
        VARIANT v;
        VariantInit(&v);
        SetSelf(&v);
        return v;
    }

    HRESULT Connected(HRESULT answer) const { return link_->grid ? answer : CO_E_OBJNOTCONNECTED; }

    // The node a child id names: this object for CHILDID_SELF; for the table its rows (1 on) and
    // its cells (negative ids, see CellChildId); for a row its cells (1 on).
    HRESULT Resolve(const CGrid& g, const VARIANT& child, TableNode& target) const {
        if (child.vt != VT_I4) return E_INVALIDARG;
        // The own node is checked before the id is read: an object whose row is gone answers
        // E_FAIL, even for an id that would otherwise be E_INVALIDARG.
        if (!NodeExists(g, node_)) return E_FAIL;
        const LONG id = child.lVal;
        if (id == CHILDID_SELF) {
            target = node_;
            return S_OK;
        }
        if (node_.kind == NodeKind::Table && id < 0)
            return CellOfChildId(g, id, target) ? S_OK : E_INVALIDARG;
        return ChildOf(g, node_, id, target) ? S_OK : E_INVALIDARG;
    }

    // Runs an answer for the node the child id names, with the grid still there; no exception
    // leaves it.
    template <typename Work>
    HRESULT Answer(const VARIANT& child, Work work) {
        try {
            // The grid is read from the link on each call and not kept, because the link's pointer
            // is cleared when the window goes. The try block covers Resolve as well as the work,
            // since a C++ exception must not cross a COM call.
            CGrid* g = link_->grid;
            if (!g) return CO_E_OBJNOTCONNECTED;
            TableNode target;
            const HRESULT resolved = Resolve(*g, child, target);
            if (resolved != S_OK) return resolved;
            return work(*g, target);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_FAIL;
        }
    }

    // A text answer: has is false for a node without one (DISP_E_MEMBERNOTFOUND, no string).
    template <typename Work>
    HRESULT Text(const VARIANT& child, BSTR* out, Work work) {
        if (!out) return E_POINTER;
        *out = nullptr;
        return Answer(child, [&](CGrid& g, const TableNode& n) {
            std::string text;
            if (!work(g, n, text)) return DISP_E_MEMBERNOTFOUND;
            *out = AccessibleString(g, text);
            return *out ? S_OK : E_OUTOFMEMORY;
        });
    }

    HRESULT Nothing(BSTR* out) const {
        if (!out) return E_POINTER;
        *out = nullptr;
        return Connected(DISP_E_MEMBERNOTFOUND);
    }

    static HRESULT Select(CGrid& g, const TableNode& n, long flags) {
        if (!IsDataCell(n)) return DISP_E_MEMBERNOTFOUND;
        if (flags & (SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION)) return E_INVALIDARG;  // one block only
        // Translates flag by flag: SELFLAG_TAKEFOCUS with SELFLAG_TAKESELECTION becomes
        // TakeCellFocus | TakeCellSelection, that is 3. With no flag set how is 0, and
        // SelectCellFor then changes neither cursor nor selection and returns S_OK.
        const unsigned how = (flags & SELFLAG_TAKEFOCUS ? TakeCellFocus : 0u) |
                             (flags & SELFLAG_TAKESELECTION ? TakeCellSelection : 0u) |
                             (flags & SELFLAG_EXTENDSELECTION ? ExtendCellSelection : 0u);
        return SelectCellFor(g, n, how);
    }

    static HRESULT DoDefaultAction(CGrid& g, const TableNode& n) {
        return RunCellAction(g, n, DefaultActionOf(g, n));
    }

    LONG refs_ = 1;
    AccessLink* link_;
    // A position and not a row's identity: it is not changed after construction, so when rows
    // shift, the object speaks for whatever now stands there.
    TableNode node_;
};

}  // namespace

IAccessible* NewAccessible(AccessLink* link, const TableNode& node) {
    return new (std::nothrow) TableAccessible(link, node);
}
