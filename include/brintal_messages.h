/* brintal_messages.h - the grid's message catalogue: numbers, names, argument and answer kinds, descriptions.
 */
#ifndef BRINTAL_MESSAGES_H
#define BRINTAL_MESSAGES_H

/* clang-format off */

/*
 * This header needs nothing else (no <windows.h>): the platform-free code and generators of
 * documentation or wrappers include it directly; brintal.h includes it for hosts.
 */

/* What a wParam or lParam carries, and how the grid reads it (kind, meaning). */
#define BRINTAL_ARGUMENT_KINDS(X) \
    X(IGNORED, "not read; send 0") \
    X(SWITCH, "on when exactly 1, off for any other value") \
    X(FLAG, "on for any value other than 0") \
    X(CELL, "a cell index, signed 64-bit: 0 is the grid title, 1 to C the column titles, row r from r x C + 1") \
    X(ROW, "a row number, signed 64-bit; 0 names every data row, or the column-title row, as the message says") \
    X(COLUMN, "a column number, signed 64-bit; 0 names every data cell where the message says so") \
    X(POSITION, "a display position, signed 64-bit") \
    X(COUNT, "a number of rows, columns or display positions, signed 64-bit") \
    X(STEPS, "a number of rows or display positions to move by, signed 64-bit; it moves at most 2^32 either way") \
    X(NUMBER, "a signed 64-bit number whose range the message gives") \
    X(INT32, "a signed 32-bit number: the low 32 bits of the argument") \
    X(BYTE, "the low byte of the argument, 0 to 255; the message gives the range it stores") \
    X(TABLEINDEX, "an index of the palette, font or icon table, 0 to 127 compared as unsigned; any other value is out of range") \
    X(SERIAL, "a day serial; a value outside 55792 to 3068037 is no date") \
    X(COLORREF, "a colour value in the low 32 bits, red in the low byte") \
    X(HANDLE, "a handle of the host's (icon, font or bitmap); the grid never deletes it") \
    X(TEXT, "the address of a NUL-terminated 8-bit text, or 0: in the ANSI code page, in UTF-8 mode UTF-8; the grid copies what it keeps") \
    X(BUFFER, "the address of the caller's buffer, of the size the message asks for; a text written there is in the ANSI code page, in UTF-8 mode UTF-8") \
    X(BUFFERSIZE, "the size in bytes of the buffer in lParam; in UTF-8 mode a character that does not fit whole is left out whole") \
    X(DOUBLEIN, "the address of a double the grid reads; an unreadable address is answered as the message says") \
    X(DOUBLEOUT, "the address of an 8-byte variable the grid writes a double into; an unwritable address is not written") \
    X(INTIN, "the address of a signed 32-bit integer the grid reads; an unreadable address is answered as the message says") \
    X(INTOUT, "the address of a signed 32-bit integer the grid writes; an unwritable address is not written") \
    X(INTARRAYIN, "the address of an array of signed 32-bit integers the grid reads, as long as wParam says") \
    X(INTARRAYOUT, "the address of an array of signed 32-bit integers the grid writes, as long as wParam says") \
    X(COLUMNCOUNTS, "low word: the number of columns; high word: the number of visible columns") \
    X(FLAGS, "bit flags in the low 32 bits") \
    X(DATA, "the host's 64-bit value, never interpreted")

/* What a message answers (kind, meaning). */
#define BRINTAL_ANSWER_KINDS(X) \
    X(NONE, "always 0") \
    X(NUMBER, "a signed number; 32-bit values are sign-extended") \
    X(INDEX, "a cell index, row, column or display position; -1 (or 0 where the message says) for none") \
    X(COUNT, "a number of rows, columns, cells or bytes") \
    X(STATUS, "1 for yes or done, 0 for no or not done") \
    X(COMPARISON, "-1, 0 or 1") \
    X(SERIAL, "a day serial, 0 for no date") \
    X(UNSIGNED, "an unsigned 32-bit number, zero-extended") \
    X(COLORREF, "a colour value, zero-extended") \
    X(HANDLE, "a handle") \
    X(DATA, "the host's 64-bit value")

/*
 * The message catalogue, the single definition of the grid's messages. One entry per message:
 *   number, name (BRM_ without the prefix), handler (the grid handles it in On<handler>),
 *   folder of the sources that hold the handler, wParam kind, lParam kind, answer kind,
 *   and a one-line description.
 * The BRM_ constants below, the grid's routing and its argument decoding are all expanded from it.
 * Numbers 1025 to 1268 (with gaps), 2024 and 11125 are the control's first messages; the ones
 * added since are numbered from 1280 up, in order of number like the rest.
 */
