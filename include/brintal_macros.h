/* brintal_macros.h - typed macro wrappers of the grid's messages, one per message (generated, do not edit). */
/* clang-format off */
/*
 * Written by docs/make_reference.cpp from the catalogue in brintal_messages.h: change the catalogue,
 * then run ./scripts/reference. brintal.h includes this file; docs/messages.md describes every macro.
 * Each macro sends its message with SendMessageA, casting every argument to what its kind needs
 * (C casts in C, static_cast and reinterpret_cast in C++), and gives its answer the answer's type
 * through a function of that kind, so that a macro may also stand alone as a statement.
 */
#ifndef BRINTAL_MACROS_H
#define BRINTAL_MACROS_H

#ifdef __cplusplus
#define BRINTAL_CAST_(type, value) static_cast<type>(value)
#define BRINTAL_BITS_(type, value) reinterpret_cast<type>(value)
#else
#define BRINTAL_CAST_(type, value) ((type)(value))
#define BRINTAL_BITS_(type, value) ((type)(value))
#endif
/* Two 16-bit numbers in one WPARAM, low word first, as MAKEWPARAM makes them. */
#define BRINTAL_WORDS_(low, high) \
    BRINTAL_CAST_(WPARAM, (BRINTAL_CAST_(DWORD, (low)) & 0xFFFFu) | ((BRINTAL_CAST_(DWORD, (high)) & 0xFFFFu) << 16))
/*
 * The typed answer of each answer kind. A function, not a cast: a macro used as a statement then
 * discards a function's result, which compilers accept silently, where a discarded cast would be
 * reported as a value computed and not used.
 */
#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
#define BRINTAL_INLINE_ inline
#else
#define BRINTAL_INLINE_ __inline /* C89 has no inline; GCC, Clang and MSVC know __inline in every mode */
#endif
static BRINTAL_INLINE_ int BrintalAnswer_NUMBER_(LRESULT answer) { return BRINTAL_CAST_(int, answer); }
static BRINTAL_INLINE_ INT_PTR BrintalAnswer_INDEX_(LRESULT answer) { return BRINTAL_CAST_(INT_PTR, answer); }
static BRINTAL_INLINE_ int BrintalAnswer_COUNT_(LRESULT answer) { return BRINTAL_CAST_(int, answer); }
static BRINTAL_INLINE_ BOOL BrintalAnswer_STATUS_(LRESULT answer) { return BRINTAL_CAST_(BOOL, answer); }
static BRINTAL_INLINE_ int BrintalAnswer_COMPARISON_(LRESULT answer) { return BRINTAL_CAST_(int, answer); }
static BRINTAL_INLINE_ int BrintalAnswer_SERIAL_(LRESULT answer) { return BRINTAL_CAST_(int, answer); }
static BRINTAL_INLINE_ UINT BrintalAnswer_UNSIGNED_(LRESULT answer) { return BRINTAL_CAST_(UINT, answer); }
static BRINTAL_INLINE_ COLORREF BrintalAnswer_COLORREF_(LRESULT answer) { return BRINTAL_CAST_(COLORREF, answer); }
static BRINTAL_INLINE_ HANDLE BrintalAnswer_HANDLE_(LRESULT answer) { return BRINTAL_BITS_(HANDLE, answer); }
static BRINTAL_INLINE_ ULONG_PTR BrintalAnswer_DATA_(LRESULT answer) { return BRINTAL_CAST_(ULONG_PTR, answer); }

/* 1025 BRM_SETICON: Stores a host icon under an icon index; the grid does not own it */
#define Brintal_SetIcon(hwnd, slot, handle) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETICON, BRINTAL_CAST_(WPARAM, (slot)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(HANDLE, (handle)))))

/* 1026 BRM_SETCELLICON: Sets a cell's icon index (0 to 126) */
#define Brintal_SetCellIcon(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLICON, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1027 BRM_SETROWHEIGHT: Sets the height of every data row in pixels, at least 1 */
#define Brintal_SetRowHeight(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWHEIGHT, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1028 BRM_SETCELLFONT: Sets a cell's font index (0 to 126) */
#define Brintal_SetCellFont(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLFONT, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1029 BRM_SETCELLFCOLOR: Sets a cell's text colour index (0 to 126) */
#define Brintal_SetCellFColor(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLFCOLOR, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1030 BRM_SETCELLBCOLOR: Sets a cell's background colour index (0 to 126) */
#define Brintal_SetCellBColor(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLBCOLOR, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1031 BRM_SETGRIDTITLEHEIGHT: Sets the grid title's height; the next paint may enlarge it to fit the title */
#define Brintal_SetGridTitleHeight(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETGRIDTITLEHEIGHT, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1032 BRM_SETCELLJUSTIFY: Sets a cell's justify code (0 to 11, others store the default) */
#define Brintal_SetCellJustify(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLJUSTIFY, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1033 BRM_CRC32: The CRC-32 of a text's bytes */
#define Brintal_Crc32(hwnd, text) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_CRC32, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1034 BRM_ENABLEEDITBUTTON: Enables or disables the toolbar's edit panel button */
#define Brintal_EnableEditButton(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ENABLEEDITBUTTON, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1035 BRM_ENABLESEARCHBUTTON: Enables or disables the toolbar's search panel button */
#define Brintal_EnableSearchButton(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ENABLESEARCHBUTTON, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1036 BRM_SHOWTOOLBAR: Shows or hides the toolbar */
#define Brintal_ShowToolbar(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SHOWTOOLBAR, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1037 BRM_SHOWEDIT: Shows or hides the edit panel */
#define Brintal_ShowEdit(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SHOWEDIT, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1038 BRM_SHOWSEARCH: Shows or hides the search panel */
#define Brintal_ShowSearch(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SHOWSEARCH, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1039 BRM_SETGRAYBGONLOSTFOCUS: Greys cell backgrounds while the grid has no focus */
#define Brintal_SetGrayBgOnLostFocus(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETGRAYBGONLOSTFOCUS, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1040 BRM_ALLOCATEROWS: Reserves room for a number of data rows without adding rows */
#define Brintal_AllocateRows(hwnd, count) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ALLOCATEROWS, BRINTAL_CAST_(WPARAM, (count)), 0))

/* 1041 BRM_SETROWAUTOINCREASESIZE: Sets the rows the store grows by when it is full, at least 2 */
#define Brintal_SetRowAutoIncreaseSize(hwnd, count) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWAUTOINCREASESIZE, BRINTAL_CAST_(WPARAM, (count)), 0))

/* 1042 BRM_APPENDROW: Appends an empty row: the index of its first cell */
#define Brintal_AppendRow(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_APPENDROW, 0, 0))

/* 1043 BRM_DELETEROW: Deletes a data row */
#define Brintal_DeleteRow(hwnd, row) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_DELETEROW, BRINTAL_CAST_(WPARAM, (row)), 0))

/* 1044 BRM_COMPACT: Gives back the store's unused room */
#define Brintal_Compact(hwnd) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_COMPACT, 0, 0))

