// Cell attributes: one table of members drives the per-cell, column, row, default and getter families.
#include "cells/attributes.h"

#include "cells/column_defaults.h"
#include "cells/store.h"
#include "cells/structure.h"

namespace {

// Routes reads and writes of one-byte cell attributes through a table, indexed by CellAttribute,
// that holds each attribute's field, limits and special cases. Every setter looks up its member,
// reduces the argument and checks its range; the column and row setters then store through a run
// of cells, and the default setter changes only the default byte. The getter falls back on that
// default for cells outside the store. The table's order must match the enum, since nothing else
// ties the two together.
constexpr RangeRule None{LowByte, -1, false};

// The default byte of each field is DefaultByteOf(field).
// clang-format off
const AttributeMember Members[CellAttributeCount] = {
    // field                     cell rule           max  column                    row                        title  def  outside
    {&GridCell::CELLJUSTIFY,     DefaultOutOfRange,  11,  {LowByte, 11, true},       {WholeArgument, 11, true},  false, 11,  -1},
    {&GridCell::CELLFCOLOR,      RefuseOutOfRange,   126, {LowByte, 127, true},      {WholeArgument, 127, true}, true,  127, -1},
    {&GridCell::CELLBCOLOR,      RefuseOutOfRange,   126, {LowByte, 127, true},      {WholeArgument, 127, true}, false, 127, -1},
    {&GridCell::CELLFONT,        RefuseOutOfRange,   126, {LowByte, 127, true},      {WholeArgument, 127, true}, false, 127, -1},
    {&GridCell::CELLICON,        RefuseOutOfRange,   126, {WholeArgument, 127, true},{WholeArgument, 127, true}, false, 127, -1},
    {&GridCell::CELLMARK,        StoreOne,           1,   {WholeArgument, 2, false}, {WholeArgument, 2, false},  false, 1,   -1},
    {&GridCell::CELLEDIT,        CheckBeforeGrowing, 4,   {WholeArgument, 4, false}, {WholeArgument, 4, false},  false, 127, 127},
    {&GridCell::CELLRESTRICTION, RefuseOutOfRange,   126, {LowByte, 127, true},      {LowByte, 3, false},        false, 127, -1},
    {&GridCell::CELLADVANCE,     RefuseOutOfRange,   126, {LowByte, 127, true},      {LowByte, 3, false},        false, 127, -1},
    {&GridCell::CELLTYPE,        NoCellSetter,       -1,  None,                      None,                       false, 127, -1},
};
// clang-format on

int64_t ValueOf(AttributeArgument argument, int64_t raw) { return argument == LowByte ? (raw & 0xFF) : raw; }

// A max of -1 admits no value, which is how None turns the column and row setters off for
// CELLTYPE.
bool InRange(int64_t value, int32_t max) { return value >= 0 && value <= max; }

// The default byte of an attribute's field.
uint8_t& DefaultOf(CGrid& g, const AttributeMember& m) { return g.Table.Defaults.*DefaultByteOf(m.field); }
uint8_t DefaultOf(const CGrid& g, const AttributeMember& m) {
    return g.Table.Defaults.*DefaultByteOf(m.field);
}

// Gives the value to the cells of the run and sets Modified when the member says so.
void StoreInRun(CGrid& g, const AttributeMember& m, const CellRun& run, bool setsModified, uint8_t value) {
    // An empty run leaves Modified alone. Otherwise cells at or beyond Capacity are skipped and
    // not created, as this path never grows the store.
    if (run.first > run.last) return;
    for (int64_t i = run.first; i <= run.last && i < g.Table.Capacity; i += run.step)
        g.Table.Cells[i].*m.field = value;
    if (setsModified) g.Table.Modified = 1;
}

}  // namespace

const AttributeMember& AttributeOf(CellAttribute a) { return Members[a]; }

void SetCellAttribute(CGrid& g, CellAttribute a, int64_t index, int64_t argument) {
    const AttributeMember& m = Members[a];
    // StoreOne ignores the argument, so CELLMARK can only be set to 1 here. The other rules see
    // only the low byte: 261 counts as 5.
    const int64_t value = m.cellRule == StoreOne ? 1 : (argument & 0xFF);
    if (m.cellRule == NoCellSetter || index < 0) return;
    // For CELLEDIT a bad value ends here, with neither the store nor Modified touched. Under the
    // other rules the range is checked only after the store has grown.
    if (m.cellRule == CheckBeforeGrowing && !InRange(value, m.cellMax)) return;
    if (!EnsureCell(g, index)) return;
    // Taken only after EnsureCell has succeeded, since the cell may not exist before.
    GridCell& cell = g.Table.Cells[index];
    // CELLJUSTIFY 12 is over its limit of 11 and becomes the default; CELLFCOLOR 127 is over 126
    // and leaves the cell as it was. Modified is set in both cases.
    if (InRange(value, m.cellMax))
        cell.*m.field = static_cast<uint8_t>(value);
    else if (m.cellRule == DefaultOutOfRange)
        cell.*m.field = DefaultOf(g, m);
    g.Table.Modified = 1;
}

void SetColumnAttribute(CGrid& g, CellAttribute a, int64_t k, int64_t argument) {
    const AttributeMember& m = Members[a];
    // The member decides how the argument is read: for CELLFCOLOR a column takes the low byte, so
    // 261 stores 5, while a row takes the whole argument and refuses 261.
    const int64_t value = ValueOf(m.column.argument, argument);
    if (!InRange(value, m.column.max)) return;
    // The column's byte is recorded even when the column has no stored data cells; a refused value
    // never gets this far.
    RememberColumnByte(g, k, m.field, static_cast<int>(value));
    StoreInRun(g, m, ColumnDataCells(g, k), m.column.setsModified, static_cast<uint8_t>(value));
}

void SetRowAttribute(CGrid& g, CellAttribute a, int64_t r, int64_t argument) {
    const AttributeMember& m = Members[a];
    const int64_t value = ValueOf(m.row.argument, argument);
    if (!InRange(value, m.row.max)) return;
    // The title row occupies cells 1 to COLUMNS. Only CELLFCOLOR reaches it through row 0; the
    // other attributes hand row 0 to RowDataCells like any row.
    const CellRun titles{1, g.Table.COLUMNS, 1};
    StoreInRun(g, m, r == 0 && m.rowZeroIsTitleRow ? titles : RowDataCells(g, r), m.row.setsModified,
               static_cast<uint8_t>(value));
}

void SetDefaultAttribute(CGrid& g, CellAttribute a, uint64_t argument) {
    const AttributeMember& m = Members[a];
    const int64_t value = static_cast<int64_t>(argument & 0xFF);
    // Stored cells and Modified stay as they are; a value over the limit, such as 12 for
    // CELLJUSTIFY, is dropped.
    if (InRange(value, m.defaultMax)) DefaultOf(g, m) = static_cast<uint8_t>(value);
}

int32_t GetCellAttribute(const CGrid& g, CellAttribute a, int64_t index) {
    const AttributeMember& m = Members[a];
    // CELLEDIT answers a fixed 127 outside the store, whatever its default; the other members have
    // -1 here and answer their current default.
    if (!IsCellInStore(g, index)) return m.answerOutsideStore >= 0 ? m.answerOutsideStore : DefaultOf(g, m);
    return g.Table.Cells[index].*m.field;
}
