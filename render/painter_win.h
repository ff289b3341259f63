// The painter of a grid: how its surfaces, faces and frames are drawn, in the classic look or in a
// visual style, behind one interface chosen per grid. A painter draws into the rectangles the layout
// gives and changes no size; the classic painter draws exactly what the first release drew.
#pragma once

#include "window/window_win.h"

// How a column title or a row number is drawn: under the pointer (hot), or held by the button.
enum class HeaderState { Normal, Hot, Pressed };
// The arrow on the title of the column the rows were last sorted by.
enum class SortArrow { None, Ascending, Descending };

class GridPainter {
public:
    virtual ~GridPainter() = default;
    // BRM_SETVISUALSTYLE's code of the style.
    virtual int32_t Style() const = 0;

    // --- colours ---
    // The colour a palette entry shows in on screen.
    virtual COLORREF Colour(const CGrid& g, int index) const = 0;
    // The area no cell covers, and the square between the two scroll bars.
    virtual COLORREF Background(const CGrid& g) const = 0;
    virtual COLORREF ScrollCorner(const CGrid& g) const = 0;
    // The text of a highlighted cell (untinted) on the highlight colour back.
    virtual COLORREF HighlightText(const CGrid& g, COLORREF back) const = 0;
    // The background of the cell under the pointer while BRM_SETHOVERTINT is on.
    virtual COLORREF HoverTint(const CGrid& g, COLORREF back) const = 0;

    // --- the grid's own surfaces ---
    // A panel: the grid title, the toolbar, the edit, search and about panels.
    virtual void Panel(HDC dc, const RECT& rc) const = 0;
    // A column title's face with its sort arrow; answers the room it leaves for the title's text.
    virtual RECT ColumnTitle(HDC dc, const RECT& rc, HeaderState state, SortArrow arrow) const = 0;
    virtual void RowNumber(HDC dc, const RECT& rc, HeaderState state) const = 0;
    // The box above the row numbers (raised or flat) and the strip below the last row number.
    virtual void Corner(HDC dc, const RECT& rc, bool raised) const = 0;
    virtual void BelowRowNumbers(HDC dc, const RECT& rc) const = 0;
    // A button cell's face.
    virtual void ButtonFace(HDC dc, const RECT& rc, bool pushed, bool hot) const = 0;
    // A check box in its cell: box is the area the classic box fills, textFlags the cell's
    // justification (where a box of its own size goes in the area).
    virtual void CheckBox(HDC dc, const RECT& box, bool ticked, bool hot, UINT textFlags) const = 0;
    // The frame around the cursor cell (CursorRect: left, top, right, bottom).
    virtual void CursorFrame(const CGrid& g, HDC dc, const RECT& cell, bool onButton) const = 0;
    // What shows that the cursor cell opens a drop-down list; answers the room left for its text.
    virtual RECT DropDownHint(HDC dc, const RECT& rc) const = 0;
};

// The grid's painter: the classic one until a visual style is chosen.
const GridPainter& PainterOf(const CGrid& g);
// The classic painter, which printing uses whatever the screen shows.
const GridPainter& ClassicPainter();
