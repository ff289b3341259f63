// Writes a grid's complete state in the line format of the state file.
#include "exchange/state_writer.h"

#include <cstring>
#include <vector>

#include "cells/column_defaults.h"
#include "cells/dpi.h"
#include "exchange/state_keys.h"

namespace {

// Collects lines in one block and hands them to the sink in large pieces; the lines are put
// straight into the block, which always has room for the next cell.
struct StateOutput {
    const ByteSink& sink;
    std::vector<char> block;
    size_t used = 0;
    bool failed = false;

    void Flush() {
        if (!failed && used > 0 && !HandBlock(sink, block, used)) failed = true;
        used = 0;
    }
    // Room for room bytes at the end of what is collected (a cell with a huge text grows the block).
    char* Room(size_t room) {
        if (used + room > block.size()) Flush();
        if (room > block.size()) block.resize(room);
        return block.data() + used;
    }
    void Took(const char* end) { used = static_cast<size_t>(end - block.data()); }
    void Put(const std::string& text) {
        char* at = Room(text.size());
        std::memcpy(at, text.data(), text.size());
        Took(at + text.size());
    }
};

// The DPI of the grid that saved the file, written only when it is not 96: the file's lengths are
// 96-dpi lengths whatever it says, so a reader that does not know the key lays the grid out alike.
constexpr int SavedDpiKey = 650;

// Lengths (widths, heights, indents) are kept as 96-dpi lengths.
int32_t SettingToWrite(const CGrid& g, const SettingField& field) {
    if (field.wide && IsScaledSetting(field.wide)) return SettingAt96(g, field.wide);
    return ReadSetting(g, field);
}

void WriteSettings(const CGrid& g, std::string& out) {
    size_t count = 0;
    const SettingKey* keys = SettingKeys(count);
    for (size_t i = 0; i < count; ++i) {
        const int32_t value = SettingToWrite(g, keys[i].field);
        if (keys[i].writtenWhenOn && value == 0) continue;
        AppendKeyLine(out, keys[i].key, keys[i].name, value);
    }
    if (g.Scale.Dpi != BaseDpi) AppendKeyLine(out, SavedDpiKey, "SAVEDDPI", g.Scale.Dpi);
}

// Each remembered byte or switch of every column, key by key; nothing while column defaults are off.
void WriteColumnDefaults(const CGrid& g, std::string& out) {
    if (!g.Settings.COLUMNDEFAULTS || g.Table.ColumnDefaults.empty()) return;
    size_t count = 0;
    const ColumnDefaultKey* keys = ColumnDefaultKeys(count);
    for (size_t k = 0; k < count; ++k) {
        for (int32_t c = 1; c <= g.Table.COLUMNS; ++c) {
            const ColumnDefaultSet* set = ColumnDefaultsOf(g, c);
            if (set && (set->Remembered & (uint32_t{1} << keys[k].bit)))
                AppendIndexedKeyLine(out, keys[k].key, keys[k].name, c, RememberedValue(*set, keys[k].bit));
        }
    }
}

void WriteColumnLayout(const CGrid& g, std::string& out) {
    AppendKeyLine(out, 201, "COLUMNS", g.Table.COLUMNS);
    AppendKeyLine(out, 202, "VISIBLECOLUMNS", g.Table.VISIBLECOLUMNS);
    AppendKeyLine(out, 203, "FIXEDCOLUMNS", g.Table.FIXEDCOLUMNS);
    AppendKeyLine(out, 204, "ROWS", g.Table.ROWS);
    for (int i = 20; i < PaletteSize; ++i)
        AppendIndexedKeyLine(out, 300, "COLOR", i,
                             static_cast<int32_t>(g.View.Palette[i]));  // as "%d" wrote it
    const int32_t C = g.Table.COLUMNS;
    for (int32_t i = 1; i <= C; ++i) AppendIndexedKeyLine(out, 305, "COLUMNWIDTH", i, ColumnWidthAt96(g, i));
    for (int32_t i = 1; i <= C; ++i)
        AppendIndexedKeyLine(
            out, 310, "COLUMNORDER", i,
            i < static_cast<int32_t>(g.Table.COLUMNORDER.size()) ? g.Table.COLUMNORDER[i] : i);
}

// The heads of the cell section's lines, made once per file.
struct CellHeads {
    KeyHead index, text, exactText, number, type;
    KeyHead attribute[16];
    const CellAttributeKey* keys = nullptr;
    size_t count = 0;
    CellHeads() {
        index = MakeKeyHead(400, "CELLINDEX");
        text = MakeKeyHead(413, "CELLTEXT");
        exactText = MakeKeyHead(414, "CELLTEXTEXACT");
        number = MakeKeyHead(412, "CELLDNUM");
        type = MakeKeyHead(405, "CELLTYPE");
        keys = CellAttributeKeys(count);
        if (count > 16) count = 16;
        for (size_t i = 0; i < count; ++i) attribute[i] = MakeKeyHead(keys[i].key, keys[i].name);
    }
};

void WriteCell(const CGrid& g, const CellHeads& heads, int32_t index, const GridCell& c, StateOutput& out) {
    const TextShape text = ShapeOfText(c.CELLTEXT);
    const size_t room =
        (heads.count + 2) * KeyLineRoom + 2 * TextLineRoom(text.length) + KeyHeadRoom + StateNumberRoom + 4;
    char* at = out.Room(room);
    at = PutKeyLine(at, heads.index, index);
    for (size_t i = 0; i < heads.count; ++i) {
        const uint8_t value = c.*heads.keys[i].cell;
        if (value != g.Table.Defaults.*heads.keys[i].defaultByte)
            at = PutKeyLine(at, heads.attribute[i], value);
    }
    at = PutTextKeyLine(at, heads.text, c.CELLTEXT, text);
    // Texts the 413 form would change travel whole as well; readers that know only 413 skip it.
    if (text.needsExact) at = PutTextKeyLine(at, heads.exactText, c.CELLTEXT, true);
    if (c.CELLTYPE == 3) at = PutStateNumberLine(at, heads.number, c.CELLDNUM);
    if (c.CELLTYPE != g.Table.Defaults.DEFAULTTYPE) at = PutKeyLine(at, heads.type, c.CELLTYPE);
    out.Took(at);
}

}  // namespace

