// The grid's accessible table as the system meets it: WM_GETOBJECT's answer, made when a client
// first asks, and its end with the window.
#include "access/access_win.h"

#include <new>

#include "access/accessible_win.h"
#include "access/uia_provider_win.h"
#include "window/handlers_win.h"

namespace {

// The objects live in this module: once a client has one, the module stays loaded, so a host
// that frees the library cannot leave a client calling into nothing.
void KeepModuleLoaded() {
    static bool kept = false;
    HMODULE self = nullptr;
    if (!kept)
        kept = GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                                  reinterpret_cast<LPCSTR>(&KeepModuleLoaded), &self) != 0;
}

// Handing an object to another process needs COM on this thread; a host that has not started it
// gets a single-threaded apartment, kept for the thread's life.
void EnsureComOnThread() {
    thread_local bool ensured = false;
    if (ensured) return;
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (hr == S_FALSE) CoUninitialize();  // it was already started: leave its count as it was
    ensured = true;
}

}  // namespace

GridAccess* AccessOf(CGrid& g) {
    if (!g.Windows) return nullptr;
    GridAccess*& access = WindowsOf(g).Access;
    if (access) return access;
    GridAccess* made = new (std::nothrow) GridAccess;
    if (!made) return nullptr;
    made->link = new (std::nothrow) AccessLink;
    if (!made->link) {
        delete made;
        return nullptr;
    }
    made->link->grid = &g;
    made->link->window = GridWindow(g);
    access = made;
    return access;
}

// UI Automation's root element, made when a client first asks; 0 without uiautomationcore.dll.
LRESULT AnswerAutomation(CGrid& g, WPARAM wParam, LPARAM lParam) {
    GridAccess* access = AccessOf(g);
    if (!access || !Uia().ReturnRawElementProvider) return 0;
    if (!access->uiaRoot) {
        access->uiaRoot = NewUiaElement(access->link, TableItself());
        if (!access->uiaRoot) return 0;
        KeepModuleLoaded();
    }
    EnsureComOnThread();
    WindowsOf(g).AccessClients = true;
    return Uia().ReturnRawElementProvider(GridWindow(g), wParam, lParam,
                                          static_cast<IRawElementProviderSimple*>(access->uiaRoot));
}

LRESULT OnWindowGetObject(CGrid& g, WPARAM wParam, LPARAM lParam) {
    HWND window = GridWindow(g);
    if (static_cast<LONG>(lParam) == UiaRootObjectId) return AnswerAutomation(g, wParam, lParam);
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return DefWindowProcA(window, WM_GETOBJECT, wParam, lParam);
    GridAccess* access = AccessOf(g);
    if (!access) return 0;
    if (!access->root) {
        access->root = NewAccessible(access->link, TableItself());
        if (!access->root) return 0;
        KeepModuleLoaded();
    }
    EnsureComOnThread();
    WindowsOf(g).AccessClients = true;
    return LresultFromObject(IID_IAccessible, wParam, access->root);
}

void ReleaseAccess(CGrid& g) {
    if (!g.Windows || !WindowsOf(g).Access) return;
    GridAccess* access = WindowsOf(g).Access;
    WindowsOf(g).Access = nullptr;
    access->link->grid = nullptr;
    if (access->root) {
        CoDisconnectObject(access->root, 0);
        access->root->Release();
    }
    if (access->uiaRoot) {
        auto* root = static_cast<IRawElementProviderSimple*>(access->uiaRoot);
        if (Uia().ReturnRawElementProvider)
            Uia().ReturnRawElementProvider(access->link->window, 0, 0, nullptr);
        if (Uia().DisconnectProvider) Uia().DisconnectProvider(root);
        CoDisconnectObject(root, 0);
        root->Release();
    }
    access->link->Release();
    delete access;
}
