// message_notes.cpp - reads docs/message_notes.md and holds it to the catalogue.
//
// The file is markdown that reads as it stands. Text before the first heading is free. Each
// message then has a heading "### BRM_NAME" and fields written as list items, "- field: text";
// a field's text goes on in lines indented by two blanks. The example field holds C code: its
// lines are indented by six blanks (a code block inside the list item).
#include "docs/message_notes.h"

#include <set>

namespace {

// Turns the notes file into a map of notes and compares that map with the catalogue's messages.
// ReadMessageNotes feeds each line to a Reader, whose Take picks the line's kind from its start,
// the open message and the open field, then hands it on. Heading must open a message before Field
// can fill it, and Field must open a field before Continuation can extend it. CheckMessageNotes
// works on the finished map. Problems do not stop the work: they collect in the caller's errors.
const char* const Fields[] = {"wParam", "lParam", "answer", "repaint", "box", "example", "note"};

// Has no entry for "example", which is a list of lines and not one string: callers must handle
// that field first, since they dereference the result unchecked. A new text field needs an entry
// both here and in Fields.
std::string* FieldOf(MessageNote& note, const std::string& field) {
    if (field == "wParam") return &note.wParam;
    if (field == "lParam") return &note.lParam;
    if (field == "answer") return &note.answer;
    if (field == "repaint") return &note.repaint;
    if (field == "box") return &note.box;
    if (field == "note") return &note.note;
    return nullptr;
}

bool StartsWith(const std::string& text, const std::string& start) {
    // compare cuts its range at the end of text, so a text shorter than start is simply unequal.
    return text.compare(0, start.size(), start) == 0;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    // For "  a b " first is 2 and the last non-blank is 4, so 4 - 2 + 1 = 3 characters remain: "a
    // b". Tabs stay.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reading state: the message whose fields follow, and the field whose lines follow.
struct Reader {
    Reader(const std::string& file, std::vector<std::string>& problems) : path(file), errors(problems) {}
    std::map<std::string, MessageNote> notes;
    const std::string& path;
    std::vector<std::string>& errors;
    // Points into notes; map entries keep their address as others are added. Null before the first
    // heading and after a bad one.
    MessageNote* message = nullptr;
    std::set<std::string> given;  // fields of the current message
    std::string field;  // "" when no field is open
    int line = 0;

    void Error(const std::string& what) { errors.push_back(path + ":" + std::to_string(line) + ": " + what); }

    void Heading(const std::string& name) {
        field.clear();
        given.clear();
        if (name.empty() || name.find(' ') != std::string::npos) {
            Error("a heading names one message: \"### BRM_NAME\"");
            // With no message open, Take skips the lines up to the next heading, so one bad
            // heading gives one error.
            message = nullptr;
            return;
        }
        if (notes.count(name)) Error(name + " has notes twice");
        // A repeated name reopens the same entry: its later fields replace the earlier texts,
        // example lines are added to the earlier ones, and line moves to the later heading.
        message = &notes[name];
        message->line = line;
    }

    void Field(const std::string& text) {
        // Only the first colon splits, so "answer: 1: done" gives the field "answer" with the text
        // "1: done".
        const size_t colon = text.find(':');
        const std::string name = colon == std::string::npos ? text : text.substr(0, colon);
        // Closed before the checks, so that lines after an unknown field are not added to the
        // field before it.
        field.clear();
        bool known = false;
        for (const char* f : Fields) known = known || name == f;
        if (colon == std::string::npos || !known) {
            Error("unknown field \"" + name + "\"");
            return;
        }
        if (!given.insert(name).second) Error("the field " + name + " is given twice");
        field = name;
        const std::string value = Trimmed(text.substr(colon + 1));
        if (name == "example") {
            if (!value.empty()) message->example.push_back(value);
        } else {
            *FieldOf(*message, name) = value;
        }
    }

    void Continuation(const std::string& text) {
        if (field == "example") {
            if (!StartsWith(text, "      ")) {
                Error("example lines are indented by six blanks");
                return;
            }
            // Removes just the list item's indentation: a line with eight blanks keeps two, the
            // code's own.
            message->example.push_back(text.substr(6));
            return;
        }
        std::string& value = *FieldOf(*message, field);
        // Joins wrapped lines with one blank, and adds none when the text begins on the line below
        // the field's name.
        value += (value.empty() ? "" : " ") + Trimmed(text);
    }

    void Take(const std::string& text) {
        if (StartsWith(text, "### ")) {
            Heading(Trimmed(text.substr(4)));
        } else if (!message) {
            return;  // the free text before the first message, or after a bad heading
        } else if (Trimmed(text).empty()) {
            field.clear();
        } else if (StartsWith(text, "- ")) {
            Field(text.substr(2));
        } else if (StartsWith(text, "  ") && !field.empty()) {
            Continuation(text);
        } else {
            Error("a line that is neither a field nor the continuation of one");
        }
    }
};

void Require(const MessageNote& note, const std::string& value, bool wanted, const std::string& message,
             const std::string& field, const std::string& path, std::vector<std::string>& errors) {
    const std::string where = path + ":" + std::to_string(note.line) + ": " + message;
    // A field written without text counts as missing.
    if (wanted && value.empty()) errors.push_back(where + " needs the field " + field);
    if (!wanted && !value.empty())
        errors.push_back(where + " gives " + field +
                         ", which the catalogue already says (not read, or always 0)");
}

}  // namespace

std::map<std::string, MessageNote> ReadMessageNotes(std::istream& in, const std::string& path,
                                                    std::vector<std::string>& errors) {
    Reader reader(path, errors);
    std::string text;
    while (std::getline(in, text)) {
        ++reader.line;
        // Lines ending in CR LF may keep the CR, which Trimmed would leave on a message's name.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        reader.Take(text);
    }
    return reader.notes;
}

void CheckMessageNotes(const std::map<std::string, MessageNote>& notes,
                       const std::vector<NotedMessage>& messages, const std::string& path,
                       std::vector<std::string>& errors) {
    std::set<std::string> known;
    for (const NotedMessage& m : messages) {
        // Recorded before the lookup, for the search below for notes that match no message.
        known.insert(m.name);
        const auto found = notes.find(m.name);
        if (found == notes.end()) {
            errors.push_back(path + ": " + m.name + " has no notes: add a \"### " + m.name + "\" section");
            continue;
        }
        const MessageNote& n = found->second;
        Require(n, n.wParam, m.readsWParam, m.name, "wParam", path, errors);
        Require(n, n.lParam, m.readsLParam, m.name, "lParam", path, errors);
        Require(n, n.answer, m.answers, m.name, "answer", path, errors);
        // Required whatever the message's kinds; note and example are optional and not checked.
        Require(n, n.repaint, true, m.name, "repaint", path, errors);
        Require(n, n.box, true, m.name, "box", path, errors);
    }
    for (const auto& [name, note] : notes)
        if (!known.count(name))
            errors.push_back(path + ":" + std::to_string(note.line) + ": " + name +
                             " is no message of the catalogue");
}
