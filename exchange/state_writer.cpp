// Writes a grid's complete state in the line format of the state file.
#include "exchange/state_writer.h"

#include "exchange/state_keys.h"

namespace {

constexpr size_t FlushSize = 1 << 20;

// Collects lines and hands them to the sink in large pieces.
struct StateOutput {
    const ByteSink& sink;
    std::string buffer;
    bool failed = false;

    void FlushIfFull() {
        if (buffer.size() >= FlushSize) Flush();
    }
    void Flush() {
        if (!failed && !buffer.empty() && !sink.write(sink.context, buffer.data(), buffer.size())) failed = true;
        buffer.clear();
    }
};

void WriteSettings(const CGrid& g, std::string& out) {
    size_t count = 0;
    const SettingKey* keys = SettingKeys(count);
    for (size_t i = 0; i < count; ++i) AppendKeyLine(out, keys[i].key, keys[i].name, ReadSetting(g, keys[i].field));
}

void WriteColumnLayout(const CGrid& g, std::string& out) {
    AppendKeyLine(out, 201, "COLUMNS", g.COLUMNS);
    AppendKeyLine(out, 202, "VISIBLECOLUMNS", g.VISIBLECOLUMNS);
    AppendKeyLine(out, 203, "FIXEDCOLUMNS", g.FIXEDCOLUMNS);
    AppendKeyLine(out, 204, "ROWS", g.ROWS);
    for (int i = 20; i < PaletteSize; ++i) AppendIndexedKeyLine(out, 300, "COLOR", i, static_cast<int32_t>(g.Palette[i]));  // as "%d" wrote it
    const int32_t C = g.COLUMNS;
    for (int32_t i = 1; i <= C; ++i)
        AppendIndexedKeyLine(out, 305, "COLUMNWIDTH", i, i < static_cast<int32_t>(g.COLUMNWIDTH.size()) ? g.COLUMNWIDTH[i] : 0);
    for (int32_t i = 1; i <= C; ++i)
        AppendIndexedKeyLine(out, 310, "COLUMNORDER", i, i < static_cast<int32_t>(g.COLUMNORDER.size()) ? g.COLUMNORDER[i] : i);
}

void WriteCell(const CGrid& g, int32_t index, const GridCell& c, std::string& out) {
    AppendKeyLine(out, 400, "CELLINDEX", index);
    size_t count = 0;
    const CellAttributeKey* keys = CellAttributeKeys(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t value = c.*keys[i].cell;
        if (value != g.Defaults.*keys[i].defaultByte) AppendKeyLine(out, keys[i].key, keys[i].name, value);
    }
    AppendTextKeyLine(out, 413, "CELLTEXT", c.CELLTEXT, false);
    // Texts the 413 form would change travel whole as well; readers that know only 413 skip it.
    if (TextNeedsExactEscape(c.CELLTEXT)) AppendTextKeyLine(out, 414, "CELLTEXTEXACT", c.CELLTEXT, true);
    if (c.CELLTYPE == 3) AppendRawKeyLine(out, 412, "CELLDNUM", FormatStateNumber(c.CELLDNUM));
    if (c.CELLTYPE != g.Defaults.DEFAULTTYPE) AppendKeyLine(out, 405, "CELLTYPE", c.CELLTYPE);
}

}  // namespace

bool WriteGridState(const CGrid& g, const ByteSink& sink) {
    StateOutput out{sink, {}};
    out.buffer.reserve(FlushSize + 4096);
    out.buffer += "[Brintal]\r\n";
    WriteSettings(g, out.buffer);
    WriteColumnLayout(g, out.buffer);
    // Every counted row is allocated; the bound only guards a store that breaks that rule.
    int64_t last = static_cast<int64_t>(g.COLUMNS) * (static_cast<int64_t>(g.ROWS) + 1);
    if (last > static_cast<int64_t>(g.Capacity) - 1) last = static_cast<int64_t>(g.Capacity) - 1;
    for (int64_t i = 0; i <= last; ++i) {
        WriteCell(g, static_cast<int32_t>(i), g.Cells[i], out.buffer);
        out.FlushIfFull();
    }
    AppendKeyLine(out.buffer, 501, "CURSORCELL", g.CURSORCELL);
    AppendKeyLine(out.buffer, 502, "HOMEROW", g.HOMEROW);
    AppendKeyLine(out.buffer, 503, "HOMECOLUMN", g.HOMECOLUMN);
    out.Flush();
    return !out.failed;
}

std::string GridStateText(const CGrid& g) {
    std::string text;
    WriteGridState(g, StringSink(text));
    return text;
}