#define BRINTAL_MESSAGES(X) \
    X( 1025, SETICON, SetIcon, module, TABLEINDEX, HANDLE, NONE, "Stores a host icon under an icon index; the grid does not own it") \
    X( 1026, SETCELLICON, SetCellIcon, module, CELL, BYTE, NONE, "Sets a cell's icon index (0 to 126)") \
    X( 1027, SETROWHEIGHT, SetRowHeight, render, INT32, IGNORED, NONE, "Sets the height of every data row in pixels, at least 1") \
    X( 1028, SETCELLFONT, SetCellFont, module, CELL, BYTE, NONE, "Sets a cell's font index (0 to 126)") \
    X( 1029, SETCELLFCOLOR, SetCellFColor, module, CELL, BYTE, NONE, "Sets a cell's text colour index (0 to 126)") \
    X( 1030, SETCELLBCOLOR, SetCellBColor, module, CELL, BYTE, NONE, "Sets a cell's background colour index (0 to 126)") \
    X( 1031, SETGRIDTITLEHEIGHT, SetGridTitleHeight, render, INT32, IGNORED, NONE, "Sets the grid title's height; the next paint may enlarge it to fit the title") \
    X( 1032, SETCELLJUSTIFY, SetCellJustify, module, CELL, BYTE, NONE, "Sets a cell's justify code (0 to 11, others store the default)") \
    X( 1033, CRC32, Crc32, exchange, IGNORED, TEXT, NUMBER, "The CRC-32 of a text's bytes") \
    X( 1034, ENABLEEDITBUTTON, EnableEditButton, interact, SWITCH, IGNORED, NONE, "Enables or disables the toolbar's edit panel button") \
    X( 1035, ENABLESEARCHBUTTON, EnableSearchButton, interact, SWITCH, IGNORED, NONE, "Enables or disables the toolbar's search panel button") \
    X( 1036, SHOWTOOLBAR, ShowToolbar, render, SWITCH, IGNORED, NONE, "Shows or hides the toolbar") \
    X( 1037, SHOWEDIT, ShowEdit, render, SWITCH, IGNORED, NONE, "Shows or hides the edit panel") \
    X( 1038, SHOWSEARCH, ShowSearch, render, SWITCH, IGNORED, NONE, "Shows or hides the search panel") \
    X( 1039, SETGRAYBGONLOSTFOCUS, SetGrayBgOnLostFocus, render, SWITCH, IGNORED, NONE, "Greys cell backgrounds while the grid has no focus") \
    X( 1040, ALLOCATEROWS, AllocateRows, module, COUNT, IGNORED, NONE, "Reserves room for a number of data rows without adding rows") \
    X( 1041, SETROWAUTOINCREASESIZE, SetRowAutoIncreaseSize, module, COUNT, IGNORED, NONE, "Sets the rows the store grows by when it is full, at least 2") \
    X( 1042, APPENDROW, AppendRow, module, IGNORED, IGNORED, INDEX, "Appends an empty row: the index of its first cell") \
    X( 1043, DELETEROW, DeleteRow, module, ROW, IGNORED, NONE, "Deletes a data row") \
    X( 1044, COMPACT, Compact, module, IGNORED, IGNORED, NONE, "Gives back the store's unused room") \
    X( 1045, SUMRANGE, SumRange, module, CELL, CELL, NONE, "Sums the numbers of a block of cells into the range-sum register") \
    X( 1046, GETRANGESUM, GetRangeSum, module, IGNORED, DOUBLEOUT, NONE, "Copies the range-sum register to the caller's variable") \
    X( 1047, SHOWTITLE, ShowTitle, render, SWITCH, IGNORED, NONE, "Shows or hides the grid title panel") \
    X( 1048, SETALLOWSORTING, SetAllowSorting, module, SWITCH, IGNORED, NONE, "Allows or forbids sorting by the user") \
    X( 1049, SETALLOWCOLUMNREORDERING, SetAllowColumnReordering, interact, SWITCH, IGNORED, NONE, "Allows or forbids moving columns by the user") \
    X( 1050, SELECTCOLUMN, SelectColumn, interact, IGNORED, COLUMN, NONE, "Selects a whole column; a column out of range deselects") \
    X( 1051, SETCOLUMNS, SetColumns, module, COLUMNCOUNTS, COUNT, NONE, "Defines the columns anew (number, visible and fixed ones) and empties the grid") \
    X( 1052, SETROWNUMBERSWIDTH, SetRowNumbersWidth, render, INT32, IGNORED, NONE, "Sets the row-number column's width until the next paint") \
    X( 1053, SETDEFAULTBCOLOR, SetDefaultBColor, module, BYTE, IGNORED, NONE, "Sets the background colour index of new cells") \
    X( 1054, SETGRIDLINECOLOR, SetGridLineColor, module, BYTE, IGNORED, NONE, "Sets the colour index of the grid lines") \
    X( 1055, SETCELLTEXT, SetCellText, module, CELL, TEXT, NONE, "Stores a cell's text, interpreted as number, boolean or date by its column") \
    X( 1056, SETCOLUMNWIDTH, SetColumnWidth, module, COLUMN, NUMBER, NONE, "Sets a visible column's width in pixels (0 hides it)") \
    X( 1057, INSERTROW, InsertRow, module, ROW, IGNORED, INDEX, "Inserts an empty row before a data row: the index of its first cell, or -1") \
    X( 1058, SHOWROWNUMBERS, ShowRowNumbers, render, NUMBER, IGNORED, NONE, "Shows the row numbers for any nonzero value") \
    X( 1059, GETROWS, GetRows, module, IGNORED, IGNORED, COUNT, "The number of data rows") \
    X( 1060, REFRESH, Refresh, render, IGNORED, IGNORED, NONE, "Recomputes the layout and repaints the whole grid") \
    X( 1061, SETDEFAULTFCOLOR, SetDefaultFColor, module, BYTE, IGNORED, NONE, "Sets the text colour index of new cells") \
    X( 1062, SETDEFAULTFONT, SetDefaultFont, module, BYTE, IGNORED, NONE, "Sets the font index of new cells") \
    X( 1063, SETMERGEROWS, SetMergeRows, render, SWITCH, IGNORED, NONE, "Draws equal neighbouring cells of a column as one") \
    X( 1064, SETDEFAULTJUSTIFY, SetDefaultJustify, module, BYTE, IGNORED, NONE, "Sets the justify code of new cells") \
    X( 1065, SETCELLTYPE, SetCellType, module, CELL, BYTE, NONE, "Sets a cell's type and renders its value by it") \
    X( 1066, SETCELLFORMAT, SetCellFormat, module, CELL, BYTE, NONE, "Sets a cell's display format code") \
    X( 1067, SETCOLUMNFORMAT, SetColumnFormat, module, COLUMN, BYTE, NONE, "Sets the display format of a column's data cells (0: every data cell)") \
    X( 1068, SETCOLUMNTYPE, SetColumnType, module, COLUMN, BYTE, NONE, "Sets the type of a column's data cells (0: every data cell)") \
    X( 1069, SETCOLUMNJUSTIFY, SetColumnJustify, module, COLUMN, BYTE, NONE, "Sets the justify code of a column's data cells (0: every data cell)") \
    X( 1070, SETCOLUMNFONT, SetColumnFont, module, COLUMN, BYTE, NONE, "Sets the font index of a column's data cells (0: every data cell)") \
    X( 1071, GETCELLINDEX, GetCellIndex, module, ROW, COLUMN, INDEX, "The cell index of a row (0: titles) and column, or -1") \
    X( 1072, ENABLEMERGEBUTTON, EnableMergeButton, interact, SWITCH, IGNORED, NONE, "Enables or disables the toolbar's merge button") \
    X( 1073, SETSHOWCURSORONLOSTFOCUS, SetShowCursorOnLostFocus, render, SWITCH, IGNORED, NONE, "Draws the cursor frame also while the grid has no focus") \
    X( 1074, CLEARGRID, ClearGrid, module, SWITCH, IGNORED, NONE, "Empties every data cell; on also drops the rows") \
    X( 1075, ENABLEROWNUMBERSBUTTON, EnableRowNumbersButton, interact, SWITCH, IGNORED, NONE, "Enables or disables the toolbar's row-number button") \
    X( 1076, GETFIXEDCOLUMNS, GetFixedColumns, module, IGNORED, IGNORED, COUNT, "The number of fixed display positions") \
    X( 1077, SETCOLUMNFCOLOR, SetColumnFColor, module, COLUMN, BYTE, NONE, "Sets the text colour index of a column's data cells (0: every data cell)") \
    X( 1078, SETLEFTINDENT, SetLeftIndent, render, INT32, IGNORED, NONE, "Sets the text inset from a cell's left edge in pixels") \
    X( 1079, SETRIGHTINDENT, SetRightIndent, render, INT32, IGNORED, NONE, "Sets the text inset from a cell's right edge in pixels") \
    X( 1080, SETCOLUMNICONSPACE, SetColumnIconSpace, module, COLUMN, SWITCH, NONE, "Keeps room for an icon in every cell of a column") \
    X( 1081, GETROWHEIGHT, GetRowHeight, render, IGNORED, IGNORED, NUMBER, "The height of a data row in pixels") \
    X( 1082, SETALLOWCOLUMNRESIZING, SetAllowColumnResizing, interact, SWITCH, IGNORED, NONE, "Allows or forbids dragging column widths") \
    X( 1083, GETCOLUMNWIDTH, GetColumnWidth, module, COLUMN, IGNORED, NUMBER, "A visible column's width in pixels, or -1") \
    X( 1084, SETCOLUMNBCOLOR, SetColumnBColor, module, COLUMN, BYTE, NONE, "Sets the background colour index of a column's data cells (0: every data cell)") \
    X( 1085, SELECTROW, SelectRow, interact, IGNORED, ROW, NONE, "Selects a whole row; a row out of range deselects") \
    X( 1086, SETSHOWCURSOR, SetShowCursor, render, SWITCH, IGNORED, NONE, "Draws the cursor frame") \
    X( 1087, SETCELLEDIT, SetCellEdit, module, CELL, BYTE, NONE, "Sets a cell's edit mode (0 to 4)") \
    X( 1088, GETCELLEDIT, GetCellEdit, module, CELL, IGNORED, NUMBER, "A cell's edit mode; 127 outside the store") \
    X( 1089, GETCURSORCELL, GetCursorCell, interact, IGNORED, IGNORED, INDEX, "The cursor cell, or -1") \
    X( 1090, AUTOSIZEALLCOLUMNS, AutoSizeAllColumns, render, IGNORED, IGNORED, NONE, "Fits every visible column to its widest content") \
    X( 1091, SETCOLUMNTITLEHEIGHT, SetColumnTitleHeight, render, NUMBER, IGNORED, NONE, "Sets the column-title row's height; 0 hides the titles") \
    X( 1092, GETEDITCELL, GetEditCell, interact, IGNORED, IGNORED, INDEX, "The cell the last edit wrote into") \
    X( 1093, GOTOCELL, GotoCell, interact, CELL, SWITCH, NONE, "Moves the cursor to a cell and centres its row; on also scrolls its column into view") \
    X( 1094, MARKCELL, MarkCell, module, CELL, IGNORED, NONE, "Marks a cell to blink") \
    X( 1095, MARKMATCHES, MarkMatches, exchange, IGNORED, TEXT, COUNT, "Marks every cell that contains a text: the number marked") \
    X( 1096, SETMARKTEXT, SetMarkText, module, SWITCH, IGNORED, NONE, "Draws the marks") \
    X( 1097, SETENABLETOOLBARTOGGLE, SetEnableToolbarToggle, interact, SWITCH, IGNORED, NONE, "Lets F8 show and hide the toolbar") \
    X( 1098, SETHIGHLIGHTCURSORROW, SetHighlightCursorRow, render, SWITCH, IGNORED, NONE, "Highlights the cursor row") \
    X( 1099, SETHIGHLIGHTCURSORROWINFIXEDCOLUMNS, SetHighlightCursorRowInFixedColumns, render, SWITCH, IGNORED, NONE, "Keeps the fixed-column highlight setting; on also highlights the cursor row") \
    X( 1100, GETCELLROW, GetCellRow, module, CELL, IGNORED, INDEX, "The row of a cell index, or -1") \
    X( 1101, GETCELLCOLUMN, GetCellColumn, module, CELL, IGNORED, INDEX, "The column of a cell index, or -1") \
    X( 1102, GETCELLTEXT, GetCellText, module, CELL, BUFFER, NONE, "Copies a cell's text into the caller's buffer (length from GETCELLTEXTLENGTH plus 1)") \
    X( 1103, SETDEFAULTEDIT, SetDefaultEdit, module, BYTE, IGNORED, NONE, "Sets the edit mode of new cells") \
    X( 1104, SETCOLUMNEDIT, SetColumnEdit, module, COLUMN, NUMBER, NONE, "Sets the edit mode of a column's data cells (0: every data cell)") \
    X( 1105, SETSHOWGRIDLINES, SetShowGridLines, render, SWITCH, IGNORED, NONE, "Draws the grid lines") \
    X( 1106, SETALLOWROWSIZING, SetAllowRowSizing, interact, SWITCH, IGNORED, NONE, "Allows or forbids dragging the row height") \
    X( 1107, GETGRIDWIDTH, GetGridWidth, render, IGNORED, IGNORED, NUMBER, "The grid's width at the last layout") \
    X( 1108, SETCOLUMNORDER, SetColumnOrder, module, COUNT, INTARRAYIN, NONE, "Sets the column shown at every display position from an array of VISIBLECOLUMNS entries") \
    X( 1109, ENABLEEXPORTBUTTON, EnableExportButton, interact, SWITCH, IGNORED, NONE, "Enables or disables the toolbar's export button") \
    X( 1110, ENABLEPRINTBUTTON, EnablePrintButton, interact, SWITCH, IGNORED, NONE, "Enables or disables the toolbar's print button") \
    X( 1111, SETSHOWHSCROLL, SetShowHScroll, render, SWITCH, IGNORED, NONE, "Always shows the horizontal scroll bar") \
    X( 1112, SETSHOWVSCROLL, SetShowVScroll, render, SWITCH, IGNORED, NONE, "Always shows the vertical scroll bar") \
    X( 1113, SETAUTOVSCROLL, SetAutoVScroll, render, SWITCH, IGNORED, NONE, "Shows the vertical scroll bar when it is needed") \
    X( 1114, SETAUTOHSCROLL, SetAutoHScroll, render, SWITCH, IGNORED, NONE, "Shows the horizontal scroll bar when it is needed") \
    X( 1115, EXPORTCSV, ExportCsv, exchange, FLAGS, TEXT, STATUS, "Exports the table to a CSV file, named or chosen in a dialog: 1 when it was written, 0 when not (GetLastError says why)") \
    X( 1116, COMPARECELLS, CompareCells, module, CELL, CELL, COMPARISON, "Compares the texts of two cells byte by byte") \
    X( 1117, GETEDITTEXT, GetEditText, interact, BUFFERSIZE, BUFFER, NONE, "Copies the in-place edit box's text into the caller's buffer") \
    X( 1118, SETEDITTEXT, SetEditText, interact, IGNORED, TEXT, NONE, "Sets the text of the in-place edit box and the edit panel") \
    X( 1119, COMPARECELLTEXT, CompareCellText, module, CELL, TEXT, COMPARISON, "Compares a cell's text with a text byte by byte") \
    X( 1120, GETMOUSEROW, GetMouseRow, interact, IGNORED, IGNORED, INDEX, "The row under the mouse pointer") \
    X( 1121, GETMOUSECOLUMN, GetMouseColumn, interact, IGNORED, IGNORED, INDEX, "The column under the mouse pointer") \
    X( 1122, SETCURSORCELL, SetCursorCell, interact, CELL, IGNORED, NONE, "Sets the cursor cell; -1 removes the cursor") \
    X( 1123, SETCURSORFOLLOWMOUSE, SetCursorFollowMouse, module, SWITCH, IGNORED, NONE, "Lets the cursor follow the mouse pointer") \
    X( 1124, GETVISIBLEROWS, GetVisibleRows, render, IGNORED, IGNORED, COUNT, "The number of rows the last layout showed") \
    X( 1125, GETHOMEROW, GetHomeRow, interact, IGNORED, IGNORED, INDEX, "The first data row shown") \
    X( 1126, SETHOMEROW, SetHomeRow, module, ROW, IGNORED, NONE, "Scrolls a data row to the top") \
    X( 1127, SETAUTOSIZECOLUMNONEDIT, SetAutoSizeColumnOnEdit, interact, SWITCH, IGNORED, NONE, "Widens a column to fit an edited text") \
    X( 1131, STARTTIMER, StartTimer, module, IGNORED, IGNORED, NUMBER, "Starts the millisecond timer: 1") \
    X( 1132, STOPTIMER, StopTimer, module, IGNORED, IGNORED, UNSIGNED, "Stops the millisecond timer: the milliseconds since it started") \
    X( 1133, SORTASCENDING, SortAscending, module, COLUMN, COLUMN, NONE, "Sorts the rows ascending by a column, ties by a secondary column (0: none)") \
    X( 1134, SORTDESCENDING, SortDescending, module, COLUMN, COLUMN, NONE, "Sorts the rows descending by a column, ties by a secondary column (0: none)") \
    X( 1135, GETCOLUMNS, GetColumns, module, IGNORED, IGNORED, COUNT, "The number of columns") \
    X( 1137, GETCELLTYPE, GetCellType, module, CELL, IGNORED, NUMBER, "A cell's type; the default type outside the store") \
    X( 1138, GETCELLJUSTIFY, GetCellJustify, module, CELL, IGNORED, NUMBER, "A cell's justify code; the default outside the store") \
    X( 1139, GETCELLFCOLOR, GetCellFColor, module, CELL, IGNORED, NUMBER, "A cell's text colour index; the default outside the store") \
    X( 1140, GETCELLBCOLOR, GetCellBColor, module, CELL, IGNORED, NUMBER, "A cell's background colour index; the default outside the store") \
    X( 1141, GETCELLFONT, GetCellFont, module, CELL, IGNORED, NUMBER, "A cell's font index; the default outside the store") \
    X( 1142, GETCELLMARK, GetCellMark, module, CELL, IGNORED, NUMBER, "A cell's mark; the default outside the store") \
    X( 1143, GETCELLICON, GetCellIcon, module, CELL, IGNORED, NUMBER, "A cell's icon index; the default outside the store") \
    X( 1144, SETROWTYPE, SetRowType, module, ROW, NUMBER, NONE, "Sets the type of a data row's cells (0: every data row)") \
    X( 1145, SETROWJUSTIFY, SetRowJustify, module, ROW, NUMBER, NONE, "Sets the justify code of a data row's cells (0: every data row)") \
    X( 1146, SETROWFCOLOR, SetRowFColor, module, ROW, NUMBER, NONE, "Sets the text colour index of a row's cells (0: the column titles)") \
    X( 1147, SETROWBCOLOR, SetRowBColor, module, ROW, NUMBER, NONE, "Sets the background colour index of a data row's cells (0: every data row)") \
    X( 1148, SETROWFONT, SetRowFont, module, ROW, NUMBER, NONE, "Sets the font index of a data row's cells (0: every data row)") \
    X( 1149, SETROWMARK, SetRowMark, module, ROW, NUMBER, NONE, "Sets the mark of a data row's cells (0: every data row)") \
    X( 1150, SETROWICON, SetRowIcon, module, ROW, NUMBER, NONE, "Sets the icon index of a data row's cells (0: every data row)") \
    X( 1151, SETROWEDIT, SetRowEdit, module, ROW, NUMBER, NONE, "Sets the edit mode of a data row's cells (0: every data row)") \
    X( 1152, SETSEARCHEACHKEYSTROKE, SetSearchEachKeystroke, exchange, SWITCH, IGNORED, NONE, "Searches again at every key typed into the search box") \
    X( 1153, RESETDROPDOWN, ResetDropDown, interact, SWITCH, IGNORED, NONE, "Empties the drop-down list; on makes it sorted") \
    X( 1154, ADDDROPDOWNITEM, AddDropDownItem, interact, IGNORED, TEXT, NONE, "Appends an entry to the drop-down list") \
    X( 1155, SETCHANGEMARKONCURSOR, SetChangeMarkOnCursor, exchange, SWITCH, IGNORED, NONE, "Clears a cell's mark when the cursor visits it") \
    X( 1156, SETCOLUMNICON, SetColumnIcon, module, COLUMN, NUMBER, NONE, "Sets the icon index of a column's data cells (0: every data cell)") \
    X( 1157, SETCOLUMNMARK, SetColumnMark, module, COLUMN, NUMBER, NONE, "Sets the mark of a column's data cells (0: every data cell)") \
    X( 1158, SETDEFAULTTYPE, SetDefaultType, module, BYTE, IGNORED, NONE, "Sets the type of new cells") \
    X( 1159, SETDEFAULTMARK, SetDefaultMark, module, BYTE, IGNORED, NONE, "Sets the mark of new cells") \
    X( 1160, SETDEFAULTICON, SetDefaultIcon, module, BYTE, IGNORED, NONE, "Sets the icon index of new cells") \
    X( 1161, SETSECONDARYSORTCOLUMN, SetSecondarySortColumn, module, COLUMN, IGNORED, NONE, "Sets the secondary column of the next title double-click sort") \
    X( 1162, GETLASTTITLEDOUBLECLICK, GetLastTitleDoubleClick, interact, IGNORED, IGNORED, INDEX, "The column of the last title double-click") \
    X( 1163, GETCURSORROW, GetCursorRow, interact, IGNORED, IGNORED, INDEX, "The cursor's row, or -1") \
    X( 1164, GETCURSORCOLUMN, GetCursorColumn, interact, IGNORED, IGNORED, INDEX, "The cursor's column") \
    X( 1165, GETCELLRECORDSIZE, GetCellRecordSize, module, IGNORED, IGNORED, NUMBER, "The size of one cell record in bytes") \
    X( 1166, GETCELLDOUBLE, GetCellDouble, module, CELL, DOUBLEOUT, NONE, "Writes a cell's number to the caller's double") \
    X( 1167, SETCELLDOUBLE, SetCellDouble, module, CELL, DOUBLEIN, NONE, "Makes a cell a number cell with the caller's double") \
    X( 1168, SETDEFAULTNUMWIDTH, SetDefaultNumWidth, module, BYTE, IGNORED, NONE, "Sets the number width of new cells") \
    X( 1169, SETDEFAULTNUMPRECISION, SetDefaultNumPrecision, module, BYTE, IGNORED, NONE, "Sets the decimals of new cells") \
    X( 1170, SETCELLNUMWIDTH, SetCellNumWidth, module, CELL, BYTE, NONE, "Sets a cell's number width") \
    X( 1171, SETCOLUMNNUMWIDTH, SetColumnNumWidth, module, COLUMN, BYTE, NONE, "Sets the number width of a column's data cells (0: every data cell)") \
    X( 1172, SETROWNUMWIDTH, SetRowNumWidth, module, ROW, BYTE, NONE, "Sets the number width of a data row's cells (0: every data row)") \
    X( 1173, SETCELLNUMPRECISION, SetCellNumPrecision, module, CELL, BYTE, NONE, "Sets a cell's decimals") \
    X( 1174, SETCOLUMNNUMPRECISION, SetColumnNumPrecision, module, COLUMN, BYTE, NONE, "Sets the decimals of a column's data cells (0: every data cell)") \
    X( 1175, SETROWNUMPRECISION, SetRowNumPrecision, module, ROW, BYTE, NONE, "Sets the decimals of a data row's cells (0: every data row)") \
    X( 1176, SETCELLINT, SetCellInt, module, CELL, INTIN, NONE, "Makes a cell a number cell with the caller's 32-bit integer") \
    X( 1177, GETCELLINT, GetCellInt, module, CELL, INTOUT, NONE, "Writes a cell's number, truncated, to the caller's 32-bit integer") \
    X( 1178, SETCOLUMNINTERPRETBOOL, SetColumnInterpretBool, module, COLUMN, FLAG, NONE, "Lets a column's stored texts become booleans") \
    X( 1179, SETCOLUMNINTERPRETNUMERIC, SetColumnInterpretNumeric, module, COLUMN, FLAG, NONE, "Lets a column's stored texts become numbers") \
    X( 1181, SETCOLOR, SetColor, module, TABLEINDEX, COLORREF, NONE, "Sets a host palette entry (20 to 127)") \
    X( 1182, GETCOLOR, GetColor, module, TABLEINDEX, IGNORED, COLORREF, "A palette entry's colour value, 0 out of range") \
    X( 1183, SETFONT, SetFont, module, TABLEINDEX, HANDLE, NONE, "Stores a host font under a font index (20 to 127); the grid does not own it") \
    X( 1184, GETFONT, GetFont, module, TABLEINDEX, IGNORED, HANDLE, "The font handle of a font index, 0 out of range") \
    X( 1185, SETPRINTPOINTSIZE, SetPrintPointSize, render, INT32, IGNORED, NONE, "Sets the point size of printed text, 1 to 32767; other values keep it") \
    X( 1186, GETALLOCATEDROWS, GetAllocatedRows, module, IGNORED, IGNORED, COUNT, "The rows the store has room for") \
    X( 1187, GETCAPACITY, GetCapacity, module, IGNORED, IGNORED, COUNT, "The cells the store has room for") \
    X( 1189, GETINSTANCESIZE, GetInstanceSize, module, IGNORED, IGNORED, NUMBER, "The size of the grid instance record") \
    X( 1190, PRINT, Print, render, IGNORED, HANDLE, STATUS, "Prints the grid on the printer chosen in the print dialog; with lParam a device context, on it without the dialog: 1 when printed, 0 when not (GetLastError says why)") \
    X( 1191, SETCELLDATA, SetCellData, module, CELL, DATA, NONE, "Stores the host's 64-bit value with a cell in the store") \
    X( 1192, GETCELLDATA, GetCellData, module, CELL, IGNORED, DATA, "The host's 64-bit value of a cell, 0 outside the store") \
    X( 1193, SETALTERNATEROWCOLORS, SetAlternateRowColors, render, INT32, TABLEINDEX, NONE, "Colours every period-th row with a colour index; period 0 switches it off") \
    X( 1195, GETBUILD, GetBuild, module, SWITCH, IGNORED, NUMBER, "The build number; on also shows it in a message box") \
    X( 1196, SAVESTATE, SaveState, exchange, IGNORED, TEXT, STATUS, "Saves the grid's whole state to a file: 1 when it was written, 0 when not (GetLastError says why)") \
    X( 1197, LOADSTATE, LoadState, exchange, IGNORED, TEXT, STATUS, "Loads the grid's whole state from a file: 1 when all of it was applied, 0 when not (the grid unchanged; GetLastError says why)") \
    X( 1198, GETCELLTEXTLENGTH, GetCellTextLength, module, CELL, IGNORED, COUNT, "The length of a cell's text in bytes (for cell 0 the grid title's), 0 outside the store") \
    X( 1199, AUTOSIZECOLUMN, AutoSizeColumn, render, COLUMN, IGNORED, NONE, "Fits a column to its widest content") \
    X( 1200, GETMODIFIED, GetModified, module, IGNORED, IGNORED, STATUS, "Whether the content changed since the last query; clears the flag") \
    X( 1201, SETCOLUMNINTERPRETDATES, SetColumnInterpretDates, module, COLUMN, FLAG, NONE, "Lets a column's stored texts become dates") \
    X( 1202, SETCELLDATE, SetCellDate, module, CELL, TEXT, SERIAL, "Makes a cell a date cell from a date text: the serial, or 0") \
    X( 1203, SETCELLDATESERIAL, SetCellDateSerial, module, CELL, SERIAL, STATUS, "Makes a cell a date cell from a day serial") \
    X( 1204, GETDATESERIAL, GetDateSerial, module, IGNORED, TEXT, SERIAL, "The day serial of a date text, or 0") \
    X( 1205, FORMATDATESERIAL, FormatDateSerial, module, SERIAL, BUFFER, STATUS, "Writes a day serial as YYYY/MM/DD into an 11-byte buffer") \
    X( 1206, GETTODAY, GetToday, module, IGNORED, BUFFER, SERIAL, "Writes today's date into an 11-byte buffer: its serial") \
    X( 1207, SETDATE, SetDate, module, IGNORED, TEXT, SERIAL, "Loads the date register from a date text: the serial, or 0") \
    X( 1208, SETDATESERIAL, SetDateSerial, module, IGNORED, SERIAL, SERIAL, "Loads the date register from a day serial: the serial, or 0") \
    X( 1209, GETDATETEXT, GetDateText, module, NUMBER, BUFFER, STATUS, "Writes the register's date in a style into a 19-byte buffer") \
    X( 1210, TESTDATE, TestDate, module, IGNORED, TEXT, SERIAL, "The day serial of a date text, or 0") \
    X( 1211, GETYEAR, GetYear, module, IGNORED, IGNORED, NUMBER, "The register's year, 0 when empty") \
    X( 1212, GETMONTH, GetMonth, module, IGNORED, IGNORED, NUMBER, "The register's month, 0 when empty") \
    X( 1213, GETDAY, GetDay, module, IGNORED, IGNORED, NUMBER, "The register's day of month, 0 when empty") \
    X( 1214, GETWEEKDAY, GetWeekday, module, IGNORED, IGNORED, NUMBER, "The register's weekday code, -1 when empty") \
    X( 1215, SERIALWEEKDAY, SerialWeekday, module, SERIAL, IGNORED, NUMBER, "The weekday code of a day serial, -1 for an invalid one") \
    X( 1216, GETWEEKDAYNAME, GetWeekdayName, module, NUMBER, BUFFER, STATUS, "Writes a weekday's name into a 10-byte buffer") \
    X( 1217, GETWEEKDAYABBR, GetWeekdayAbbr, module, NUMBER, BUFFER, STATUS, "Writes a weekday's three-letter abbreviation into a 4-byte buffer") \
    X( 1218, GETDAYOFYEAR, GetDayOfYear, module, IGNORED, IGNORED, NUMBER, "The register's day of year, 0 when empty") \
    X( 1219, GETWEEK, GetWeek, module, IGNORED, IGNORED, NUMBER, "The register's week number, 0 when empty") \
    X( 1220, SERIALDAYOFYEAR, SerialDayOfYear, module, IGNORED, SERIAL, NUMBER, "The day of year of a day serial, 0 for an invalid one") \
    X( 1221, SERIALWEEK, SerialWeek, module, IGNORED, SERIAL, NUMBER, "The week number of a day serial, 0 for an invalid one") \
    X( 1222, GETBUTTONCELL, GetButtonCell, module, IGNORED, IGNORED, INDEX, "The button cell under a pressed left button, or -1") \
    X( 1223, SETSELECTCOLUMNONCLICK, SetSelectColumnOnClick, module, SWITCH, IGNORED, NONE, "Selects a whole column when its title is clicked") \
    X( 1224, SETRAISEDCORNER, SetRaisedCorner, render, SWITCH, IGNORED, NONE, "Draws the corner above the row numbers raised") \
    X( 1225, SETLOSTFOCUSHIGHLIGHTCOLOR, SetLostFocusHighlightColor, render, TABLEINDEX, IGNORED, NONE, "Sets the highlight colour index used after a loss of focus") \
    X( 1226, SETSEARCHGOTOFIRST, SetSearchGotoFirst, module, SWITCH, IGNORED, NONE, "Moves the cursor to the first match of a search") \
    X( 1227, GETSELECTEDROW, GetSelectedRow, interact, IGNORED, IGNORED, INDEX, "The selected whole row, or -1") \
    X( 1228, GETSELECTEDCOLUMN, GetSelectedColumn, interact, IGNORED, IGNORED, INDEX, "The selected whole column, or 0") \
    X( 1229, COPYCELL, CopyCell, module, CELL, CELL, NONE, "Copies a cell's text, value and attributes to another cell") \
    X( 1230, GETCOLUMNORDER, GetColumnOrder, module, COUNT, INTARRAYOUT, NUMBER, "Writes the column of every display position into an array of COLUMNS entries: 0, or -1") \
    X( 1231, GETCOLUMNPOSITION, GetColumnPosition, module, COLUMN, IGNORED, INDEX, "The display position of a column, or -1") \
    X( 1232, GETPOSITIONCOLUMN, GetPositionColumn, module, POSITION, IGNORED, INDEX, "The column at a display position, or -1") \
    X( 1233, HOMEROWDOWN, HomeRowDown, module, STEPS, IGNORED, NONE, "Scrolls down by a number of rows while rows remain below") \
    X( 1234, HOMEROWUP, HomeRowUp, render, STEPS, IGNORED, NONE, "Scrolls up by a number of rows, at most to the first") \
    X( 1235, HOMECOLUMNRIGHT, HomeColumnRight, module, STEPS, IGNORED, NONE, "Scrolls right by a number of display positions") \
    X( 1236, HOMECOLUMNLEFT, HomeColumnLeft, render, STEPS, IGNORED, NONE, "Scrolls left by a number of display positions, at most to the first scrolling one") \
    X( 1237, SETBACKGROUNDBITMAP, SetBackgroundBitmap, render, IGNORED, HANDLE, NONE, "Sets the host bitmap drawn behind transparent cells; the grid does not own it") \
    X( 1238, ALLOWCOPY, AllowCopy, exchange, SWITCH, IGNORED, NONE, "Allows or forbids copying to the clipboard") \
    X( 1239, ALLOWCUT, AllowCut, exchange, SWITCH, IGNORED, NONE, "Allows or forbids cutting to the clipboard") \
    X( 1240, ALLOWPASTE, AllowPaste, exchange, SWITCH, IGNORED, NONE, "Allows or forbids pasting from the clipboard") \
    X( 1241, ALLOWPASTEADDROWS, AllowPasteAddRows, exchange, SWITCH, IGNORED, NONE, "Lets a paste add the rows it needs") \
    X( 1242, SETCELLRESTRICTION, SetCellRestriction, module, CELL, BYTE, NONE, "Sets a cell's input restriction") \
    X( 1243, SETROWRESTRICTION, SetRowRestriction, module, ROW, BYTE, NONE, "Sets the input restriction of a data row's cells (0: every data row)") \
    X( 1244, SETCOLUMNRESTRICTION, SetColumnRestriction, module, COLUMN, BYTE, NONE, "Sets the input restriction of a column's data cells (0: every data cell)") \
    X( 1245, SETDEFAULTRESTRICTION, SetDefaultRestriction, module, BYTE, IGNORED, NONE, "Sets the input restriction of new cells") \
    X( 1246, GETCELLRESTRICTION, GetCellRestriction, module, CELL, IGNORED, NUMBER, "A cell's input restriction; the default outside the store") \
    X( 1247, SETROWNUMBERFONT, SetRowNumberFont, render, TABLEINDEX, IGNORED, NONE, "Sets the font index of the row numbers (2 out of range)") \
    X( 1248, SETBACKGROUNDCOLOR, SetBackgroundColor, render, TABLEINDEX, IGNORED, NONE, "Copies a palette entry as the colour of the area no cell covers") \
    X( 1249, GETCELLFORMAT, GetCellFormat, module, CELL, IGNORED, NUMBER, "A cell's display format; the default outside the store") \
    X( 1250, CONTEXTMENU, ContextMenu, exchange, IGNORED, IGNORED, NONE, "Opens the context menu") \
    X( 1251, SETSTRETCHCOLUMNTITLE, SetStretchColumnTitle, render, SWITCH, IGNORED, NONE, "Lets the column-title row take the pixels left below the last whole row") \
    X( 1252, SETTINTSELECTION, SetTintSelection, render, SWITCH, IGNORED, NONE, "Tints the selected cells") \
    X( 1253, GETCELLADVANCE, GetCellAdvance, module, CELL, IGNORED, NUMBER, "A cell's advance code; the default outside the store") \
    X( 1254, SETCELLADVANCE, SetCellAdvance, module, CELL, BYTE, NONE, "Sets where the cursor moves after an edit of a cell") \
    X( 1255, SETCOLUMNADVANCE, SetColumnAdvance, module, COLUMN, BYTE, NONE, "Sets the advance code of a column's data cells (0: every data cell)") \
    X( 1256, SETROWADVANCE, SetRowAdvance, module, ROW, BYTE, NONE, "Sets the advance code of a data row's cells (0: every data row)") \
    X( 1257, SETDEFAULTADVANCE, SetDefaultAdvance, module, BYTE, IGNORED, NONE, "Sets the advance code of new cells") \
    X( 1258, GETCELLINTVALUE, GetCellIntValue, module, CELL, IGNORED, NUMBER, "A cell's number truncated toward zero, 0 outside the store") \
    X( 1259, GETROWNUMBERSWIDTH, GetRowNumbersWidth, render, IGNORED, IGNORED, NUMBER, "The row-number column's width") \
    X( 1260, SETFILLCOLUMN, SetFillColumn, render, COLUMN, IGNORED, NONE, "Stretches a column to fill the grid width; out of range switches it off") \
    X( 1261, GETROWAUTOINCREASESIZE, GetRowAutoIncreaseSize, module, IGNORED, IGNORED, COUNT, "The rows the store grows by") \
    X( 1262, SETTINTCOLOR, SetTintColor, render, IGNORED, COLORREF, NONE, "Sets the tint colour, also the focused highlight (palette entry 10)") \
    X( 1263, SETTINTALPHA, SetTintAlpha, render, IGNORED, NUMBER, NONE, "Sets the weight of the cell colour in tints, 0 to 255") \
    X( 1264, GETSELECTIONTOP, GetSelectionTop, interact, IGNORED, IGNORED, INDEX, "The top row of the selection") \
    X( 1265, GETSELECTIONBOTTOM, GetSelectionBottom, interact, IGNORED, IGNORED, INDEX, "The bottom row of the selection") \
    X( 1266, GETSELECTIONLEFT, GetSelectionLeft, interact, IGNORED, IGNORED, INDEX, "The leftmost display position of the selection") \
    X( 1267, GETSELECTIONRIGHT, GetSelectionRight, interact, IGNORED, IGNORED, INDEX, "The rightmost display position of the selection") \
    X( 1268, GETSELECTIONACTIVE, GetSelectionActive, interact, IGNORED, IGNORED, STATUS, "Whether a range is selected") \
    X( 1280, SETSILENT, SetSilent, module, SWITCH, IGNORED, STATUS, "While on, the grid shows no message box: each takes its safe answer (no sort, nothing extra) and the answer and GetLastError say what went wrong; answers the previous setting") \
    X( 1281, SETUTF8, SetUtf8, module, SWITCH, IGNORED, STATUS, "While on, every text the grid takes and gives is UTF-8 instead of the ANSI code page, and every script is kept and shown; answers the previous setting") \
    X( 1283, SETVISUALSTYLE, SetVisualStyle, module, NUMBER, IGNORED, NUMBER, "Draws the grid classic (0, as a new grid), modern (1: the system's visual style, hot titles, sort arrows, flat panels) or modern dark (2); other values change nothing; answers the previous style") \
    X( 1284, SETVIRTUALMODE, SetVirtualMode, module, SWITCH, IGNORED, STATUS, "While on, the data rows are the host's: the grid asks the parent for each cell it shows (BRN_GETDISPINFO) and keeps nothing per row; switching empties the data rows; answers the previous setting") \
    X( 1285, SETVIRTUALROWCOUNT, SetVirtualRowCount, module, COUNT, IGNORED, STATUS, "Sets the number of data rows of a virtual grid, 0 to 2^40; answers 1, or 0 (nothing changes) outside virtual mode or the range") \
    X( 1286, SETCOLUMNDEFAULTS, SetColumnDefaults, module, SWITCH, IGNORED, STATUS, "While on, every column setter is also remembered for its column and given to the rows that appear later (appended, inserted, pasted, grown into), before the defaults of new cells; off forgets them. Answers the previous setting") \
    X( 1287, SETEDITVALIDATION, SetEditValidation, interact, SWITCH, IGNORED, STATUS, "While on, a nonzero answer to BRN_ENDEDIT refuses the edit: the editor stays open, a check-box toggle, drop-down choice or pasted piece is not stored. Answers the previous setting") \
    X( 1288, SETCOLUMNDRAG, SetColumnDrag, interact, SWITCH, IGNORED, STATUS, "While on (with column reordering allowed), a column title dragged sideways moves its column where the drop marker shows. Answers the previous setting") \
    X( 1289, SETFIXEDROWS, SetFixedRows, render, COUNT, IGNORED, COUNT, "Keeps the first data rows below the column titles while the others scroll (0: none); a negative count changes nothing. Answers the previous count") \
    X( 1290, SETHOVERTINT, SetHoverTint, render, SWITCH, IGNORED, STATUS, "While on, the data cell under the pointer is tinted; answers the previous setting") \
    X( 1291, GETUTF8, GetUtf8, module, IGNORED, IGNORED, STATUS, "Whether the grid is in UTF-8 mode") \
    X( 2024, BEEP, Beep, module, IGNORED, IGNORED, NONE, "Plays the default beep") \
    X(11125, COPYCELLTEXT, CopyCellText, module, CELL, BUFFER, NONE, "Copies a cell's text into the caller's buffer, as GETCELLTEXT")

