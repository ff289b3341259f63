// The hostile host: grid set-up, pointer arguments, random steps and the sanity check.
#include "fuzz_host.h"

#include <ole2.h>
#include <oleacc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

// Values around limits that matter to integer code: zero and sign, edges of 8, 16, 32 and 64 bits,
// and small cell indexes. Some change when narrowed to 32 bits: 0xFFFFFFFF becomes -1 and
// 0x100000000 becomes 0, so a check made after a narrowing cast sees a different number than one
// made before it.
const int64_t HostileValues[] = {0,
                                 1,
                                 -1,
                                 2,
                                 -2,
                                 5,
                                 6,
                                 7,
                                 50,
                                 51,
                                 127,
                                 128,
                                 255,
                                 300,
                                 306,
                                 307,
                                 65536,
                                 std::numeric_limits<int32_t>::max(),
                                 0x80000000ll,
                                 0xFFFFFFFFll,
                                 0x100000000ll,
                                 std::numeric_limits<int64_t>::max(),
                                 std::numeric_limits<int64_t>::min()};
const size_t HostileValueCount = sizeof HostileValues / sizeof HostileValues[0];

namespace {

const std::vector<std::string>& Texts() {
    // The order is part of the contract: PreparePointer takes item 1 as its short text, and the
    // known sequences of the message test name items 1 and 12 (the 5000 letters) by number. New
    // texts therefore belong at the end. The longest text must also stay shorter than the roomy
    // buffer, or the Roomy variant falls back to a guarded copy.
    static const std::vector<std::string> texts = {"",
                                                   "x",
                                                   "12",
                                                   "-1.5e308",
                                                   "1e309",
                                                   "TRUE",
                                                   "false",
                                                   "2020/01/05",
                                                   "12/31/9999",
                                                   "a\tb\r\nc",
                                                   "%s%n%d%%",
                                                   std::string(300, 'w'),
                                                   std::string(5000, 'z'),
                                                   "-",
                                                   "0x10",
                                                   " ",
                                                   "1,5",
                                                   "fuzz.state",
                                                   "nosuchfolder\\x.csv",
                                                   "\xff\xfe\x01",
                                                   "NaN"};
    return texts;
}

// Negative zero, magnitudes close to the largest double, the smallest denormal, and the two whole
// numbers just outside the signed 32-bit range on either side, which no cast to a 32-bit int can
// hold.
const double DoubleValues[] = {0.0, 1.5, -0.0, 1e308, -1e308, 4.9e-324, 2147483648.0, -2147483649.0};

// A class name longer than 15 characters is cut to fit the buffer, which cannot produce a false
// match because the names compared here have six characters.
bool IsVisibleDialog(HWND window, const char* cls) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    return IsWindowVisible(window) && std::strcmp(name, cls) == 0;
}

}  // namespace

// The index wraps over the 21 texts, so 25 gives item 4. The cast to an unsigned type comes before
// the remainder, which keeps a negative index inside the list too.
const std::string& PoolText(int index) { return Texts()[static_cast<size_t>(index) % Texts().size()]; }
int PoolTextCount() { return static_cast<int>(Texts().size()); }

// Records the constructing thread, so the object must be created on the thread that drives the
// grid. The watcher reads thread_, stop_ and answered_ as soon as it starts, which is why watcher_
// has to stay the last member declared: members are initialised in declaration order.
ModalAnswerer::ModalAnswerer() : thread_(GetCurrentThreadId()), watcher_([this] { Watch(); }) {}

// The flag has to be set before the join, or Watch would never leave its loop. The join may wait
// for the rest of a 20 ms sleep, and it must happen, because destroying a joinable std::thread
// ends the process.
ModalAnswerer::~ModalAnswerer() {
    stop_ = true;
    watcher_.join();
}

