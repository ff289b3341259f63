// A screen-reader client in a process of its own: walks the grid's accessible table, follows it
// with WinEvents while it sends real keys, and calls objects of a grid that has gone. Started by
// the access tests as "win_access_client.exe <scene> <grid window> <host window>"; its exit code
// is the number of failed checks, each printed.
#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "access_scene.h"

namespace {

// Counted up by Check and returned by main as the exit code, so 0 means that the scene passed.
int Failures = 0;
// A window of another process, set by main before a scene starts. OnEvent compares the windows of
// incoming events with it.
HWND Grid = nullptr;
HWND Host = nullptr;

// A failed check is printed and counted but doesn't end the scene. Later steps may therefore meet
// null objects, which the helpers below accept.
#define CHECK(condition) Check((condition), #condition, __LINE__, "")
#define CHECK_TEXT(actual, expected) CheckText((actual), (expected), #actual, __LINE__)

void Check(bool ok, const char* what, int line, const std::string& detail) {
    if (ok) return;
    ++Failures;
    std::printf("client line %d: check failed: %s %s\n", line, what, detail.c_str());
    // Flushed at once, so the message isn't lost in the buffer if the client ends abnormally
    // later.
    std::fflush(stdout);
}

void CheckText(const std::string& actual, const std::string& expected, const char* what, int line) {
    Check(actual == expected, what, line, "is \"" + actual + "\", expected \"" + expected + "\"");
}

// Converts the text and also frees the BSTR, so it fits answers the caller owns, and the pointer
// must not be used afterwards.
std::string Narrow(BSTR text) {
    if (!text) return "";
    // The count includes the closing NUL: "Porto" gives n = 6 and a string of 5 characters.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string s(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, &s[0], n, nullptr, nullptr);
    SysFreeString(text);
    return s;
}

// The child id that asks an object about itself rather than about one of its children.
VARIANT Self() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

// A null object or a failed call gives a marker text, which then shows up in the failed
// comparison. A success without a string comes out as an empty name.
std::string Name(IAccessible* a) {
    BSTR s = nullptr;
    if (!a || FAILED(a->get_accName(Self(), &s))) return "<no name>";
    return Narrow(s);
}
// Stricter than Name: S_FALSE, the MSAA answer for "there is none", gives the marker too.
std::string Value(IAccessible* a) {
    BSTR s = nullptr;
    if (!a || a->get_accValue(Self(), &s) != S_OK) return "<no value>";
    return Narrow(s);
}
std::string Description(IAccessible* a) {
    BSTR s = nullptr;
    if (!a || a->get_accDescription(Self(), &s) != S_OK) return "<no description>";
    return Narrow(s);
}
std::string DefaultAction(IAccessible* a) {
    BSTR s = nullptr;
    if (!a || a->get_accDefaultAction(Self(), &s) != S_OK) return "<none>";
    return Narrow(s);
}
// MSAA allows a role to be a string as well, so the type is checked before the number is read; -1
// stands for no usable answer.
long Role(IAccessible* a) {
    VARIANT v;
    VariantInit(&v);
    if (!a || FAILED(a->get_accRole(Self(), &v)) || v.vt != VT_I4) return -1;
    return v.lVal;
}
// A mask of STATE_SYSTEM_ bits, so callers test single bits rather than compare the whole number.
long State(IAccessible* a) {
    VARIANT v;
    VariantInit(&v);
    if (!a || FAILED(a->get_accState(Self(), &v)) || v.vt != VT_I4) return -1;
    return v.lVal;
}
long ChildCount(IAccessible* a) {
    long n = -1;
    if (!a || FAILED(a->get_accChildCount(&n))) return -1;
    return n;
}
// MSAA gives the left and top edges with a width and a height; this turns them into edges in
// screen pixels. For example 10, 20, 120, 22 becomes {10, 20, 130, 42}.
RECT Location(IAccessible* a) {
    long l = 0, t = 0, w = 0, h = 0;
    if (!a || FAILED(a->accLocation(&l, &t, &w, &h, Self()))) return {0, 0, 0, 0};
    return {l, t, l + w, t + h};
}

// The object a VARIANT answer holds (an object, or a child id of parent), counted once.
IAccessible* ObjectOf(IAccessible* parent, VARIANT v) {
    IAccessible* a = nullptr;
    // The reference inside the variant is used up here, so callers must not clear the variant as
    // well.
    if (v.vt == VT_DISPATCH && v.pdispVal) {
        v.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&a));
        v.pdispVal->Release();
    } else if (v.vt == VT_I4 && v.lVal == CHILDID_SELF && parent) {
        // The object itself was meant. The extra reference lets the caller release the result the
        // same way in each case.
        parent->AddRef();
        a = parent;
    } else if (v.vt == VT_I4 && parent) {
        IDispatch* d = nullptr;
        // Another child id has to be resolved by the parent, which may have no object for it; the
        // result is then null.
        if (parent->get_accChild(v, &d) == S_OK && d) {
            d->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&a));
            d->Release();
        }
    }
    return a;
}

