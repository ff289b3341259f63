// The grid's lengths at 96 dpi, and the one function that gives a length at another DPI.
#pragma once

#include <cstdint>

// A DPI-unaware grid is laid out for 96 dpi: every length below is its pixels there. A grid of a
// DPI-aware window takes each of them at the window's DPI through ScaleLength, so that the same
// length at 144 dpi is one and a half times as many pixels.
constexpr int32_t BaseDpi = 96;
// The DPIs a grid takes; a window said to be at another one keeps the DPI it has.
constexpr int32_t LowestDpi = 48, HighestDpi = 960;

// A length between two DPIs, rounded to the nearest pixel (halves away from zero) and kept within
// 32 bits.
int32_t ScaleLength(int64_t length, int32_t fromDpi, int32_t toDpi);
// A 96-dpi length at dpi.
inline int32_t LengthAtDpi(int64_t length96, int32_t dpi) { return ScaleLength(length96, BaseDpi, dpi); }

// Defaults the host and the user may change (the grid's settings start at them).
constexpr int32_t DefaultRowHeight = 22;
constexpr int32_t DefaultColumnWidth = 60;
constexpr int32_t DefaultIndent = 5;  // left and right indent of a cell's text
constexpr int32_t DefaultDropDownHeight = 220;
constexpr int32_t DefaultRowNumbersWidth = 40;

// Panels.
constexpr int32_t ToolbarHeight = 30;
constexpr int32_t EditPanelHeight = 30;
constexpr int32_t SearchPanelHeight = 55;
constexpr int32_t AboutPanelHeight = 30;  // until the about text is measured
constexpr int32_t AboutPanelMargin = 2;  // below the about text
constexpr int32_t SearchLabelTop = 10;  // " Search for:" below the search panel's top
constexpr int32_t ToolbarIconSize = 16;
constexpr int32_t DatePickerWidth = 300;  // until the picker is first placed over a cell

// The grid title: the room under its text, its height with an icon and no text, the icon's inset.
constexpr int32_t TitleTextMargin = 5;
constexpr int32_t TitleIconOnlyHeight = 32;
constexpr int32_t TitleIconInset = 2;

// Column titles: the room under a title's text.
constexpr int32_t ColumnTitleMargin = 3;

// Row numbers: the narrowest row-number column and the numbers' distance from its right edge.
constexpr int32_t NarrowestRowNumbers = 30;
constexpr int32_t RowNumberInset = 3;

// Cells: the inset of a cell's icon (on each side), of its check box from the top, and how far a
// pressed button's text moves down.
constexpr int32_t CellIconInset = 2;
constexpr int32_t CheckBoxTopInset = 2;
constexpr int32_t PressedTextShift = 2;

// The cursor frame: its pen, and the focus rectangle's insets on a button cell (left and top,
// right, bottom).
constexpr int32_t CursorPenWidth = 3;
constexpr int32_t FocusInsetLeftTop = 2, FocusInsetRight = 3, FocusInsetBottom = 2;

// The visual styles, beyond the layout's rectangles: separators and borders, the cursor frame,
// the hand-drawn sort arrow and its gap to a title's edge and text, a hand-drawn check box and its
// tick's stroke, a button cell's face inside its cell, the drop-down sign's width at the right of
// its cell and its hand-drawn chevron, a toolbar button's icon, and the gap between a check box
// and its text or a text and its field's edge.
namespace StyleMetric {
constexpr int32_t Line = 1;
constexpr int32_t CursorFrame = 2;
constexpr int32_t SortArrowWidth = 8, SortArrowHeight = 4;
constexpr int32_t ArrowGap = 4;
constexpr int32_t CheckBox = 13;
constexpr int32_t CheckMarkPen = 2;
constexpr int32_t ButtonInset = 2;
constexpr int32_t DropDownButton = 16;
constexpr int32_t ChevronWidth = 7, ChevronHeight = 4;
constexpr int32_t ToolbarIcon = ToolbarIconSize;
constexpr int32_t TextGap = 4;
}  // namespace StyleMetric
// The bar that marks where a column dragged by its title would be dropped.
constexpr int32_t DropMarkerWidth = 3;

// Mouse: a column border is "near" within this many pixels of it, and the distances past the
// grid's edges at which a drag scrolls faster.
constexpr int32_t BorderReach = 8;
constexpr int32_t AutoScrollSlowReach = 40;
