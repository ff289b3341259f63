// Applies the lines of a state file one by one to the record a load builds, as they come.
#include "exchange/state_reader.h"

#include <cstring>
#include <string>

#include "brintal_messages.h"

#include "cells/column_defaults.h"
#include "cells/dpi.h"
#include "cells/store.h"
#include "cells/structure.h"
#include "cells/values.h"

namespace {

constexpr uint32_t RowAutoIncreaseKey = 101;
// While loading, the store grows only as far as the file's cells need: the row count of key 204
// sizes it once, and a growth step from the file (key 101) cannot make one cell cost gigabytes.
constexpr int32_t LoadingRowStep = 2;

// Above every setting key: 001 to 121 and 601 to 699.
constexpr int SettingKeyLimit = 700;
constexpr int64_t NoSetting = INT64_MIN;
constexpr int FirstClosingKey = 501;
constexpr uint8_t AllClosingLines = 7;  // one bit for each of 501, 502 and 503

const SettingKey* SettingOfKey(int key) {
    static const SettingKey* byKey[SettingKeyLimit] = {};
    static bool filled = false;
    if (!filled) {
        size_t count = 0;
        const SettingKey* keys = SettingKeys(count);
        for (size_t i = 0; i < count; ++i)
            if (keys[i].key < SettingKeyLimit) byKey[keys[i].key] = &keys[i];
        filled = true;
    }
    return key >= 0 && key < SettingKeyLimit ? byKey[key] : nullptr;
}

const CellAttributeKey* AttributeOfKey(int key) {
    size_t count = 0;
    const CellAttributeKey* keys = CellAttributeKeys(count);
    for (size_t i = 0; i < count; ++i)
        if (keys[i].key == key) return &keys[i];
    return nullptr;
}

int32_t IntegerOf(const StateLine& line) { return ParseStateInteger(line.value, line.valueLength); }

void ApplySetting(StateReader& r, const SettingKey& key, int32_t read) {
    int32_t value = 0;
    if (!SettingValueFromFile(key, read, value)) return;
    CGrid& g = *r.grid;
    // The file keeps lengths as 96-dpi lengths; the grid's are pixels at its DPI.
    if (key.field.wide && IsScaledSetting(key.field.wide)) value = Scaled(g, value);
    // The field is set in every case: the message sets the same value, and where the message
    // only arrives with a later part of the control the value is still kept.
    WriteSetting(g, key.field, value);
    r.settingRead[key.key] = 1;
    if (!key.message || !r.hooks.send) return;
    if (r.sentSetting.empty()) {
        r.sentSetting.assign(SettingKeyLimit, NoSetting);
        r.heldSetting = r.sentSetting;
    }
    if (r.sentSetting[key.key] == NoSetting) {
        r.sentSetting[key.key] = value;
        r.hooks.send(r.hooks.context, g, key.message, static_cast<uint32_t>(value), 0);
    } else {
        r.heldSetting[key.key] = value;
    }
}

// The last value of each setting read again after its message went out.
void SendHeldSettings(StateReader& r) {
    for (size_t k = 0; k < r.heldSetting.size(); ++k) {
        const int64_t value = r.heldSetting[k];
        if (value == NoSetting || value == r.sentSetting[k]) continue;
        r.sentSetting[k] = value;
        r.hooks.send(r.hooks.context, *r.grid, SettingOfKey(static_cast<int>(k))->message,
                     static_cast<uint32_t>(value), 0);
    }
    r.heldSetting.assign(r.heldSetting.size(), NoSetting);
}

// The columns message keeps the grid title with every field; the file's cell section then
// describes the title like every other cell, giving only the attributes that differ from the
// defaults. The title's attributes therefore start from the defaults too.
void ResetTitleAttributes(CGrid& g) {
    if (!IsCellInStore(g, 0)) return;
    size_t count = 0;
    const CellAttributeKey* keys = CellAttributeKeys(count);
    for (size_t i = 0; i < count; ++i) g.Table.Cells[0].*keys[i].cell = g.Table.Defaults.*keys[i].defaultByte;
}

// The table the lines read: the source's until the record has one of its own.
const CGrid& TableOf(const StateReader& r) { return r.tableSource ? *r.tableSource : *r.grid; }

// Before a line changes the table, the record takes a copy of the source's.
bool OwnTable(StateReader& r) {
    if (!r.tableSource) return true;
    if (!CopyTable(*r.grid, *r.tableSource)) r.failed = true;
    r.tableSource = nullptr;
    // Rows the file grows into take nothing from them while the file's own lines describe them.
    r.grid->Table.ColumnDefaults.swap(r.keptColumnDefaults);
    return !r.failed;
}

// The columns line replaces every cell but the grid title: the record needs no more of the source.
void TakeTitle(StateReader& r) {
    const CGrid* source = r.tableSource;
    r.tableSource = nullptr;
    CGrid& g = *r.grid;
    if (!source || !IsCellInStore(*source, 0) || !IsCellInStore(g, 0)) return;
    ReleaseCellText(g, g.Table.Cells[0]);
    g.Table.Cells[0] = source->Table.Cells[0];
    g.Table.Cells[0].CELLTEXT =
        DuplicateText(g, source->Table.Cells[0].CELLTEXT);  // a refusal fails the load
}

void DefineColumnsFromFile(StateReader& r, int32_t fixed) {
    // The columns message carries the counts in 16 bits each.
    auto word = [](int32_t v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 0xFFFF ? 0xFFFF : v)); };
    const uint32_t columns = word(r.pendingColumns), visible = word(r.pendingVisibleColumns);
    TakeTitle(r);
    r.keptColumnDefaults.clear();  // the columns they belonged to are gone
    // What BRM_SETCOLUMNS does to the model; the window follows through the message.
    if (!DefineColumns(*r.grid, columns, visible, fixed)) {
        r.failed = true;
        return;
    }
    ResetTitleAttributes(*r.grid);
    r.positionOfColumn.clear();  // the columns are new
    if (r.hooks.send)
        r.hooks.send(r.hooks.context, *r.grid, BRM_SETCOLUMNS, columns | (uint64_t{visible} << 16), fixed);
}

