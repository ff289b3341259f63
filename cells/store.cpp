// The cell store: the table a new grid starts with, growth, text ownership, copy and compaction.
#include "cells/store.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "cells/column_defaults.h"

void SetDefaultCell(const CGrid& g, GridCell& c) {
    const CellDefaults& d = g.Table.Defaults;
    c.CELLTEXT = nullptr;
    c.CELLDATA = 0;
    c.CELLDNUM = 0.0;
#define TAKE_DEFAULT(cell, byte) c.cell = d.byte;
    CELL_DEFAULT_BYTES(TAKE_DEFAULT)
#undef TAKE_DEFAULT
}

// A new grid holds its title and four column titles in five default cells.
CGrid::CGrid() {
    GridTable& t = Table;
    t.COLUMNORDER = {0, 1, 2, 3, 4};
    t.COLUMNWIDTH = {0, DefaultColumnWidth, DefaultColumnWidth, DefaultColumnWidth, DefaultColumnWidth};
    t.ColumnFlags.assign(5, ColumnFlagSet{});
    t.ColumnFlags[0] = ColumnFlagSet{0, 0, 0, 0};
    t.EmptyText = static_cast<char*>(std::calloc(1, 1));
    t.Cells = static_cast<GridCell*>(std::malloc(static_cast<size_t>(t.Capacity) * sizeof(GridCell)));
    if (t.Cells) {
        for (int32_t i = 0; i < t.Capacity; ++i) SetDefaultCell(*this, t.Cells[i]);
    } else {
        t.Capacity = 0;
        t.CellsReserved = 0;
    }
}

CGrid::~CGrid() {
    ReleaseStore(*this);
    std::free(Table.EmptyText);
}

static GridCell* AllocateCells(int64_t count) {
    if (count <= 0 || static_cast<uint64_t>(count) > std::numeric_limits<size_t>::max() / sizeof(GridCell))
        return nullptr;
    return static_cast<GridCell*>(std::malloc(static_cast<size_t>(count) * sizeof(GridCell)));
}

// The records behind the store grow geometrically, so that growing Capacity one step at a time
// costs amortised constant time per cell; Capacity itself follows the growth steps exactly.
// Beyond 128 MB a step adds 128 MB: by then the unused records would cost more memory than the
// copying costs time.
constexpr int64_t MaxReserveStep = (int64_t{128} << 20) / static_cast<int64_t>(sizeof(GridCell));

static bool ReserveCells(CGrid& g, int64_t needed) {
    if (needed <= g.Table.CellsReserved) return true;
    const int64_t step =
        g.Table.CellsReserved / 2 < MaxReserveStep ? g.Table.CellsReserved / 2 : MaxReserveStep;
    int64_t reserve = g.Table.CellsReserved + step;
    if (reserve < needed) reserve = needed;
    if (reserve > g.Table.StoreCeiling) reserve = g.Table.StoreCeiling;
    GridCell* cells = AllocateCells(reserve);
    if (!cells && reserve != needed) cells = AllocateCells(reserve = needed);
    if (!cells) return false;
    if (g.Table.Capacity > 0)
        std::memcpy(cells, g.Table.Cells, static_cast<size_t>(g.Table.Capacity) * sizeof(GridCell));
    std::free(g.Table.Cells);
    g.Table.Cells = cells;
    g.Table.CellsReserved = reserve;
    return true;
}

// Rows per growth step: ROWAUTOINCREASESIZE, fewer where the columns are so many that a whole step
// would claim far more memory than the rows hold.
static int64_t GrowthStepRows(const CGrid& g) {
    const int64_t most = MaxGrowthStepCells / g.Table.COLUMNS;
    return g.Settings.ROWAUTOINCREASESIZE < most ? g.Settings.ROWAUTOINCREASESIZE : most > 1 ? most : 1;
}

int64_t StoreCeilingFor(uint64_t bytes) {
    const uint64_t cells = bytes / ReckonedCellBytes;
    return cells < static_cast<uint64_t>(LeastStoreCeiling) ? LeastStoreCeiling
           : cells > static_cast<uint64_t>(MaxStoreCells)   ? MaxStoreCells
                                                            : static_cast<int64_t>(cells);
}

bool StoreCanHold(const CGrid& g, int64_t index) {
    if (index < g.Table.Capacity) return index >= 0;
    if (g.Settings.VIRTUALMODE && index > g.Table.COLUMNS) return false;
    // The ceiling is tested before the row's end is computed, so the product cannot wrap.
    const int64_t ceiling = g.Table.StoreCeiling < MaxStoreCells ? g.Table.StoreCeiling : MaxStoreCells;
    if (index >= ceiling) return false;
    const int64_t C = g.Table.COLUMNS;
    return C * (index / C + 1) + 1 <= ceiling;
}

static bool Refused(CGrid& g) {
    ++g.Table.StoreRefusals;
    return false;
}

bool EnsureCell(CGrid& g, int64_t a) {
    const int64_t n = g.Table.Capacity;
    if (a < n) return a >= 0;
    if (!StoreCanHold(g, a)) return Refused(g);
    const int64_t C = g.Table.COLUMNS;
    const int64_t smallest = C * (a / C + 1) + 1;
    // When a whole growth step does not fit (or cannot be allocated) the store grows just enough.
    int64_t grown = n + C * GrowthStepRows(g);
    if (grown <= a || grown > g.Table.StoreCeiling) grown = smallest;
    if (!ReserveCells(g, grown)) {
        if (grown == smallest || !ReserveCells(g, smallest)) return Refused(g);
        grown = smallest;
    }
    for (int64_t i = n; i < grown; ++i) SetDefaultCell(g, g.Table.Cells[i]);
    g.Table.Capacity = static_cast<int32_t>(grown);
    return true;
}

