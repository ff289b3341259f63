// The per-window grid record CGrid and the records it is made of, one per concern; its cell record
// GridCell and the default attribute bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cells/metrics.h"
#include "cells/text_pool.h"
#include "include/brintal_version.h"

// One cell of the store. Its size is part of the interface (48 bytes, BRM_GETCELLRECORDSIZE).
struct GridCell {
    char* CELLTEXT;  // owned NUL-terminated text; null = no text
    uint8_t CELLTYPE;
    uint8_t CELLJUSTIFY;
    uint8_t CELLFCOLOR;
    uint8_t CELLBCOLOR;
    uint8_t CELLFONT;
    uint8_t CELLMARK;
    uint8_t CELLICON;
    uint8_t CELLFORMAT;
    uint8_t CELLEDIT;
    uint8_t CELLWIDTH;
    uint8_t CELLPRECISION;
    uint8_t CELLRESTRICTION;
    uint64_t CELLDATA;  // the host's, never interpreted
    uint8_t CELLADVANCE;
    double CELLDNUM;  // number of a number cell, day serial of a date cell
};
static_assert(sizeof(GridCell) == 48, "GridCell is 48 bytes");

// The bytes new and reset cells take their attributes from.
struct CellDefaults {
    uint8_t DEFAULTJUSTIFY = 7;
    uint8_t DEFAULTFONT = 2;
    uint8_t DEFAULTFCOLOR = 0;
    uint8_t DEFAULTBCOLOR = 7;
    uint8_t DEFAULTTYPE = 127;
    uint8_t DEFAULTICON = 0;
    uint8_t DEFAULTMARK = 0;
    uint8_t DEFAULTFORMAT = 4;
    uint8_t DEFAULTEDIT = 1;
    uint8_t DEFAULTNUMWIDTH = 0;
    uint8_t DEFAULTNUMPRECISION = 2;
    uint8_t DEFAULTRESTRICTION = 0;
    uint8_t DEFAULTADVANCE = 2;
};

// Every byte of a cell that new and reset cells take from CellDefaults, with the default it takes:
// the one list that the store, the attribute table and the state file's cell keys follow.
#define CELL_DEFAULT_BYTES(X) \
    X(CELLTYPE, DEFAULTTYPE) \
    X(CELLJUSTIFY, DEFAULTJUSTIFY) \
    X(CELLFCOLOR, DEFAULTFCOLOR) \
    X(CELLBCOLOR, DEFAULTBCOLOR) \
    X(CELLFONT, DEFAULTFONT) \
    X(CELLMARK, DEFAULTMARK) \
    X(CELLICON, DEFAULTICON) \
    X(CELLFORMAT, DEFAULTFORMAT) \
    X(CELLEDIT, DEFAULTEDIT) \
    X(CELLWIDTH, DEFAULTNUMWIDTH) \
    X(CELLPRECISION, DEFAULTNUMPRECISION) \
    X(CELLRESTRICTION, DEFAULTRESTRICTION) \
    X(CELLADVANCE, DEFAULTADVANCE)

// The default byte of a cell byte of the list above; null for any other member.
constexpr uint8_t CellDefaults::*DefaultByteOf(uint8_t GridCell::*field) {
#define RETURN_DEFAULT_OF(cell, byte) \
    if (field == &GridCell::cell) return &CellDefaults::byte;
    CELL_DEFAULT_BYTES(RETURN_DEFAULT_OF)
#undef RETURN_DEFAULT_OF
    return nullptr;
}

struct ColumnFlagSet {
    int32_t ICONSPACE = 0;
    int32_t Numeric = 1;
    int32_t Boolean = 1;
    int32_t Dates = 1;
};

// What the column setters gave one column while COLUMNDEFAULTS was on: the rows that appear later
// take these bytes before the defaults of new cells (cells/column_defaults.h). Remembered has a bit
// for each byte of CELL_DEFAULT_BYTES, in its order, then one for each interpretation switch.
struct ColumnDefaultSet {
    uint32_t Remembered = 0;
    CellDefaults Bytes;
    ColumnFlagSet Switches;
};

// The two edit boxes that show a cell's text: the edit panel's and the in-place one.
enum EditBox { PanelBox = 0, InPlaceBox = 1 };

