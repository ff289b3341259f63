// The message list and the kinds of its arguments come from the public catalogue.
#include "argument_kinds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "brintal.h"

namespace {

// The size a fixed buffer has by the catalogue's description ("... an 11-byte buffer").
int DescribedBufferSize(const char* description) {
    // For "an 11-byte buffer" the walk back from the hyphen passes both digits and stops at the
    // space, and atoi then reads 11 and ends at the hyphen. With no digit before the hyphen atoi
    // gets "-byte" and gives 0, the same as a description without a size. Only the first "-byte"
    // counts.
    const char* mark = std::strstr(description, "-byte");
    if (!mark) return 0;
    const char* digits = mark;
    while (digits > description && digits[-1] >= '0' && digits[-1] <= '9') --digits;
    return std::atoi(digits);
}

// The fuzz host's way of giving an argument, from the catalogue's kinds of wParam and lParam.
MessageEntry EntryOf(UINT number, const char* name, const char* wKind, const char* lKind,
                     const char* description) {
    const std::string w = wKind, l = lKind;
    // Number is the fallback: a kind that no branch below names keeps it, and its lParam is then
    // sent as a plain value.
    MessageEntry m = {number, name, LParamKind::Number, 0};
    if (l == "TEXT")
        m.kind = LParamKind::TextIn;
    else if (l == "HANDLE")
        m.kind = LParamKind::Handle;
    else if (l == "INTARRAYIN")
        m.kind = LParamKind::IntArrayIn;
    else if (l == "INTARRAYOUT")
        m.kind = LParamKind::IntArrayOut;
    else if (l == "DOUBLEIN" || l == "INTIN")
        m = {number, name, LParamKind::FixedValueIn, l == "DOUBLEIN" ? 8 : 4};
    else if (l == "DOUBLEOUT" || l == "INTOUT")
        m = {number, name, LParamKind::FixedBufferOut, l == "DOUBLEOUT" ? 8 : 4};
    else if (l == "BUFFER" && w == "BUFFERSIZE")
        m.kind = LParamKind::SizedBufferOut;
    else if (l == "BUFFER" && w == "CELL")
        m.kind = LParamKind::CellTextOut;
    else if (l == "BUFFER")
        m = {number, name, LParamKind::FixedBufferOut, DescribedBufferSize(description)};
    return m;
}

std::vector<MessageEntry> BuildCatalogue() {
    std::vector<MessageEntry> list;
// The # operator turns the catalogue's tokens into string literals. Literals live as long as the
// program, so MessageEntry can keep the bare name pointer.
#define LIST_MESSAGE(number, name, handler, folder, wkind, lkind, answer, text) \
    list.push_back(EntryOf(number, "BRM_" #name, #wkind, #lkind, text));
    BRINTAL_MESSAGES(LIST_MESSAGE)
#undef LIST_MESSAGE
    return list;
}

const std::map<UINT, const char*>& WindowMessageNames() {
    static const std::map<UINT, const char*> names = {
        {WM_PAINT, "WM_PAINT"},
        {WM_PRINTCLIENT, "WM_PRINTCLIENT"},
        {WM_SIZE, "WM_SIZE"},
        {WM_SETTEXT, "WM_SETTEXT"},
        {WM_GETTEXT, "WM_GETTEXT"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_CHAR, "WM_CHAR"},
        {WM_TIMER, "WM_TIMER"},
        {WM_HSCROLL, "WM_HSCROLL"},
        {WM_VSCROLL, "WM_VSCROLL"},
        {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
        {WM_SETFONT, "WM_SETFONT"},
        {WM_GETFONT, "WM_GETFONT"},
        {WM_DPICHANGED, "WM_DPICHANGED"},
        {WM_DPICHANGED_AFTERPARENT, "WM_DPICHANGED_AFTERPARENT"},
        {WM_GETOBJECT, "WM_GETOBJECT"},
    };
    return names;
}

}  // namespace

const std::vector<MessageEntry>& CatalogueMessages() {
    // Built on the first call and not changed afterwards, so the entry pointers FindMessage hands
    // out stay valid.
    static const std::vector<MessageEntry> list = BuildCatalogue();
    return list;
}

// A linear search in catalogue order; if a number occurred twice, the first entry would win. Null
// means the number is no catalogue message, which Run takes as the sign of a window message.
const MessageEntry* FindMessage(UINT number) {
    for (const MessageEntry& m : CatalogueMessages())
        if (m.number == number) return &m;
    return nullptr;
}

const char* MessageName(UINT number) {
    if (const MessageEntry* m = FindMessage(number)) return m->name;
    const auto& names = WindowMessageNames();
    const auto found = names.find(number);
    if (found != names.end()) return found->second;
    // One buffer serves every unknown number, so the returned text holds only until the next such
    // call. Describe copies it into its own text at once.
    static char other[32];
    std::snprintf(other, sizeof other, "message %u", number);
    return other;
}