/* 1045 BRM_SUMRANGE: Sums the numbers of a block of cells into the range-sum register */
#define Brintal_SumRange(hwnd, cell, cell2) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SUMRANGE, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (cell2))))

/* 1046 BRM_GETRANGESUM: Copies the range-sum register to the caller's variable */
#define Brintal_GetRangeSum(hwnd, pvalue) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_GETRANGESUM, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(double*, (pvalue)))))

/* 1047 BRM_SHOWTITLE: Shows or hides the grid title panel */
#define Brintal_ShowTitle(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SHOWTITLE, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1048 BRM_SETALLOWSORTING: Allows or forbids sorting by the user */
#define Brintal_SetAllowSorting(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETALLOWSORTING, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1049 BRM_SETALLOWCOLUMNREORDERING: Allows or forbids moving columns by the user */
#define Brintal_SetAllowColumnReordering(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETALLOWCOLUMNREORDERING, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1050 BRM_SELECTCOLUMN: Selects a whole column; a column out of range deselects */
#define Brintal_SelectColumn(hwnd, column) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SELECTCOLUMN, 0, BRINTAL_CAST_(LPARAM, (column))))

/* 1051 BRM_SETCOLUMNS: Defines the columns anew (number, visible and fixed ones) and empties the grid */
#define Brintal_SetColumns(hwnd, columns, visible, count) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNS, BRINTAL_WORDS_((columns), (visible)), BRINTAL_CAST_(LPARAM, (count))))

/* 1052 BRM_SETROWNUMBERSWIDTH: Sets the row-number column's width until the next paint */
#define Brintal_SetRowNumbersWidth(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWNUMBERSWIDTH, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1053 BRM_SETDEFAULTBCOLOR: Sets the background colour index of new cells */
#define Brintal_SetDefaultBColor(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTBCOLOR, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1054 BRM_SETGRIDLINECOLOR: Sets the colour index of the grid lines */
#define Brintal_SetGridLineColor(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETGRIDLINECOLOR, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1055 BRM_SETCELLTEXT: Stores a cell's text, interpreted as number, boolean or date by its column */
#define Brintal_SetCellText(hwnd, cell, text) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLTEXT, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1056 BRM_SETCOLUMNWIDTH: Sets a visible column's width in pixels (0 hides it) */
#define Brintal_SetColumnWidth(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNWIDTH, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1057 BRM_INSERTROW: Inserts an empty row before a data row: the index of its first cell, or -1 */
#define Brintal_InsertRow(hwnd, row) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_INSERTROW, BRINTAL_CAST_(WPARAM, (row)), 0))

/* 1058 BRM_SHOWROWNUMBERS: Shows the row numbers for any nonzero value */
#define Brintal_ShowRowNumbers(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SHOWROWNUMBERS, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1059 BRM_GETROWS: The number of data rows */
#define Brintal_GetRows(hwnd) \
    BrintalAnswer_COUNT_(SendMessageA((hwnd), BRM_GETROWS, 0, 0))

/* 1060 BRM_REFRESH: Recomputes the layout and repaints the whole grid */
#define Brintal_Refresh(hwnd) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_REFRESH, 0, 0))

/* 1061 BRM_SETDEFAULTFCOLOR: Sets the text colour index of new cells */
#define Brintal_SetDefaultFColor(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTFCOLOR, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1062 BRM_SETDEFAULTFONT: Sets the font index of new cells */
#define Brintal_SetDefaultFont(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTFONT, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1063 BRM_SETMERGEROWS: Draws equal neighbouring cells of a column as one */
#define Brintal_SetMergeRows(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETMERGEROWS, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1064 BRM_SETDEFAULTJUSTIFY: Sets the justify code of new cells */
#define Brintal_SetDefaultJustify(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTJUSTIFY, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1065 BRM_SETCELLTYPE: Sets a cell's type and renders its value by it */
#define Brintal_SetCellType(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLTYPE, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1066 BRM_SETCELLFORMAT: Sets a cell's display format code */
#define Brintal_SetCellFormat(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLFORMAT, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1067 BRM_SETCOLUMNFORMAT: Sets the display format of a column's data cells (0: every data cell) */
#define Brintal_SetColumnFormat(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNFORMAT, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1068 BRM_SETCOLUMNTYPE: Sets the type of a column's data cells (0: every data cell) */
#define Brintal_SetColumnType(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNTYPE, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1069 BRM_SETCOLUMNJUSTIFY: Sets the justify code of a column's data cells (0: every data cell) */
#define Brintal_SetColumnJustify(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNJUSTIFY, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1070 BRM_SETCOLUMNFONT: Sets the font index of a column's data cells (0: every data cell) */
#define Brintal_SetColumnFont(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNFONT, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1071 BRM_GETCELLINDEX: The cell index of a row (0: titles) and column, or -1 */
#define Brintal_GetCellIndex(hwnd, row, column) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETCELLINDEX, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (column))))

/* 1072 BRM_ENABLEMERGEBUTTON: Enables or disables the toolbar's merge button */
#define Brintal_EnableMergeButton(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ENABLEMERGEBUTTON, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1073 BRM_SETSHOWCURSORONLOSTFOCUS: Draws the cursor frame also while the grid has no focus */
#define Brintal_SetShowCursorOnLostFocus(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETSHOWCURSORONLOSTFOCUS, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1074 BRM_CLEARGRID: Empties every data cell; on also drops the rows */
#define Brintal_ClearGrid(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_CLEARGRID, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1075 BRM_ENABLEROWNUMBERSBUTTON: Enables or disables the toolbar's row-number button */
#define Brintal_EnableRowNumbersButton(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ENABLEROWNUMBERSBUTTON, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1076 BRM_GETFIXEDCOLUMNS: The number of fixed display positions */
#define Brintal_GetFixedColumns(hwnd) \
    BrintalAnswer_COUNT_(SendMessageA((hwnd), BRM_GETFIXEDCOLUMNS, 0, 0))

/* 1077 BRM_SETCOLUMNFCOLOR: Sets the text colour index of a column's data cells (0: every data cell) */
#define Brintal_SetColumnFColor(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNFCOLOR, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1078 BRM_SETLEFTINDENT: Sets the text inset from a cell's left edge in pixels */
#define Brintal_SetLeftIndent(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETLEFTINDENT, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1079 BRM_SETRIGHTINDENT: Sets the text inset from a cell's right edge in pixels */
#define Brintal_SetRightIndent(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETRIGHTINDENT, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1080 BRM_SETCOLUMNICONSPACE: Keeps room for an icon in every cell of a column */
#define Brintal_SetColumnIconSpace(hwnd, column, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNICONSPACE, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (on))))

/* 1081 BRM_GETROWHEIGHT: The height of a data row in pixels */
#define Brintal_GetRowHeight(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETROWHEIGHT, 0, 0))