// Positive ids count the children from 1. The table also accepts negative ids that name a cell
// directly, as WalkTree checks. The caller releases the result.
IAccessible* Child(IAccessible* parent, long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    IDispatch* d = nullptr;
    if (!parent || parent->get_accChild(v, &d) != S_OK || !d) return nullptr;
    IAccessible* a = nullptr;
    d->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&a));
    d->Release();
    return a;
}

// Null means that nothing lies in that direction, or that the call failed.
IAccessible* Navigated(IAccessible* from, long direction) {
    VARIANT end;
    VariantInit(&end);
    if (!from || from->accNavigate(direction, Self(), &end) != S_OK) return nullptr;
    return ObjectOf(from, end);
}

// The cell at row r (0: titles) and child k of the row (1: the row number).
IAccessible* CellAt(IAccessible* table, long row, long k) {
    // The title row is the table's child 1, so row 1 is child 2. CellAt(table, 2, 3) takes child 3
    // of the table and child 3 of that row, which is column 2: "232000".
    IAccessible* r = Child(table, row + 1);
    IAccessible* c = Child(r, k);
    // The cell holds its own reference, so the row object can go before it.
    if (r) r->Release();
    return c;
}

// Looks the cell up afresh, so after a sort it reads what the position holds now.
std::string NameAt(IAccessible* table, long row, long k) {
    IAccessible* c = CellAt(table, row, k);
    const std::string name = Name(c);
    if (c) c->Release();
    return name;
}

// Asks the window for its object, which lives in the grid's process; calls on it cross over to
// that process. The caller releases it.
IAccessible* Table() {
    IAccessible* table = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Grid, OBJID_CLIENT, IID_IAccessible,
                                          reinterpret_cast<void**>(&table))))
        return nullptr;
    return table;
}

// Out-of-context WinEvents are delivered while this thread handles its messages, so without
// pumping OnEvent would not run and no event would arrive.
void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// --- events ---

struct Event {
    DWORD event;
    HWND window;
    // For cells the child is minus the cell's index; CHILDID_SELF means the object as a whole.
    LONG object, child;
};
// Events in the order of their arrival: OnEvent appends and WaitFor takes from the front. Both run
// on the same thread, so no lock is needed.
std::vector<Event> Events;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    // The hook covers the whole desktop. Kept are events of the grid and of its direct child
    // windows, such as the in-place edit box.
    if (window == Grid || (window && GetParent(window) == Grid))
        Events.push_back({event, window, object, child});
}

