// What the fuzz host passes for each message, by the kinds the catalogue gives its arguments.
#pragma once

#include <windows.h>

#include <vector>

// How a message reads its lParam (and, for sized kinds, its wParam).
enum class LParamKind {
    Number,  // any 64-bit value
    TextIn,  // NUL-terminated text, or 0
    FixedBufferOut,  // buffer of at least `bytes` bytes the grid writes into
    FixedValueIn,  // `bytes` bytes the grid reads (a double or an integer)
    CellTextOut,  // buffer of the cell's text length (wParam's cell) plus 1
    SizedBufferOut,  // buffer whose size in bytes is wParam
    IntArrayIn,  // wParam signed 32-bit entries the grid reads
    IntArrayOut,  // wParam signed 32-bit entries the grid writes
    Handle,  // a font, icon or bitmap handle the grid keeps
};

struct MessageEntry {
    UINT number;
    const char* name;
    LParamKind kind;
    int bytes;  // FixedBufferOut and FixedValueIn: the size the message documents
};

// Every message of the catalogue, in catalogue order.
const std::vector<MessageEntry>& CatalogueMessages();
const MessageEntry* FindMessage(UINT number);
// The catalogue's name of a message, or the window message's name, or its number.
const char* MessageName(UINT number);
