// The clipboard's tab-separated text: building the copied block, clearing a cut and reading a paste.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "cells/cell_source.h"
#include "cells/grid.h"

// What one cell copies as: "FALSE" or "TRUE" for booleans, its text for types 2 to 5, else "".
// The cell comes from its source (cells/cell_source.h), through scratch.
const char* CopiedCellText(const CGrid& g, int64_t index, SourcedCell& scratch);
// Appends one cell's text as a piece. A text holding TAB, CR or LF, or beginning with a double
// quote, goes in double quotes with each double quote doubled, so that paste reads it back whole.
void AppendPiece(std::string& out, const char* text);
// The selected block: its rows joined by CR LF, the cells of its shown columns in display order
// joined by TAB, nothing after the last row (a last row of one empty cell, after others, as "").
// Empty while there is no selection.
std::string SelectionCopyText(const CGrid& g);
// The same text when it takes at most mostBytes; false (and no text) when it would take more: the
// walk stops at the first row past the limit.
bool SelectionCopyTextWithin(const CGrid& g, size_t mostBytes, std::string& text);
// Resets the editable data cells (CELLEDIT 1) of the selection's shown columns; false without a
// selection.
bool ClearEditableSelection(CGrid& g);

// How a piece of pasted text ended: another piece follows in the next column, on the next row,
// or the text is over.
enum class PieceEnd { Column, Row, Text };
struct PieceReader {
    const char* at;
    const char* end;  // the text also ends at a NUL before this
};
// Reads the next piece into piece. A piece ends at TAB, CR (an LF right after it belongs to the
// CR) or NUL; a CR (or CR LF) that closes the text ends it too, starting no row. One that begins
// with a double quote and is quoted throughout (closing quote right before the separator) is read
// back without the quotes, "" as "; otherwise it is taken as it stands.
PieceEnd ReadPiece(PieceReader& reader, std::string& piece);

// The conditions a paste notes, reported after the whole text is read.
enum PasteCondition : unsigned { ColumnsExceeded = 1, RowsExceeded = 2, RestrictionViolation = 4 };
// Called for every cell the paste has stored a text into, right after storing it; false stops the
// paste there (the grid went away or was re-shaped meanwhile).
using PastedCellHook = bool (*)(CGrid& g, int64_t cell, void* context);

// Asked before a piece that passed its cell's restriction is stored: store it, refuse it (the cell
// stays, noted like a restriction violation), or stop the paste there.
enum class PieceVerdict { Store, Refuse, Stop };
using PieceQuestion = PieceVerdict (*)(CGrid& g, int64_t cell, const char* piece, void* context);
// Spreads text (length bytes at most, ending at a NUL) over the grid from the cursor cell, each
// piece checked against its cell's restriction (and put to ask, when given); the conditions noted
// up to the end of the text or the stop. Nothing without a cursor on a data cell.
unsigned PasteText(CGrid& g, const char* text, size_t length, PastedCellHook hook, void* context,
                   PieceQuestion ask = nullptr);