// Defines the columns the file asked for, before the first line that depends on them.
void DefinePendingColumns(StateReader& r) {
    if (!r.columnsPending) return;
    r.columnsPending = false;
    r.columnsDefined = true;
    DefineColumnsFromFile(r, r.pendingFixedColumns);
}

// Room for rows data rows, as the allocation message makes it: up to the first cell of the row
// after them, or their own last cell where the store may hold no more. The store refuses rows it
// cannot hold, and the refusal fails the load.
void ReserveRows(StateReader& r, int32_t rows) {
    CGrid& g = *r.grid;
    if (rows < 0 || g.Settings.VIRTUALMODE) return;  // a virtual grid keeps no rows
    const int64_t last = (static_cast<int64_t>(rows) + 1) * g.Table.COLUMNS;
    const int64_t index = StoreCanHold(g, last + 1) ? last + 1 : last;
    if (index > g.Table.Capacity) EnsureCell(g, index);
}

// Keeps COLUMNORDER a permutation: the column given moves to the position, the one there takes
// its old place. A whole saved order read position by position comes out exactly as saved.
void PlaceColumn(StateReader& r, int32_t position, int32_t column) {
    CGrid& g = *r.grid;
    const int32_t C = g.Table.COLUMNS;
    if (position < 1 || position > C || column < 1 || column > C) return;
    if (static_cast<int32_t>(g.Table.COLUMNORDER.size()) <= C) return;
    std::vector<int32_t>& where = r.positionOfColumn;
    if (static_cast<int32_t>(where.size()) != C + 1) {
        where.assign(static_cast<size_t>(C) + 1, 0);
        for (int32_t p = 1; p <= C; ++p) {
            const int32_t c = g.Table.COLUMNORDER[p];
            if (c >= 1 && c <= C) where[c] = p;
        }
    }
    const int32_t from = where[column];
    const int32_t displaced = g.Table.COLUMNORDER[position];
    if (from >= 1) {
        g.Table.COLUMNORDER[from] = displaced;
        if (displaced >= 1 && displaced <= C) where[displaced] = from;
    }
    g.Table.COLUMNORDER[position] = column;
    where[column] = position;
}