// Layout of the system date structure exchanged with the date picker.
struct PickerDateRecord {
    uint16_t Year, Month, DayOfWeek, Day, Hour, Minute, Second, Milliseconds;
};

constexpr int PaletteSize = 128;
constexpr int SortStackSize = 199;
constexpr int GridBuildNumber = BRINTAL_VERSION_PATCH;  // the build number is the patch number

// The Win32 layer's record of a grid's windows, device context, back buffer, fonts, icons and
// bitmap (window/window_win.h); the platform-free code never looks into it.
struct GridWindows;
// The keys a sort in UTF-8 mode compares instead of its texts (sort/text_keys.h).
class SortTextKeys;

// Each record below is written by the subsystem named on its first line (and read by whoever needs
// it); docs/architecture.md draws them. Settings in capitals are the host's, after the state-file
// keys where one exists.

// The table model, written by cells/ (sort/ moves its rows, exchange/ loads it): the cell store,
// the shape, the columns and the default bytes. The fill, the sort and the exports read the first
// fields together.
struct GridTable {
    GridCell* Cells = nullptr;
    int32_t Capacity = 5;
    int32_t COLUMNS = 4;
    char* EmptyText = nullptr;
    int32_t ROWS = 0;
    int32_t LastUsedRow = 0;
    int32_t VISIBLECOLUMNS = 4;
    int32_t FIXEDCOLUMNS = 0;
    int32_t Modified = 0;
    // Counts every change that moves, inserts or removes rows or rebuilds the store. An editor
    // remembers the count it opened at: when it differs, its cell index may name another row
    // or none, and the editor closes without storing.
    uint32_t RowsReshaped = 0;
    // Growths and text copies the store refused (no room under its ceiling, or no memory): an
    // operation that finds the count raised has lost some of what it stored.
    uint64_t StoreRefusals = 0;
    int64_t CellsReserved = 5;  // records allocated; Capacity of them are in use
    // The most cells the store may hold: a fixed 2^25 in a record of its own, the share of the
    // system's memory the Win32 layer gives a grid window (cells/store.h).
    int64_t StoreCeiling = int64_t{1} << 25;
    TextPool Texts;  // every cell text of the store
    CellDefaults Defaults;
    // Indexed by column number (index 0 unused), COLUMNORDER by display position.
    std::vector<int32_t> COLUMNORDER;
    std::vector<int32_t> COLUMNWIDTH;
    std::vector<ColumnFlagSet> ColumnFlags;
    // Indexed by column number like ColumnFlags; empty until a column setter is remembered.
    std::vector<ColumnDefaultSet> ColumnDefaults;
};

