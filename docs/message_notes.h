// message_notes.h - the hand-written notes of every message (docs/message_notes.md), read and checked.
#pragma once

#include <istream>
#include <map>
#include <string>
#include <vector>

// What the catalogue cannot say about one message: ranges, answers, repaint, boxes, an example.
struct MessageNote {
    std::string wParam, lParam, answer, repaint, box, note;
    std::vector<std::string> example;  // lines of C code
    int line = 0;  // where its heading stands in the notes file
};

// A message as the catalogue gives it, with what its kinds leave to the notes.
struct NotedMessage {
    std::string name;  // BRM_ and the catalogue name
    bool readsWParam, readsLParam, answers;
};

// The notes by message name (BRM_...). Every problem (a malformed line, a field given twice or
// unknown) is added to errors as "path:line: what".
std::map<std::string, MessageNote> ReadMessageNotes(std::istream& in, const std::string& path,
                                                    std::vector<std::string>& errors);

// Adds an error for every catalogue message without notes, every note that names no message, and
// every field a message's kinds require but its note lacks, or forbid but its note gives.
void CheckMessageNotes(const std::map<std::string, MessageNote>& notes,
                       const std::vector<NotedMessage>& messages, const std::string& path,
                       std::vector<std::string>& errors);