/* 1082 BRM_SETALLOWCOLUMNRESIZING: Allows or forbids dragging column widths */
#define Brintal_SetAllowColumnResizing(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETALLOWCOLUMNRESIZING, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1083 BRM_GETCOLUMNWIDTH: A visible column's width in pixels, or -1 */
#define Brintal_GetColumnWidth(hwnd, column) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCOLUMNWIDTH, BRINTAL_CAST_(WPARAM, (column)), 0))

/* 1084 BRM_SETCOLUMNBCOLOR: Sets the background colour index of a column's data cells (0: every data cell) */
#define Brintal_SetColumnBColor(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNBCOLOR, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1085 BRM_SELECTROW: Selects a whole row; a row out of range deselects */
#define Brintal_SelectRow(hwnd, row) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SELECTROW, 0, BRINTAL_CAST_(LPARAM, (row))))

/* 1086 BRM_SETSHOWCURSOR: Draws the cursor frame */
#define Brintal_SetShowCursor(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETSHOWCURSOR, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1087 BRM_SETCELLEDIT: Sets a cell's edit mode (0 to 4) */
#define Brintal_SetCellEdit(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLEDIT, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1088 BRM_GETCELLEDIT: A cell's edit mode; 127 outside the store */
#define Brintal_GetCellEdit(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLEDIT, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1089 BRM_GETCURSORCELL: The cursor cell, or -1 */
#define Brintal_GetCursorCell(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETCURSORCELL, 0, 0))

/* 1090 BRM_AUTOSIZEALLCOLUMNS: Fits every visible column to its widest content */
#define Brintal_AutoSizeAllColumns(hwnd) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_AUTOSIZEALLCOLUMNS, 0, 0))

/* 1091 BRM_SETCOLUMNTITLEHEIGHT: Sets the column-title row's height; 0 hides the titles */
#define Brintal_SetColumnTitleHeight(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNTITLEHEIGHT, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1092 BRM_GETEDITCELL: The cell the last edit wrote into */
#define Brintal_GetEditCell(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETEDITCELL, 0, 0))

/* 1093 BRM_GOTOCELL: Moves the cursor to a cell and centres its row; on also scrolls its column into view */
#define Brintal_GotoCell(hwnd, cell, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_GOTOCELL, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (on))))