// Waits (pumping) until an event satisfying pred has come; it and everything before are consumed.
bool WaitFor(const std::function<bool(const Event&)>& pred, Event* found = nullptr, DWORD ms = 5000) {
    const DWORD start = GetTickCount();
    for (;;) {
        for (size_t i = 0; i < Events.size(); ++i) {
            if (pred(Events[i])) {
                if (found) *found = Events[i];
                // Older events go along with the match, so a scene has to wait in the order in
                // which events come. Waiting for a selection event drops a focus event that came
                // before it.
                Events.erase(Events.begin(), Events.begin() + static_cast<long>(i) + 1);
                return true;
            }
        }
        // The unsigned difference stays right when the tick count wraps around. A timeout leaves
        // the collected events in place.
        if (GetTickCount() - start > ms) return false;
        // Sleeps for up to 20 ms but wakes early when a message comes in.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        Pump();
    }
}

// Narrows the wait to the client object, which leaves out events of the window itself, the caret
// or the scroll bars.
bool WaitForEvent(DWORD event, Event* found = nullptr) {
    return WaitFor([event](const Event& e) { return e.event == event && e.object == OBJID_CLIENT; }, found);
}

// The name of the object an event names, as a screen reader reads it.
std::string NameOfEvent(const Event& e, std::string* value = nullptr) {
    IAccessible* a = nullptr;
    VARIANT child;
    VariantInit(&child);
    // The answer is an object plus a child id, and both are needed: the object may stand for a
    // parent whose child is meant.
    if (AccessibleObjectFromEvent(e.window, e.object, e.child, &a, &child) != S_OK || !a) return "<none>";
    BSTR s = nullptr;
    std::string name = a->get_accName(child, &s) == S_OK ? Narrow(s) : "<no name>";
    if (value) {
        // Narrow has freed the name's string, so the pointer is reset before it is used for the
        // value.
        s = nullptr;
        *value = a->get_accValue(child, &s) == S_OK ? Narrow(s) : "<no value>";
    }
    a->Release();
    return name;
}

// Sends a real key press to whichever window has the keyboard focus. Modifiers go down before the
// key and come up after it in reverse order, so Ctrl+V makes four inputs.
void Key(WORD key, bool shift = false, bool ctrl = false) {
    std::vector<INPUT> in;
    auto add = [&](WORD k, bool up) {
        INPUT i = {};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = k;
        i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        in.push_back(i);
    };
    if (ctrl) add(VK_CONTROL, false);
    if (shift) add(VK_SHIFT, false);
    add(key, false);
    add(key, true);
    if (shift) add(VK_SHIFT, true);
    if (ctrl) add(VK_CONTROL, true);
    // One call for the whole sequence keeps other input from slipping in between the modifier and
    // the key.
    SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
}

void Request(SceneRequest request) {
    // Both processes get the same message number for the same name. The message is posted, so the
    // call returns before the host has acted, and scenes wait for an event or poll for the effect.
    PostMessageA(Host, RegisterWindowMessageA(SceneRequestName), request, 0);
}

// --- scenes ---

