// The clipboard's tab-separated text: building the copied block, clearing a cut and reading a paste.
#include "exchange/clipboard_text.h"

#include <cstdint>
#include <cstring>

#include "cells/cell_source.h"
#include "cells/column_defaults.h"
#include "cells/restriction.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "cells/values.h"

namespace {

// A text that begins with a double quote is quoted even without a separator in it, or ReadPiece
// would strip its own quotes: "x" goes out as """x""". A quote further in, as in 5" pipe, needs
// nothing.
bool NeedsQuotes(const char* text) { return text[0] == '"' || std::strpbrk(text, "\t\r\n") != nullptr; }

// A lone LF does not end a piece and stays in its text; TakeSeparator swallows an LF only right
// after a CR.
bool EndsPiece(char c) { return c == '\t' || c == '\r' || c == '\0'; }

// Calls visit(cell) for each cell of the selection whose column is shown, row by row in display
// order, and between rows rowEnd(); false without a selection.
template <typename Visit, typename RowEnd>
bool WalkSelection(const CGrid& g, Visit visit, RowEnd rowEnd, const bool* stop = nullptr) {
    if (!g.Selection.SelectionActive) return false;
    for (int64_t r = g.Selection.SelectionTop; r <= g.Selection.SelectionBottom; ++r) {
        if (stop && *stop) break;
        if (r > g.Selection.SelectionTop) rowEnd();
        for (int64_t p = g.Selection.SelectionLeft; p <= g.Selection.SelectionRight; ++p) {
            const int32_t column = ColumnAtPosition(g, p);
            if (WidthOfColumn(g, column) <= 0) continue;
            visit(r * g.Table.COLUMNS + column);
        }
    }
    return true;
}

bool AtTextEnd(const PieceReader& reader) { return reader.at >= reader.end || *reader.at == '\0'; }

// The separator at reader.at, stepped over. A row separator that closes the text ends the last
// row and starts none: spreadsheets end their clipboard text with CR LF.
PieceEnd TakeSeparator(PieceReader& reader) {
    if (AtTextEnd(reader)) return PieceEnd::Text;
    if (*reader.at++ == '\t') return PieceEnd::Column;
    if (reader.at < reader.end && *reader.at == '\n') ++reader.at;
    return AtTextEnd(reader) ? PieceEnd::Text : PieceEnd::Row;
}

// The quoted form from reader.at (an opening quote): true, with the text and reader moved to the
// separator, when the closing quote stands right before a separator or the end.
bool ReadQuoted(PieceReader& reader, std::string& piece) {
    const char* p = reader.at + 1;
    while (p < reader.end && *p) {
        if (*p != '"') {
            const char* run = p;
            while (p < reader.end && *p && *p != '"') ++p;
            piece.append(run, static_cast<size_t>(p - run));
            continue;
        }
        // A doubled quote has to be tested before a closing one: in "a""b" the second quote is
        // text, and the piece becomes a"b.
        if (p + 1 < reader.end && p[1] == '"') {
            piece += '"';
            p += 2;
            continue;
        }
        // Text right after the closing quote, as in "a"b, rules out the quoted form. The part
        // already gathered in piece is left for the caller to drop.
        if (p + 1 < reader.end && !EndsPiece(p[1])) return false;
        reader.at = p + 1;
        return true;
    }
    return false;
}

// Counts with the reader the paste itself uses, so a CR inside a quoted piece does not count as a
// row break. A text without any break is one row.
int64_t CountRows(const char* text, size_t length) {
    PieceReader reader{text, text + length};
    std::string piece;
    int64_t rows = 1;
    for (PieceEnd e; (e = ReadPiece(reader, piece)) != PieceEnd::Text;)
        if (e == PieceEnd::Row) ++rows;
    return rows;
}

// Where the next piece goes: row is the grid's row, p the display position, and p0 the position
// each new row starts from again.
struct PastePlace {
    int64_t row, p0, p;
};

// The cell of the piece at place.p (columns without width skipped); -1 for none.
int64_t PieceCell(const CGrid& g, PastePlace& place, unsigned& noted) {
    const int64_t shown = g.Table.VISIBLECOLUMNS;
    if (place.p > shown) {
        noted |= ColumnsExceeded;
        ++place.p;
        return -1;
    }
    for (;;) {
        const int32_t column = ColumnAtPosition(g, place.p);
        if (WidthOfColumn(g, column) > 0) return place.row * g.Table.COLUMNS + column;
        if (++place.p > shown) return -1;
    }
}

int RestrictionOf(const CGrid& g, int64_t cell) {
    SourcedCell scratch;
    if (IsVirtual(g)) return SourceCellAt(g, cell, scratch, SourceAttributes).CELLRESTRICTION;
    return IsCellInStore(g, cell) ? g.Table.Cells[cell].CELLRESTRICTION : g.Table.Defaults.DEFAULTRESTRICTION;
}

}  // namespace

const char* CopiedCellText(const CGrid& g, int64_t index, SourcedCell& scratch) {
    if (!IsVirtual(g) && !IsCellInStore(g, index)) return "";
    const GridCell& cell = SourceCellAt(g, index, scratch, SourceText | SourceType);
    const int type = cell.CELLTYPE;
    if (const char* word = BooleanWord(type)) return word;
    if (type < 2 || type > 5) return "";
    return cell.CELLTEXT ? cell.CELLTEXT : "";
}

void AppendPiece(std::string& out, const char* text) {
    if (!NeedsQuotes(text)) {
        out += text;
        return;
    }
    out += '"';
    for (const char* p = text; *p; ++p) {
        if (*p == '"') out += '"';
        out += *p;
    }
    out += '"';
}