// The host's settings, written by the handlers of the messages that set them and by the state file
// (its setting keys point into this record); the paint grows the heights and widths it measures.
struct GridSettings {
    // --- switches ---
    int32_t SHOWCURSOR = 1;
    int32_t GRAYBGONLOSTFOCUS = 0;
    int32_t SHOWCURSORONLOSTFOCUS = 1;
    int32_t SHOWEDIT = 0;
    int32_t SHOWSEARCH = 0;
    int32_t SHOWTOOLBAR = 1;
    int32_t SHOWABOUT = 0;
    int32_t SHOWTITLE = 1;
    int32_t ALLOWSORTING = 1;
    int32_t ALLOWCOLUMNREORDERING = 1;
    int32_t ALLOWCOLUMNRESIZING = 1;
    int32_t AUTOSIZECOLUMNONEDIT = 1;
    int32_t ROWNUMBERS = 0;
    int32_t MERGEROWS = 0;
    int32_t SHOWCOLUMNTITLES = 1;
    int32_t HIGHLIGHTCURSORROW = 1;
    int32_t HIGHLIGHTCURSORROWINFIXEDCOLUMNS = 1;
    int32_t MARKTEXT = 1;
    int32_t ENABLETOOLBARTOGGLE = 1;
    int32_t SHOWGRIDLINES = 1;
    int32_t ALLOWROWSIZING = 0;
    int32_t ALLOWEXPORT = 1;
    int32_t ALLOWPRINT = 1;
    int32_t SHOWVSCROLL = 0;
    int32_t SHOWHSCROLL = 0;
    int32_t AUTOVSCROLL = 1;
    int32_t AUTOHSCROLL = 1;
    int32_t CURSORFOLLOWMOUSE = 0;
    int32_t SORTWARNING = 1;
    int32_t SEARCHEACHKEYSTROKE = 1;
    int32_t CHANGEMARKONCURSOR = 1;
    int32_t INTERPRETBOOL = 1;
    int32_t INTERPRETNUMERIC = 1;
    int32_t INTERPRETDATES = 1;
    int32_t ALTERNATEROWCOLORS = 0;
    int32_t SELECTCOLUMNONCLICK = 1;
    int32_t RAISEDCORNER = 1;
    int32_t SEARCHGOTOFIRST = 0;
    int32_t ALLOWCOPY = 1;
    int32_t ALLOWCUT = 0;
    int32_t ALLOWPASTE = 0;
    int32_t ALLOWPASTEADDROWS = 0;
    int32_t TINTSELECTION = 1;
    int32_t STRETCHCOLUMNTITLE = 0;
    int32_t SILENT = 0;  // no message boxes: each takes its safe answer
    int32_t UTF8 = 0;  // every text the grid takes and gives is UTF-8 (off: the ANSI code page)
    int32_t VIRTUALMODE = 0;  // the data rows are the host's (GridVirtual)
    int32_t HOVERTINT = 0;  // the data cell under the pointer is tinted
    int32_t COLUMNDEFAULTS = 0;  // column setters are remembered for the rows that appear later
    int32_t EDITVALIDATION = 0;  // the answer to notification 4 decides whether an edit is stored
    int32_t COLUMNDRAG = 0;  // a column title dragged sideways moves its column

    // --- numbers ---
    int32_t ROWAUTOINCREASESIZE = 2000;
    int32_t SORTLIMIT = 5;
    int32_t PRINTPOINTSIZE = 10;
    int32_t FILLCOLUMN = -1;
    int32_t VISUALSTYLE = 0;  // 0 classic, 1 modern, 2 modern dark
    int32_t FIXEDROWS = 0;  // data rows that stay below the column titles while the rest scroll

    // --- colours and fonts ---
    uint8_t GRIDLINECOLOR = 9;
    uint8_t ROWNUMBERFONT = 0;
    uint8_t ALTERNATEROWCOLOR = 7;
    uint8_t LOSTFOCUSHIGHLIGHTCOLOR = 0;
    uint32_t BACKGROUNDCOLOR = 0;
    int32_t TINTALPHA = 190;
    int32_t ALTERNATEROWPERIOD = 2;

    // --- sizes ---
    // --- sizes, in pixels at the grid's DPI (GridScale) ---
    int32_t ROWHEIGHT = DefaultRowHeight;
    int32_t GRIDTITLEHEIGHT = 0;
    int32_t COLUMNTITLEHEIGHT = 0;
    int32_t EDITPANELHEIGHT = EditPanelHeight;
    int32_t SEARCHPANELHEIGHT = SearchPanelHeight;
    int32_t TOOLBARHEIGHT = ToolbarHeight;
    int32_t ABOUTPANELHEIGHT = AboutPanelHeight;
    int32_t DROPDOWNHEIGHT = DefaultDropDownHeight;
    int32_t LEFTINDENT = DefaultIndent;
    int32_t RIGHTINDENT = DefaultIndent;
    int32_t ROWNUMBERSWIDTH = DefaultRowNumbersWidth;
};

// A length the host or the user gave (a column width, the row height, an indent) as it was given:
// its value and the DPI the grid had then. Its pixels at any DPI come from these two, so a change
// of DPI and back gives the same pixels again, never one off by the roundings between.
struct GivenLength {
    int32_t value = 0;
    int32_t dpi = 0;  // 0: nothing recorded yet
    int32_t pixels = 0;  // what the record gave the length last; a length found otherwise was set anew
};

// The DPI the grid is laid out for, written by render/ when the window's DPI changes, and the
// lengths as they were given (cells/dpi.h keeps them).
struct GridScale {
    int32_t Dpi = BaseDpi;
    std::vector<GivenLength> Settings;  // by the order of cells/dpi.cpp's list of scaled settings
    std::vector<GivenLength> ColumnWidths;  // by column number
    GivenLength FillColumnWidth;
};

