// The cursor frame around the cursor cell.
#include "render/painter_win.h"
#include "render/painting_win.h"

void PaintCursorFrame(CGrid& g, HDC dc) {
    const RECT cell = {g.View.CursorRect[0], g.View.CursorRect[1], g.View.CursorRect[3],
                       g.View.CursorRect[2]};
    PainterOf(g).CursorFrame(g, dc, cell, g.View.CursorCellIsButton != 0);
}