/* Turns one catalogue entry into one enumerator: the name is pasted onto BRM_ and given the
   entry's number explicitly, so the SETICON entry becomes BRM_SETICON = 1025 followed by a comma.
   The other six parameters are dropped here, but they must stay in the list because each catalogue
   entry passes eight arguments; commas inside a description do not split it, since it is a string
   literal. An operand of ## is not macro-expanded first, so a host macro that happens to share an
   entry's name cannot alter the constant. */
#define BRINTAL_DEFINE_MESSAGE(number, name, handler, folder, wkind, lkind, answer, text) BRM_##name = number,
/* Each number is written out in its entry, so the gaps (1127 is followed by 1131, 1268 by 1280)
   survive and adding an entry never renumbers another. A repeated name fails to compile, but a
   repeated number is accepted here and gives two constants with one value. The closing enumerator
   follows the last comma and takes the last entry's number plus one, 11125 + 1 = 11126. It is
   above every message only while the highest number stands last, and it is no count, because the
   numbers have gaps. */
enum BrintalMessage { BRINTAL_MESSAGES(BRINTAL_DEFINE_MESSAGE) BRM_LAST_PLUS_ONE_ };
#undef BRINTAL_DEFINE_MESSAGE

/* Each entry contributes the tokens +1 and ignores all eight arguments, so the enumerator below
   becomes 0 +1 +1 and so on; a list of three entries would give 0 +1 +1 +1 = 3. The leading 0
   keeps the expression valid even for an empty list. The result is an integer constant expression
   that follows the catalogue without upkeep and can serve as an array size. It counts entries, not
   the span of their numbers, so a message number cannot be used directly as an index into an array
   of that length. */