// The view, written by render/ (the scroll origin also by interact/, which scrolls): where the
// table is scrolled to, the layout of the client area, the colours in use, what the last paint
// drew and what waits to be painted.
struct GridView {
    // --- scroll origin ---
    int64_t HOMEROW = 1;
    int32_t HOMECOLUMN = 1;

    // --- layout ---
    int32_t ClientWidth = 0;
    int32_t ClientHeight = 0;
    int32_t PanelStackHeight = 0;
    int32_t TitleExtraHeight = 0;
    int32_t DataTop = 0;
    int32_t DataHeight = 0;
    int32_t GridRight = 0;
    int32_t GridWidth = 0;
    int32_t GridBottom = 0;
    int32_t VisibleRows = 0;  // whole rows shown, the fixed ones included
    int32_t FixedRowsShown =
        0;  // FIXEDROWS as the layout shows them: no more than the rows, and a row left to scroll
    int32_t LastVisiblePosition = 0;
    int32_t VScrollWidth = 0;
    int32_t VScrollHeight = 0;
    int32_t HScrollHeight = 0;
    int32_t FillColumnOn = 0;
    int32_t FillColumnWidth = 0;

    // --- the commit's widening ---
    // FitColumn's width was FitWidth and at least what its title and every cell need (before the
    // grid-width rule) when FitInputChanges stood at FitAt. The window procedure counts in
    // FitInputChanges each message that may change a cell, a font, a width or a length the measure
    // uses; while it stands and the width is the same, a commit need measure only its own cell.
    int32_t FitColumn = 0;
    int32_t FitWidth = 0;
    uint64_t FitAt = 0;
    uint64_t FitInputChanges = 1;

    // --- repaint requests ---
    // What has been invalidated since the last paint: asking again for the same area is skipped.
    int32_t PendingInvalid[4] = {};
    int32_t PendingInvalidErases = 0;
    int32_t PaintPending = 0;
    int32_t ScrollBarsToRedraw = 0;  // bit 0 vertical, bit 1 horizontal
    // The minimum, maximum, page and position each bar was last given (vertical, horizontal);
    // BarsGiven bit 0 vertical, bit 1 horizontal, once a bar has been given its first values.
    int32_t BarValues[2][4] = {};
    int32_t BarsGiven = 0;

    // --- what the paint drew ---
    int32_t PaintX = 0;
    int64_t MergeRunCell = 0;
    int32_t RowsDrawn = 0;
    int32_t DrawnRowsBottom = 0;
    int32_t CursorRect[4] = {};  // left, top, bottom, right
    int32_t CursorDrawn = 0;
    int32_t CursorCellIsButton = 0;
    int32_t BlinkPhase = 0;  // the marks' blink, turned by the blink timer
    // Left, top, right, bottom of what the last blink tick repainted, and of a visited mark the
    // paint cleared after showing it: the next tick repaints them once more, so a cell that no
    // longer blinks is seen as it is now.
    std::vector<std::array<int32_t, 4>> BlinkAreas;
    int32_t PaintedSortColumn = 0;  // the column whose title the last paint gave a sort arrow, 0 none
    int32_t PaintedSortDescending = 0;

    // --- colours ---
    uint8_t RowNumberTextColor = 0;
    uint8_t HighlightTextColor = 11;
    uint8_t HighlightColor = 10;  // follows the focus
    uint32_t Palette[PaletteSize] = {};
};

// The cursor, written by interact/ (cells/ removes it with the rows it stood on).
struct GridCursor {
    int64_t CURSORCELL = -1;
    int64_t CursorRow = -1;
    int32_t CursorColumn = 0;
    int64_t ReportedCursorCell = -1;  // a new grid has reported its lack of a cursor
};

