// Cell values: the interpreting text store, types and integers.
#include "cells/values.h"

#include "cells/store.h"

// Interpretation arrives with the value formatting; until then every text is plain text.
void SetCellText(CGrid& g, int64_t index, const char* text) {
    if (index < 0 || !EnsureCell(g, index)) return;
    StoreCellText(g, index, text);
    if (text && *text) g.Cells[index].CELLTYPE = 2;
}

void SetCellType(CGrid& g, int64_t index, int type) {
    if (index < 0 || !EnsureCell(g, index) || type > 126) return;
    g.Cells[index].CELLTYPE = static_cast<uint8_t>(type);
    g.Modified = 1;
}

void SetCellInteger(CGrid& g, int64_t index, int32_t value) {
    if (index < 0 || !EnsureCell(g, index)) return;
    g.Cells[index].CELLDNUM = value;
}
