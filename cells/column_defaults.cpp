// Column defaults: what the column setters give a column while COLUMNDEFAULTS is on, remembered and
// given again to the rows that appear later, before the defaults of new cells.
#include "cells/column_defaults.h"

#include <algorithm>

#include "cells/attributes.h"
#include "cells/format.h"
#include "cells/store.h"

namespace {

// Keeps one set per column: a mask of what is remembered, beside the bytes and switches
// themselves. A setter's value goes through Remember and SetRememberedValue, which check it, to
// RememberInSet, which raises its bit and writes it; ApplyColumnDefaults and its one-cell form
// later copy just the flagged bytes into data cells of the store. A bit is a position in
// CELL_DEFAULT_BYTES, with the three switches after the bytes, so the macro expansions here must
// count in that order. Switches go into no cell: RestoreRememberedSwitches copies them to
// ColumnFlags.
constexpr uint32_t BitMask(int bit) { return uint32_t{1} << bit; }

// The interpretation switches in the order of their bits.
int32_t ColumnFlagSet::*const SwitchMembers[] = {&ColumnFlagSet::Numeric, &ColumnFlagSet::Boolean,
                                                 &ColumnFlagSet::Dates};

bool IsColumn(const CGrid& g, int64_t column) { return column >= 1 && column <= g.Table.COLUMNS; }

// The set of a column, made on first use. Null when the columns cannot be given room.
ColumnDefaultSet* SetOfColumn(CGrid& g, int64_t column) {
    std::vector<ColumnDefaultSet>& sets = g.Table.ColumnDefaults;
    // Sets are indexed by the column number itself, so slot 0 stays unused and COLUMNS + 1 slots
    // are needed. Growing may move the vector, which ends the life of set pointers taken earlier.
    const size_t needed = static_cast<size_t>(g.Table.COLUMNS) + 1;
    if (sets.size() < needed) {
        try {
            sets.resize(needed);
        } catch (...) {
            return nullptr;
        }
    }
    return &sets[static_cast<size_t>(column)];
}

// The largest value a bit remembers: what its column setter gives the cells.
int LargestRemembered(int bit) {
    if (bit >= RemembersNumeric) return 1;
    int k = 0;
    uint8_t GridCell::*field = nullptr;
#define FIELD_OF_BIT(cell, byte) \
    if (k++ == bit) field = &GridCell::cell;
    CELL_DEFAULT_BYTES(FIELD_OF_BIT)
#undef FIELD_OF_BIT
    for (int a = 0; a < CellAttributeCount; ++a) {
        const AttributeMember& m = AttributeOf(static_cast<CellAttribute>(a));
        // A negative column maximum accepts no value, so such a member sets no limit and the
        // search goes on.
        if (m.field == field && m.column.max >= 0) return m.column.max;
    }
    return MaxCellFieldValue;  // type, format, number width and precision
}

// Column 0 stands for every column: with 5 columns it stores the value in sets 1 to 5. A refused
// value is dropped without notice, since the result of SetRememberedValue is ignored.
void Remember(CGrid& g, int64_t column, int bit, int value) {
    if (!g.Settings.COLUMNDEFAULTS || bit < 0 || column < 0 || column > g.Table.COLUMNS) return;
    const int64_t first = column == 0 ? 1 : column, last = column == 0 ? g.Table.COLUMNS : column;
    for (int64_t c = first; c <= last; ++c) SetRememberedValue(g, c, bit, value);
}

// The bit advances for every field, remembered or not, so that it stays in step with the list;
// unflagged fields keep what the cell had.
void TakeRemembered(GridCell& cell, const ColumnDefaultSet& set) {
    int bit = 0;
#define TAKE_REMEMBERED(field, byte) \
    if (set.Remembered & BitMask(bit)) cell.field = set.Bytes.byte; \
    ++bit;
    CELL_DEFAULT_BYTES(TAKE_REMEMBERED)
#undef TAKE_REMEMBERED
}

}  // namespace

int ColumnDefaultBitOf(int32_t ColumnFlagSet::*member) {
    for (int k = 0; k < 3; ++k)
        if (SwitchMembers[k] == member) return RemembersNumeric + k;
    return -1;
}

void RememberColumnByte(CGrid& g, int64_t column, uint8_t GridCell::*field, int value) {
    Remember(g, column, ColumnDefaultBitOf(field), value);
}

void RememberColumnSwitch(CGrid& g, int64_t column, int32_t ColumnFlagSet::*member, bool on) {
    Remember(g, column, ColumnDefaultBitOf(member), on ? 1 : 0);
}

// Swapping with an empty vector also releases the memory, which clear() would keep.
void ForgetColumnDefaults(CGrid& g) { std::vector<ColumnDefaultSet>().swap(g.Table.ColumnDefaults); }

