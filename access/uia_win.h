// What UI Automation needs that the toolchain's headers lack: the pattern interfaces the table
// serves, the control types, and the functions of uiautomationcore.dll, which is loaded when a
// client first asks (a system without it still loads the grid).
#pragma once

#include <windows.h>

#include <ole2.h>
#include <uiautomationclient.h>
#include <uiautomationcore.h>

// --- what the toolchain's API header has but cannot be included from C++ ---
constexpr LONG UiaRootObjectId = -25;
// A runtime id array that starts with this value is only a partial id: UI Automation puts the host
// window's own id in its place, which keeps ids apart between windows.
constexpr int UiaAppendRuntimeId = 3;

// --- events ---
constexpr EVENTID UiaFocusChangedEvent = 20005;
constexpr EVENTID UiaElementAddedToSelectionEvent = 20010;
constexpr EVENTID UiaElementSelectedEvent = 20012;
// Raised on the container when a selection changes too much for an event per item; the two events
// above are raised on the items.
constexpr EVENTID UiaSelectionInvalidatedEvent = 20013;

// --- control types ---
constexpr int UiaDataGridControlType = 50028;
constexpr int UiaDataItemControlType = 50029;
constexpr int UiaCustomControlType = 50025;
constexpr int UiaHeaderControlType = 50034;
constexpr int UiaHeaderItemControlType = 50035;

// The interfaces below pass this and the toggle state as a plain int, which has the size of a COM
// enum, so the calls match the system's signatures without its enum types.
enum UiaRowOrColumnMajor { UiaRowMajor = 0 };
enum UiaToggleState { UiaToggleOff = 0, UiaToggleOn = 1 };
// The literal has the top bit set and does not fit a signed 32-bit value, so the cast is needed;
// the result is negative, and FAILED() holds for it and for the two codes below.
constexpr HRESULT UiaElementNotEnabled = static_cast<HRESULT>(0x80040200L);
constexpr HRESULT UiaElementNotAvailable = static_cast<HRESULT>(0x80040201L);
constexpr HRESULT UiaInvalidOperation = static_cast<HRESULT>(0x80131509L);

// --- the pattern interfaces, in their vtable order ---
#define UIA_PATTERN_IID(name, l, w1, w2, b0, b1, b2, b3, b4, b5, b6, b7) \
    inline constexpr IID IID_##name = {l, w1, w2, {b0, b1, b2, b3, b4, b5, b6, b7}};
// Clients ask for a pattern by these bytes, so a single wrong one makes QueryInterface miss it.
// Being inline constexpr, they can be included in several sources without a duplicate symbol or an
// extra import library.
UIA_PATTERN_IID(IGridProvider, 0xb17d6187, 0x0907, 0x464b, 0xa1, 0x68, 0x0e, 0xf1, 0x7a, 0x15, 0x72, 0xb1)
UIA_PATTERN_IID(IGridItemProvider, 0xd02541f1, 0xfb81, 0x4d64, 0xae, 0x32, 0xf5, 0x20, 0xf8, 0xa6, 0xdb, 0xd1)
UIA_PATTERN_IID(ITableProvider, 0x9c860395, 0x97b3, 0x490a, 0xb5, 0x2a, 0x85, 0x8c, 0xc2, 0x2a, 0xf1, 0x66)
UIA_PATTERN_IID(ITableItemProvider, 0xb9734fa6, 0x771f, 0x4d78, 0x9c, 0x90, 0x25, 0x17, 0x99, 0x93, 0x49,
                0xcd)
UIA_PATTERN_IID(IValueProvider, 0xc7935180, 0x6fb3, 0x4201, 0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a)
UIA_PATTERN_IID(ISelectionItemProvider, 0x2acad808, 0xb2d4, 0x452d, 0xa4, 0x07, 0x91, 0xff, 0x1a, 0xd1, 0x67,
                0xb2)
UIA_PATTERN_IID(ISelectionProvider, 0xfb8b03af, 0x3bdf, 0x48d4, 0xbd, 0x36, 0x1a, 0x65, 0x79, 0x3b, 0xe1,
                0x68)
UIA_PATTERN_IID(IInvokeProvider, 0x54fcb24b, 0xe18e, 0x47a2, 0xb4, 0xd3, 0xec, 0xcb, 0xe7, 0x75, 0x99, 0xa2)
UIA_PATTERN_IID(IToggleProvider, 0x56d00bd0, 0xc4f4, 0x433c, 0xa8, 0x36, 0x1a, 0x52, 0xa5, 0x7e, 0x08, 0x92)
UIA_PATTERN_IID(IScrollItemProvider, 0x2360c714, 0x4bf1, 0x4b26, 0xba, 0x65, 0x9b, 0x21, 0x31, 0x61, 0x27,
                0xeb)