bool SelectionCopyTextWithin(const CGrid& g, size_t mostBytes, std::string& text) {
    text.clear();
    size_t rowStart = 0;
    int rowCells = 0;
    bool over = false;
    SourcedCell scratch;
    WalkSelection(
        g,
        [&](int64_t cell) {
            if (rowCells++) text += '\t';
            AppendPiece(text, CopiedCellText(g, cell, scratch));
        },
        [&] {
            text += "\r\n";
            rowStart = text.size();
            rowCells = 0;
            over = text.size() > mostBytes;
        },
        &over);
    if (over || text.size() > mostBytes) {
        text.clear();
        return false;
    }
    // A last row of one empty cell would leave a final CR LF, which paste reads as the end of the
    // rows before it: the empty cell goes in quotes.
    if (rowStart > 0 && rowCells == 1 && text.size() == rowStart) text += "\"\"";
    return true;
}

std::string SelectionCopyText(const CGrid& g) {
    std::string text;
    SelectionCopyTextWithin(g, SIZE_MAX, text);
    return text;
}

bool ClearEditableSelection(CGrid& g) {
    SourcedCell scratch;
    return WalkSelection(
        g,
        [&](int64_t cell) {
            // A virtual grid's host is given an empty text for each editable cell.
            if (IsVirtual(g)) {
                if (cell > g.Table.COLUMNS && SourceCellAt(g, cell, scratch, SourceAttributes).CELLEDIT == 1)
                    GiveHostCell(g, cell, SourceText, "", -1);
                return;
            }
            // Only data cells: the grid title and the column titles are never cut, whatever rows the
            // selection reaches.
            if (cell > g.Table.COLUMNS && IsCellInStore(g, cell) && g.Table.Cells[cell].CELLEDIT == 1) {
                ResetCell(g, static_cast<int32_t>(cell));
                ApplyColumnDefaultsToCell(g, cell);
            }
        },
        [] {});
}

PieceEnd ReadPiece(PieceReader& reader, std::string& piece) {
    piece.clear();
    if (reader.at < reader.end && *reader.at == '"') {
        // The quoted form is tried on a copy, so after a failure the reader still stands at the
        // opening quote and the piece is taken as it stands.
        PieceReader quoted = reader;
        if (ReadQuoted(quoted, piece)) {
            reader = quoted;
            return TakeSeparator(reader);
        }
        piece.clear();
    }
    const char* start = reader.at;
    while (reader.at < reader.end && !EndsPiece(*reader.at)) ++reader.at;
    piece.assign(start, static_cast<size_t>(reader.at - start));
    return TakeSeparator(reader);
}

unsigned PasteText(CGrid& g, const char* text, size_t length, PastedCellHook hook, void* context,
                   PieceQuestion ask) {
    // From a data cell only: a paste never reaches the grid title or the column titles.
    // In virtual mode the cells are the host's: each piece is handed to it, and no row is added.
    const bool hosts = IsVirtual(g);
    const int64_t end = hosts ? (DataRowCount(g) + 1) * g.Table.COLUMNS + 1 : g.Table.Capacity;
    if (!text || g.Cursor.CURSORCELL <= g.Table.COLUMNS || g.Cursor.CURSORCELL >= end) return 0;
    const int64_t columns = g.Table.COLUMNS;
    const int64_t lastCell = DataRowCount(g) * columns + columns;
    const int64_t p0 = PositionOfColumn(g, ColumnOfIndex(g, g.Cursor.CURSORCELL));
    if (p0 < 1) return 0;
    PastePlace place{RowOfIndex(g, g.Cursor.CURSORCELL), p0, p0};
    const bool addRows = g.Settings.ALLOWPASTEADDROWS != 0 && !hosts;
    // The rows a paste adds are made in one step, not one growth step after another.
    if (addRows) {
        const int64_t lastRow = place.row + CountRows(text, length) - 1;
        if (lastRow * columns + columns < g.Table.StoreCeiling) EnsureCell(g, lastRow * columns + columns);
    }

    unsigned noted = 0;
    PieceReader reader{text, text + length};
    std::string piece;
    for (;;) {
        const PieceEnd end = ReadPiece(reader, piece);
        const int64_t cell = PieceCell(g, place, noted);
        if (cell >= 0 && (cell <= lastCell || addRows)) {
            const PieceVerdict verdict = !TextFitsRestriction(RestrictionOf(g, cell), piece.c_str())
                                             ? PieceVerdict::Refuse
                                         : ask ? ask(g, cell, piece.c_str(), context)
                                               : PieceVerdict::Store;
            if (verdict == PieceVerdict::Stop) break;
            if (verdict == PieceVerdict::Refuse) {
                noted |= RestrictionViolation;
            } else if (hosts) {
                if (GiveHostCell(g, cell, SourceText, piece.c_str(), -1)) {
                    g.Edit.EditedCell = cell;
                    if (hook && !hook(g, g.Edit.EditedCell, context)) break;
                }
            } else if (cell < g.Table.StoreCeiling) {
                SetCellText(g, cell, piece.c_str());
                if (IsCellInStore(g, cell)) {
                    g.Edit.EditedCell = cell;
                    if (hook && !hook(g, g.Edit.EditedCell, context)) break;
                }
            }
        }
        if (end == PieceEnd::Text) break;
        if (end == PieceEnd::Column) {
            ++place.p;
        } else {
            place.p = place.p0;
            if (++place.row > DataRowCount(g) && !addRows) noted |= RowsExceeded;
        }
    }
    return noted;
}
