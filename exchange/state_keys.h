// The state file's setting keys 001 to 121 and 601 up, and the columns' remembered defaults 651 up:
// tables that the writer and the reader follow.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cells/grid.h"
#include "exchange/state_codec.h"

// How a read value becomes the setting.
enum class SettingRule : uint8_t {
    Switch,  // any value other than 0 counts as 1
    AtLeastTwo,  // values below 2 become 2
    LowByteUpTo,  // the low byte, stored when it is at most `limit`
    LowByte,  // the low byte, whatever it is
    Whole,  // the 32-bit value as it is
    UpTo,  // the 32-bit value, stored when it is 0 to `limit`
    AtLeastZero,  // negative values become 0
};

// Which grid field a key names: exactly one of the three members is set.
struct SettingField {
    int32_t GridSettings::*wide = nullptr;
    uint8_t GridSettings::*narrow = nullptr;
    uint8_t CellDefaults::*defaultByte = nullptr;
};

struct SettingKey {
    int key;
    const char* name;
    SettingField field;
    SettingRule rule;
    int limit;  // for LowByteUpTo and UpTo
    uint32_t message;  // the grid message that also applies the value, 0 = stored only
    // Settings added after the first file format are written only while they are on: a grid that
    // never uses them saves the same bytes as before.
    bool writtenWhenOn = false;
};

const SettingKey* SettingKeys(size_t& count);
int32_t ReadSetting(const CGrid& g, const SettingField& field);
void WriteSetting(CGrid& g, const SettingField& field, int32_t value);
// The value a read line gives the setting; false when the rule refuses it.
bool SettingValueFromFile(const SettingKey& key, int32_t read, int32_t& value);

// The per-cell attribute lines 401 to 411 (405 and 412 to 414 are written by the cell section
// itself): written when the cell's byte differs from its default, applied by the per-cell setter.
struct CellAttributeKey {
    int key;
    const char* name;
    uint8_t GridCell::*cell;
    uint8_t CellDefaults::*defaultByte;
    void (*apply)(CGrid& g, int64_t index, int value);
};

const CellAttributeKey* CellAttributeKeys(size_t& count);

// The remembered column defaults (BRM_SETCOLUMNDEFAULTS), one indexed key per byte or switch a
// column can remember, "651_DEFAULTTYPE[c]=v" for column c: written while the switch is on, for
// the columns that remember that byte, after the setting keys and before 201.
struct ColumnDefaultKey {
    int key;
    const char* name;
    int bit;  // of ColumnDefaultSet::Remembered
};
const ColumnDefaultKey* ColumnDefaultKeys(size_t& count);
// The entry of a key, null for a key no entry has.
const ColumnDefaultKey* ColumnDefaultKeyOf(int key);