// The selection, written by interact/; render/ derives its rectangle (render/selection_rect.h).
struct GridSelection {
    int32_t SelectionActive = 0;
    int64_t SelectionAnchor = 0;
    int64_t SelectionEnd = 0;
    // The cursor cell the selection was last set with, -1 once the host placed the cursor apart
    // from it: a Shift move keeps the anchor only while the cursor is still there.
    int64_t SelectionCursor = -1;
    int64_t SelectionTop = 0;
    int64_t SelectionBottom = 0;
    int32_t SelectionLeft = 0;
    int32_t SelectionRight = 0;
    int32_t MultiCellSelection = 0;
    int64_t SelectedRow = -1;
    int32_t SelectedColumn = 0;
    int32_t SelectedColumnPosition = 0;
    int32_t LeftNeighbourPosition = 0;
    int32_t RightNeighbourPosition = 0;
    int32_t CanMoveColumnLeft = 0;
    int32_t CanMoveColumnRight = 0;
};

// The mouse, written by interact/: where the pointer is, the drag or resize in progress, the
// pressed button cell and the automatic scroll.
struct GridMouse {
    // --- the pointer ---
    int32_t MouseX = 0;
    int32_t MouseGridY = 0;
    int64_t MouseRow = 0;
    int32_t MouseColumn = 0;
    int32_t MouseZone = 0;
    int32_t BorderGap = 0;
    int32_t ResizeColumn = 0;
    int32_t ClientMouseX = 0;
    int32_t ClientMouseY = 0;
    int32_t LastTitleDoubleClick = 0;

    // --- drags and resizes ---
    int32_t CellDragging = 0;
    int32_t ColumnDragging = 0;
    int32_t RowDragging = 0;
    int32_t ColumnResizing = 0;
    int32_t RowResizing = 0;
    int32_t ContextMenuOpen = 0;  // a cell drag pauses while the context menu is open (exchange/)
    int64_t LastDragCell = 0;
    int64_t DragRow = 0;
    int32_t DragColumn = 0;
    int32_t AutoScrollDirection = 0;
    int32_t AutoScrollStep = 0;
    // A column title dragged to move its column (COLUMNDRAG): the press, the column, and the
    // display position the drop marker stands before (0: no marker yet).
    int32_t ColumnMovePending = 0;  // pressed on a title; moving once the pointer leaves it
    int32_t ColumnMoving = 0;
    int32_t MovePressX = 0;
    int32_t MovedColumn = 0;
    int32_t DropPosition = 0;

    // --- the pressed button cell ---
    int64_t PressedButtonCell = -1;
    int32_t ButtonPressing = 0;
    int32_t ButtonDrawnPressed = 0;

    // --- what the pointer hovers over: the visual styles draw it hot, BRM_SETHOVERTINT tints it ---
    int64_t HoverRow = -1;  // 0 the column-title row, a data row, -1 none
    int32_t HoverColumn = -1;  // 0 the row numbers, a column number, -1 none
    int32_t HoverTracked = 0;  // the window system reports when the pointer leaves
};

// The editors, written by interact/ (render/ closes an open one whose rows changed): which is
// open on which cell, and what the edit boxes were given.
struct GridEditing {
    int32_t EditBoxInUse = 0;  // an edit in the in-place box started on the grid (typing, double click)
    int32_t PanelBoxInUse = 0;  // typing in the edit panel's box: the in-place box shows the same text
    int32_t DatePickerInUse = 0;
    int32_t DropDownInUse = 0;
    int32_t DropDownPlaced = 0;
    int64_t EditedCell = 0;
    int32_t EditRestriction = 0;
    uint32_t EditOpenedAt = 0;  // GridTable::RowsReshaped when the open editor opened
    int32_t CommitInProgress = 0;
    // With EDITVALIDATION: the host refused the last commit of an edit box or the date picker,
    // which stays open; and the text a question about a toggle, a choice or a pasted piece names
    // (BRM_GETEDITTEXT answers it while QuestionOpen).
    int32_t CommitRefused = 0;
    int32_t QuestionOpen = 0;
    std::string QuestionText;
    PickerDateRecord PickerDate = {};
    // The text each edit box (by EditBox) was last given from a cell, and that cell (-1: the box
    // text came from elsewhere). Committing it unchanged stores nothing, so a shown rounding never
    // reaches the value.
    int64_t ShownCell[2] = {-1, -1};
    std::string ShownText[2];
    // While the edit panel's box is hidden, the text it is to show waits here until anything next
    // reaches the box (showing it, reading it, typing): giving a window a text costs a trip to the
    // window server, and the cursor gives the box a new one at every move.
    int32_t PanelBoxBehind = 0;
    std::string PanelBoxText;
};