char* DuplicateText(CGrid& g, const char* text) {
    if (!text || !*text) return nullptr;
    char* copy = PoolText(g.Table.Texts, text, std::strlen(text) + 1);
    if (!copy) Refused(g);
    return copy;
}

void ReleaseCellText(CGrid& g, GridCell& cell) {
    ReleasePoolText(g.Table.Texts, cell.CELLTEXT);
    cell.CELLTEXT = nullptr;
}

void RaiseLastUsedRow(CGrid& g, int32_t index) {
    const int32_t r = index >= 1 ? static_cast<int32_t>(RowOfIndex(g, index)) : 0;
    if (r > g.Table.LastUsedRow) {
        const int32_t before = g.Table.ROWS;
        g.Table.LastUsedRow = r;
        g.Table.ROWS = r;
        // The rows grown into take their columns' remembered defaults before the store goes on.
        if (r > before) ApplyColumnDefaults(g, static_cast<int64_t>(before) + 1, r);
    }
}

void StoreCellText(CGrid& g, int64_t index, const char* text) {
    if (index < 0 || !EnsureCell(g, index)) return;
    GridCell& c = g.Table.Cells[index];
    // Copy first: the text may be the cell's own.
    char* copy = DuplicateText(g, text);
    ReleaseCellText(g, c);
    if (copy) {
        RaiseLastUsedRow(g, static_cast<int32_t>(index));
        c.CELLTEXT = copy;
    }
    g.Table.Modified = 1;
}

void ResetCell(CGrid& g, int32_t index) {
    if (!IsCellInStore(g, index)) return;
    ReleaseCellText(g, g.Table.Cells[index]);
    SetDefaultCell(g, g.Table.Cells[index]);
}

void SetDefaultKeepingAdvance(const CGrid& g, GridCell& cell) {
    const uint8_t advance = cell.CELLADVANCE;
    SetDefaultCell(g, cell);
    cell.CELLADVANCE = advance;
}

void ClearCellKeepAdvance(CGrid& g, GridCell& cell) {
    ReleaseCellText(g, cell);
    SetDefaultKeepingAdvance(g, cell);
}

int32_t FindLastUsedRow(CGrid& g) {
    int32_t last = 0;
    for (int32_t i = g.Table.Capacity - 1; i >= 1; --i) {
        if (g.Table.Cells[i].CELLTYPE != 127) {
            last = static_cast<int32_t>(RowOfIndex(g, i));
            break;
        }
    }
    g.Table.LastUsedRow = last;
    return last;
}

void CopyCell(CGrid& g, int32_t s, int32_t d) {
    if (s < 0 || d < 0 || s == d) return;
    if (!EnsureCell(g, s > d ? s : d)) return;
    if (g.Table.Cells[s].CELLTEXT) {
        StoreCellText(g, d, g.Table.Cells[s].CELLTEXT);
    } else {
        ReleaseCellText(g, g.Table.Cells[d]);
    }
    char* text = g.Table.Cells[d].CELLTEXT;
    g.Table.Cells[d] = g.Table.Cells[s];
    g.Table.Cells[d].CELLTEXT = text;
}

void CompactStore(CGrid& g) {
    const int32_t L = FindLastUsedRow(g);
    const int64_t m = static_cast<int64_t>(g.Table.COLUMNS) * (L + 1) + 1;
    if (m > g.Table.Capacity) return;  // cannot happen: the last used row is inside the store
    GridCell* cells = AllocateCells(m);
    if (!cells) return;
    std::memcpy(cells, g.Table.Cells, static_cast<size_t>(m) * sizeof(GridCell));
    for (int64_t i = m; i < g.Table.Capacity; ++i) ReleaseCellText(g, g.Table.Cells[i]);
    std::free(g.Table.Cells);
    g.Table.Cells = cells;
    g.Table.Capacity = static_cast<int32_t>(m);
    g.Table.CellsReserved = m;
    g.Table.ROWS = L;
}

// When the title is the one text left, it moves to a fresh block, so that the old blocks, full
// of released places, go back to the heap.
static void RepackTitleText(CGrid& g, GridCell& title) {
    char* text = title.CELLTEXT;
    if (!text || g.Table.Texts.live != 1) return;
    const size_t size = std::strlen(text) + 1;
    if (size > MaxPooledTextSize) return;
    char kept[MaxPooledTextSize];
    std::memcpy(kept, text, size);
    ReleasePoolText(g.Table.Texts, text);
    title.CELLTEXT = PoolText(g.Table.Texts, kept, size);
}

bool ReplaceStore(CGrid& g, int32_t count) {
    GridCell* cells = AllocateCells(count);
    if (!cells) return false;
    for (int32_t i = 0; i < count; ++i) SetDefaultCell(g, cells[i]);
    if (g.Table.Cells) {
        cells[0] = g.Table.Cells[0];  // the grid title survives with every field
        g.Table.Cells[0].CELLTEXT = nullptr;
        ReleaseStore(g);
        RepackTitleText(g, cells[0]);
    }
    g.Table.Cells = cells;
    g.Table.Capacity = count;
    g.Table.CellsReserved = count;
    return true;
}

void ReleaseStore(CGrid& g) {
    if (!g.Table.Cells) return;
    for (int32_t i = 0; i < g.Table.Capacity; ++i) ReleaseCellText(g, g.Table.Cells[i]);
    std::free(g.Table.Cells);
    g.Table.Cells = nullptr;
    g.Table.CellsReserved = 0;
}