void ApplyIndexed(StateReader& r, const StateLine& line) {
    CGrid& g = *r.grid;
    const int32_t value = IntegerOf(line);
    const int32_t i = line.index;
    switch (line.key) {
    case 300:
        if (i >= 20 && i < PaletteSize) g.View.Palette[i] = static_cast<uint32_t>(value);
        break;
    case 305:
        // A negative width would break layout and hit testing; the width message refuses it too.
        if (i >= 1 && i <= g.Table.COLUMNS && i < static_cast<int32_t>(g.Table.COLUMNWIDTH.size()) &&
            value >= 0)
            g.Table.COLUMNWIDTH[i] = Scaled(g, value);
        break;
    case 310: PlaceColumn(r, i, value); break;
    default: break;
    }
}

// The interpretation of a stored text (and the date type) sets the justification; the file
// gives it in key 403, or by the absence of that line says that it is the default.
template <typename Operation>
void KeepingJustify(StateReader& r, int64_t index, Operation operation) {
    operation();
    CGrid& g = *r.grid;
    if (IsCellInStore(g, index))
        g.Table.Cells[index].CELLJUSTIFY =
            static_cast<uint8_t>(r.cellJustify >= 0 ? r.cellJustify : g.Table.Defaults.DEFAULTJUSTIFY);
}

bool SameCell(const GridCell& a, const GridCell& b) {
    return a.CELLTEXT == b.CELLTEXT && a.CELLTYPE == b.CELLTYPE && a.CELLJUSTIFY == b.CELLJUSTIFY &&
           a.CELLFCOLOR == b.CELLFCOLOR && a.CELLBCOLOR == b.CELLBCOLOR && a.CELLFONT == b.CELLFONT &&
           a.CELLMARK == b.CELLMARK && a.CELLICON == b.CELLICON && a.CELLFORMAT == b.CELLFORMAT &&
           a.CELLEDIT == b.CELLEDIT && a.CELLWIDTH == b.CELLWIDTH && a.CELLPRECISION == b.CELLPRECISION &&
           a.CELLRESTRICTION == b.CELLRESTRICTION && a.CELLDATA == b.CELLDATA &&
           a.CELLADVANCE == b.CELLADVANCE && std::memcmp(&a.CELLDNUM, &b.CELLDNUM, sizeof a.CELLDNUM) == 0;
}

// Setting a number or date cell's own type again renders its text from the cell alone; when the
// cell is as that render left it, the text would come out the same and only Modified is set.
void SetLoadedCellType(StateReader& r, int64_t cell, int type) {
    CGrid& g = *r.grid;
    const bool unchanged = r.rendered && IsCellInStore(g, cell) && g.Table.Cells[cell].CELLTYPE == type &&
                           SameCell(g.Table.Cells[cell], r.renderedCell);
    r.rendered = false;
    if (unchanged)
        g.Table.Modified = 1;
    else
        SetCellType(g, cell, type);
}

void NoteRenderedCell(StateReader& r, int64_t cell) {
    const CGrid& g = *r.grid;
    r.rendered =
        IsCellInStore(g, cell) && (g.Table.Cells[cell].CELLTYPE == 3 || g.Table.Cells[cell].CELLTYPE == 4);
    if (r.rendered) r.renderedCell = g.Table.Cells[cell];
}