const ColumnDefaultSet* ColumnDefaultsOf(const CGrid& g, int64_t column) {
    if (!IsColumn(g, column) || static_cast<size_t>(column) >= g.Table.ColumnDefaults.size()) return nullptr;
    const ColumnDefaultSet& set = g.Table.ColumnDefaults[static_cast<size_t>(column)];
    return set.Remembered ? &set : nullptr;
}

void ApplyColumnDefaults(CGrid& g, int64_t firstRow, int64_t lastRow) {
    if (!g.Settings.COLUMNDEFAULTS || g.Table.ColumnDefaults.empty() || !g.Table.Cells) return;
    const int64_t C = g.Table.COLUMNS;
    // Index 0 is the grid title and 1..C the column titles, so data cell (r, c) lies at r * C + c.
    // With C = 3 and Capacity = 13, (13 - 1) / 3 - 1 gives 3 whole data rows, the last cell being
    // 3 * 3 + 3 = 12.
    const int64_t heldRows = (static_cast<int64_t>(g.Table.Capacity) - 1) / C - 1;
    const int64_t last = std::min(lastRow, heldRows);
    for (int64_t c = 1; c <= C; ++c) {
        const ColumnDefaultSet* set = ColumnDefaultsOf(g, c);
        if (!set) continue;
        for (int64_t r = std::max<int64_t>(firstRow, 1); r <= last; ++r)
            TakeRemembered(g.Table.Cells[r * C + c], *set);
    }
}

void ApplyColumnDefaultsToCell(CGrid& g, int64_t index) {
    if (!g.Settings.COLUMNDEFAULTS || index <= g.Table.COLUMNS || !IsCellInStore(g, index)) return;
    if (const ColumnDefaultSet* set = ColumnDefaultsOf(g, ColumnOfIndex(g, index)))
        TakeRemembered(g.Table.Cells[index], *set);
}

uint8_t JustifyOfValue(const CGrid& g, int64_t index, uint8_t natural) {
    if (!g.Settings.COLUMNDEFAULTS || index <= g.Table.COLUMNS) return natural;
    const ColumnDefaultSet* set = ColumnDefaultsOf(g, ColumnOfIndex(g, index));
    // The mask decides, not the byte, so a remembered justify code of 0 still wins over natural.
    const bool remembered = set && (set->Remembered & BitMask(ColumnDefaultBitOf(&GridCell::CELLJUSTIFY)));
    return remembered ? set->Bytes.DEFAULTJUSTIFY : natural;
}

bool RememberInSet(ColumnDefaultSet& set, int bit, int value) {
    // Everything is checked before the first write, so a refusal leaves the set as it was.
    if (bit < 0 || bit >= ColumnDefaultBitCount || value < 0 || value > LargestRemembered(bit)) return false;
    set.Remembered |= BitMask(bit);
    if (bit >= RemembersNumeric) {
        set.Switches.*SwitchMembers[bit - RemembersNumeric] = value;
        return true;
    }
    int k = 0;
#define STORE_REMEMBERED(cell, byte) \
    if (k++ == bit) set.Bytes.byte = static_cast<uint8_t>(value);
    CELL_DEFAULT_BYTES(STORE_REMEMBERED)
#undef STORE_REMEMBERED
    return true;
}

bool SetRememberedValue(CGrid& g, int64_t column, int bit, int value) {
    if (!IsColumn(g, column)) return false;
    // A trial on a throwaway set refuses a bad bit or value before SetOfColumn can allocate sets
    // for it.
    ColumnDefaultSet probe;
    if (!RememberInSet(probe, bit, value)) return false;
    ColumnDefaultSet* set = SetOfColumn(g, column);
    return set && RememberInSet(*set, bit, value);
}

// Does not look at the mask: for a bit not remembered it returns whatever the set holds, and 0 for
// a bit out of range.
int RememberedValue(const ColumnDefaultSet& set, int bit) {
    if (bit >= RemembersNumeric && bit < ColumnDefaultBitCount)
        return set.Switches.*SwitchMembers[bit - RemembersNumeric];
    int k = 0;
#define READ_REMEMBERED(cell, byte) \
    if (k++ == bit) return set.Bytes.byte;
    CELL_DEFAULT_BYTES(READ_REMEMBERED)
#undef READ_REMEMBERED
    return 0;
}

void RestoreRememberedSwitches(CGrid& g) {
    for (int64_t c = 1; c <= g.Table.COLUMNS; ++c) {
        const ColumnDefaultSet* set = ColumnDefaultsOf(g, c);
        // ColumnFlags may hold fewer entries than there are columns; those beyond its end are
        // skipped.
        if (!set || static_cast<size_t>(c) >= g.Table.ColumnFlags.size()) continue;
        for (int k = 0; k < 3; ++k)
            if (set->Remembered & BitMask(RemembersNumeric + k))
                g.Table.ColumnFlags[static_cast<size_t>(c)].*SwitchMembers[k] =
                    set->Switches.*SwitchMembers[k];
    }
}
