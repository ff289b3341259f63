// The data-cell painter's parts: colour rules, merged rows and the drawing of one cell.
#pragma once

#include "render/painting_win.h"

struct CellColours {
    COLORREF text;
    COLORREF back;
    bool transparentAllowed;
};

// The colour rules in their order: own colours, alternate rows, greying, cursor row, selection, marks.
CellColours ColoursOfCell(const CGrid& g, const GridCell& cell, int64_t row, int32_t position);

// Whether two vertically neighbouring cells may be drawn as one.
bool CellsMerge(const GridCell& upper, const GridCell& lower);
// Whether row continues the merged block of the row above at display position.
bool ContinuesMergedBlock(const CGrid& g, int64_t row, int32_t position, const GridCell& above,
                          const GridCell& cell);

// The area a data cell occupies (a merged block spans several rows); rowTop is the top of its own row.
struct CellArea {
    int32_t left, top, right, bottom;
    int32_t span;
    int32_t rowTop;
};

// What the cells of one column share while they are painted: their fonts, and the filler the
// column on the left laid under this one. Every cell that fills its background covers the filler, so
// it is drawn only under the cells that do not (transparent ones), each before the cell's content, as
// it would show there.
struct ColumnPass {
    FontRun fonts;
    ColumnFiller under;
};
void FillUnder(const CGrid& g, const ColumnPass& pass, int32_t rowTop);

// The cell, read from its source (cells/cell_source.h), at index.
void PaintDataCell(CGrid& g, ColumnPass& pass, const GridCell& cell, int64_t index, int64_t row,
                   int32_t position, const CellArea& area);

// A cell's text with its justify flags; nothing for a cell without text.
void DrawCellText(HDC dc, TextMode mode, const GridCell& cell, RECT rc);
// Where a cell's content goes: its text, the face of a button and the frame of a check box.
struct ContentRects {
    RECT text, face, checkBox;
};
// How a button or check box cell is drawn: pushed (the pressed button cell) and under the pointer.
struct CellFace {
    bool pushed = false;
    bool hot = false;
};
class GridPainter;
// What the cell's type shows, on screen and on paper alike (printing draws with the classic
// painter): types 0 and 1 an unticked and a ticked check box, 2 to 4 the text (unless an editor
// covers it), 5 a button face with the text on it (lower by 2 pixels when pushed); any other type
// nothing.
void DrawCellContent(const GridPainter& painter, HDC dc, TextMode mode, const GridCell& cell,
                     ContentRects place, CellFace face, bool textCovered);