void ApplyCellLine(StateReader& r, const StateLine& line) {
    CGrid& g = *r.grid;
    const int64_t cell = r.currentCell;
    if (cell < 0) return;
    switch (line.key) {
    case 405: {
        const int type = IntegerOf(line) & 0xFF;
        KeepingJustify(r, cell, [&] { SetLoadedCellType(r, cell, type); });
        break;
    }
    case 412:
        if (!EnsureCell(g, cell)) return;
        g.Table.Cells[cell].CELLDNUM = ParseStateNumber(line.value, line.valueLength);
        g.Table.Modified = 1;
        break;
    case 413:
    case 414: {
        // Most texts hold no escape: they are taken as they stand, into a buffer kept for the load.
        std::string& text = r.cellText;
        if (!std::memchr(line.value, 17, line.valueLength))
            text.assign(line.value, line.valueLength);
        else
            text = line.key == 413 ? UnescapeCellText(line.value, line.valueLength)
                                   : UnescapeExactCellText(line.value, line.valueLength);
        KeepingJustify(r, cell, [&] { SetCellText(g, cell, text.c_str()); });
        NoteRenderedCell(r, cell);
        break;
    }
    default:
        if (const CellAttributeKey* attribute = AttributeOfKey(line.key)) {
            attribute->apply(g, cell, IntegerOf(line) & 0xFF);
            if (line.key == 403 && IsCellInStore(g, cell)) r.cellJustify = g.Table.Cells[cell].CELLJUSTIFY;
        }
        break;
    }
}

void ApplyCursorAndScroll(CGrid& g, const CGrid& table, int key, int32_t value) {
    switch (key) {
    case 501:
        // A cursor outside the store would be painted from cells that do not exist.
        g.Cursor.CURSORCELL = value >= -1 && value < table.Table.Capacity ? value : -1;
        break;
    case 502: g.View.HOMEROW = value < 1 ? 1 : value; break;
    case 503:
        g.View.HOMECOLUMN =
            value >= 1 && value <= table.Table.VISIBLECOLUMNS ? value : table.Table.FIXEDCOLUMNS + 1;
        break;
    default: break;
    }
}

// A remembered default of a column, kept until the file is read: given earlier, it would reach the
// rows the file grows into, whose own lines describe them.
void NoteColumnDefault(StateReader& r, const ColumnDefaultKey& key, const StateLine& line) {
    constexpr int32_t MostColumns = 65535;
    if (!line.hasIndex || line.index < 1 || line.index > MostColumns) return;
    if (r.columnDefaults.size() <= static_cast<size_t>(line.index))
        r.columnDefaults.resize(static_cast<size_t>(line.index) + 1);
    RememberInSet(r.columnDefaults[static_cast<size_t>(line.index)], key.bit, IntegerOf(line));
}

// The remembered defaults go to the table once every line has applied: the kept ones of the
// grid's own table, then the file's; off, the switch keeps none.
void GiveColumnDefaults(StateReader& r) {
    if (r.columnDefaults.empty() && r.keptColumnDefaults.empty()) return;
    if (!OwnTable(r)) return;
    CGrid& g = *r.grid;
    if (!r.keptColumnDefaults.empty()) g.Table.ColumnDefaults.swap(r.keptColumnDefaults);
    for (size_t c = 1; c < r.columnDefaults.size(); ++c) {
        const ColumnDefaultSet& read = r.columnDefaults[c];
        for (int bit = 0; bit < ColumnDefaultBitCount; ++bit)
            if (read.Remembered & (uint32_t{1} << bit))
                SetRememberedValue(g, static_cast<int64_t>(c), bit, RememberedValue(read, bit));
    }
    r.columnDefaults.clear();
    if (!g.Settings.COLUMNDEFAULTS) ForgetColumnDefaults(g);
    RestoreRememberedSwitches(g);
}

// A store that refused a growth or a text has lost part of the file.
void NoteRefusals(StateReader& r) {
    if (r.grid->Table.StoreRefusals != r.refusalsBefore) r.failed = true;
}

void ApplyLineBytes(void* context, const char* text, size_t length) {
    StateReader& r = *static_cast<StateReader*>(context);
    StateLine line;
    if (!r.failed && SplitStateLine(text, length, line)) ApplyStateLine(r, line);
}

}  // namespace