#undef UIA_PATTERN_IID

struct IGridProvider : IUnknown {
    // Position in the struct is the contract: IUnknown fills vtable slots 0 to 2, so this is slot
    // 3 and get_ColumnCount slot 5. Reordering or inserting a method still compiles but makes
    // clients call the wrong one. Row and column count from 0.
    virtual HRESULT STDMETHODCALLTYPE GetItem(int row, int column, IRawElementProviderSimple** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowCount(int* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnCount(int* count) = 0;
};
struct IGridItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Row(int* row) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Column(int* column) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowSpan(int* span) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ColumnSpan(int* span) = 0;
    // The element is handed out with a reference that the caller releases, as with every interface
    // pointer returned through these methods.
    virtual HRESULT STDMETHODCALLTYPE get_ContainingGrid(IRawElementProviderSimple** grid) = 0;
};
struct ITableProvider : IUnknown {
    // The array holds IUnknown pointers to elements, and the caller destroys it, which releases
    // them.
    virtual HRESULT STDMETHODCALLTYPE GetRowHeaders(SAFEARRAY** headers) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumnHeaders(SAFEARRAY** headers) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RowOrColumnMajor(int* major) = 0;
};
struct ITableItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetRowHeaderItems(SAFEARRAY** headers) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetColumnHeaderItems(SAFEARRAY** headers) = 0;
};
struct IValueProvider : IUnknown {
    // The string belongs to the caller and is only good during the call, while the BSTR that
    // get_Value returns is allocated by the provider and freed by the caller.
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL* readOnly) = 0;
};
struct ISelectionItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
    // BOOL is four bytes with TRUE as 1, unlike the two-byte VARIANT_BOOL of IAccessible and
    // IDispatch, where true is -1.
    virtual HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL* selected) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple** container) = 0;
};
struct ISelectionProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetSelection(SAFEARRAY** selection) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CanSelectMultiple(BOOL* multiple) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelectionRequired(BOOL* required) = 0;
};
struct IInvokeProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke() = 0;
};
struct IToggleProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Toggle() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ToggleState(int* state) = 0;
};
struct IScrollItemProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE ScrollIntoView() = 0;
};

// --- uiautomationcore.dll, found at run time ---
struct UiaFunctions {
    // WINAPI is part of each pointer's type: on 32-bit x86 the callee pops the arguments, and a
    // mismatch would corrupt the stack.
    LRESULT(WINAPI* ReturnRawElementProvider)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*) = nullptr;
    HRESULT(WINAPI* HostProviderFromHwnd)(HWND, IRawElementProviderSimple**) = nullptr;
    // A later addition to the library than its neighbours, so it can be null where they are set;
    // test it by itself.
    HRESULT(WINAPI* DisconnectProvider)(IRawElementProviderSimple*) = nullptr;
    BOOL(WINAPI* ClientsAreListening)() = nullptr;
    HRESULT(WINAPI* RaiseAutomationEvent)(IRawElementProviderSimple*, EVENTID) = nullptr;
};
// The functions of uiautomationcore.dll; ReturnRawElementProvider null when the system has none.
const UiaFunctions& Uia();

// --- the client side of uiautomationcore.dll, which the tests read the tree through ---
DECLARE_HANDLE(HUIANODE);
enum UiaConditionKind { UiaConditionTrue = 0 };
struct UiaConditionRecord {
    int kind;
};
// Handed to the library by address, so field order and sizes must stay as they are. In a 64-bit
// build the fields lie at 0, 8, 16, 24, 32, 40 and 44, with padding after scope and propertyCount.
struct UiaCacheRequestRecord {
    UiaConditionRecord* viewCondition;
    int scope;  // 1: the element itself
    PROPERTYID* properties;
    int propertyCount;
    PATTERNID* patterns;
    int patternCount;
    int elementMode;  // 1: full
};
struct UiaClientFunctions {
    // Each node obtained here or from NodeFromVariant is owned by the caller and given back
    // through NodeRelease.
    HRESULT(WINAPI* NodeFromHandle)(HWND, HUIANODE*) = nullptr;
    HRESULT(WINAPI* GetPropertyValue)(HUIANODE, PROPERTYID, VARIANT*) = nullptr;
    // The SAFEARRAY receives the requested data and the BSTR the shape of the tree; the caller
    // frees both.
    HRESULT(WINAPI* Navigate)
    (HUIANODE, int, UiaConditionRecord*, UiaCacheRequestRecord*, SAFEARRAY**, BSTR*) = nullptr;
    HRESULT(WINAPI* NodeFromVariant)(VARIANT*, HUIANODE*) = nullptr;
    BOOL(WINAPI* NodeRelease)(HUIANODE) = nullptr;
};