#define BRINTAL_COUNT_MESSAGE(number, name, handler, folder, wkind, lkind, answer, text) +1
/* Number of messages in the catalogue. */
enum { BRINTAL_MESSAGE_COUNT = 0 BRINTAL_MESSAGES(BRINTAL_COUNT_MESSAGE) };
#undef BRINTAL_COUNT_MESSAGE

/* Keeps the kind and drops its text, which is there for other expansions of the same list. The
   prefix is needed because enumerators of a plain enum share the surrounding scope, and kinds such
   as BYTE, HANDLE and COLORREF are also Windows type names that a host may have declared. The
   catalogue writes its wParam and lParam kinds without the prefix, so code expanding it must paste
   BRARG_ in front of them, and a kind spelled differently there would then name no constant. */
#define BRINTAL_DEFINE_KIND(kind, text) BRARG_##kind,
/* No values are given, so they come from the order of the list: BRARG_IGNORED is 0, BRARG_SWITCH
   1, BRARG_FLAG 2, BRARG_CELL 3, up to BRARG_DATA at 27. As these values are consecutive from 0,
   the closing enumerator equals the number of kinds, 28, unlike the one of the message enum.
   Inserting or moving a kind shifts the values after it, so code should use the names, and a table
   indexed by kind should be expanded from the same list to stay in step. */