void WalkTree() {
    IAccessible* table = Table();
    CHECK(table != nullptr);
    if (!table) return;
    CHECK(Role(table) == ROLE_SYSTEM_TABLE);
    CHECK_TEXT(Name(table), "Cities");
    // 30 rows and the title row make 31 children.
    CHECK(ChildCount(table) == SceneRows + 1);

    IAccessible* titles = Child(table, 1);
    long titleBottom = 0;
    CHECK(Role(titles) == ROLE_SYSTEM_ROW);
    CHECK_TEXT(Name(titles), "Column titles");
    CHECK(ChildCount(titles) == 4);  // the corner and three shown columns; the hidden one left out
    // Child 1 is the corner, so child k shows column k - 1, whose title is SceneTitles[k - 2].
    for (long k = 2; k <= 4; ++k) {
        IAccessible* title = Child(titles, k);
        CHECK(Role(title) == ROLE_SYSTEM_COLUMNHEADER);
        CHECK_TEXT(Name(title), SceneTitles[k - 2]);
        // At least as high as set: the grid grows the title row for a font that needs more.
        CHECK(Location(title).bottom - Location(title).top >= SceneTitleHeight);
        // Kept for the first row below, which has to start right under the titles.
        titleBottom = Location(title).bottom;
        if (title) title->Release();
    }

    for (long row = 1; row <= 5; ++row) {
        IAccessible* r = Child(table, row + 1);
        CHECK(Role(r) == ROLE_SYSTEM_ROW);
        CHECK_TEXT(Name(r), "Row " + std::to_string(row));
        CHECK(ChildCount(r) == 4);
        IAccessible* number = Child(r, 1);
        CHECK(Role(number) == ROLE_SYSTEM_ROWHEADER);
        CHECK_TEXT(Name(number), std::to_string(row));
        // The running right edge starts at the row number and moves on with each cell, so a gap or
        // an overlap between neighbours shows up.
        long right = Location(number).right;
        // Up to 2 pixels are allowed between the titles and row 1.
        if (row == 1) CHECK(Location(number).top >= titleBottom && Location(number).top <= titleBottom + 2);
        for (long k = 2; k <= 4; ++k) {
            IAccessible* cell = Child(r, k);
            CHECK(Role(cell) == ROLE_SYSTEM_CELL);
            CHECK_TEXT(Name(cell), SceneCells[row - 1][k - 2]);
            CHECK_TEXT(Value(cell), SceneCells[row - 1][k - 2]);
            CHECK_TEXT(Description(cell), SceneTitles[k - 2]);
            const RECT box = Location(cell);
            CHECK(box.right - box.left == SceneWidths[k - 2]);
            CHECK(box.bottom - box.top == SceneRowHeight);
            CHECK(box.left >= right - 1 && box.left <= right + 1);  // next to the one before
            right = box.right;
            if (cell) cell->Release();
        }
        if (number) number->Release();
        if (r) r->Release();
    }

    // States and default actions.
    IAccessible* lisbon = CellAt(table, 1, 2);
    // Read once and tested for four bits. Lisbon is the starting cell of the cursor, so it is
    // focused and selected at the same time.
    const long lisbonState = State(lisbon);
    CHECK((lisbonState & STATE_SYSTEM_FOCUSED) != 0);
    CHECK((lisbonState & STATE_SYSTEM_SELECTED) != 0);
    CHECK((lisbonState & STATE_SYSTEM_READONLY) == 0);
    CHECK((lisbonState & STATE_SYSTEM_OFFSCREEN) == 0);
    CHECK_TEXT(DefaultAction(lisbon), "Edit");
    IAccessible* capital = CellAt(table, 1, 4);
    CHECK((State(capital) & STATE_SYSTEM_CHECKED) != 0);
    CHECK_TEXT(DefaultAction(capital), "Toggle");
    IAccessible* notCapital = CellAt(table, 2, 4);
    CHECK((State(notCapital) & STATE_SYSTEM_CHECKED) == 0);
    CHECK((State(notCapital) & STATE_SYSTEM_FOCUSED) == 0);
    IAccessible* button = CellAt(table, 5, 2);
    CHECK_TEXT(DefaultAction(button), "Press");
    IAccessible* readOnly = CellAt(table, 4, 3);
    CHECK((State(readOnly) & STATE_SYSTEM_READONLY) != 0);
    CHECK_TEXT(DefaultAction(readOnly), "<none>");
    IAccessible* last = CellAt(table, SceneRows, 2);
    // Ten rows fit, so row 30 is out of view. It still has an object with its text and is marked
    // as off screen.
    CHECK_TEXT(Name(last), "Town " + std::to_string(SceneRows));
    CHECK((State(last) & STATE_SYSTEM_OFFSCREEN) != 0);

    // Navigation.
    IAccessible* right = Navigated(lisbon, NAVDIR_RIGHT);
    CHECK_TEXT(Name(right), "545000");
    IAccessible* down = Navigated(lisbon, NAVDIR_DOWN);
    CHECK_TEXT(Name(down), "Porto");
    IAccessible* up = Navigated(lisbon, NAVDIR_UP);
    // Above row 1 come the titles, so moving up leaves the data and ends on the column's header.
    CHECK_TEXT(Name(up), "City");
    CHECK(Role(up) == ROLE_SYSTEM_COLUMNHEADER);
    IAccessible* left = Navigated(lisbon, NAVDIR_LEFT);
    CHECK(Role(left) == ROLE_SYSTEM_ROWHEADER);
    IAccessible* first = Navigated(table, NAVDIR_FIRSTCHILD);
    CHECK_TEXT(Name(first), "Column titles");
    IAccessible* lastRow = Navigated(table, NAVDIR_LASTCHILD);
    CHECK_TEXT(Name(lastRow), "Row " + std::to_string(SceneRows));
    // Column 3 is the last one shown. The hidden column 4 is not reached, and there is nothing to
    // release.
    CHECK(Navigated(capital, NAVDIR_RIGHT) == nullptr);

    // The table names any cell by a child id of its own: minus the cell's index.
    IAccessible* byId = Child(table, -(2 * SceneColumns + 2));
    // Row 2, column 2 has the index 2 * 4 + 2 = 10, so the id is -10.
    CHECK_TEXT(Name(byId), "232000");

    // Hit testing the middle of a cell finds it.
    const RECT porto = Location(down);
    VARIANT hit;
    VariantInit(&hit);
    // The point is given in screen pixels, as Location returns them. The answer may be an object
    // or a child id, and ObjectOf takes either.
    CHECK(table->accHitTest((porto.left + porto.right) / 2, (porto.top + porto.bottom) / 2, &hit) == S_OK);
    IAccessible* found = ObjectOf(table, hit);
    CHECK_TEXT(Name(found), "Porto");

    // Focus and selection of the table.
    VARIANT focus;
    VariantInit(&focus);
    CHECK(table->get_accFocus(&focus) == S_OK);
    IAccessible* focused = ObjectOf(table, focus);
    CHECK_TEXT(Name(focused), "Lisbon");
    VARIANT selection;
    VariantInit(&selection);
    // With a single cell selected the answer names that cell itself; FollowEvents meets the
    // enumerator that comes with more than one.
    CHECK(table->get_accSelection(&selection) == S_OK);
    IAccessible* selected = ObjectOf(table, selection);
    CHECK_TEXT(Name(selected), "Lisbon");

    // A lookup that failed has left a null pointer here, hence the test before each release.
    for (IAccessible* a : {lisbon, capital, notCapital, button, readOnly, last, right, down, up, left, first,
                           lastRow, byId, found, focused, selected, titles})
        if (a) a->Release();
    table->Release();
}