void ApplyStateLine(StateReader& r, const StateLine& line) {
    CGrid& g = *r.grid;
    const int key = line.key;
    if (key != 412 && key != 405) r.rendered = false;
    if (const ColumnDefaultKey* remembered = ColumnDefaultKeyOf(key)) {
        NoteColumnDefault(r, *remembered, line);
        return;
    }
    if (key == RowAutoIncreaseKey) {
        int32_t step = 0;
        if (SettingValueFromFile(*SettingOfKey(key), IntegerOf(line), step)) r.rowStep = step;
    } else if (const SettingKey* setting = SettingOfKey(key)) {
        // No setting depends on the columns: the pending definition waits for the line that does.
        ApplySetting(r, *setting, IntegerOf(line));
        return;
    } else if (key == 201) {
        r.pendingColumns = IntegerOf(line);
    } else if (key == 202) {
        r.pendingVisibleColumns = IntegerOf(line);
    } else if (key == 203) {
        // A definition after the data has begun would throw the data away again: it is ignored.
        if (!r.columnsDefined) {
            r.pendingFixedColumns = IntegerOf(line);
            r.columnsPending = true;
        }
        return;
    }
    if (key >= 204 && r.columnsPending) {
        DefinePendingColumns(r);
        if (r.failed) return;
    }
    if (key == 204) {
        if (OwnTable(r)) ReserveRows(r, IntegerOf(line));
    } else if (key == 300) {
        ApplyIndexed(r, line);
    } else if (key == 305 || key == 310) {
        if (OwnTable(r)) ApplyIndexed(r, line);
    } else if (key == 400) {
        // The cell's lines follow: a current cell is always one of the record's own table. An
        // index the store cannot hold would lose them, and fails the load instead.
        const int32_t index = IntegerOf(line);
        r.currentCell = index >= 0 && OwnTable(r) ? index : -1;
        // A virtual grid takes the layout alone: the lines of a data cell are passed over.
        if (g.Settings.VIRTUALMODE && index > g.Table.COLUMNS) r.currentCell = -1;
        if (r.currentCell >= g.Table.Capacity && !StoreCanHold(g, index)) r.failed = true;
        r.cellJustify = -1;
    } else if (key >= 401 && key <= 414) {
        ApplyCellLine(r, line);
    } else if (key >= FirstClosingKey && key <= FirstClosingKey + 2) {
        if (!r.lineOpen) r.closingLines |= static_cast<uint8_t>(1u << (key - FirstClosingKey));
        ApplyCursorAndScroll(g, TableOf(r), key, IntegerOf(line));
    }
}

void BeginStateLines(StateReader& r, CGrid& record, const CGrid* tableSource, const StateHooks& hooks) {
    r = StateReader{};
    r.grid = &record;
    r.tableSource = tableSource;
    r.hooks = hooks;
    // A file without key 201 or 202 keeps the grid's own counts.
    r.pendingColumns = TableOf(r).Table.COLUMNS;
    r.pendingVisibleColumns = TableOf(r).Table.VISIBLECOLUMNS;
    r.rowStep = record.Settings.ROWAUTOINCREASESIZE;
    record.Settings.ROWAUTOINCREASESIZE = LoadingRowStep;
    r.refusalsBefore = record.Table.StoreRefusals;
    r.settingRead.assign(SettingKeyLimit, 0);
}

bool FeedStateLines(StateReader& r, const char* data, size_t size) {
    if (!r.failed) FeedLineBytes(r.lines, data, size, ApplyLineBytes, &r);
    NoteRefusals(r);
    return !r.failed;
}

void FinishStateLines(StateReader& r) {
    r.lineOpen = true;
    FinishLines(r.lines, ApplyLineBytes, &r);
    r.lineOpen = false;
    if (!r.failed) DefinePendingColumns(r);
    if (!r.failed) GiveColumnDefaults(r);
    NoteRefusals(r);
}

void EndStateLines(StateReader& r) {
    if (r.hooks.send) SendHeldSettings(r);
    r.grid->Settings.ROWAUTOINCREASESIZE = r.rowStep;
}

bool ClosingLinesRead(const StateReader& r) { return r.closingLines == AllClosingLines; }

bool SettingRead(const StateReader& r, int key) {
    return key >= 0 && key < static_cast<int>(r.settingRead.size()) && r.settingRead[key];
}

void ClearSettingsRead(StateReader& r) { r.settingRead.assign(r.settingRead.size(), 0); }
