// Construction and destruction of the grid record.
#include "cells/grid.h"

#include <cstdlib>

#include "cells/store.h"

CGrid::CGrid() {
    GridTable& t = Table;
    t.COLUMNORDER = {0, 1, 2, 3, 4};
    t.COLUMNWIDTH = {0, DefaultColumnWidth, DefaultColumnWidth, DefaultColumnWidth, DefaultColumnWidth};
    t.ColumnFlags.assign(5, ColumnFlagSet{});
    t.ColumnFlags[0] = ColumnFlagSet{0, 0, 0, 0};
    t.EmptyText = static_cast<char*>(std::calloc(1, 1));
    t.Cells = static_cast<GridCell*>(std::malloc(static_cast<size_t>(t.Capacity) * sizeof(GridCell)));
    if (t.Cells) {
        for (int32_t i = 0; i < t.Capacity; ++i) SetDefaultCell(*this, t.Cells[i]);
    } else {
        t.Capacity = 0;
        t.CellsReserved = 0;
    }
}

CGrid::~CGrid() {
    ReleaseStore(*this);
    std::free(Table.EmptyText);
}

void PresetPalette(CGrid& g, uint32_t buttonFace, uint32_t buttonShadow, uint32_t highlight,
                   uint32_t highlightText, uint32_t tooltipBack, uint32_t tooltipText) {
    const uint32_t fixed[] = {0x000000,    0xFF0000,    0x00FF00,   0xFFFF00,     0x0000FF,  0xFF00FF,
                              0x00FFFF,    0xFFFFFF,    buttonFace, buttonShadow, highlight, highlightText,
                              tooltipBack, tooltipText, 0xFFFF00,   0xC4C400,     0x000000};
    for (int i = 0; i < 17; ++i) g.View.Palette[i] = fixed[i];
    g.Settings.BACKGROUNDCOLOR = g.View.Palette[8];
}