// The hits of the search box's last search: a text that holds that one can only match among them.
struct SearchHits {
    int32_t Valid = 0;  // the data cells' marks and texts are as that search left them
    std::string Text;  // its text, as searched
    char32_t (*Fold)(char32_t) = nullptr;  // how it folded case (null: A to Z only)
    int32_t Column = 0;  // the column searched, 0 for every column
    int32_t Rows = 0, Columns = 0;
    uint64_t AtChange = 0;  // ChangesSeen when the search ended
    std::vector<int32_t> Cells;  // every data cell whose text held it, in order, marked or not
};

// The search panel's results, written by exchange/.
struct GridSearch {
    int32_t MatchCount = 0;
    int64_t FirstMatch = 0;
    // The messages that may have changed a cell's text or mark, or moved cells, counted by the
    // window procedure: the last hits hold while it stays as their search left it.
    uint64_t ChangesSeen = 0;
    uint64_t BoxMarkAt = 0;  // ChangesSeen just before the search box's BRM_MARKMATCHES
    int32_t BoxMarkPending = 0;
    SearchHits Last;
};

// Sorting, written by sort/ (the pending secondary column by interact/ and the host): the secondary
// column of the sort and of the next title double-click sort, and the quicksort's stack.
struct GridSorting {
    int32_t SecondarySortColumn = 1;
    int32_t PendingSecondaryColumn = 0;
    // The column the rows were last sorted by (0: none), its direction, and the table's shape count
    // (GridTable::RowsReshaped) the sort left: the order holds while nothing else reorders the rows.
    int32_t SortedColumn = 0;
    int32_t SortedDescending = 0;
    uint32_t SortedShape = 0;
    int32_t SortStackCount = 0;
    int32_t SortStack[SortStackSize] = {};
    // While a sort in UTF-8 mode runs, the keys that stand in for its texts (sort/text_keys.h);
    // null otherwise, and the texts compare as themselves.
    const SortTextKeys* TextKeys = nullptr;
};

// The registers the host reads back, written by module/ (the range sum by cells/): the build, the
// timer, the range sum and the date register.
struct GridRegisters {
    int32_t BuildNumber = 0;
    int32_t TimerStart = 0;
    int32_t TimerStop = 0;
    double RangeSum = 0.0;
    int32_t DateRegister[7] = {};  // serial, year, month, day, weekday, week, day of year
};

// The host's side of a virtual grid (cells/cell_source.h), given by the Win32 layer.
class HostRows;

// Virtual mode, written by cells/ (the handlers of its messages): while VIRTUALMODE is on the data
// rows are the host's, VirtualRows of them, asked for through Host; nothing per row is kept.
struct GridVirtual {
    int64_t VirtualRows = 0;
    HostRows* Host = nullptr;  // owned by the Win32 layer; null without a window
};

class CGrid {
public:
    CGrid();
    virtual ~CGrid();
    CGrid(const CGrid&) = delete;
    CGrid& operator=(const CGrid&) = delete;

    // --- lifetime, written by module/ ---
    // Messages of this grid being handled now, nested ones included; the record outlives its
    // window until the outermost of them returns (a host may destroy the grid inside a
    // notification or a box the grid waits for).
    int32_t MessageDepth = 0;
    bool WindowGone = false;

    GridTable Table;
    GridSettings Settings;
    GridView View;
    GridCursor Cursor;
    GridSelection Selection;
    GridMouse Mouse;
    GridEditing Edit;
    GridSearch Search;
    GridSorting Sort;
    GridRegisters Registers;
    GridVirtual Virtual;
    GridScale Scale;

    // --- focus and window system, written by module/ ---
    int32_t HasFocus = 0;
    GridWindows* Windows = nullptr;  // made with the grid window; null without one
    uint64_t ControlId = 0;
};

// Fills entries 0..16 of the palette; the four system colours come from the caller.
void PresetPalette(CGrid& g, uint32_t buttonFace, uint32_t buttonShadow, uint32_t highlight,
                   uint32_t highlightText, uint32_t tooltipBack, uint32_t tooltipText);