void FollowEvents() {
    // Set up before the first key so that no event is missed. The zeros mean all processes and
    // threads, and the out-of-context mode brings the calls into this process.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, OnEvent, 0, 0,
                                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    CHECK(hook != nullptr);
    Event e = {};

    // The cursor follows the arrow keys. Before a client has asked for the table only the focus is
    // announced, which is how the client finds it; reading it, the client asks.
    Key(VK_DOWN);
    // The cursor goes from row 1 to row 2 in column 1.
    CHECK(WaitForEvent(EVENT_OBJECT_FOCUS, &e));
    CHECK_TEXT(NameOfEvent(e), "Porto");
    Key(VK_RIGHT);
    CHECK(WaitForEvent(EVENT_OBJECT_FOCUS, &e));
    CHECK_TEXT(NameOfEvent(e), "232000");
    CHECK(WaitForEvent(EVENT_OBJECT_SELECTION, &e));
    CHECK_TEXT(NameOfEvent(e), "232000");

    // Shift+Down adds a cell to the selection.
    Key(VK_DOWN, true);
    CHECK(WaitForEvent(EVENT_OBJECT_SELECTIONADD, &e));
    CHECK_TEXT(NameOfEvent(e), "193000");
    IAccessible* table = Table();
    VARIANT selection;
    VariantInit(&selection);
    // More than one selected cell comes as an enumerator in a VT_UNKNOWN variant, not as an object
    // or a child id.
    CHECK(table && table->get_accSelection(&selection) == S_OK && selection.vt == VT_UNKNOWN);
    if (selection.vt == VT_UNKNOWN) {
        IEnumVARIANT* cells = nullptr;
        selection.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&cells));
        selection.punkVal->Release();
        VARIANT items[4];
        ULONG fetched = 0;
        // Four are asked for and two exist, so Next returns S_FALSE, its answer for fewer than
        // requested.
        CHECK(cells && cells->Next(4, items, &fetched) == S_FALSE);
        CHECK(fetched == 2);
        std::string names;
        for (ULONG i = 0; i < fetched; ++i) {
            // No parent is passed, so the items have to be objects. ObjectOf uses up the reference
            // held in the variant.
            IAccessible* a = ObjectOf(nullptr, items[i]);
            names += Name(a) + ";";
            if (a) a->Release();
        }
        CHECK_TEXT(names, "232000;193000;");
        if (cells) cells->Release();
    }

    // An edit: typing opens the in-place box, Enter stores the text.
    Key(VK_UP);
    // The cursor was on row 3, column 2 after Shift+Down. Up and Left bring it to row 2, column 1,
    // and both focus events are consumed on the way.
    CHECK(WaitForEvent(EVENT_OBJECT_FOCUS, &e));
    Key(VK_LEFT);
    CHECK(WaitForEvent(EVENT_OBJECT_FOCUS, &e));
    CHECK_TEXT(NameOfEvent(e), "Porto");
    Key('Z');
    // The edit box is a window of its own inside the grid, which tells its show event from those
    // of the grid.
    CHECK(WaitFor([](const Event& x) { return x.event == EVENT_OBJECT_SHOW && x.window != Grid; }));
    Key(VK_RETURN);
    CHECK(WaitForEvent(EVENT_OBJECT_VALUECHANGE, &e));
    // Row 2, column 1: -(2 * 4 + 1) = -9.
    CHECK(e.child == -(2 * SceneColumns + 1));
    std::string value;
    // The key was sent without Shift, so the text is a small "z", and it has replaced "Porto".
    CHECK_TEXT(NameOfEvent(e, &value), "z");
    CHECK_TEXT(value, "z");
    CHECK(WaitFor([](const Event& x) { return x.event == EVENT_OBJECT_HIDE && x.window != Grid; }));

    // A paste (the host put "p1\tp2" on the clipboard) changes two cells from the cursor on.
    CHECK(WaitForEvent(EVENT_OBJECT_FOCUS, &e));  // the cursor advanced down after the edit
    CHECK_TEXT(NameOfEvent(e), "Braga");
    Key('V', false, true);
    // The pasted texts land in row 3, columns 1 and 2, one event for each cell, from left to
    // right.
    CHECK(WaitForEvent(EVENT_OBJECT_VALUECHANGE, &e));
    CHECK_TEXT(NameOfEvent(e), "p1");
    CHECK(WaitForEvent(EVENT_OBJECT_VALUECHANGE, &e));
    CHECK_TEXT(NameOfEvent(e), "p2");

    // A cell set by the host's message.
    Request(RequestSetTextByMessage);
    CHECK(WaitForEvent(EVENT_OBJECT_VALUECHANGE, &e));
    // Row 1, column 2: -(1 * 4 + 2) = -6.
    CHECK(e.child == -(1 * SceneColumns + 2));
    CHECK_TEXT(NameOfEvent(e), "by host");

    // A sort reorders the rows.
    Request(RequestSortDescending);
    CHECK(WaitForEvent(EVENT_OBJECT_REORDER, &e));
    // The event names the table as a whole, since the order of its rows has changed and not a
    // single cell.
    CHECK(e.child == CHILDID_SELF);
    // The "z" typed above now sorts highest in column 1, so it leads the descending order. The
    // table object fetched before the sort is still in use.
    CHECK_TEXT(NameAt(table, 1, 2), "z");

    // Columns moved: the cells of a row come in the new display order.
    Request(RequestSwapFirstColumns);
    CHECK(WaitForEvent(EVENT_OBJECT_REORDER, &e));
    // Child 2 is the first cell after the row number, whichever column is shown there. After the
    // swap that is column 2.
    IAccessible* firstCell = CellAt(table, 1, 2);
    CHECK_TEXT(Description(firstCell), "Population");
    if (firstCell) firstCell->Release();

    // A deleted row too.
    Request(RequestDeleteLastRow);
    CHECK(WaitForEvent(EVENT_OBJECT_REORDER, &e));
    // 29 rows and the title row make 30, which happens to equal SceneRows.
    CHECK(ChildCount(table) == SceneRows);

    if (table) table->Release();
    UnhookWinEvent(hook);
}