bool WriteGridState(const CGrid& g, const ByteSink& sink) {
    StateOutput out{sink, std::vector<char>(OutputBlockSize)};
    std::string head = "[Brintal]\r\n";
    WriteSettings(g, head);
    WriteColumnDefaults(g, head);
    WriteColumnLayout(g, head);
    out.Put(head);
    const CellHeads heads;
    // Every counted row is allocated; the bound only guards a store that breaks that rule.
    int64_t last = static_cast<int64_t>(g.Table.COLUMNS) * (static_cast<int64_t>(g.Table.ROWS) + 1);
    if (last > static_cast<int64_t>(g.Table.Capacity) - 1) last = static_cast<int64_t>(g.Table.Capacity) - 1;
    // A refused block ends the file: nothing after it would be written.
    for (int64_t i = 0; i <= last && !out.failed; ++i)
        WriteCell(g, heads, static_cast<int32_t>(i), g.Table.Cells[i], out);
    if (out.failed) return false;
    std::string tail;
    AppendKeyLine(tail, 501, "CURSORCELL", g.Cursor.CURSORCELL);
    AppendKeyLine(tail, 502, "HOMEROW", g.View.HOMEROW);
    AppendKeyLine(tail, 503, "HOMECOLUMN", g.View.HOMECOLUMN);
    out.Put(tail);
    out.Flush();
    return !out.failed;
}

std::string GridStateText(const CGrid& g) {
    std::string text;
    WriteGridState(g, StringSink(text));
    return text;
}
