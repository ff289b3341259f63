// Column defaults: what the column setters give a column while COLUMNDEFAULTS is on, remembered and
// given again to the rows that appear later, before the defaults of new cells.
#pragma once

#include <cstdint>

#include "cells/grid.h"

// The bit of ColumnDefaultSet::Remembered for each byte of CELL_DEFAULT_BYTES, in its order, then
// the three interpretation switches.
enum ColumnDefaultBit {
#define COLUMN_DEFAULT_BIT(cell, byte) Remembers##cell,
    CELL_DEFAULT_BYTES(COLUMN_DEFAULT_BIT)
#undef COLUMN_DEFAULT_BIT
        RemembersNumeric,
    RemembersBoolean,
    RemembersDates,
    ColumnDefaultBitCount
};

// The bit of a cell byte of CELL_DEFAULT_BYTES; -1 for any other member.
constexpr int ColumnDefaultBitOf(uint8_t GridCell::*field) {
    int bit = 0;
#define BIT_OF_FIELD(cell, byte) \
    if (field == &GridCell::cell) return bit; \
    ++bit;
    CELL_DEFAULT_BYTES(BIT_OF_FIELD)
#undef BIT_OF_FIELD
    return -1;
}

// The bit of an interpretation switch of ColumnFlagSet; -1 for ICONSPACE.
int ColumnDefaultBitOf(int32_t ColumnFlagSet::*member);

// While COLUMNDEFAULTS is on, a column setter's value is remembered for column (0: every column);
// a column outside 0..COLUMNS remembers nothing.
void RememberColumnByte(CGrid& g, int64_t column, uint8_t GridCell::*field, int value);
void RememberColumnSwitch(CGrid& g, int64_t column, int32_t ColumnFlagSet::*member, bool on);
// Nothing is remembered any more (the switch went off, or the columns were made anew).
void ForgetColumnDefaults(CGrid& g);

// The cells of the data rows first..last (those the store holds) take their columns' remembered bytes.
void ApplyColumnDefaults(CGrid& g, int64_t firstRow, int64_t lastRow);
// The same for one data cell of the rows.
void ApplyColumnDefaultsToCell(CGrid& g, int64_t index);
// The justify code a stored value gives a cell: its column's remembered one for a data cell of a
// column that remembers one, else natural (the interpretation's own choice).
uint8_t JustifyOfValue(const CGrid& g, int64_t index, uint8_t natural);

// The remembered set of column c, null when it remembers nothing.
const ColumnDefaultSet* ColumnDefaultsOf(const CGrid& g, int64_t column);
// Gives column c a remembered byte or switch by its bit, whatever COLUMNDEFAULTS says (the state
// file restores them so); false for a column, bit or value out of range (a value the column
// setter would refuse).
bool SetRememberedValue(CGrid& g, int64_t column, int bit, int value);
// The same on a set of its own; false for a bit or value out of range.
bool RememberInSet(ColumnDefaultSet& set, int bit, int value);
// The remembered value of a bit of a set that remembers it.
int RememberedValue(const ColumnDefaultSet& set, int bit);
// The remembered switches go back into the columns' interpretation switches (after a load made
// them anew).
void RestoreRememberedSwitches(CGrid& g);