// Polls from a second thread because the driving thread is stuck inside the modal loop of the box
// or menu until somebody answers it. The loop ends only through stop_, set by the destructor.
void ModalAnswerer::Watch() {
    while (!stop_) {
        EnumThreadWindows(
            thread_,
            [](HWND window, LPARAM context) {
                auto* self = reinterpret_cast<ModalAnswerer*>(context);
                // The system gives dialogs and message boxes the class #32770, and pop-up menus
                // #32768.
                if (IsVisibleDialog(window, "#32770")) {
                    // Posted rather than sent: a send would block the watcher until the other
                    // thread handled it. A dialog that ignores the cancel command still finds
                    // WM_CLOSE next in its queue.
                    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                    PostMessageA(window, WM_CLOSE, 0, 0);
                    // Counts answers rather than windows: a dialog still visible at the next pass,
                    // 20 ms later, is answered and counted again.
                    ++self->answered_;
                } else if (IsVisibleDialog(window, "#32768")) {
                    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
                    ++self->answered_;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(this));
        Sleep(20);
    }
}

// The region holds 1 MiB, enough for the largest array PreparePointer asks for (65536 entries of 4
// bytes, 262144 bytes). The roomy buffer's 8192 bytes leave space for the longest pool text.
FuzzHost::FuzzHost() : region_(1 << 20), roomy_(8192) {
    font_ = CreateFontA(18, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    deletedFont_ = CreateFontA(19, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    // Deleted at once, but the handle value is kept: Handle steps pass it as one that used to name
    // a font. The destructor must not delete it again.
    DeleteObject(deletedFont_);
    // A shared system icon, so the destructor leaves it alone.
    icon_ = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    HDC screen = GetDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    host_ = CreateHostWindow(&record_, 800, 600);
    ResetGrid();
}

FuzzHost::~FuzzHost() {
    // Destroying the host window destroys its child grid as well. That and the message pump come
    // before the objects are deleted, since the grid may still hold font_ or bitmap_ from a Handle
    // step.
    if (host_) DestroyWindow(host_);
    PumpMessages();
    DeleteObject(font_);
    DeleteObject(bitmap_);
}

void FuzzHost::ResetGrid() {
    // A step may have destroyed the grid already, so the handle is tested before it is used.
    // Pending messages are pumped before the new window exists.
    if (grid_ && IsWindow(grid_)) DestroyWindow(grid_);
    PumpMessages();
    grid_ = CreateWindowExA(0, BRINTAL_CLASSNAME, "Fuzz", WS_CHILD | WS_VISIBLE, 0, 0, 640, 400, host_,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(77)), GetModuleHandleA(nullptr),
                            nullptr);
    for (int r = 1; r <= 20; ++r) {
        // The answer is the index of the new row's first cell; the other cells of the row follow
        // it one by one.
        const LRESULT first = SendMessageA(grid_, BRM_APPENDROW, 0, 0);
        for (int c = 0; c < 5; ++c) {
            // The second column gets numbers that are out of order and repeat after 13 rows: rows
            // 1, 2 and 3 hold 7, 1 and 8, and row 14 holds 7 again. Sorting on it therefore has to
            // move rows and meets equal keys.
            const std::string text = c == 1 ? std::to_string(r * 7 % 13) : "row " + std::to_string(r);
            SendMessageA(grid_, BRM_SETCELLTEXT, static_cast<WPARAM>(first + c),
                         reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
}

int64_t FuzzHost::Columns() const { return SendMessageA(grid_, BRM_GETCOLUMNS, 0, 0); }
int64_t FuzzHost::Rows() const { return SendMessageA(grid_, BRM_GETROWS, 0, 0); }

// Turns the step's variant into the lParam to send and leaves in expectedLimit_ what CheckBuffers
// needs afterwards. It may also rewrite step.wParam so that the size told to the grid matches the
// block behind it, so the caller must send step.wParam only after this returns.
LPARAM FuzzHost::PreparePointer(const MessageEntry& entry, Step& step) {
    // With the limit at the buffer's full size the later check finds nothing, which is right for
    // paths that never hand out the roomy buffer. The refill removes what the previous step wrote,
    // which would otherwise count against this one.
    expectedLimit_ = roomy_.Size();
    guardBlock_ = nullptr;
    roomy_.Refill();
    const bool roomy = step.pointer == PointerVariant::Roomy;
    const bool atGuard =
        step.pointer == PointerVariant::AtGuard || step.pointer == PointerVariant::SmallAtGuard;
    // Picks the memory for a block of the given size. Roomy falls back to a guarded block when the
    // size exceeds the roomy buffer: 65536 array entries need 262144 bytes, more than 8192. The
    // Null variant gets a null pointer.
    auto give = [&](size_t bytes) -> char* {
        if (roomy && bytes <= roomy_.Size()) {
            expectedLimit_ = bytes;
            return roomy_.Data();
        }
        if (atGuard || roomy) {
            guardBytes_ = bytes;
            return guardBlock_ = region_.BlockAtEnd(bytes);
        }
        return nullptr;
    };
    switch (entry.kind) {
    case LParamKind::Number: return step.lParam;
    case LParamKind::TextIn: {
        if (step.pointer == PointerVariant::Null) return 0;
        const std::string& text =
            step.pointer == PointerVariant::SmallAtGuard ? PoolText(1) : PoolText(step.text);
        // Strictly smaller, so the terminator fits as well.
        if (roomy && text.size() < roomy_.Size()) {
            std::memcpy(roomy_.Data(), text.c_str(), text.size() + 1);
            expectedLimit_ = roomy_.Size();  // checked as unchanged instead
            return reinterpret_cast<LPARAM>(roomy_.Data());
        }
        return reinterpret_cast<LPARAM>(region_.TextAtEnd(text));
    }
    case LParamKind::FixedBufferOut: return reinterpret_cast<LPARAM>(give(static_cast<size_t>(entry.bytes)));
    case LParamKind::FixedValueIn: {
        char* p = give(static_cast<size_t>(entry.bytes));
        if (!p) return 0;
        // Eight bytes are filled as a double and any other size as a 32-bit integer, so a
        // catalogue entry of this kind must document at least 4 bytes. The step's text number
        // chooses the value: 10 gives double number 2 of the 8, or hostile value number 10.
        if (entry.bytes == 8) {
            const double v =
                DoubleValues[static_cast<size_t>(step.text) % (sizeof DoubleValues / sizeof(double))];
            std::memcpy(p, &v, 8);
        } else {
            const int32_t v =
                static_cast<int32_t>(HostileValues[static_cast<size_t>(step.text) % HostileValueCount]);
            std::memcpy(p, &v, 4);
        }
        return reinterpret_cast<LPARAM>(p);
    }
    case LParamKind::CellTextOut: {
        // The grid itself is asked for the length, so the buffer is exactly as large as a host
        // following the rules would make it. A negative answer counts as 0 and still leaves one
        // byte for the terminator.
        const LRESULT length = SendMessageA(grid_, BRM_GETCELLTEXTLENGTH, step.wParam, 0);
        return reinterpret_cast<LPARAM>(give(static_cast<size_t>(length < 0 ? 0 : length) + 1));
    }
    case LParamKind::SizedBufferOut: {
        if (step.pointer == PointerVariant::Null) return 0;
        // The size told to the grid becomes 0, 1, 2 or 5 bytes, chosen by the text number: 4 gives
        // 0, 5 gives 1, 6 gives 2 and 7 gives 5. These are the sizes where cutting a text and
        // placing its terminator go wrong most easily.
        if (step.pointer == PointerVariant::SmallAtGuard)
            step.wParam = static_cast<WPARAM>(step.text % 4 == 3 ? 5 : step.text % 4);
        // Hostile sizes would claim more memory than stands behind the pointer. Since wParam is
        // unsigned here, -1 is clamped too: to 8192 for the roomy buffer, otherwise to 64.
        if (step.wParam > roomy_.Size()) step.wParam = roomy ? roomy_.Size() : 64;
        return reinterpret_cast<LPARAM>(give(static_cast<size_t>(step.wParam)));
    }
    case LParamKind::IntArrayIn:
    case LParamKind::IntArrayOut: {
        const uint64_t count = step.wParam;
        // The count is left as it is and goes out with a null pointer, so the grid still sees the
        // huge or negative number.
        if (count > 65536) return 0;
        char* p = give(static_cast<size_t>(count) * 4);
        if (!p || entry.kind == LParamKind::IntArrayOut) return reinterpret_cast<LPARAM>(p);
        // Starts from 1, 2, 3 and so on, then the text number decides: a multiple of 3 gives a
        // shuffled permutation, a remainder of 1 replaces one entry with a hostile value, and a
        // remainder of 2 keeps the plain order. The generator is seeded with the same number, so a
        // repeated step passes the same array.
        std::vector<int32_t> entries(static_cast<size_t>(count));
        std::iota(entries.begin(), entries.end(), 1);
        std::mt19937 shuffle(static_cast<unsigned>(step.text));
        if (step.text % 3 == 0) std::shuffle(entries.begin(), entries.end(), shuffle);
        if (step.text % 3 == 1 && !entries.empty())
            entries[shuffle() % entries.size()] =
                static_cast<int32_t>(HostileValues[shuffle() % HostileValueCount]);
        if (!entries.empty()) std::memcpy(p, entries.data(), entries.size() * 4);
        return reinterpret_cast<LPARAM>(p);
    }
    case LParamKind::Handle:
        // The variants mean something else for handles: Roomy is a live object of the kind the
        // message expects, AtGuard the deleted font, and Null passes the step's own number as if
        // it were a handle.
        switch (step.pointer) {
        case PointerVariant::Roomy:
            return step.message == BRM_SETFONT   ? reinterpret_cast<LPARAM>(font_)
                   : step.message == BRM_SETICON ? reinterpret_cast<LPARAM>(icon_)
                                                 : reinterpret_cast<LPARAM>(bitmap_);
        case PointerVariant::AtGuard: return reinterpret_cast<LPARAM>(deletedFont_);
        case PointerVariant::SmallAtGuard:
            return reinterpret_cast<LPARAM>(bitmap_);  // a handle of the wrong kind
        default: return step.lParam;
        }
    }
    return step.lParam;
}

// Only the Roomy variant is examined, because a write past a guarded block faults by itself. It
// must run before the next PreparePointer, which refills the buffer and resets the limit.
std::string FuzzHost::CheckBuffers(const MessageEntry& entry, const Step& step) {
    if (entry.kind == LParamKind::TextIn && step.pointer == PointerVariant::Roomy &&
        PoolText(step.text).size() < roomy_.Size()) {
        const std::string& text = PoolText(step.text);
        // The comparison includes the terminator, so a grid that cuts the text in place is found;
        // the canary check then covers the bytes behind it.
        if (std::memcmp(roomy_.Data(), text.c_str(), text.size() + 1) != 0)
            return "the grid changed a text it was given";
        if (roomy_.WrittenPast(text.size() + 1)) return "the grid wrote past a text it was given";
        return "";
    }
    if (entry.kind == LParamKind::Number || entry.kind == LParamKind::Handle) return "";
    if (step.pointer == PointerVariant::Roomy && roomy_.WrittenPast(expectedLimit_))
        return "the grid wrote past the " + std::to_string(expectedLimit_) + " bytes it was given";
    return "";
}

std::string FuzzHost::Describe(const Step& step) const {
    // Indexed by PointerVariant, so the order has to follow that enum.
    static const char* const variants[] = {"null", "roomy buffer", "block at guard page",
                                           "small block at guard page"};
    char text[400];
    std::snprintf(text, sizeof text, "%s(wParam=0x%llx [%lld], lParam=0x%llx [%lld])",
                  MessageName(step.message), static_cast<unsigned long long>(step.wParam),
                  static_cast<long long>(step.wParam), static_cast<unsigned long long>(step.lParam),
                  static_cast<long long>(step.lParam));
    std::string d = text;
    const MessageEntry* entry = FindMessage(step.message);
    if (entry && entry->kind != LParamKind::Number)
        d += std::string(" pointer: ") + variants[static_cast<int>(step.pointer)] + ", pool item " +
             std::to_string(step.text);
    return d;
}

// Handles messages without a catalogue entry. Several are produced through the system call that
// normally causes them, so that the window's real state changes along with the message.
LRESULT FuzzHost::SendWindowMessage(const Step& step) {
    switch (step.message) {
    case WM_PAINT:
        // A bare WM_PAINT would find no invalid area to draw. Invalidating first and then updating
        // makes the grid paint its whole client area before this returns.
        InvalidateRect(grid_, nullptr, TRUE);
        UpdateWindow(grid_);
        return 0;
    case WM_PRINTCLIENT: CaptureClient(grid_); return 0;
    case WM_SIZE:
        // Here wParam and lParam carry the width and height for a real resize, not the packed
        // values of the message.
        SetWindowPos(grid_, nullptr, 0, 0, static_cast<int>(step.wParam), static_cast<int>(step.lParam),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    case WM_SETTEXT:
        return SendMessageA(grid_, WM_SETTEXT, 0,
                            reinterpret_cast<LPARAM>(region_.TextAtEnd(PoolText(step.text))));
    case WM_GETTEXT: {
        // The block has exactly the size the grid is told, so one character too many hits the
        // guard page. The size must fit the region; RandomStep keeps it below 40.
        char* block = region_.BlockAtEnd(static_cast<size_t>(step.wParam));
        return SendMessageA(grid_, WM_GETTEXT, step.wParam, reinterpret_cast<LPARAM>(block));
    }
    case WM_GETOBJECT: {
        // As a client takes it: the object the answer holds is unmarshalled and released.
        const LRESULT answer = SendMessageA(grid_, WM_GETOBJECT, step.wParam, step.lParam);
        IAccessible* object = nullptr;
        // Zero means no object and a negative answer is an error code, so only a positive one is
        // unmarshalled. The reference obtained belongs to this code and has to be released.
        if (answer > 0 && static_cast<LONG>(step.lParam) == OBJID_CLIENT &&
            SUCCEEDED(
                ObjectFromLresult(answer, IID_IAccessible, step.wParam, reinterpret_cast<void**>(&object))) &&
            object)
            object->Release();
        return answer;
    }
    case WM_SETFOCUS: SetFocus(grid_); return 0;
    case WM_KILLFOCUS: SetFocus(host_); return 0;
    default: return SendMessageA(grid_, step.message, step.wParam, step.lParam);
    }
}

std::string FuzzHost::Run(const Step& original) {
    // PreparePointer may change wParam, so the work is done on a copy and the caller's step stays
    // as generated. A description made from that step shows the original number, not a clamped
    // one.
    Step step = original;
    const MessageEntry* entry = FindMessage(step.message);
    if (!entry) {
        SendWindowMessage(step);
        PumpMessages();
        return "";
    }
    const LPARAM lParam = PreparePointer(*entry, step);
    SendMessageA(grid_, step.message, step.wParam, lParam);
    // The buffers are checked before pumping, so a fault reported here comes from the message
    // itself and not from work it posted.
    const std::string fault = CheckBuffers(*entry, step);
    PumpMessages();
    return fault;
}

// The checks are not passive: they overwrite the title in cell 1 and send the row count again, so
// every later step sees a grid touched by them.
std::string FuzzHost::CheckSanity() {
    if (!IsWindow(grid_)) return "the grid window is gone";
    const int64_t C = Columns(), rows = Rows(), capacity = SendMessageA(grid_, BRM_GETCAPACITY, 0, 0);
    // A virtual grid takes its own count again and answers 1 (nothing changes); its store holds the
    // titles alone, whatever the rows.
    const bool hosted = SendMessageA(grid_, BRM_SETVIRTUALROWCOUNT, static_cast<WPARAM>(rows), 0) == 1;
    const int64_t storedRows = hosted ? 0 : rows;
    char text[300];
    // The store holds a title row, the data rows and one extra cell. With 5 columns and 20 rows it
    // needs at least 21 * 5 + 1 = 106 cells; 105 divides by 5, and the allocated rows must be 106
    // / 5 = 21. A virtual grid of 5 columns must have exactly 6.
    if (C < 1 || C > 65535 || rows < 0 || capacity < C + 1 || (capacity - 1) % C != 0 ||
        (storedRows + 1) * C + 1 > capacity || (hosted && capacity != C + 1) ||
        SendMessageA(grid_, BRM_GETALLOCATEDROWS, 0, 0) != capacity / C) {
        std::snprintf(text, sizeof text,
                      "store out of shape: COLUMNS %lld, ROWS %lld, capacity %lld, allocated rows %lld",
                      static_cast<long long>(C), static_cast<long long>(rows),
                      static_cast<long long>(capacity),
                      static_cast<long long>(SendMessageA(grid_, BRM_GETALLOCATEDROWS, 0, 0)));
        return text;
    }
    // A text stored into a column title reads back unchanged.
    ++checks_;
    // The counter makes each probe different from the last, so a title left over from an earlier
    // check cannot pass for a successful store.
    const std::string probe = "fuzz check " + std::to_string(checks_);
    SendMessageA(grid_, BRM_SETCELLTEXT, 1, reinterpret_cast<LPARAM>(probe.c_str()));
    if (SendMessageA(grid_, BRM_GETCELLTEXTLENGTH, 1, 0) != static_cast<LRESULT>(probe.size()))
        return "text round trip: wrong length";
    char* back = region_.BlockAtEnd(probe.size() + 1);
    SendMessageA(grid_, BRM_GETCELLTEXT, 1, reinterpret_cast<LPARAM>(back));
    if (probe != back) return "text round trip: read back \"" + std::string(back, strnlen(back, 64)) + "\"";
    // Any other cell's text fits the length the grid gives for it.
    const int64_t index = static_cast<int64_t>(checks_ * 7919 % static_cast<unsigned long long>(capacity));
    const LRESULT length = SendMessageA(grid_, BRM_GETCELLTEXTLENGTH, static_cast<WPARAM>(index), 0);
    if (length < 0) return "negative text length";
    // This reuses the memory behind back, so the probe has to be compared first.
    char* cell = region_.BlockAtEnd(static_cast<size_t>(length) + 1);
    SendMessageA(grid_, BRM_GETCELLTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(cell));
    // The block starts out full of nonzero canary bytes. A missing terminator therefore counts as
    // length + 1 and an early one as less, and both are reported.
    if (strnlen(cell, static_cast<size_t>(length) + 1) != static_cast<size_t>(length))
        return "cell " + std::to_string(index) + ": text and its length differ";
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    for (DWORD i = 0; i < count && i < 64; ++i)
        if (!HeapValidate(heaps[i], 0, nullptr)) return "a heap of the process is corrupt";
    return "";
}

// Of 100 draws about 45 are hostile values, 25 lie between -3 and 20, 25 fall in or just past the
// cells, and 5 are any 64-bit number; preferCells turns those last 5 into cell indexes.
WPARAM FuzzHost::RandomNumber(std::mt19937_64& random, bool preferCells) {
    const int pick = static_cast<int>(random() % 100);
    if (pick < 45) return static_cast<WPARAM>(HostileValues[random() % HostileValueCount]);
    if (pick < 70) return static_cast<WPARAM>(static_cast<int64_t>(random() % 24) - 3);
    if (pick < 95 || preferCells) {
        const int64_t C = Columns(), rows = Rows();
        // With 5 columns and 20 rows this gives 0 to 117, while the last cell is 105, so some
        // indexes miss the table by a little.
        return static_cast<WPARAM>(random() % static_cast<uint64_t>((rows + 3) * C + 3));
    }
    return static_cast<WPARAM>(random());
}

Step FuzzHost::RandomStep(std::mt19937_64& random) {
    static const UINT windowMessages[] = {
        WM_PAINT,       WM_PRINTCLIENT, WM_SIZE,          WM_SETTEXT,
        WM_GETTEXT,     WM_KEYDOWN,     WM_CHAR,          WM_TIMER,
        WM_HSCROLL,     WM_VSCROLL,     WM_MOUSEWHEEL,    WM_MOUSEMOVE,
        WM_LBUTTONDOWN, WM_LBUTTONUP,   WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
        WM_SETFOCUS,    WM_KILLFOCUS,   WM_COMMAND,       WM_GETTEXTLENGTH,
        WM_SETFONT,     WM_GETFONT,     WM_DPICHANGED,    WM_DPICHANGED_AFTERPARENT,
        WM_GETOBJECT};
    Step step;
    // A seed replays the same steps only while the draws keep their number and order. A draw added
    // or removed here shifts all that follow.
    step.text = static_cast<int>(random() % 1000);
    step.pointer = static_cast<PointerVariant>(random() % static_cast<int>(PointerVariant::Count));
    if (random() % 100 < 85) {
        const auto& list = CatalogueMessages();
        step.message = list[random() % list.size()].number;
        step.wParam = RandomNumber(random, false);
        step.lParam = static_cast<LPARAM>(RandomNumber(random, false));
        // A column order is only plausible when its count equals the number of columns, which
        // random numbers would seldom hit.
        if ((step.message == BRM_SETCOLUMNORDER || step.message == BRM_GETCOLUMNORDER) && random() % 100 < 60)
            step.wParam = static_cast<WPARAM>(Columns());
        // A virtual grid's export, copy and printing ask its parent for every row, in time by their
        // number (the sweep gives every count): random steps keep the count where a step ends soon.
        if (step.message == BRM_SETVIRTUALROWCOUNT) step.wParam %= 100001;
        return step;
    }
    step.message = windowMessages[random() % (sizeof windowMessages / sizeof windowMessages[0])];
    static const int sizes[] = {0, 1, 5, 50, 300, 640, 1500};
    // The range runs from -20 to 679 and from -20 to 429, so on a grid of 640 by 400 some points
    // lie outside each edge.
    const int x = static_cast<int>(random() % 700) - 20, y = static_cast<int>(random() % 450) - 20;
    switch (step.message) {
    case WM_SIZE:
        step.wParam = static_cast<WPARAM>(sizes[random() % 7]);
        step.lParam = sizes[random() % 7];
        break;
    case WM_GETTEXT: step.wParam = random() % 40; break;
    case WM_KEYDOWN:
    case WM_CHAR:
        step.wParam = random() % 256;
        step.lParam = 1;
        break;
    case WM_TIMER: step.wParam = random() % 2 ? 100 : 50; break;
    case WM_HSCROLL:
    // The request codes run from 0 to 8, SB_ENDSCROLL. The position keeps only its low 16 bits, so
    // 65536 arrives as 0.
    case WM_VSCROLL: step.wParam = MAKEWPARAM(random() % 9, random() % 70000); break;
    case WM_MOUSEWHEEL:
        // From 5 notches one way to 5 the other, at 120 a notch. The cast to WORD keeps the bits
        // of a negative delta, which a receiver reads back as a signed short.
        step.wParam = MAKEWPARAM(0, static_cast<WORD>((static_cast<int>(random() % 11) - 5) * 120));
        step.lParam = MAKELPARAM(x, y);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        step.wParam = random() % 2 ? MK_LBUTTON : 0;
        step.lParam = MAKELPARAM(x, y);
        break;
    case WM_COMMAND: {
        static const int ids[] = {601, 602, 603, 604, 605, 606, 607, 608, 609,   610,  611,
                                  612, 613, 614, 615, 616, 701, 702, 750, 0x501, 0x444};
        step.wParam =
            MAKEWPARAM(ids[random() % (sizeof ids / sizeof ids[0])], random() % 2 ? BN_CLICKED : EN_CHANGE);
        break;
    }
    case WM_SETFONT:
        // A font of the system's, none, or any handle at all.
        step.wParam = random() % 3 == 0 ? reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT))
                                        : (random() % 2 ? 0 : RandomNumber(random, false));
        step.lParam = random() % 2;
        break;
    case WM_GETOBJECT: {
        // The client object, the window's, UI Automation's root, or any id at all.
        static const LONG ids[] = {OBJID_CLIENT, OBJID_CLIENT, OBJID_WINDOW, -25, 0, 1, -1};
        step.wParam = random() % 2 ? 0 : RandomNumber(random, false);
        // Three of four steps draw from the table, where the client object stands twice, so at
        // least 3/4 * 2/7, about 21 %, ask for it and reach the unmarshalling in
        // SendWindowMessage.
        step.lParam = random() % 4 ? static_cast<LPARAM>(ids[random() % (sizeof ids / sizeof ids[0])])
                                   : static_cast<LPARAM>(RandomNumber(random, false));
        break;
    }
    case WM_DPICHANGED: {
        static const int dpis[] = {0, 47, 96, 120, 144, 192, 961, 65535};
        const int dpi = dpis[random() % (sizeof dpis / sizeof dpis[0])];
        // Both halves carry the same DPI, and lParam stays 0, so there is no suggested rectangle.
        step.wParam = MAKEWPARAM(dpi, dpi);
        break;
    }
    default: break;
    }
    return step;
}