// The child id that events carry for a cell: ChildOf(3, 1) = -13. It counts the columns
// themselves, while CellAt counts a row's children, where column 1 is child 2.
long ChildOf(long row, long column) { return -(row * SceneColumns + column); }

void ActOnCells() {
    // The hook comes before the first action, because the checks below wait for the events these
    // actions raise.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, OnEvent, 0, 0,
                                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    IAccessible* table = Table();
    CHECK(table != nullptr);
    if (!table) return;
    Event e = {};

    // Taking focus and selection moves the cursor; extending selects the block to the anchor.
    IAccessible* braga = CellAt(table, 3, 2);
    CHECK(braga->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, Self()) == S_OK);
    CHECK(WaitForEvent(EVENT_OBJECT_FOCUS, &e));
    CHECK(e.child == ChildOf(3, 1));
    // Comparing with both bits requires focus and selection together; a test against zero would
    // pass with one of them.
    CHECK((State(braga) & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED)) ==
          (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED));
    IAccessible* faro = CellAt(table, 4, 3);
    // The anchor is row 3, column 1, so extending to row 4, column 2 selects a block of four
    // cells.
    CHECK(faro->accSelect(SELFLAG_EXTENDSELECTION, Self()) == S_OK);
    CHECK(WaitForEvent(EVENT_OBJECT_SELECTIONWITHIN, &e));
    CHECK((State(faro) & STATE_SYSTEM_SELECTED) != 0);
    IAccessible* porto = CellAt(table, 2, 2);
    // Row 2 lies above the block, so Porto must not be selected.
    CHECK((State(porto) & STATE_SYSTEM_SELECTED) == 0);
    CHECK(porto->accSelect(SELFLAG_ADDSELECTION, Self()) == E_INVALIDARG);  // one block only

    // The default actions: toggle a boolean, press a button, open the editor; none on a read-only cell.
    IAccessible* notCapital = CellAt(table, 2, 4);
    // The cell held "FALSE". The action changes it as a user's toggle would, and the event names
    // cell -(2 * 4 + 3) = -11.
    CHECK(notCapital->accDoDefaultAction(Self()) == S_OK);
    CHECK(WaitForEvent(EVENT_OBJECT_VALUECHANGE, &e));
    CHECK(e.child == ChildOf(2, 3));
    CHECK_TEXT(Name(notCapital), "TRUE");
    CHECK((State(notCapital) & STATE_SYSTEM_CHECKED) != 0);
    IAccessible* button = CellAt(table, 5, 2);
    CHECK(button->accDoDefaultAction(Self()) == S_OK);
    IAccessible* readOnly = CellAt(table, 4, 3);
    CHECK(readOnly->accDoDefaultAction(Self()) == DISP_E_MEMBERNOTFOUND);
    IAccessible* lisbon = CellAt(table, 1, 2);
    CHECK(lisbon->accDoDefaultAction(Self()) == S_OK);
    // The action opens the in-place box, seen by the show event of a window other than the grid.
    CHECK(WaitFor([](const Event& x) { return x.event == EVENT_OBJECT_SHOW && x.window != Grid; }));

    // Released without a null test, since each of these pointers has already been used above.
    for (IAccessible* a : {braga, faro, porto, notCapital, button, readOnly, lisbon, table}) a->Release();
    UnhookWinEvent(hook);
}

