// The one source of a data cell's content: the store, or in virtual mode the host, asked through
// HostRows. The painter, the editors, copy, paste, search, printing, auto-size and export read and
// write data cells here; virtual mode's switch and row count.
#pragma once

#include <cstdint>

#include "cells/grid.h"
#include "cells/store.h"

// The bytes of the buffer a host writes a cell's text into, the NUL included: a longer text is cut.
constexpr int32_t SourceTextMax = 4096;
// The most rows a virtual grid may have (2^40).
constexpr int64_t MaxVirtualRows = int64_t{1} << 40;

// What a source gives: the masks of the host's record (BRDI_* in include/brintal_codes.h).
enum SourceMask : uint32_t {
    SourceText = 1,
    SourceType = 2,
    SourceNumber = 4,
    SourceAttributes = 8,
    SourceEverything = 15,
};

// One data cell as the host's record carries it, to the host and back.
struct HostCellValue {
    int64_t row = 0;
    int32_t column = 0;
    uint32_t mask = 0;
    char* text = nullptr;  // asked: the grid's buffer of textMax bytes; given: the new text
    int32_t textMax = 0;
    int32_t type = -1;  // asked: -1 until the host gives one
    double number = 0.0;
    uint8_t justify = 0, fcolor = 0, bcolor = 0, font = 0, icon = 0, mark = 0, edit = 0, restriction = 0;
};

// A search the host is asked to run; the grid scans firstRow..lastRow itself when it declines.
struct HostFind {
    const char* text = nullptr;
    int64_t row = 0;  // in: the cell the search starts after; out: the match
    int32_t column = 0;
    int32_t direction = 1;
    int64_t firstRow = 1, lastRow = 0;
};

// What a virtual grid asks of its host and gives it. The Win32 layer implements it with the parent's
// notifications; the native tests with a table of their own.
class HostRows {
public:
    virtual ~HostRows() = default;
    // Fills the members the mask names, preset by the grid.
    virtual void Get(HostCellValue& value) = 0;
    // Hands the host a new value; false when it refuses it.
    virtual bool Set(const HostCellValue& value) = 0;
    // The rows the next reads are about to ask for.
    virtual void CacheHint(int64_t firstRow, int64_t lastRow) = 0;
    // Asks the host to sort its rows; false when it could not be asked.
    virtual bool Sort(int32_t column, bool ascending, int32_t secondary) = 0;
    // True when the host found a match (row and column set); false leaves the rows to scan.
    virtual bool Find(HostFind& find) = 0;
};

// A buffer for one data cell that a source fills: the record and the text it points to.
struct SourcedCell {
    GridCell cell;
    char text[SourceTextMax];
};

inline bool IsVirtual(const CGrid& g) { return g.Settings.VIRTUALMODE != 0; }
// The data rows: the store's ROWS, or the host's count in virtual mode.
inline int64_t DataRowCount(const CGrid& g) { return IsVirtual(g) ? g.Virtual.VirtualRows : g.Table.ROWS; }

// The host's answer for a data cell (row 1 and below the count; a default record otherwise).
const GridCell& HostCell(const CGrid& g, int64_t index, SourcedCell& scratch, uint32_t mask);
// The cell at index as the screen, the exports and the editors see it: the store's record (a default
// one outside the store) or, for a data cell of a virtual grid, the host's answer. Inline: the store
// path is the one of every paint and export of a normal grid.
inline const GridCell& SourceCellAt(const CGrid& g, int64_t index, SourcedCell& scratch,
                                    uint32_t mask = SourceEverything) {
    if (IsVirtual(g) && index > g.Table.COLUMNS) return HostCell(g, index, scratch, mask);
    if (IsCellInStore(g, index)) return g.Table.Cells[index];
    SetDefaultCell(g, scratch.cell);
    return scratch.cell;
}
// The text of a cell from its source: never null (the empty text for none).
inline const char* SourceTextAt(const CGrid& g, int64_t index, SourcedCell& scratch) {
    const GridCell& c = SourceCellAt(g, index, scratch, SourceText);
    return c.CELLTEXT ? c.CELLTEXT : "";
}

// Gives a data cell of a virtual grid what the mask names: a new text, type or number; false when
// the host refuses or the cell is no data cell of its rows.
bool GiveHostCell(CGrid& g, int64_t index, uint32_t mask, const char* text, int32_t type,
                  double number = 0.0);
// A data cell an editor may write: one of the store's rows that holds it, or one of the host's rows.
bool IsWritableDataCell(const CGrid& g, int64_t index);
// Tells a virtual grid's host the rows the reads to come will ask for.
void HintRowsToCome(const CGrid& g, int64_t firstRow, int64_t lastRow);

// Switches virtual mode; every data row goes, with the cursor and the selection. The previous setting.
bool SetVirtualMode(CGrid& g, bool on);
// The host's row count (0 to MaxVirtualRows); false outside virtual mode or the range.
bool SetVirtualRowCount(CGrid& g, int64_t count);