enum BrintalArgumentKind { BRINTAL_ARGUMENT_KINDS(BRINTAL_DEFINE_KIND) BRARG_LAST_PLUS_ONE_ };
#undef BRINTAL_DEFINE_KIND
/* The helper macro is defined again under the same name, now with the answer prefix; this is
   allowed only because the argument version was removed with #undef just before, as a second
   definition with a different body is an error. The separate prefix matters because both lists
   contain NUMBER, COUNT, SERIAL, COLORREF, HANDLE and DATA, and one shared prefix would declare
   those enumerators twice. */
#define BRINTAL_DEFINE_KIND(kind, text) BRANS_##kind,
/* Values again follow list order, from BRANS_NONE at 0 to BRANS_DATA at 10, which makes the
   closing enumerator 11, the number of answer kinds. A word found in both lists has unrelated
   values: NUMBER is 9 as an argument and 1 as an answer, COUNT 7 and 3, DATA 27 and 10. The two
   enums must therefore not be mixed or compared. For the SETICON entry the three kind columns
   TABLEINDEX, HANDLE, NONE correspond to BRARG_TABLEINDEX (12), BRARG_HANDLE (15) and BRANS_NONE
   (0). */
enum BrintalAnswerKind { BRINTAL_ANSWER_KINDS(BRINTAL_DEFINE_KIND) BRANS_LAST_PLUS_ONE_ };
#undef BRINTAL_DEFINE_KIND

/* clang-format on */

#endif /* BRINTAL_MESSAGES_H */
