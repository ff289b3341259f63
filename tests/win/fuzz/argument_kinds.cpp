// The message list comes from the public catalogue; the pointer kinds are the fuzz host's own.
#include "argument_kinds.h"

#include <cstdio>
#include <map>

#include "brintal.h"

namespace {

struct PointerArgument {
    UINT number;
    LParamKind kind;
    int bytes;
};

// Messages whose lParam is a pointer or a handle, with the sizes their reference gives.
const PointerArgument PointerArguments[] = {
    {BRM_SETCELLTEXT, LParamKind::TextIn, 0},          {BRM_COMPARECELLTEXT, LParamKind::TextIn, 0},
    {BRM_CRC32, LParamKind::TextIn, 0},                {BRM_SETCELLDATE, LParamKind::TextIn, 0},
    {BRM_GETDATESERIAL, LParamKind::TextIn, 0},        {BRM_SETDATE, LParamKind::TextIn, 0},
    {BRM_TESTDATE, LParamKind::TextIn, 0},             {BRM_SAVESTATE, LParamKind::TextIn, 0},
    {BRM_LOADSTATE, LParamKind::TextIn, 0},            {BRM_EXPORTCSV, LParamKind::TextIn, 0},
    {BRM_MARKMATCHES, LParamKind::TextIn, 0},          {BRM_SETEDITTEXT, LParamKind::TextIn, 0},
    {BRM_ADDDROPDOWNITEM, LParamKind::TextIn, 0},      {BRM_FORMATDATESERIAL, LParamKind::FixedBufferOut, 11},
    {BRM_GETTODAY, LParamKind::FixedBufferOut, 11},    {BRM_GETDATETEXT, LParamKind::FixedBufferOut, 19},
    {BRM_GETWEEKDAYNAME, LParamKind::FixedBufferOut, 10}, {BRM_GETWEEKDAYABBR, LParamKind::FixedBufferOut, 4},
    {BRM_GETRANGESUM, LParamKind::FixedBufferOut, 8},  {BRM_GETCELLDOUBLE, LParamKind::FixedBufferOut, 8},
    {BRM_GETCELLINT, LParamKind::FixedBufferOut, 4},   {BRM_SETCELLDOUBLE, LParamKind::FixedValueIn, 8},
    {BRM_SETCELLINT, LParamKind::FixedValueIn, 4},     {BRM_GETCELLTEXT, LParamKind::CellTextOut, 0},
    {BRM_COPYCELLTEXT, LParamKind::CellTextOut, 0},    {BRM_GETEDITTEXT, LParamKind::SizedBufferOut, 0},
    {BRM_SETCOLUMNORDER, LParamKind::IntArrayIn, 0},   {BRM_GETCOLUMNORDER, LParamKind::IntArrayOut, 0},
    {BRM_SETICON, LParamKind::Handle, 0},              {BRM_SETFONT, LParamKind::Handle, 0},
    {BRM_SETBACKGROUNDBITMAP, LParamKind::Handle, 0},
};

std::vector<MessageEntry> BuildCatalogue() {
    std::vector<MessageEntry> list;
#define LIST_MESSAGE(number, name, handler) list.push_back({number, "BRM_" #name, LParamKind::Number, 0});
    BRINTAL_MESSAGES(LIST_MESSAGE)
#undef LIST_MESSAGE
    for (MessageEntry& m : list)
        for (const PointerArgument& p : PointerArguments)
            if (p.number == m.number) {
                m.kind = p.kind;
                m.bytes = p.bytes;
            }
    return list;
}

const std::map<UINT, const char*>& WindowMessageNames() {
    static const std::map<UINT, const char*> names = {
        {WM_PAINT, "WM_PAINT"},         {WM_PRINTCLIENT, "WM_PRINTCLIENT"}, {WM_SIZE, "WM_SIZE"},
        {WM_SETTEXT, "WM_SETTEXT"},     {WM_GETTEXT, "WM_GETTEXT"},         {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_CHAR, "WM_CHAR"},           {WM_TIMER, "WM_TIMER"},             {WM_HSCROLL, "WM_HSCROLL"},
        {WM_VSCROLL, "WM_VSCROLL"},     {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},   {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"}, {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_SETFOCUS, "WM_SETFOCUS"},   {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_COMMAND, "WM_COMMAND"},     {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
    };
    return names;
}

}  // namespace

const std::vector<MessageEntry>& CatalogueMessages() {
    static const std::vector<MessageEntry> list = BuildCatalogue();
    return list;
}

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
    static char other[32];
    std::snprintf(other, sizeof other, "message %u", number);
    return other;
}
