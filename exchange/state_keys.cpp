// The state file's setting keys 001 to 121 and 601 up, and the columns' remembered defaults 651 up:
// tables that the writer and the reader follow.
#include "exchange/state_keys.h"

#include "brintal_messages.h"

#include "cells/attributes.h"
#include "cells/column_defaults.h"
#include "cells/format.h"
#include "cells/store.h"

namespace {

// Each of these three builders fills one pointer and leaves the other two null; ReadSetting and
// WriteSetting find the storage by testing which one is set.
constexpr SettingField Wide(int32_t GridSettings::*member) { return {member, nullptr, nullptr}; }
constexpr SettingField Narrow(uint8_t GridSettings::*member) { return {nullptr, member, nullptr}; }
constexpr SettingField Default(uint8_t CellDefaults::*member) { return {nullptr, nullptr, member}; }

// The field's identifier is also turned into the name in the file, so SWITCH_KEY(1,
// HIGHLIGHTCURSORROW) yields key 1 with the name "HIGHLIGHTCURSORROW". Renaming the field would
// change the text that is written.
#define SWITCH_KEY(key, field) \
    { key, #field, Wide(&GridSettings::field), SettingRule::Switch, 0, 0 }
#define SWITCH_BY_MESSAGE(key, field, message) \
    { key, #field, Wide(&GridSettings::field), SettingRule::Switch, 0, message }
// The limit is tested after masking to the low byte: for DEFAULTJUSTIFY with limit 11, a read 11
// is taken, 12 is refused, and 267 is taken as 11.
#define DEFAULT_BYTE(key, field, limit) \
    { key, #field, Default(&CellDefaults::field), SettingRule::LowByteUpTo, limit, 0 }
#define WHOLE_KEY(key, field) \
    { key, #field, Wide(&GridSettings::field), SettingRule::Whole, 0, 0 }
// The ADDED_ forms differ from those above by the closing true, which sets writtenWhenOn. An entry
// without it counts as a setting of the first file format.
#define ADDED_SWITCH(key, field) \
    { key, #field, Wide(&GridSettings::field), SettingRule::Switch, 0, 0, true }
#define ADDED_SWITCH_BY_MESSAGE(key, field, message) \
    { key, #field, Wide(&GridSettings::field), SettingRule::Switch, 0, message, true }
#define ADDED_COUNT(key, field) \
    { key, #field, Wide(&GridSettings::field), SettingRule::AtLeastZero, 0, 0, true }

// A load walks this table by position: it keeps the values already given to the grid in an array
// parallel to it, and queues changed settings in this order. The key numbers stand in the entries
// themselves, so gaps such as 15, 27 or 603 need no placeholder.
const SettingKey Keys[] = {
    SWITCH_KEY(1, HIGHLIGHTCURSORROW),
    SWITCH_KEY(2, HIGHLIGHTCURSORROWINFIXEDCOLUMNS),
    SWITCH_BY_MESSAGE(3, SHOWCURSOR, BRM_SETSHOWCURSOR),
    SWITCH_BY_MESSAGE(4, SHOWSEARCH, BRM_SHOWSEARCH),
    SWITCH_BY_MESSAGE(5, SHOWEDIT, BRM_SHOWEDIT),
    SWITCH_BY_MESSAGE(6, SHOWTOOLBAR, BRM_SHOWTOOLBAR),
    SWITCH_BY_MESSAGE(7, SHOWTITLE, BRM_SHOWTITLE),
    SWITCH_KEY(8, ALLOWSORTING),
    SWITCH_KEY(9, ALLOWCOLUMNREORDERING),
    SWITCH_KEY(10, ALLOWCOLUMNRESIZING),
    SWITCH_KEY(11, AUTOSIZECOLUMNONEDIT),
    SWITCH_KEY(12, ALTERNATEROWCOLORS),
    SWITCH_BY_MESSAGE(13, ROWNUMBERS, BRM_SHOWROWNUMBERS),
    SWITCH_BY_MESSAGE(14, MERGEROWS, BRM_SETMERGEROWS),
    SWITCH_KEY(16, ENABLETOOLBARTOGGLE),
    SWITCH_KEY(17, SHOWGRIDLINES),
    SWITCH_KEY(18, ALLOWROWSIZING),
    SWITCH_BY_MESSAGE(19, ALLOWEXPORT, BRM_ENABLEEXPORTBUTTON),
    SWITCH_BY_MESSAGE(20, ALLOWPRINT, BRM_ENABLEPRINTBUTTON),
    SWITCH_KEY(21, SHOWVSCROLL),
    SWITCH_KEY(22, SHOWHSCROLL),
    SWITCH_KEY(23, AUTOVSCROLL),
    SWITCH_KEY(24, AUTOHSCROLL),
    SWITCH_KEY(25, CURSORFOLLOWMOUSE),
    SWITCH_KEY(26, SORTWARNING),
    SWITCH_KEY(28, SEARCHEACHKEYSTROKE),
    SWITCH_KEY(29, CHANGEMARKONCURSOR),
    SWITCH_KEY(30, MARKTEXT),
    SWITCH_KEY(31, INTERPRETBOOL),
    SWITCH_KEY(32, INTERPRETNUMERIC),
    SWITCH_KEY(33, GRAYBGONLOSTFOCUS),
    SWITCH_KEY(34, SHOWCURSORONLOSTFOCUS),
    SWITCH_KEY(35, INTERPRETDATES),
    {101, "ROWAUTOINCREASESIZE", Wide(&GridSettings::ROWAUTOINCREASESIZE), SettingRule::AtLeastTwo, 0, 0},
    DEFAULT_BYTE(102, DEFAULTBCOLOR, 127),
    DEFAULT_BYTE(103, DEFAULTFCOLOR, 127),
    DEFAULT_BYTE(104, DEFAULTNUMPRECISION, 127),
    DEFAULT_BYTE(105, DEFAULTNUMWIDTH, 127),
    DEFAULT_BYTE(106, DEFAULTEDIT, 127),
    DEFAULT_BYTE(107, DEFAULTJUSTIFY, 11),
    DEFAULT_BYTE(108, DEFAULTTYPE, 127),
    DEFAULT_BYTE(109, DEFAULTMARK, 1),
    DEFAULT_BYTE(110, DEFAULTICON, 127),
    DEFAULT_BYTE(111, DEFAULTFONT, 127),
    DEFAULT_BYTE(112, DEFAULTFORMAT, 127),
    {113, "GRIDLINECOLOR", Narrow(&GridSettings::GRIDLINECOLOR), SettingRule::LowByteUpTo, 127, 0},
    {114, "ALTERNATEROWCOLOR", Narrow(&GridSettings::ALTERNATEROWCOLOR), SettingRule::LowByte, 0, 0},
    WHOLE_KEY(115, ROWNUMBERSWIDTH),
    WHOLE_KEY(116, PRINTPOINTSIZE),
    WHOLE_KEY(117, SORTLIMIT),
    WHOLE_KEY(118, LEFTINDENT),
    WHOLE_KEY(119, RIGHTINDENT),
    WHOLE_KEY(120, GRIDTITLEHEIGHT),
    WHOLE_KEY(121, COLUMNTITLEHEIGHT),
    // Settings of messages from 1280 up: key 601 for message 1280, 602 for 1281 and so on. They are
    // written after the settings above, before the structure, and only while on; readers that know
    // only the keys above pass over them, and a file without one leaves the setting as it is.
    ADDED_SWITCH(601, SILENT),
    // The text mode: the message turns the window's editors to it as well.
    ADDED_SWITCH_BY_MESSAGE(602, UTF8, BRM_SETUTF8),
    {604, "VISUALSTYLE", Wide(&GridSettings::VISUALSTYLE), SettingRule::UpTo, 2, BRM_SETVISUALSTYLE, true},
    ADDED_SWITCH(605, VIRTUALMODE),
    ADDED_SWITCH(607, COLUMNDEFAULTS),
    ADDED_SWITCH(608, EDITVALIDATION),
    ADDED_SWITCH(609, COLUMNDRAG),
    ADDED_COUNT(610, FIXEDROWS),
    ADDED_SWITCH(611, HOVERTINT),
};

#undef SWITCH_KEY
#undef SWITCH_BY_MESSAGE
#undef DEFAULT_BYTE
#undef WHOLE_KEY
#undef ADDED_SWITCH
#undef ADDED_SWITCH_BY_MESSAGE
#undef ADDED_COUNT

}  // namespace

// The table is static, so pointers to its entries stay valid for the whole run; the steps of a
// load keep such pointers until they are carried out.
const SettingKey* SettingKeys(size_t& count) {
    count = sizeof Keys / sizeof Keys[0];
    return Keys;
}

// Bytes come back widened without sign, 0 to 255, so they compare directly with the int32_t values
// a load remembers. The last return relies on defaultByte being set when the other two pointers
// are null.
int32_t ReadSetting(const CGrid& g, const SettingField& field) {
    if (field.wide) return g.Settings.*field.wide;
    if (field.narrow) return g.Settings.*field.narrow;
    return g.Table.Defaults.*field.defaultByte;
}

// Stores without checking the rule or sending the key's message. The byte fields keep just the low
// 8 bits, so a value from a file has to pass SettingValueFromFile first.
void WriteSetting(CGrid& g, const SettingField& field, int32_t value) {
    if (field.wide)
        g.Settings.*field.wide = value;
    else if (field.narrow)
        g.Settings.*field.narrow = static_cast<uint8_t>(value);
    else
        g.Table.Defaults.*field.defaultByte = static_cast<uint8_t>(value);
}

// value may be assigned even when the answer is false: 200 under LowByteUpTo with limit 127 leaves
// 200 in value and is refused. Callers must look at the answer before using it.
bool SettingValueFromFile(const SettingKey& key, int32_t read, int32_t& value) {
    switch (key.rule) {
    case SettingRule::Switch: value = read != 0 ? 1 : 0; return true;
    case SettingRule::AtLeastTwo: value = read < 2 ? 2 : read; return true;
    // Masking comes before the limit: 300 becomes 44 and passes a limit of 127, while -1 becomes
    // 255 and is refused.
    case SettingRule::LowByteUpTo: value = read & 0xFF; return value <= key.limit;
    case SettingRule::LowByte: value = read & 0xFF; return true;
    case SettingRule::Whole: value = read; return true;
    // Unlike LowByteUpTo nothing is masked here, so with limit 2 a read 258 is refused rather than
    // taken as 2.
    case SettingRule::UpTo: value = read; return read >= 0 && read <= key.limit;
    case SettingRule::AtLeastZero: value = read < 0 ? 0 : read; return true;
    }
    // Reached just for a rule outside the enumerators; value is then left untouched.
    return false;
}

namespace {

// These adapters give the cell setters the one signature that CellAttributeKey::apply needs, so a
// reader can call an entry without knowing which attribute it restores.
void ApplyFColor(CGrid& g, int64_t i, int v) { SetCellAttribute(g, AttrFColor, i, v); }
void ApplyBColor(CGrid& g, int64_t i, int v) { SetCellAttribute(g, AttrBColor, i, v); }
void ApplyFont(CGrid& g, int64_t i, int v) { SetCellAttribute(g, AttrFont, i, v); }
void ApplyIcon(CGrid& g, int64_t i, int v) { SetCellAttribute(g, AttrIcon, i, v); }
void ApplyJustify(CGrid& g, int64_t i, int v) { SetCellAttribute(g, AttrJustify, i, v); }
void ApplyEdit(CGrid& g, int64_t i, int v) { SetCellAttribute(g, AttrEdit, i, v); }
// The mark message can only set 1; a file restores any of the three mark codes of the search.
void ApplyMark(CGrid& g, int64_t i, int v) {
    // Cells[i] may be touched only after EnsureCell has succeeded; a negative index is turned away
    // before it can reach the store.
    if (i < 0 || !EnsureCell(g, i)) return;
    // A code outside 0 to 2 leaves the cell's present mark in place.
    if (v >= 0 && v <= 2) g.Table.Cells[i].CELLMARK = static_cast<uint8_t>(v);
    g.Table.Modified = 1;
}
// Format, width and precision each have a setter of their own instead of an attribute code for
// SetCellAttribute.
void ApplyFormat(CGrid& g, int64_t i, int v) { SetCellFormat(g, i, v); }
void ApplyWidth(CGrid& g, int64_t i, int v) { SetCellNumWidth(g, i, v); }
void ApplyPrecision(CGrid& g, int64_t i, int v) { SetCellNumPrecision(g, i, v); }

// DefaultByteOf finds the default that belongs to the cell byte, so an entry cannot pair a byte
// with another attribute's default. The name in the file is again the field's identifier.
#define CELL_KEY(key, cell, apply) \
    { key, #cell, &GridCell::cell, DefaultByteOf(&GridCell::cell), apply }
const CellAttributeKey AttributeKeys[] = {
    CELL_KEY(401, CELLFCOLOR, ApplyFColor),   CELL_KEY(402, CELLBCOLOR, ApplyBColor),
    CELL_KEY(403, CELLJUSTIFY, ApplyJustify), CELL_KEY(404, CELLFONT, ApplyFont),
    CELL_KEY(406, CELLICON, ApplyIcon),       CELL_KEY(407, CELLMARK, ApplyMark),
    CELL_KEY(408, CELLFORMAT, ApplyFormat),   CELL_KEY(409, CELLEDIT, ApplyEdit),
    CELL_KEY(410, CELLWIDTH, ApplyWidth),     CELL_KEY(411, CELLPRECISION, ApplyPrecision),
};
#undef CELL_KEY

}  // namespace

const CellAttributeKey* CellAttributeKeys(size_t& count) {
    count = sizeof AttributeKeys / sizeof AttributeKeys[0];
    return AttributeKeys;
}

namespace {

// One key per remembered byte, named after the default byte it stands in for, then the switches.
#define COLUMN_DEFAULT_KEY(cell, byte) {FirstColumnDefaultKey + Remembers##cell, #byte, Remembers##cell},
// The entries must stand in the order of their Remembers bits, because ColumnDefaultKeyOf uses key
// minus 651 as the position here. CELL_DEFAULT_BYTES supplies the leading entries, each bringing
// its own comma, which is why none stands before the numeric switch.
const ColumnDefaultKey DefaultKeys[] = {
    CELL_DEFAULT_BYTES(COLUMN_DEFAULT_KEY){FirstColumnDefaultKey + RemembersNumeric, "INTERPRETNUMERIC",
                                           RemembersNumeric},
    {FirstColumnDefaultKey + RemembersBoolean, "INTERPRETBOOL", RemembersBoolean},
    {FirstColumnDefaultKey + RemembersDates, "INTERPRETDATES", RemembersDates},
};
#undef COLUMN_DEFAULT_KEY
// ColumnDefaultKeyOf bounds its position by ColumnDefaultBitCount, so a shorter table would let it
// point past the end. A new bit therefore needs a new entry.
static_assert(sizeof DefaultKeys / sizeof DefaultKeys[0] == ColumnDefaultBitCount, "a key for every bit");
// Keys above 669 are not treated as indexed by IsIndexedKey, so their lines would lose the column
// number. The range 651 to 669 has room for 19 bits.
static_assert(FirstColumnDefaultKey + ColumnDefaultBitCount - 1 <= LastColumnDefaultKey, "inside the range");

}  // namespace

const ColumnDefaultKey* ColumnDefaultKeys(size_t& count) {
    count = sizeof DefaultKeys / sizeof DefaultKeys[0];
    return DefaultKeys;
}

// Key 653 gives the entry at position 2. The upper bound is the number of bits, not
// LastColumnDefaultKey, so a key of the reserved range that has no entry yet answers null.
const ColumnDefaultKey* ColumnDefaultKeyOf(int key) {
    if (key < FirstColumnDefaultKey || key >= FirstColumnDefaultKey + ColumnDefaultBitCount) return nullptr;
    return &DefaultKeys[key - FirstColumnDefaultKey];
}