/* 1094 BRM_MARKCELL: Marks a cell to blink */
#define Brintal_MarkCell(hwnd, cell) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_MARKCELL, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1095 BRM_MARKMATCHES: Marks every cell that contains a text: the number marked */
#define Brintal_MarkMatches(hwnd, text) \
    BrintalAnswer_COUNT_(SendMessageA((hwnd), BRM_MARKMATCHES, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1096 BRM_SETMARKTEXT: Draws the marks */
#define Brintal_SetMarkText(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETMARKTEXT, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1097 BRM_SETENABLETOOLBARTOGGLE: Lets F8 show and hide the toolbar */
#define Brintal_SetEnableToolbarToggle(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETENABLETOOLBARTOGGLE, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1098 BRM_SETHIGHLIGHTCURSORROW: Highlights the cursor row */
#define Brintal_SetHighlightCursorRow(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETHIGHLIGHTCURSORROW, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1099 BRM_SETHIGHLIGHTCURSORROWINFIXEDCOLUMNS: Keeps the fixed-column highlight setting; on also highlights the cursor row */
#define Brintal_SetHighlightCursorRowInFixedColumns(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETHIGHLIGHTCURSORROWINFIXEDCOLUMNS, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1100 BRM_GETCELLROW: The row of a cell index, or -1 */
#define Brintal_GetCellRow(hwnd, cell) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETCELLROW, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1101 BRM_GETCELLCOLUMN: The column of a cell index, or -1 */
#define Brintal_GetCellColumn(hwnd, cell) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETCELLCOLUMN, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1102 BRM_GETCELLTEXT: Copies a cell's text into the caller's buffer (length from GETCELLTEXTLENGTH plus 1) */
#define Brintal_GetCellText(hwnd, cell, buffer) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_GETCELLTEXT, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPSTR, (buffer)))))

/* 1103 BRM_SETDEFAULTEDIT: Sets the edit mode of new cells */
#define Brintal_SetDefaultEdit(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTEDIT, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1104 BRM_SETCOLUMNEDIT: Sets the edit mode of a column's data cells (0: every data cell) */
#define Brintal_SetColumnEdit(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNEDIT, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1105 BRM_SETSHOWGRIDLINES: Draws the grid lines */
#define Brintal_SetShowGridLines(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETSHOWGRIDLINES, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1106 BRM_SETALLOWROWSIZING: Allows or forbids dragging the row height */
#define Brintal_SetAllowRowSizing(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETALLOWROWSIZING, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1107 BRM_GETGRIDWIDTH: The grid's width at the last layout */
#define Brintal_GetGridWidth(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETGRIDWIDTH, 0, 0))

/* 1108 BRM_SETCOLUMNORDER: Sets the column shown at every display position from an array of VISIBLECOLUMNS entries */
#define Brintal_SetColumnOrder(hwnd, count, array) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNORDER, BRINTAL_CAST_(WPARAM, (count)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(const int*, (array)))))

/* 1109 BRM_ENABLEEXPORTBUTTON: Enables or disables the toolbar's export button */
#define Brintal_EnableExportButton(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ENABLEEXPORTBUTTON, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1110 BRM_ENABLEPRINTBUTTON: Enables or disables the toolbar's print button */
#define Brintal_EnablePrintButton(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ENABLEPRINTBUTTON, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1111 BRM_SETSHOWHSCROLL: Always shows the horizontal scroll bar */
#define Brintal_SetShowHScroll(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETSHOWHSCROLL, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1112 BRM_SETSHOWVSCROLL: Always shows the vertical scroll bar */
#define Brintal_SetShowVScroll(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETSHOWVSCROLL, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1113 BRM_SETAUTOVSCROLL: Shows the vertical scroll bar when it is needed */
#define Brintal_SetAutoVScroll(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETAUTOVSCROLL, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1114 BRM_SETAUTOHSCROLL: Shows the horizontal scroll bar when it is needed */
#define Brintal_SetAutoHScroll(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETAUTOHSCROLL, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1115 BRM_EXPORTCSV: Exports the table to a CSV file, named or chosen in a dialog: 1 when it was written, 0 when not (GetLastError says why) */
#define Brintal_ExportCsv(hwnd, flags, text) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_EXPORTCSV, BRINTAL_CAST_(WPARAM, (flags)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1116 BRM_COMPARECELLS: Compares the texts of two cells byte by byte */
#define Brintal_CompareCells(hwnd, cell, cell2) \
    BrintalAnswer_COMPARISON_(SendMessageA((hwnd), BRM_COMPARECELLS, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (cell2))))

/* 1117 BRM_GETEDITTEXT: Copies the in-place edit box's text into the caller's buffer */
#define Brintal_GetEditText(hwnd, size, buffer) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_GETEDITTEXT, BRINTAL_CAST_(WPARAM, (size)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPSTR, (buffer)))))

/* 1118 BRM_SETEDITTEXT: Sets the text of the in-place edit box and the edit panel */
#define Brintal_SetEditText(hwnd, text) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETEDITTEXT, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1119 BRM_COMPARECELLTEXT: Compares a cell's text with a text byte by byte */
#define Brintal_CompareCellText(hwnd, cell, text) \
    BrintalAnswer_COMPARISON_(SendMessageA((hwnd), BRM_COMPARECELLTEXT, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1120 BRM_GETMOUSEROW: The row under the mouse pointer */
#define Brintal_GetMouseRow(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETMOUSEROW, 0, 0))

/* 1121 BRM_GETMOUSECOLUMN: The column under the mouse pointer */
#define Brintal_GetMouseColumn(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETMOUSECOLUMN, 0, 0))

/* 1122 BRM_SETCURSORCELL: Sets the cursor cell; -1 removes the cursor */
#define Brintal_SetCursorCell(hwnd, cell) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCURSORCELL, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1123 BRM_SETCURSORFOLLOWMOUSE: Lets the cursor follow the mouse pointer */
#define Brintal_SetCursorFollowMouse(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCURSORFOLLOWMOUSE, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1124 BRM_GETVISIBLEROWS: The number of rows the last layout showed */
#define Brintal_GetVisibleRows(hwnd) \
    BrintalAnswer_COUNT_(SendMessageA((hwnd), BRM_GETVISIBLEROWS, 0, 0))

/* 1125 BRM_GETHOMEROW: The first data row shown */
#define Brintal_GetHomeRow(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETHOMEROW, 0, 0))

/* 1126 BRM_SETHOMEROW: Scrolls a data row to the top */
#define Brintal_SetHomeRow(hwnd, row) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETHOMEROW, BRINTAL_CAST_(WPARAM, (row)), 0))

/* 1127 BRM_SETAUTOSIZECOLUMNONEDIT: Widens a column to fit an edited text */
#define Brintal_SetAutoSizeColumnOnEdit(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETAUTOSIZECOLUMNONEDIT, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1131 BRM_STARTTIMER: Starts the millisecond timer: 1 */
#define Brintal_StartTimer(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_STARTTIMER, 0, 0))

/* 1132 BRM_STOPTIMER: Stops the millisecond timer: the milliseconds since it started */
#define Brintal_StopTimer(hwnd) \
    BrintalAnswer_UNSIGNED_(SendMessageA((hwnd), BRM_STOPTIMER, 0, 0))

/* 1133 BRM_SORTASCENDING: Sorts the rows ascending by a column, ties by a secondary column (0: none) */
#define Brintal_SortAscending(hwnd, column, column2) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SORTASCENDING, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (column2))))

/* 1134 BRM_SORTDESCENDING: Sorts the rows descending by a column, ties by a secondary column (0: none) */
#define Brintal_SortDescending(hwnd, column, column2) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SORTDESCENDING, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (column2))))

/* 1135 BRM_GETCOLUMNS: The number of columns */
#define Brintal_GetColumns(hwnd) \
    BrintalAnswer_COUNT_(SendMessageA((hwnd), BRM_GETCOLUMNS, 0, 0))

/* 1137 BRM_GETCELLTYPE: A cell's type; the default type outside the store */
#define Brintal_GetCellType(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLTYPE, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1138 BRM_GETCELLJUSTIFY: A cell's justify code; the default outside the store */
#define Brintal_GetCellJustify(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLJUSTIFY, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1139 BRM_GETCELLFCOLOR: A cell's text colour index; the default outside the store */
#define Brintal_GetCellFColor(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLFCOLOR, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1140 BRM_GETCELLBCOLOR: A cell's background colour index; the default outside the store */
#define Brintal_GetCellBColor(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLBCOLOR, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1141 BRM_GETCELLFONT: A cell's font index; the default outside the store */
#define Brintal_GetCellFont(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLFONT, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1142 BRM_GETCELLMARK: A cell's mark; the default outside the store */
#define Brintal_GetCellMark(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLMARK, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1143 BRM_GETCELLICON: A cell's icon index; the default outside the store */
#define Brintal_GetCellIcon(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLICON, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1144 BRM_SETROWTYPE: Sets the type of a data row's cells (0: every data row) */
#define Brintal_SetRowType(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWTYPE, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1145 BRM_SETROWJUSTIFY: Sets the justify code of a data row's cells (0: every data row) */
#define Brintal_SetRowJustify(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWJUSTIFY, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1146 BRM_SETROWFCOLOR: Sets the text colour index of a row's cells (0: the column titles) */
#define Brintal_SetRowFColor(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWFCOLOR, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1147 BRM_SETROWBCOLOR: Sets the background colour index of a data row's cells (0: every data row) */
#define Brintal_SetRowBColor(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWBCOLOR, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1148 BRM_SETROWFONT: Sets the font index of a data row's cells (0: every data row) */
#define Brintal_SetRowFont(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWFONT, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1149 BRM_SETROWMARK: Sets the mark of a data row's cells (0: every data row) */
#define Brintal_SetRowMark(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWMARK, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1150 BRM_SETROWICON: Sets the icon index of a data row's cells (0: every data row) */
#define Brintal_SetRowIcon(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWICON, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1151 BRM_SETROWEDIT: Sets the edit mode of a data row's cells (0: every data row) */
#define Brintal_SetRowEdit(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWEDIT, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1152 BRM_SETSEARCHEACHKEYSTROKE: Searches again at every key typed into the search box */
#define Brintal_SetSearchEachKeystroke(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETSEARCHEACHKEYSTROKE, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1153 BRM_RESETDROPDOWN: Empties the drop-down list; on makes it sorted */
#define Brintal_ResetDropDown(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_RESETDROPDOWN, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1154 BRM_ADDDROPDOWNITEM: Appends an entry to the drop-down list */
#define Brintal_AddDropDownItem(hwnd, text) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ADDDROPDOWNITEM, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1155 BRM_SETCHANGEMARKONCURSOR: Clears a cell's mark when the cursor visits it */
#define Brintal_SetChangeMarkOnCursor(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCHANGEMARKONCURSOR, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1156 BRM_SETCOLUMNICON: Sets the icon index of a column's data cells (0: every data cell) */
#define Brintal_SetColumnIcon(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNICON, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1157 BRM_SETCOLUMNMARK: Sets the mark of a column's data cells (0: every data cell) */
#define Brintal_SetColumnMark(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNMARK, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1158 BRM_SETDEFAULTTYPE: Sets the type of new cells */
#define Brintal_SetDefaultType(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTTYPE, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1159 BRM_SETDEFAULTMARK: Sets the mark of new cells */
#define Brintal_SetDefaultMark(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTMARK, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1160 BRM_SETDEFAULTICON: Sets the icon index of new cells */
#define Brintal_SetDefaultIcon(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTICON, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1161 BRM_SETSECONDARYSORTCOLUMN: Sets the secondary column of the next title double-click sort */
#define Brintal_SetSecondarySortColumn(hwnd, column) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETSECONDARYSORTCOLUMN, BRINTAL_CAST_(WPARAM, (column)), 0))

/* 1162 BRM_GETLASTTITLEDOUBLECLICK: The column of the last title double-click */
#define Brintal_GetLastTitleDoubleClick(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETLASTTITLEDOUBLECLICK, 0, 0))

/* 1163 BRM_GETCURSORROW: The cursor's row, or -1 */
#define Brintal_GetCursorRow(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETCURSORROW, 0, 0))

/* 1164 BRM_GETCURSORCOLUMN: The cursor's column */
#define Brintal_GetCursorColumn(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETCURSORCOLUMN, 0, 0))

/* 1165 BRM_GETCELLRECORDSIZE: The size of one cell record in bytes */
#define Brintal_GetCellRecordSize(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLRECORDSIZE, 0, 0))

/* 1166 BRM_GETCELLDOUBLE: Writes a cell's number to the caller's double */
#define Brintal_GetCellDouble(hwnd, cell, pvalue) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_GETCELLDOUBLE, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(double*, (pvalue)))))

/* 1167 BRM_SETCELLDOUBLE: Makes a cell a number cell with the caller's double */
#define Brintal_SetCellDouble(hwnd, cell, pvalue) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLDOUBLE, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(const double*, (pvalue)))))

/* 1168 BRM_SETDEFAULTNUMWIDTH: Sets the number width of new cells */
#define Brintal_SetDefaultNumWidth(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTNUMWIDTH, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1169 BRM_SETDEFAULTNUMPRECISION: Sets the decimals of new cells */
#define Brintal_SetDefaultNumPrecision(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTNUMPRECISION, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1170 BRM_SETCELLNUMWIDTH: Sets a cell's number width */
#define Brintal_SetCellNumWidth(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLNUMWIDTH, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1171 BRM_SETCOLUMNNUMWIDTH: Sets the number width of a column's data cells (0: every data cell) */
#define Brintal_SetColumnNumWidth(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNNUMWIDTH, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1172 BRM_SETROWNUMWIDTH: Sets the number width of a data row's cells (0: every data row) */
#define Brintal_SetRowNumWidth(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWNUMWIDTH, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1173 BRM_SETCELLNUMPRECISION: Sets a cell's decimals */
#define Brintal_SetCellNumPrecision(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLNUMPRECISION, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1174 BRM_SETCOLUMNNUMPRECISION: Sets the decimals of a column's data cells (0: every data cell) */
#define Brintal_SetColumnNumPrecision(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNNUMPRECISION, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1175 BRM_SETROWNUMPRECISION: Sets the decimals of a data row's cells (0: every data row) */
#define Brintal_SetRowNumPrecision(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWNUMPRECISION, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1176 BRM_SETCELLINT: Makes a cell a number cell with the caller's 32-bit integer */
#define Brintal_SetCellInt(hwnd, cell, pvalue) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLINT, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(const int*, (pvalue)))))

/* 1177 BRM_GETCELLINT: Writes a cell's number, truncated, to the caller's 32-bit integer */
#define Brintal_GetCellInt(hwnd, cell, pvalue) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_GETCELLINT, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(int*, (pvalue)))))

/* 1178 BRM_SETCOLUMNINTERPRETBOOL: Lets a column's stored texts become booleans */
#define Brintal_SetColumnInterpretBool(hwnd, column, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNINTERPRETBOOL, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (on))))

/* 1179 BRM_SETCOLUMNINTERPRETNUMERIC: Lets a column's stored texts become numbers */
#define Brintal_SetColumnInterpretNumeric(hwnd, column, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNINTERPRETNUMERIC, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (on))))

/* 1181 BRM_SETCOLOR: Sets a host palette entry (20 to 127) */
#define Brintal_SetColor(hwnd, slot, colour) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLOR, BRINTAL_CAST_(WPARAM, (slot)), BRINTAL_CAST_(LPARAM, BRINTAL_CAST_(COLORREF, (colour)))))

/* 1182 BRM_GETCOLOR: A palette entry's colour value, 0 out of range */
#define Brintal_GetColor(hwnd, slot) \
    BrintalAnswer_COLORREF_(SendMessageA((hwnd), BRM_GETCOLOR, BRINTAL_CAST_(WPARAM, (slot)), 0))

/* 1183 BRM_SETFONT: Stores a host font under a font index (20 to 127); the grid does not own it */
#define Brintal_SetFont(hwnd, slot, handle) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETFONT, BRINTAL_CAST_(WPARAM, (slot)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(HANDLE, (handle)))))

/* 1184 BRM_GETFONT: The font handle of a font index, 0 out of range */
#define Brintal_GetFont(hwnd, slot) \
    BrintalAnswer_HANDLE_(SendMessageA((hwnd), BRM_GETFONT, BRINTAL_CAST_(WPARAM, (slot)), 0))

/* 1185 BRM_SETPRINTPOINTSIZE: Sets the point size of printed text, 1 to 32767; other values keep it */
#define Brintal_SetPrintPointSize(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETPRINTPOINTSIZE, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1186 BRM_GETALLOCATEDROWS: The rows the store has room for */
#define Brintal_GetAllocatedRows(hwnd) \
    BrintalAnswer_COUNT_(SendMessageA((hwnd), BRM_GETALLOCATEDROWS, 0, 0))

/* 1187 BRM_GETCAPACITY: The cells the store has room for */
#define Brintal_GetCapacity(hwnd) \
    BrintalAnswer_COUNT_(SendMessageA((hwnd), BRM_GETCAPACITY, 0, 0))

/* 1189 BRM_GETINSTANCESIZE: The size of the grid instance record */
#define Brintal_GetInstanceSize(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETINSTANCESIZE, 0, 0))

/* 1190 BRM_PRINT: Prints the grid on the printer chosen in the print dialog; with lParam a device context, on it without the dialog: 1 when printed, 0 when not (GetLastError says why) */
#define Brintal_Print(hwnd, handle) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_PRINT, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(HANDLE, (handle)))))

/* 1191 BRM_SETCELLDATA: Stores the host's 64-bit value with a cell in the store */
#define Brintal_SetCellData(hwnd, cell, data) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLDATA, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (data))))

/* 1192 BRM_GETCELLDATA: The host's 64-bit value of a cell, 0 outside the store */
#define Brintal_GetCellData(hwnd, cell) \
    BrintalAnswer_DATA_(SendMessageA((hwnd), BRM_GETCELLDATA, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1193 BRM_SETALTERNATEROWCOLORS: Colours every period-th row with a colour index; period 0 switches it off */
#define Brintal_SetAlternateRowColors(hwnd, value, slot) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETALTERNATEROWCOLORS, BRINTAL_CAST_(WPARAM, (value)), BRINTAL_CAST_(LPARAM, (slot))))

/* 1195 BRM_GETBUILD: The build number; on also shows it in a message box */
#define Brintal_GetBuild(hwnd, on) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETBUILD, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1196 BRM_SAVESTATE: Saves the grid's whole state to a file: 1 when it was written, 0 when not (GetLastError says why) */
#define Brintal_SaveState(hwnd, text) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_SAVESTATE, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1197 BRM_LOADSTATE: Loads the grid's whole state from a file: 1 when all of it was applied, 0 when not (the grid unchanged; GetLastError says why) */
#define Brintal_LoadState(hwnd, text) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_LOADSTATE, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1198 BRM_GETCELLTEXTLENGTH: The length of a cell's text in bytes (for cell 0 the grid title's), 0 outside the store */
#define Brintal_GetCellTextLength(hwnd, cell) \
    BrintalAnswer_COUNT_(SendMessageA((hwnd), BRM_GETCELLTEXTLENGTH, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1199 BRM_AUTOSIZECOLUMN: Fits a column to its widest content */
#define Brintal_AutoSizeColumn(hwnd, column) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_AUTOSIZECOLUMN, BRINTAL_CAST_(WPARAM, (column)), 0))

/* 1200 BRM_GETMODIFIED: Whether the content changed since the last query; clears the flag */
#define Brintal_GetModified(hwnd) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_GETMODIFIED, 0, 0))

/* 1201 BRM_SETCOLUMNINTERPRETDATES: Lets a column's stored texts become dates */
#define Brintal_SetColumnInterpretDates(hwnd, column, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNINTERPRETDATES, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (on))))

/* 1202 BRM_SETCELLDATE: Makes a cell a date cell from a date text: the serial, or 0 */
#define Brintal_SetCellDate(hwnd, cell, text) \
    BrintalAnswer_SERIAL_(SendMessageA((hwnd), BRM_SETCELLDATE, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1203 BRM_SETCELLDATESERIAL: Makes a cell a date cell from a day serial */
#define Brintal_SetCellDateSerial(hwnd, cell, serial) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_SETCELLDATESERIAL, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (serial))))

/* 1204 BRM_GETDATESERIAL: The day serial of a date text, or 0 */
#define Brintal_GetDateSerial(hwnd, text) \
    BrintalAnswer_SERIAL_(SendMessageA((hwnd), BRM_GETDATESERIAL, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1205 BRM_FORMATDATESERIAL: Writes a day serial as YYYY/MM/DD into an 11-byte buffer */
#define Brintal_FormatDateSerial(hwnd, serial, buffer) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_FORMATDATESERIAL, BRINTAL_CAST_(WPARAM, (serial)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPSTR, (buffer)))))

/* 1206 BRM_GETTODAY: Writes today's date into an 11-byte buffer: its serial */
#define Brintal_GetToday(hwnd, buffer) \
    BrintalAnswer_SERIAL_(SendMessageA((hwnd), BRM_GETTODAY, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPSTR, (buffer)))))

/* 1207 BRM_SETDATE: Loads the date register from a date text: the serial, or 0 */
#define Brintal_SetDate(hwnd, text) \
    BrintalAnswer_SERIAL_(SendMessageA((hwnd), BRM_SETDATE, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1208 BRM_SETDATESERIAL: Loads the date register from a day serial: the serial, or 0 */
#define Brintal_SetDateSerial(hwnd, serial) \
    BrintalAnswer_SERIAL_(SendMessageA((hwnd), BRM_SETDATESERIAL, 0, BRINTAL_CAST_(LPARAM, (serial))))

/* 1209 BRM_GETDATETEXT: Writes the register's date in a style into a 19-byte buffer */
#define Brintal_GetDateText(hwnd, value, buffer) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_GETDATETEXT, BRINTAL_CAST_(WPARAM, (value)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPSTR, (buffer)))))

/* 1210 BRM_TESTDATE: The day serial of a date text, or 0 */
#define Brintal_TestDate(hwnd, text) \
    BrintalAnswer_SERIAL_(SendMessageA((hwnd), BRM_TESTDATE, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPCSTR, (text)))))

/* 1211 BRM_GETYEAR: The register's year, 0 when empty */
#define Brintal_GetYear(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETYEAR, 0, 0))

/* 1212 BRM_GETMONTH: The register's month, 0 when empty */
#define Brintal_GetMonth(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETMONTH, 0, 0))

/* 1213 BRM_GETDAY: The register's day of month, 0 when empty */
#define Brintal_GetDay(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETDAY, 0, 0))

/* 1214 BRM_GETWEEKDAY: The register's weekday code, -1 when empty */
#define Brintal_GetWeekday(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETWEEKDAY, 0, 0))

/* 1215 BRM_SERIALWEEKDAY: The weekday code of a day serial, -1 for an invalid one */
#define Brintal_SerialWeekday(hwnd, serial) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_SERIALWEEKDAY, BRINTAL_CAST_(WPARAM, (serial)), 0))

/* 1216 BRM_GETWEEKDAYNAME: Writes a weekday's name into a 10-byte buffer */
#define Brintal_GetWeekdayName(hwnd, value, buffer) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_GETWEEKDAYNAME, BRINTAL_CAST_(WPARAM, (value)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPSTR, (buffer)))))

/* 1217 BRM_GETWEEKDAYABBR: Writes a weekday's three-letter abbreviation into a 4-byte buffer */
#define Brintal_GetWeekdayAbbr(hwnd, value, buffer) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_GETWEEKDAYABBR, BRINTAL_CAST_(WPARAM, (value)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPSTR, (buffer)))))

/* 1218 BRM_GETDAYOFYEAR: The register's day of year, 0 when empty */
#define Brintal_GetDayOfYear(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETDAYOFYEAR, 0, 0))

/* 1219 BRM_GETWEEK: The register's week number, 0 when empty */
#define Brintal_GetWeek(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETWEEK, 0, 0))

/* 1220 BRM_SERIALDAYOFYEAR: The day of year of a day serial, 0 for an invalid one */
#define Brintal_SerialDayOfYear(hwnd, serial) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_SERIALDAYOFYEAR, 0, BRINTAL_CAST_(LPARAM, (serial))))

/* 1221 BRM_SERIALWEEK: The week number of a day serial, 0 for an invalid one */
#define Brintal_SerialWeek(hwnd, serial) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_SERIALWEEK, 0, BRINTAL_CAST_(LPARAM, (serial))))

/* 1222 BRM_GETBUTTONCELL: The button cell under a pressed left button, or -1 */
#define Brintal_GetButtonCell(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETBUTTONCELL, 0, 0))

/* 1223 BRM_SETSELECTCOLUMNONCLICK: Selects a whole column when its title is clicked */
#define Brintal_SetSelectColumnOnClick(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETSELECTCOLUMNONCLICK, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1224 BRM_SETRAISEDCORNER: Draws the corner above the row numbers raised */
#define Brintal_SetRaisedCorner(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETRAISEDCORNER, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1225 BRM_SETLOSTFOCUSHIGHLIGHTCOLOR: Sets the highlight colour index used after a loss of focus */
#define Brintal_SetLostFocusHighlightColor(hwnd, slot) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETLOSTFOCUSHIGHLIGHTCOLOR, BRINTAL_CAST_(WPARAM, (slot)), 0))

/* 1226 BRM_SETSEARCHGOTOFIRST: Moves the cursor to the first match of a search */
#define Brintal_SetSearchGotoFirst(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETSEARCHGOTOFIRST, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1227 BRM_GETSELECTEDROW: The selected whole row, or -1 */
#define Brintal_GetSelectedRow(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETSELECTEDROW, 0, 0))

/* 1228 BRM_GETSELECTEDCOLUMN: The selected whole column, or 0 */
#define Brintal_GetSelectedColumn(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETSELECTEDCOLUMN, 0, 0))

/* 1229 BRM_COPYCELL: Copies a cell's text, value and attributes to another cell */
#define Brintal_CopyCell(hwnd, cell, cell2) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_COPYCELL, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (cell2))))

/* 1230 BRM_GETCOLUMNORDER: Writes the column of every display position into an array of COLUMNS entries: 0, or -1 */
#define Brintal_GetColumnOrder(hwnd, count, array) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCOLUMNORDER, BRINTAL_CAST_(WPARAM, (count)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(int*, (array)))))

/* 1231 BRM_GETCOLUMNPOSITION: The display position of a column, or -1 */
#define Brintal_GetColumnPosition(hwnd, column) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETCOLUMNPOSITION, BRINTAL_CAST_(WPARAM, (column)), 0))

/* 1232 BRM_GETPOSITIONCOLUMN: The column at a display position, or -1 */
#define Brintal_GetPositionColumn(hwnd, position) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETPOSITIONCOLUMN, BRINTAL_CAST_(WPARAM, (position)), 0))

/* 1233 BRM_HOMEROWDOWN: Scrolls down by a number of rows while rows remain below */
#define Brintal_HomeRowDown(hwnd, steps) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_HOMEROWDOWN, BRINTAL_CAST_(WPARAM, (steps)), 0))

/* 1234 BRM_HOMEROWUP: Scrolls up by a number of rows, at most to the first */
#define Brintal_HomeRowUp(hwnd, steps) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_HOMEROWUP, BRINTAL_CAST_(WPARAM, (steps)), 0))

/* 1235 BRM_HOMECOLUMNRIGHT: Scrolls right by a number of display positions */
#define Brintal_HomeColumnRight(hwnd, steps) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_HOMECOLUMNRIGHT, BRINTAL_CAST_(WPARAM, (steps)), 0))

/* 1236 BRM_HOMECOLUMNLEFT: Scrolls left by a number of display positions, at most to the first scrolling one */
#define Brintal_HomeColumnLeft(hwnd, steps) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_HOMECOLUMNLEFT, BRINTAL_CAST_(WPARAM, (steps)), 0))

/* 1237 BRM_SETBACKGROUNDBITMAP: Sets the host bitmap drawn behind transparent cells; the grid does not own it */
#define Brintal_SetBackgroundBitmap(hwnd, handle) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETBACKGROUNDBITMAP, 0, BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(HANDLE, (handle)))))

/* 1238 BRM_ALLOWCOPY: Allows or forbids copying to the clipboard */
#define Brintal_AllowCopy(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ALLOWCOPY, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1239 BRM_ALLOWCUT: Allows or forbids cutting to the clipboard */
#define Brintal_AllowCut(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ALLOWCUT, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1240 BRM_ALLOWPASTE: Allows or forbids pasting from the clipboard */
#define Brintal_AllowPaste(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ALLOWPASTE, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1241 BRM_ALLOWPASTEADDROWS: Lets a paste add the rows it needs */
#define Brintal_AllowPasteAddRows(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_ALLOWPASTEADDROWS, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1242 BRM_SETCELLRESTRICTION: Sets a cell's input restriction */
#define Brintal_SetCellRestriction(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLRESTRICTION, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1243 BRM_SETROWRESTRICTION: Sets the input restriction of a data row's cells (0: every data row) */
#define Brintal_SetRowRestriction(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWRESTRICTION, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1244 BRM_SETCOLUMNRESTRICTION: Sets the input restriction of a column's data cells (0: every data cell) */
#define Brintal_SetColumnRestriction(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNRESTRICTION, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1245 BRM_SETDEFAULTRESTRICTION: Sets the input restriction of new cells */
#define Brintal_SetDefaultRestriction(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTRESTRICTION, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1246 BRM_GETCELLRESTRICTION: A cell's input restriction; the default outside the store */
#define Brintal_GetCellRestriction(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLRESTRICTION, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1247 BRM_SETROWNUMBERFONT: Sets the font index of the row numbers (2 out of range) */
#define Brintal_SetRowNumberFont(hwnd, slot) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWNUMBERFONT, BRINTAL_CAST_(WPARAM, (slot)), 0))

/* 1248 BRM_SETBACKGROUNDCOLOR: Copies a palette entry as the colour of the area no cell covers */
#define Brintal_SetBackgroundColor(hwnd, slot) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETBACKGROUNDCOLOR, BRINTAL_CAST_(WPARAM, (slot)), 0))

/* 1249 BRM_GETCELLFORMAT: A cell's display format; the default outside the store */
#define Brintal_GetCellFormat(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLFORMAT, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1250 BRM_CONTEXTMENU: Opens the context menu */
#define Brintal_ContextMenu(hwnd) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_CONTEXTMENU, 0, 0))

/* 1251 BRM_SETSTRETCHCOLUMNTITLE: Lets the column-title row take the pixels left below the last whole row */
#define Brintal_SetStretchColumnTitle(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETSTRETCHCOLUMNTITLE, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1252 BRM_SETTINTSELECTION: Tints the selected cells */
#define Brintal_SetTintSelection(hwnd, on) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETTINTSELECTION, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1253 BRM_GETCELLADVANCE: A cell's advance code; the default outside the store */
#define Brintal_GetCellAdvance(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLADVANCE, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1254 BRM_SETCELLADVANCE: Sets where the cursor moves after an edit of a cell */
#define Brintal_SetCellAdvance(hwnd, cell, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCELLADVANCE, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_CAST_(LPARAM, (value))))

/* 1255 BRM_SETCOLUMNADVANCE: Sets the advance code of a column's data cells (0: every data cell) */
#define Brintal_SetColumnAdvance(hwnd, column, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETCOLUMNADVANCE, BRINTAL_CAST_(WPARAM, (column)), BRINTAL_CAST_(LPARAM, (value))))

/* 1256 BRM_SETROWADVANCE: Sets the advance code of a data row's cells (0: every data row) */
#define Brintal_SetRowAdvance(hwnd, row, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETROWADVANCE, BRINTAL_CAST_(WPARAM, (row)), BRINTAL_CAST_(LPARAM, (value))))

/* 1257 BRM_SETDEFAULTADVANCE: Sets the advance code of new cells */
#define Brintal_SetDefaultAdvance(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETDEFAULTADVANCE, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1258 BRM_GETCELLINTVALUE: A cell's number truncated toward zero, 0 outside the store */
#define Brintal_GetCellIntValue(hwnd, cell) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETCELLINTVALUE, BRINTAL_CAST_(WPARAM, (cell)), 0))

/* 1259 BRM_GETROWNUMBERSWIDTH: The row-number column's width */
#define Brintal_GetRowNumbersWidth(hwnd) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_GETROWNUMBERSWIDTH, 0, 0))

/* 1260 BRM_SETFILLCOLUMN: Stretches a column to fill the grid width; out of range switches it off */
#define Brintal_SetFillColumn(hwnd, column) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETFILLCOLUMN, BRINTAL_CAST_(WPARAM, (column)), 0))

/* 1261 BRM_GETROWAUTOINCREASESIZE: The rows the store grows by */
#define Brintal_GetRowAutoIncreaseSize(hwnd) \
    BrintalAnswer_COUNT_(SendMessageA((hwnd), BRM_GETROWAUTOINCREASESIZE, 0, 0))

/* 1262 BRM_SETTINTCOLOR: Sets the tint colour, also the focused highlight (palette entry 10) */
#define Brintal_SetTintColor(hwnd, colour) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETTINTCOLOR, 0, BRINTAL_CAST_(LPARAM, BRINTAL_CAST_(COLORREF, (colour)))))

/* 1263 BRM_SETTINTALPHA: Sets the weight of the cell colour in tints, 0 to 255 */
#define Brintal_SetTintAlpha(hwnd, value) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_SETTINTALPHA, 0, BRINTAL_CAST_(LPARAM, (value))))

/* 1264 BRM_GETSELECTIONTOP: The top row of the selection */
#define Brintal_GetSelectionTop(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETSELECTIONTOP, 0, 0))

/* 1265 BRM_GETSELECTIONBOTTOM: The bottom row of the selection */
#define Brintal_GetSelectionBottom(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETSELECTIONBOTTOM, 0, 0))

/* 1266 BRM_GETSELECTIONLEFT: The leftmost display position of the selection */
#define Brintal_GetSelectionLeft(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETSELECTIONLEFT, 0, 0))

/* 1267 BRM_GETSELECTIONRIGHT: The rightmost display position of the selection */
#define Brintal_GetSelectionRight(hwnd) \
    BrintalAnswer_INDEX_(SendMessageA((hwnd), BRM_GETSELECTIONRIGHT, 0, 0))

/* 1268 BRM_GETSELECTIONACTIVE: Whether a range is selected */
#define Brintal_GetSelectionActive(hwnd) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_GETSELECTIONACTIVE, 0, 0))

/* 1280 BRM_SETSILENT: While on, the grid shows no message box: each takes its safe answer (no sort, nothing extra) and the answer and GetLastError say what went wrong; answers the previous setting */
#define Brintal_SetSilent(hwnd, on) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_SETSILENT, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1281 BRM_SETUTF8: While on, every text the grid takes and gives is UTF-8 instead of the ANSI code page, and every script is kept and shown; answers the previous setting */
#define Brintal_SetUtf8(hwnd, on) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_SETUTF8, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1283 BRM_SETVISUALSTYLE: Draws the grid classic (0, as a new grid), modern (1: the system's visual style, hot titles, sort arrows, flat panels) or modern dark (2); other values change nothing; answers the previous style */
#define Brintal_SetVisualStyle(hwnd, value) \
    BrintalAnswer_NUMBER_(SendMessageA((hwnd), BRM_SETVISUALSTYLE, BRINTAL_CAST_(WPARAM, (value)), 0))

/* 1284 BRM_SETVIRTUALMODE: While on, the data rows are the host's: the grid asks the parent for each cell it shows (BRN_GETDISPINFO) and keeps nothing per row; switching empties the data rows; answers the previous setting */
#define Brintal_SetVirtualMode(hwnd, on) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_SETVIRTUALMODE, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1285 BRM_SETVIRTUALROWCOUNT: Sets the number of data rows of a virtual grid, 0 to 2^40; answers 1, or 0 (nothing changes) outside virtual mode or the range */
#define Brintal_SetVirtualRowCount(hwnd, count) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_SETVIRTUALROWCOUNT, BRINTAL_CAST_(WPARAM, (count)), 0))

/* 1286 BRM_SETCOLUMNDEFAULTS: While on, every column setter is also remembered for its column and given to the rows that appear later (appended, inserted, pasted, grown into), before the defaults of new cells; off forgets them. Answers the previous setting */
#define Brintal_SetColumnDefaults(hwnd, on) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_SETCOLUMNDEFAULTS, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1287 BRM_SETEDITVALIDATION: While on, a nonzero answer to BRN_ENDEDIT refuses the edit: the editor stays open, a check-box toggle, drop-down choice or pasted piece is not stored. Answers the previous setting */
#define Brintal_SetEditValidation(hwnd, on) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_SETEDITVALIDATION, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1288 BRM_SETCOLUMNDRAG: While on (with column reordering allowed), a column title dragged sideways moves its column where the drop marker shows. Answers the previous setting */
#define Brintal_SetColumnDrag(hwnd, on) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_SETCOLUMNDRAG, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1289 BRM_SETFIXEDROWS: Keeps the first data rows below the column titles while the others scroll (0: none); a negative count changes nothing. Answers the previous count */
#define Brintal_SetFixedRows(hwnd, count) \
    BrintalAnswer_COUNT_(SendMessageA((hwnd), BRM_SETFIXEDROWS, BRINTAL_CAST_(WPARAM, (count)), 0))

/* 1290 BRM_SETHOVERTINT: While on, the data cell under the pointer is tinted; answers the previous setting */
#define Brintal_SetHoverTint(hwnd, on) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_SETHOVERTINT, BRINTAL_CAST_(WPARAM, (on)), 0))

/* 1291 BRM_GETUTF8: Whether the grid is in UTF-8 mode */
#define Brintal_GetUtf8(hwnd) \
    BrintalAnswer_STATUS_(SendMessageA((hwnd), BRM_GETUTF8, 0, 0))

/* 2024 BRM_BEEP: Plays the default beep */
#define Brintal_Beep(hwnd) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_BEEP, 0, 0))

/* 11125 BRM_COPYCELLTEXT: Copies a cell's text into the caller's buffer, as GETCELLTEXT */
#define Brintal_CopyCellText(hwnd, cell, buffer) \
    BRINTAL_CAST_(void, SendMessageA((hwnd), BRM_COPYCELLTEXT, BRINTAL_CAST_(WPARAM, (cell)), BRINTAL_BITS_(LPARAM, BRINTAL_CAST_(LPSTR, (buffer)))))

#endif /* BRINTAL_MACROS_H */
