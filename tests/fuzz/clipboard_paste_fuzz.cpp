// Fuzzes reading pasted text: any bytes spread over a small grid; then the copy of what they left,
// pasted back at the same place, copies again as the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cells/store.h"
#include "cells/structure.h"
#include "exchange/clipboard_text.h"
#include "interact/selection.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // First byte: the cursor's column, whether rows may be added, and a hidden column.
    const uint8_t control = size ? data[0] : 0;
    const char* text = reinterpret_cast<const char*>(data) + (size ? 1 : 0);
    const size_t length = size ? size - 1 : 0;

    CGrid g;
    ShapeColumns(g, 4, 0, 0);
    ClearDataCells(g, true);
    ResetColumnFlags(g);
    for (int r = 1; r <= 3; ++r) {
        AppendRow(g);
        for (int c = 1; c <= 4; ++c) g.Table.Cells[CellIndexAt(g, r, c)].CELLTYPE = 2;
    }
    g.Settings.ALLOWPASTEADDROWS = control & 4 ? 1 : 0;
    if (control & 8) g.Table.COLUMNWIDTH[1 + (control >> 4) % 4] = 0;
    const int32_t column = 1 + control % 4;
    g.Cursor.CURSORCELL = CellIndexAt(g, 1, column);
    PasteText(g, text, length, nullptr, nullptr);
    Check(g.Table.ROWS >= 3);
    if (!g.Settings.ALLOWPASTEADDROWS) Check(g.Table.ROWS == 3);

    // Whatever the paste left, its copy pasted back where it came from copies the same again.
    if (g.Table.ROWS < 1 || WidthOfColumn(g, column) <= 0) return 0;
    SelectCells(g, CellIndexAt(g, 1, column), CellIndexAt(g, g.Table.ROWS, ColumnAtPosition(g, 4)));
    const std::string copied = SelectionCopyText(g);
    const int32_t rows = g.Table.ROWS;
    Check(PasteText(g, copied.c_str(), copied.size() + 1, nullptr, nullptr) == 0);
    Check(g.Table.ROWS == rows);
    Check(SelectionCopyText(g) == copied);
    return 0;
}