// Waits (pumping) until cond holds.
bool Until(const std::function<bool()>& cond) {
    // 250 rounds of 20 ms give the condition about five seconds. It is tested before each sleep,
    // so a condition that already holds costs no wait.
    for (int i = 0; i < 250 && !cond(); ++i) {
        Sleep(20);
        Pump();
    }
    // Tested once more, so a change during the last round still counts.
    return cond();
}

void SurviveDestruction() {
    IAccessible* table = Table();
    CHECK(table != nullptr);
    if (!table) return;
    // These objects are taken while the grid is whole and held through both changes, so later
    // calls reach objects whose row or window is gone.
    IAccessible* lastCell = CellAt(table, SceneRows, 2);
    IAccessible* firstCell = CellAt(table, 1, 2);
    IAccessible* row = Child(table, 2);
    CHECK_TEXT(Name(lastCell), "Town " + std::to_string(SceneRows));

    // Its row deleted under it, a cell answers errors.
    Request(RequestDeleteLastRow);
    // The request is only posted, and this scene sets no event hook, so it polls. The count falls
    // from 31 to 30.
    CHECK(Until([&] { return ChildCount(table) == SceneRows; }));
    BSTR s = nullptr;
    // The cell stood for row 30, which no longer exists, while objects of the remaining rows go on
    // answering.
    CHECK(FAILED(lastCell->get_accName(Self(), &s)));
    CHECK_TEXT(Name(firstCell), "Lisbon");

    // The grid destroyed: every object answers errors, none crashes.
    Request(RequestDestroyGrid);
    // The window has to be gone before the calls below; otherwise they could still find a living
    // grid.
    CHECK(Until([] { return !IsWindow(Grid); }));
    long n = 0;
    CHECK(FAILED(table->get_accChildCount(&n)));
    CHECK(FAILED(table->get_accName(Self(), &s)));
    CHECK(FAILED(firstCell->get_accName(Self(), &s)));
    CHECK(FAILED(row->get_accChildCount(&n)));
    long l, t, w, h;
    CHECK(FAILED(firstCell->accLocation(&l, &t, &w, &h, Self())));
    IDispatch* d = nullptr;
    CHECK(FAILED(row->get_accParent(&d)));
    // The references are still the client's to give back, even though the window behind the
    // objects is gone.
    for (IAccessible* a : {lastCell, firstCell, row, table}) a->Release();
}

}  // namespace

// Runs a single scene per process, so the globals and collected events start fresh. Exit code 100
// stands for a wrong command line, apart from the count of failed checks.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::printf("usage: win_access_client <tree|events|act|destroy> <grid> <host>\n");
        return 100;
    }
    // Window handles come as hexadecimal text, and reading them as 64 bits keeps the full width of
    // a handle.
    Grid = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(argv[2], nullptr, 16)));
    Host = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(argv[3], nullptr, 16)));
    // The scenes make COM calls, so the thread joins an apartment first. A single-threaded one
    // fits a thread that pumps messages.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string scene = argv[1];
    if (scene == "tree")
        WalkTree();
    else if (scene == "events")
        FollowEvents();
    else if (scene == "destroy")
        SurviveDestruction();
    else if (scene == "act")
        ActOnCells();
    else
        return 100;
    // Reached after the scene has returned and released its objects, since COM must still be up
    // for those releases.
    CoUninitialize();
    std::printf("client %s: %d failed checks\n", scene.c_str(), Failures);
    return Failures;
}
