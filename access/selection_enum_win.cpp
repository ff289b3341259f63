// The selected cells as an enumeration: each cell's object is made when the client asks for it,
// so a selection of a million cells costs nothing until read.
#include <new>

#include "access/accessible_win.h"

namespace {

// Keeps just the index of the next selected cell, and SelectedCell looks each one up in the grid
// at the moment of the call. A selection changed between two calls therefore shows in what the
// rest of the enumeration yields.
class SelectionEnumeration final : public IEnumVARIANT {
public:
    SelectionEnumeration(AccessLink* link, int64_t next) : link_(link), next_(next) { link_->AddRef(); }
    ~SelectionEnumeration() { link_->Release(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (riid != IID_IUnknown && riid != IID_IEnumVARIANT) return E_NOINTERFACE;
        *out = static_cast<IEnumVARIANT*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override {
        if (fetched) *fetched = 0;
        if (!items) return E_POINTER;
        // Without fetched the client could not tell how many items were filled, so it may be left
        // out for a single item.
        if (count > 1 && !fetched) return E_INVALIDARG;
        CGrid* g = link_->grid;
        if (!g) return CO_E_OBJNOTCONNECTED;
        try {
            ULONG n = 0;
            TableNode cell;
            // Stops at the end of the selection. With 3 cells selected and count 2, the first call
            // fills 2 and returns S_OK, the second fills 1 and returns S_FALSE, leaving next_ at
            // 3.
            while (n < count && SelectedCell(*g, next_, cell)) {
                IAccessible* object = NewAccessible(link_, cell);
                if (!object) break;
                VariantInit(&items[n]);
                items[n].vt = VT_DISPATCH;
                items[n].pdispVal = object;
                ++n;
                ++next_;
            }
            if (fetched) *fetched = n;
            return n == count ? S_OK : S_FALSE;
        } catch (...) {
            return E_FAIL;
        }
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        CGrid* g = link_->grid;
        if (!g) return CO_E_OBJNOTCONNECTED;
        const int64_t total = SelectedCellCount(*g);
        next_ += count;
        // Skipping to exactly the end is still a success. With 5 cells, next_ at 3 and count 4,
        // next_ is pulled back from 7 to 5 and S_FALSE tells of the shortfall.
        if (next_ <= total) return S_OK;
        next_ = total;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        next_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** out) override {
        if (!out) return E_POINTER;
        *out = NewSelectionEnumeration(link_, next_);
        return *out ? S_OK : E_OUTOFMEMORY;
    }

private:
    LONG refs_ = 1;
    AccessLink* link_;
    int64_t next_;
};

}  // namespace

IEnumVARIANT* NewSelectionEnumeration(AccessLink* link, int64_t first) {
    return new (std::nothrow) SelectionEnumeration(link, first);
}
