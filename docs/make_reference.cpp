// make_reference.cpp - writes docs/messages.md and include/brintal_macros.h from the catalogue and code
// tables, with the hand-written notes of every message (docs/message_notes.md) merged in.
//
// Both outputs are committed; ./scripts/test builds this program, runs it into build/ and fails
// when the committed files differ. ./scripts/reference rewrites them. The program fails, and with it
// the build, when a message of the catalogue has no notes or a note names no message.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "docs/message_notes.h"
#include "include/brintal_codes.h"
#include "include/brintal_messages.h"
#include "include/brintal_version.h"

namespace {

struct Message {
    int number;
    const char* name;
    const char* handler;
    BrintalArgumentKind w, l;
    BrintalAnswerKind answer;
    const char* text;
};

#define BRINTAL_MESSAGE_ENTRY(number, name, handler, folder, w, l, answer, text) \
    {number, #name, #handler, BRARG_##w, BRARG_##l, BRANS_##answer, text},
const Message Messages[] = {BRINTAL_MESSAGES(BRINTAL_MESSAGE_ENTRY)};
#undef BRINTAL_MESSAGE_ENTRY

struct Kind {
    const char* name;
    const char* meaning;
};

#define BRINTAL_KIND_ENTRY(kind, text) {#kind, text},
const Kind ArgumentKinds[] = {BRINTAL_ARGUMENT_KINDS(BRINTAL_KIND_ENTRY)};
const Kind AnswerKinds[] = {BRINTAL_ANSWER_KINDS(BRINTAL_KIND_ENTRY)};
#undef BRINTAL_KIND_ENTRY

struct Notification {
    int code;
    const char* name;
    const char* mode;
    const char* text;
};

#define BRINTAL_NOTIFICATION_ENTRY(code, name, mode, text) {code, #name, #mode, text},
const Notification Notifications[] = {BRINTAL_NOTIFICATIONS(BRINTAL_NOTIFICATION_ENTRY)};
#undef BRINTAL_NOTIFICATION_ENTRY

const char* ModeWord(const std::string& mode) {
    if (mode == "SENT") return "sent";
    if (mode == "SENT_IN_PASTE") return "sent during a paste, else posted";
    return "posted";
}

struct Code {
    const char* name;
    const char* value;  // as the table writes it
    const char* text;
};

struct CodeTable {
    const char* title;
    const char* messages;
    std::vector<Code> codes;
};

#define BRINTAL_CODE_ENTRY(name, value, text) {#name, #value, text},
#define BRINTAL_TABLE_ENTRY(table, title, messages) {title, messages, {table(BRINTAL_CODE_ENTRY)}},
const std::vector<CodeTable> CodeTables = {BRINTAL_CODE_TABLES(BRINTAL_TABLE_ENTRY)};
#undef BRINTAL_TABLE_ENTRY
#undef BRINTAL_CODE_ENTRY

// How a wrapper takes one argument kind: its parameter names and how each becomes a WPARAM or LPARAM.
struct ArgumentForm {
    std::vector<std::string> parameters;  // empty: the argument is not taken, 0 is sent
    const char* type;  // the C type the argument is read as
    enum { Integer, Colour, Pointer, Words } conversion;
};

ArgumentForm FormOf(BrintalArgumentKind kind) {
    switch (kind) {
    case BRARG_IGNORED: return {{}, "", ArgumentForm::Integer};
    case BRARG_SWITCH:
    case BRARG_FLAG: return {{"on"}, "BOOL", ArgumentForm::Integer};
    case BRARG_CELL: return {{"cell"}, "INT_PTR", ArgumentForm::Integer};
    case BRARG_ROW: return {{"row"}, "INT_PTR", ArgumentForm::Integer};
    case BRARG_COLUMN: return {{"column"}, "INT_PTR", ArgumentForm::Integer};
    case BRARG_POSITION: return {{"position"}, "INT_PTR", ArgumentForm::Integer};
    case BRARG_COUNT: return {{"count"}, "INT_PTR", ArgumentForm::Integer};
    case BRARG_STEPS: return {{"steps"}, "INT_PTR", ArgumentForm::Integer};
    case BRARG_NUMBER: return {{"value"}, "INT_PTR", ArgumentForm::Integer};
    case BRARG_INT32: return {{"value"}, "int", ArgumentForm::Integer};
    case BRARG_BYTE: return {{"value"}, "int", ArgumentForm::Integer};
    case BRARG_TABLEINDEX: return {{"slot"}, "int", ArgumentForm::Integer};
    case BRARG_SERIAL: return {{"serial"}, "int", ArgumentForm::Integer};
    case BRARG_COLORREF: return {{"colour"}, "COLORREF", ArgumentForm::Colour};
    case BRARG_HANDLE: return {{"handle"}, "HANDLE", ArgumentForm::Pointer};
    case BRARG_TEXT: return {{"text"}, "LPCSTR", ArgumentForm::Pointer};
    case BRARG_BUFFER: return {{"buffer"}, "LPSTR", ArgumentForm::Pointer};
    case BRARG_BUFFERSIZE: return {{"size"}, "INT_PTR", ArgumentForm::Integer};
    case BRARG_DOUBLEIN: return {{"pvalue"}, "const double*", ArgumentForm::Pointer};
    case BRARG_DOUBLEOUT: return {{"pvalue"}, "double*", ArgumentForm::Pointer};
    case BRARG_INTIN: return {{"pvalue"}, "const int*", ArgumentForm::Pointer};
    case BRARG_INTOUT: return {{"pvalue"}, "int*", ArgumentForm::Pointer};
    case BRARG_INTARRAYIN: return {{"array"}, "const int*", ArgumentForm::Pointer};
    case BRARG_INTARRAYOUT: return {{"array"}, "int*", ArgumentForm::Pointer};
    case BRARG_COLUMNCOUNTS: return {{"columns", "visible"}, "int", ArgumentForm::Words};
    case BRARG_FLAGS: return {{"flags"}, "UINT", ArgumentForm::Integer};
    case BRARG_DATA: return {{"data"}, "ULONG_PTR", ArgumentForm::Integer};
    case BRARG_LAST_PLUS_ONE_: break;
    }
    return {{}, "", ArgumentForm::Integer};
}

// The type a wrapper answers with; void for messages that always answer 0.
const char* AnswerTypeOf(BrintalAnswerKind kind) {
    switch (kind) {
    case BRANS_NONE: return "void";
    case BRANS_INDEX: return "INT_PTR";  // a cell index can pass 32 bits
    case BRANS_NUMBER:
    case BRANS_COUNT:
    case BRANS_COMPARISON:
    case BRANS_SERIAL: return "int";
    case BRANS_STATUS: return "BOOL";
    case BRANS_UNSIGNED: return "UINT";
    case BRANS_COLORREF: return "COLORREF";
    case BRANS_HANDLE: return "HANDLE";
    case BRANS_DATA: return "ULONG_PTR";
    case BRANS_LAST_PLUS_ONE_: break;
    }
    return "void";
}

// The parameters of one message's wrapper; an lParam name that repeats the wParam's gets a 2.
struct Signature {
    std::vector<std::string> w, l;
};

Signature SignatureOf(const Message& m) {
    Signature s{FormOf(m.w).parameters, FormOf(m.l).parameters};
    for (std::string& name : s.l)
        for (const std::string& other : s.w)
            if (name == other) name += "2";
    return s;
}

std::string WrapperName(const Message& m) { return std::string("Brintal_") + m.handler; }

std::string WrapperCall(const Message& m) {
    std::string call = WrapperName(m) + "(hwnd";
    const Signature s = SignatureOf(m);
    for (const auto* side : {&s.w, &s.l})
        for (const std::string& name : *side) call += ", " + name;
    return call + ")";
}

// The expression that turns a wrapper's parameters into the WPARAM or LPARAM.
std::string Conversion(BrintalArgumentKind kind, const std::vector<std::string>& names, const char* target) {
    const ArgumentForm form = FormOf(kind);
    if (names.empty()) return "0";
    const std::string t = target;
    switch (form.conversion) {
    case ArgumentForm::Integer: return "BRINTAL_CAST_(" + t + ", (" + names[0] + "))";
    case ArgumentForm::Colour: return "BRINTAL_CAST_(" + t + ", BRINTAL_CAST_(COLORREF, (" + names[0] + ")))";
    case ArgumentForm::Pointer:
        return "BRINTAL_BITS_(" + t + ", BRINTAL_CAST_(" + form.type + ", (" + names[0] + ")))";
    case ArgumentForm::Words: return "BRINTAL_WORDS_((" + names[0] + "), (" + names[1] + "))";
    }
    return "0";
}

// The function that gives an answer kind its type (see WriteAnswerFunctions).
std::string AnswerFunction(BrintalAnswerKind kind) {
    return std::string("BrintalAnswer_") + AnswerKinds[kind].name + "_";
}

// A macro's answer: cast to void when there is none, otherwise passed through its kind's function.
std::string AnswerConversion(BrintalAnswerKind kind, const std::string& send) {
    if (kind == BRANS_NONE) return "BRINTAL_CAST_(void, " + send + ")";
    return AnswerFunction(kind) + "(" + send + ")";
}

// One inline function per answer kind, from LRESULT to the kind's type. A macro used as a statement
// then discards a function's result, which compilers accept silently, where a discarded cast of the
// answer would be a "value computed is not used" warning.
void WriteAnswerFunctions(std::ostream& out) {
    out << "/*\n"
           " * The typed answer of each answer kind. A function, not a cast: a macro used as a statement "
           "then\n"
           " * discards a function's result, which compilers accept silently, where a discarded cast "
           "would be\n"
           " * reported as a value computed and not used.\n"
           " */\n"
           "#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)\n"
           "#define BRINTAL_INLINE_ inline\n"
           "#else\n"
           "#define BRINTAL_INLINE_ __inline /* C89 has no inline; GCC, Clang and MSVC know __inline in "
           "every mode */\n"
           "#endif\n";
    for (int k = 0; k < BRANS_LAST_PLUS_ONE_; ++k) {
        const BrintalAnswerKind kind = static_cast<BrintalAnswerKind>(k);
        if (kind == BRANS_NONE) continue;
        const std::string type = AnswerTypeOf(kind);
        const char* cast = kind == BRANS_HANDLE ? "BRINTAL_BITS_" : "BRINTAL_CAST_";
        out << "static BRINTAL_INLINE_ " << type << " " << AnswerFunction(kind)
            << "(LRESULT answer) { return " << cast << "(" << type << ", answer); }\n";
    }
}

std::string Cell(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

std::string ArgumentCell(BrintalArgumentKind kind, const std::vector<std::string>& names) {
    if (names.empty()) return "0 (not read)";
    std::string cell;
    for (const std::string& name : names) cell += (cell.empty() ? "`" : ", `") + name + "`";
    return cell + " " + ArgumentKinds[kind].name;
}

// The notes of every message, read once by main.
std::map<std::string, MessageNote> Notes;

std::string MessageName(const Message& m) { return std::string("BRM_") + m.name; }

// The heading of a message's details and the anchor markdown makes of it.
std::string DetailHeading(const Message& m) { return std::to_string(m.number) + " " + MessageName(m); }
std::string DetailAnchor(const Message& m) {
    std::string anchor = std::to_string(m.number) + "-brm_";
    for (const char* p = m.name; *p; ++p)
        anchor += static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p - 'A' + 'a' : *p);
    return anchor;
}

// One argument's line of the details: the macro parameter and kind, then what the notes say.
void WriteArgumentDetail(std::ostream& out, const char* side, BrintalArgumentKind kind,
                         const std::vector<std::string>& names, const std::string& note) {
    out << "- **" << side << "**";
    if (names.empty()) {
        out << ": not read; send 0.\n";
        return;
    }
    std::string parameters;
    for (const std::string& name : names) parameters += (parameters.empty() ? "`" : ", `") + name + "`";
    out << " (" << parameters << ", " << ArgumentKinds[kind].name << "): " << note << "\n";
}

void WriteMessageDetails(std::ostream& out, const Message& m) {
    const MessageNote& note = Notes.at(MessageName(m));
    const Signature s = SignatureOf(m);
    out << "\n### " << DetailHeading(m) << "\n\n`" << WrapperCall(m) << "`: " << m.text << ".\n\n";
    WriteArgumentDetail(out, "wParam", m.w, s.w, note.wParam);
    WriteArgumentDetail(out, "lParam", m.l, s.l, note.lParam);
    if (m.answer == BRANS_NONE)
        out << "- **Answer**: always 0.\n";
    else
        out << "- **Answer** (" << AnswerKinds[m.answer].name << ", `" << AnswerTypeOf(m.answer)
            << "`): " << note.answer << "\n";
    out << "- **Repaints**: " << note.repaint << "\n";
    out << "- **Message box**: " << note.box << "\n";
    if (!note.note.empty()) out << "- **Note**: " << note.note << "\n";
    if (!note.example.empty()) {
        out << "\n```c\n";
        for (const std::string& line : note.example) out << line << "\n";
        out << "```\n";
    }
}

void WriteReference(std::ostream& out) {
    out << "# Brintal message reference\n\n"
           "Brintal " BRINTAL_VERSION_STRING
           ". Generated by `docs/make_reference.cpp` from the message catalogue\n"
           "(`include/brintal_messages.h`) and the code tables (`include/brintal_codes.h`); edit those, not "
           "this\n"
           "file. `./scripts/test` checks that it is current; `./scripts/reference` writes it again.\n\n";

    out << "## Talking to a grid\n\n"
           "- Load `brintal.dll` (`LoadLibraryA(\"brintal.dll\")`); loading it registers the window class\n"
           "  `BRINTAL_CLASSNAME` (`\"BRINTAL\"`; `BRINTAL_CLASSNAMEA` and `BRINTAL_CLASSNAMEW` name it for "
           "each\n"
           "  character set). Create grids as child windows of that class; the menu argument is the control "
           "id.\n"
           "- **Texts are 8-bit text in the system's ANSI code page** (`CP_ACP`), NUL-terminated `char` "
           "strings,\n"
           "  also in a `UNICODE` program: every message that takes or gives a text takes or gives `char` "
           "text.\n"
           "  Convert wide text with `WideCharToMultiByte(CP_ACP, ...)` before sending it, and back with\n"
           "  `MultiByteToWideChar(CP_ACP, ...)`. Only the window text (`WM_SETTEXT`, `WM_GETTEXT`: the "
           "grid\n"
           "  title) is converted by the system when a wide function sends it.\n"
           "- Send the messages from the thread that created the grid. wParam is an unsigned 64-bit value "
           "and\n"
           "  lParam a signed 64-bit value; each is read as its kind says (below). Setters ignore arguments "
           "out\n"
           "  of range; getters answer as the message says. The cell, row, column and default setters do "
           "not\n"
           "  repaint: send `BRM_REFRESH` when a batch of changes is done. Each message's details (below "
           "the\n"
           "  table) say what it repaints and whether it can show a message box.\n"
           "- [`guide.md`](guide.md) is the guide to what one message cannot say: defaults, how texts are "
           "read,\n"
           "  dates, sorting, keys and mouse, notifications, errors, the state file and dialogs.\n"
           "- Every message has a typed macro in `brintal_macros.h` (included by `brintal.h`), named after "
           "the\n"
           "  message in the system headers' style: `Brintal_SetCellText(hwnd, cell, text)` sends\n"
           "  `BRM_SETCELLTEXT` with its arguments cast as the kinds require and answers the answer's type. "
           "The\n"
           "  macros compile as C89 to C17 and as C++ without old-style casts, and a macro used as a "
           "statement\n"
           "  (its answer left unused) compiles without a warning. C++17 hosts may use the\n"
           "  `Brintal::Grid` class of `brintal.hpp` instead.\n"
           "- The grid tells its parent what the user does with `WM_COMMAND` notifications and a `WM_NOTIFY` "
           "key\n"
           "  record (see Notifications).\n\n";

    out << "## Argument kinds\n\n| Kind | Macro parameter | How the grid reads it |\n|---|---|---|\n";
    for (int k = 0; k < BRARG_LAST_PLUS_ONE_; ++k) {
        const ArgumentForm form = FormOf(static_cast<BrintalArgumentKind>(k));
        std::string parameter =
            form.parameters.empty() ? "none, 0 is sent" : "`" + std::string(form.type) + "`";
        if (form.conversion == ArgumentForm::Words) parameter = "two `int`s, the low and the high word";
        out << "| " << ArgumentKinds[k].name << " | " << parameter << " | " << Cell(ArgumentKinds[k].meaning)
            << " |\n";
    }
    out << "\n## Answer kinds\n\n| Kind | Macro answers | Meaning |\n|---|---|---|\n";
    for (int k = 0; k < BRANS_LAST_PLUS_ONE_; ++k)
        out << "| " << AnswerKinds[k].name << " | `" << AnswerTypeOf(static_cast<BrintalAnswerKind>(k))
            << "` | " << Cell(AnswerKinds[k].meaning) << " |\n";

    out << "\n## Messages\n\nIn order of number. The macro's parameters are named in the wParam and lParam "
           "columns.\n\n| Number | Message and macro | wParam | lParam | Answer | What it does |\n"
           "|---|---|---|---|---|---|\n";
    for (const Message& m : Messages) {
        const Signature s = SignatureOf(m);
        out << "| " << m.number << " | [`BRM_" << m.name << "`](#" << DetailAnchor(m) << ")<br>`"
            << WrapperCall(m) << "` | " << ArgumentCell(m.w, s.w) << " | " << ArgumentCell(m.l, s.l) << " | "
            << AnswerKinds[m.answer].name << " | " << Cell(m.text) << " |\n";
    }

    out << "\n## Message details\n\n"
           "Per message, in order of number: the macro, each argument with its kind and range, the answer "
           "with\n"
           "every answer it gives for a failure, what it repaints and whether it can show a message box "
           "(besides\n"
           "\"Not enough space on heap\", which any message that runs out of memory may show). The ranges, "
           "answers\n"
           "and examples come from `docs/message_notes.md`.\n";
    for (const Message& m : Messages) WriteMessageDetails(out, m);

    out << "\n## Notifications\n\n"
           "The grid sends or posts `WM_COMMAND` to the parent window it had when it was created, with\n"
           "`HIWORD(wParam)` = the code, `LOWORD(wParam)` = the low 16 bits of the control id and `lParam` = "
           "the\n"
           "grid window. A sent notification waits for the parent's answer; a posted one arrives after the\n"
           "grid has finished the message or input that caused it. One action may give several, in the "
           "order\n"
           "they happen (for example `BRN_ENDEDIT`, `BRN_CELLCHANGED`, `BRN_CURSORMOVED` when an edit is\n"
           "committed).\n\n| Code | Notification | Sent or posted | When |\n|---|---|---|---|\n";
    for (const Notification& n : Notifications)
        out << "| " << n.code << " | `BRN_" << n.name << "` | " << ModeWord(n.mode) << " | " << Cell(n.text)
            << " |\n";
    out << "\nKeys the grid does not use are posted to its current parent as `WM_NOTIFY` with wParam = the\n"
           "control id and lParam = the address of a `BRKEYNOTIFY` record (`brintal.h`): an `NMHDR` with "
           "code\n"
           "`BRN_KEYCODE` ("
        << BRN_KEYCODE
        << "), then `ctrl`, `shift` and `alt` (1 while the key was down) and "
           "`key`, the\nvirtual-key code. One record serves every grid of the process: read it when the "
           "message "
           "arrives.\n";

    out << "\n## Codes\n\nThe constants are in `brintal_codes.h`, included by `brintal.h`.\n";
    for (const CodeTable& table : CodeTables) {
        out << "\n### " << table.title << "\n\nTaken by " << table.messages
            << ".\n\n| Value | Name | Meaning |\n"
            << "|---|---|---|\n";
        for (const Code& code : table.codes)
            out << "| " << code.value << " | `" << code.name << "` | " << Cell(code.text) << " |\n";
    }
    out << "\n`BREX_SEPARATORCHAR(c)` gives the flags of an export with the separator c: `BREX_SEPARATOR` "
           "and\n"
           "the character's low byte.\n";
}

void WriteMacros(std::ostream& out) {
    out << "/* brintal_macros.h - typed macro wrappers of the grid's messages, one per message (generated, "
           "do not edit). */\n"
           "/* clang-format off */\n"
           "/*\n"
           " * Written by docs/make_reference.cpp from the catalogue in brintal_messages.h: change the "
           "catalogue,\n"
           " * then run ./scripts/reference. brintal.h includes this file; docs/messages.md describes every "
           "macro.\n"
           " * Each macro sends its message with SendMessageA, casting every argument to what its kind "
           "needs\n"
           " * (C casts in C, static_cast and reinterpret_cast in C++), and gives its answer the answer's "
           "type\n"
           " * through a function of that kind, so that a macro may also stand alone as a statement.\n"
           " */\n"
           "#ifndef BRINTAL_MACROS_H\n#define BRINTAL_MACROS_H\n\n"
           "#ifdef __cplusplus\n"
           "#define BRINTAL_CAST_(type, value) static_cast<type>(value)\n"
           "#define BRINTAL_BITS_(type, value) reinterpret_cast<type>(value)\n"
           "#else\n"
           "#define BRINTAL_CAST_(type, value) ((type)(value))\n"
           "#define BRINTAL_BITS_(type, value) ((type)(value))\n"
           "#endif\n"
           "/* Two 16-bit numbers in one WPARAM, low word first, as MAKEWPARAM makes them. */\n"
           "#define BRINTAL_WORDS_(low, high) \\\n"
           "    BRINTAL_CAST_(WPARAM, (BRINTAL_CAST_(DWORD, (low)) & 0xFFFFu) | ((BRINTAL_CAST_(DWORD, "
           "(high)) & 0xFFFFu) << 16))\n";
    WriteAnswerFunctions(out);
    for (const Message& m : Messages) {
        const Signature s = SignatureOf(m);
        const std::string send = "SendMessageA((hwnd), BRM_" + std::string(m.name) + ", " +
                                 Conversion(m.w, s.w, "WPARAM") + ", " + Conversion(m.l, s.l, "LPARAM") + ")";
        out << "\n/* " << m.number << " BRM_" << m.name << ": " << m.text << " */\n#define " << WrapperCall(m)
            << " \\\n    " << AnswerConversion(m.answer, send) << "\n";
    }
    out << "\n#endif /* BRINTAL_MACROS_H */\n";
}

bool WriteFile(const char* path, void (*write)(std::ostream&)) {
    std::ostringstream text;
    write(text);
    std::ofstream file(path, std::ios::binary);
    file << text.str();
    return static_cast<bool>(file);
}

}  // namespace

// Reads the notes and holds them to the catalogue; false (with every problem told) when they fail.
bool ReadNotes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", path);
        return false;
    }
    std::vector<std::string> errors;
    Notes = ReadMessageNotes(in, path, errors);
    std::vector<NotedMessage> messages;
    for (const Message& m : Messages)
        messages.push_back(
            {MessageName(m), m.w != BRARG_IGNORED, m.l != BRARG_IGNORED, m.answer != BRANS_NONE});
    CheckMessageNotes(Notes, messages, path, errors);
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    return errors.empty();
}

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <message_notes.md> <messages.md> <brintal_macros.h>\n", argv[0]);
        return 2;
    }
    if (!ReadNotes(argv[1])) {
        std::fprintf(stderr, "every message needs its notes in %s, and every note a message\n", argv[1]);
        return 1;
    }
    if (!WriteFile(argv[2], WriteReference) || !WriteFile(argv[3], WriteMacros)) {
        std::fprintf(stderr, "could not write the reference\n");
        return 1;
    }
    return 0;
}
