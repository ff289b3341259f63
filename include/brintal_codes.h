/* brintal_codes.h - notifications and every code the messages take, as tables with their descriptions. */
#ifndef BRINTAL_CODES_H
#define BRINTAL_CODES_H

/*
 * Like the message catalogue, this header needs nothing else (no <windows.h>); brintal.h includes
 * it for hosts. Every table lists X(name, value, description) once: the constants are expanded
 * from it, and so is the reference (docs/messages.md).
 */
/* clang-format off */

/*
 * Notifications, sent to the parent window recorded at creation as WM_COMMAND with
 * wParam = MAKEWPARAM(control id & 0xFFFF, code) and lParam = the grid window.
 * X(code, name without the BRN_ prefix, SENT, POSTED or SENT_IN_PASTE, when). A sent notification
 * waits for the parent's answer; a posted one arrives after the grid has finished the message that
 * caused it; SENT_IN_PASTE is sent while a paste stores cells and posted otherwise.
 */
#define BRINTAL_NOTIFICATIONS(X) \
    X( 1, MOUSEMOVE, POSTED, "The pointer moved over the grid (not while a column width or the row height is dragged)") \
    X( 2, TITLEDBLCLK, SENT, "A double click outside the editable cells while sorting is allowed; answer nonzero to stop the sort it would start") \
    X( 3, CURSORMOVED, POSTED, "The cursor cell changed") \
    X( 4, ENDEDIT, SENT, "An edit is about to be stored into its cell; BRM_GETEDITCELL and BRM_GETEDITTEXT tell which and what") \
    X( 5, RBUTTONDOWN, POSTED, "The right mouse button was pressed over the grid") \
    X( 6, DROPDOWN, SENT, "A drop-down edit starts; fill the list now with BRM_RESETDROPDOWN and BRM_ADDDROPDOWNITEM") \
    X( 7, INSERTKEY, POSTED, "Insert was pressed without Ctrl, Shift or Alt") \
    X( 8, DELETEKEY, POSTED, "Delete was pressed without Ctrl, Shift or Alt") \
    X( 9, F1, POSTED, "F1 was pressed without Ctrl, Shift or Alt") \
    X(10, F2, POSTED, "F2 was pressed without Ctrl, Shift or Alt") \
    X(11, F3, POSTED, "F3 was pressed without Ctrl, Shift or Alt") \
    X(12, F4, POSTED, "F4 was pressed without Ctrl, Shift or Alt") \
    X(13, F5, POSTED, "F5 was pressed without Ctrl, Shift or Alt") \
    X(14, F6, POSTED, "F6 was pressed without Ctrl, Shift or Alt") \
    X(15, F7, POSTED, "F7 was pressed without Ctrl, Shift or Alt") \
    X(16, F8, POSTED, "F8 was pressed without Ctrl, Shift or Alt while F8 does not toggle the toolbar") \
    X(17, CELLCHANGED, SENT_IN_PASTE, "The user changed a cell (an editor stored its value, a check box was toggled, or a paste wrote it); BRM_GETEDITCELL tells which. A paste sends it right after each cell it stores; the parent may destroy, clear or re-shape the grid then, and the paste stops") \
    X(18, READONLYDBLCLK, POSTED, "A double click on a read-only data cell of a scrolling column") \
    X(19, FIXEDDBLCLK, POSTED, "A double click on a data cell of a fixed column") \
    X(20, SORTED, POSTED, "A sort has finished") \
    X(21, BUTTONUP, POSTED, "The left button was released on the button cell it was pressed on") \
    X(22, CELLCLICK, POSTED, "The left button was pressed on a column title or a data cell, after the cursor moved there") \
    X(23, COLUMNMOVED, POSTED, "The selected column was moved one position with an arrow key") \
    X(24, PASTED, POSTED, "A paste has ended, also when nothing was pasted") \
    X(25, SETFOCUS, POSTED, "The grid received the keyboard focus") \
    X(26, KILLFOCUS, POSTED, "The grid lost the keyboard focus, also to one of its own editors") \
    X(27, ROWNUMBERCLICK, POSTED, "The left button was pressed on a row number")

#define BRINTAL_DEFINE_NOTIFICATION(code, name, mode, text) BRN_##name = code,
enum BrintalNotification { BRINTAL_NOTIFICATIONS(BRINTAL_DEFINE_NOTIFICATION) BRN_LAST_PLUS_ONE_ };
#undef BRINTAL_DEFINE_NOTIFICATION

/* The code of the WM_NOTIFY key record (BRKEYNOTIFY in brintal.h) for keys the grid does not use. */
enum { BRN_KEYCODE = 258 };

/* Cell types. */
#define BRINTAL_CELL_TYPES(X) \
    X(BRCT_FALSE, 0, "Boolean false: an unticked check box; the text is not drawn") \
    X(BRCT_TRUE, 1, "Boolean true: a ticked check box; the text is not drawn") \
    X(BRCT_TEXT, 2, "Text") \
    X(BRCT_NUMBER, 3, "Number: the text is rendered from the value by the cell's format, width and precision") \
    X(BRCT_DATE, 4, "Date: the text is rendered from the day serial by the cell's format") \
    X(BRCT_BUTTON, 5, "Button: a push-button face with the text on it") \
    X(BRCT_NONE, 127, "No content, the type of new cells; 6 to 126 show nothing either")

/*
 * Format codes. A number cell is plain for every code but BRF_PERCENT; a date cell takes the
 * layout named (shown for 5 January 2020); codes above 5 lay dates out as BRF_MMDDYYYY.
 */
#define BRINTAL_FORMATS(X) \
    X(BRF_PLAIN, 0, "Numbers: the value with the cell's width and precision, as \"%*.*f\" writes it: 1234.50") \
    X(BRF_PERCENT, 1, "Numbers: the value times 100, then a percent sign: 12.34%") \
    X(BRF_YYYYMMDD, 0, "Dates: 2020/01/05") \
    X(BRF_MMDDYYYY, 1, "Dates: 01/05/2020") \
    X(BRF_MDYYYY, 2, "Dates: 1/5/2020") \
    X(BRF_MMMDYYYY, 3, "Dates: Jan 5, 2020") \
    X(BRF_MMMMDYYYY, 4, "Dates: January 5, 2020") \
    X(BRF_DDMMMYYYY, 5, "Dates: 05-Jan-2020") \
    X(BRF_DEFAULT, 4, "The format of new cells: plain numbers, dates as January 5, 2020")

/* Justify codes: horizontal by vertical on one line, then several lines. */
#define BRINTAL_JUSTIFY_CODES(X) \
    X(BRJ_LEFTTOP, 0, "Left, top, one line") \
    X(BRJ_LEFTMIDDLE, 1, "Left, middle, one line (texts)") \
    X(BRJ_LEFTBOTTOM, 2, "Left, bottom, one line") \
    X(BRJ_CENTERTOP, 3, "Centred, top, one line") \
    X(BRJ_CENTERMIDDLE, 4, "Centred, middle, one line") \
    X(BRJ_CENTERBOTTOM, 5, "Centred, bottom, one line") \
    X(BRJ_RIGHTTOP, 6, "Right, top, one line") \
    X(BRJ_RIGHTMIDDLE, 7, "Right, middle, one line (numbers, dates, and any code out of range)") \
    X(BRJ_RIGHTBOTTOM, 8, "Right, bottom, one line") \
    X(BRJ_MULTILEFT, 9, "Left, several lines: each line break starts a new line (the grid title)") \
    X(BRJ_MULTICENTER, 10, "Centred, several lines (column titles)") \
    X(BRJ_MULTIRIGHT, 11, "Right, several lines")

/* Mark codes, shown while marks are on (BRM_SETMARKTEXT). */
#define BRINTAL_MARK_CODES(X) \
    X(BRMK_NONE, 0, "Not marked") \
    X(BRMK_BLINK, 1, "Blinking: text and background colours swap on every other tick of the 550 ms blink timer") \
    X(BRMK_HIGHLIGHT, 2, "Highlighted: text in BRC_MARKTEXT on BRC_MARKBK")

/* Edit modes; other values behave as read-only. New cells are read-only until the host allows editing. */
#define BRINTAL_EDIT_MODES(X) \
    X(BRE_READONLY, 0, "Read-only") \
    X(BRE_TEXT, 1, "Text editing in place and in the edit panel") \
    X(BRE_DROPDOWN, 2, "A choice from the grid's drop-down list (BRN_DROPDOWN)") \
    X(BRE_CHECKBOX, 3, "Check box: Space or a double click stores TRUE on a false cell, FALSE on a true one") \
    X(BRE_DATEPICKER, 4, "Date picker")

/* Input restrictions, applied to typed keys and pasted text; 5 and above accept anything. */
#define BRINTAL_RESTRICTIONS(X) \
    X(BRR_ANY, 0, "Anything") \
    X(BRR_SIGNEDINTEGER, 1, "Digits with an optional leading + or -") \
    X(BRR_DIGITS, 2, "Digits only") \
    X(BRR_SIGNEDDECIMAL, 3, "Digits with an optional leading + or - and at most one '.'") \
    X(BRR_DECIMAL, 4, "Digits with at most one '.'")

/* Where the cursor moves after an edit of the cell is committed. */
#define BRINTAL_ADVANCE_CODES(X) \
    X(BRA_STAY, 0, "Stays on the cell") \
    X(BRA_RIGHT, 1, "One column right") \
    X(BRA_DOWN, 2, "One row down, the default") \
    X(BRA_LEFT, 3, "One column left") \
    X(BRA_UP, 4, "One row up")

/* Flags of BRM_EXPORTCSV's wParam; lParam names the file when BREX_TOFILE is set. */
#define BRINTAL_EXPORT_FLAGS(X) \
    X(BREX_SEPARATORMASK, 0x0000FFFF, "The separator character in the low 16 bits (its low byte is written), read with BREX_SEPARATOR; BREX_SEPARATORCHAR(c) sets both") \
    X(BREX_TOFILE, 0x00010000, "Write to the file lParam names, without the save dialog") \
    X(BREX_SEPARATOR, 0x00020000, "Use the separator of the low 16 bits instead of ','") \
    X(BREX_QUIET, 0x00040000, "Show no \"Export Complete\" box") \
    X(BREX_NOTITLES, 0x00080000, "Leave out the column titles") \
    X(BREX_NOBOM, 0x00100000, "In UTF-8 mode, leave out the byte-order mark (EF BB BF) the file otherwise begins with")

/* The flags of an export with another separator than the comma, for example BREX_SEPARATORCHAR(';'). */
#define BREX_SEPARATORCHAR(c) (BREX_SEPARATOR | ((c) & 0xFF))

/*
 * Palette slots, the colour indexes of the cell colour messages. 0 to 16 are preset and cannot be
 * changed (8 to 13 are system colours read when the grid is created), 17 to 19 stay 0, and
 * 20 to 127 are the host's (BRM_SETCOLOR).
 */
#define BRINTAL_PALETTE_SLOTS(X) \
    X(BRC_BLACK, 0, "Black 0x000000: default text") \
    X(BRC_BLUE, 1, "Blue 0xFF0000") \
    X(BRC_GREEN, 2, "Green 0x00FF00") \
    X(BRC_CYAN, 3, "Cyan 0xFFFF00") \
    X(BRC_RED, 4, "Red 0x0000FF") \
    X(BRC_MAGENTA, 5, "Magenta 0xFF00FF") \
    X(BRC_YELLOW, 6, "Yellow 0x00FFFF") \
    X(BRC_WHITE, 7, "White 0xFFFFFF: default cell background") \
    X(BRC_BUTTONFACE, 8, "System button face colour: the grid's first background colour") \
    X(BRC_BUTTONSHADOW, 9, "System button shadow colour: default grid lines") \
    X(BRC_HIGHLIGHT, 10, "System highlight colour: highlighted cells, and the tint (BRM_SETTINTCOLOR sets it)") \
    X(BRC_HIGHLIGHTTEXT, 11, "System highlight text colour: text of highlighted cells") \
    X(BRC_INFOBK, 12, "System tooltip background colour") \
    X(BRC_INFOTEXT, 13, "System tooltip text colour") \
    X(BRC_AQUA, 14, "Cyan 0xFFFF00, the same as BRC_CYAN") \
    X(BRC_MARKBK, 15, "Dark cyan 0xC4C400: background of BRMK_HIGHLIGHT cells") \
    X(BRC_MARKTEXT, 16, "Black: text of BRMK_HIGHLIGHT cells") \
    X(BRC_TRANSPARENT, 17, "As a cell background: none, the grid's own background shows through") \
    X(BRC_FIRSTHOST, 20, "The first slot BRM_SETCOLOR sets") \
    X(BRC_LAST, 127, "The last slot")

/*
 * Font slots. 0 to 11 are made by the grid and deleted with it (heights in pixels), 12 to 19 stay
 * empty, 20 to 127 are the host's (BRM_SETFONT); the grid never deletes a host's font.
 */
#define BRINTAL_FONT_SLOTS(X) \
    X(BRFONT_SMALL, 0, "Tahoma 12: panels, their buttons and the drop-down list") \
    X(BRFONT_SMALLBOLD, 1, "Tahoma 12 bold") \
    X(BRFONT_NORMAL, 2, "Tahoma 14: the default cell font and the edit boxes") \
    X(BRFONT_NORMALBOLD, 3, "Tahoma 14 bold") \
    X(BRFONT_LARGE, 4, "Tahoma 18") \
    X(BRFONT_LARGEBOLD, 5, "Tahoma 18 bold") \
    X(BRFONT_FIXED, 6, "Courier New 14") \
    X(BRFONT_FIXEDBOLD, 7, "Courier New 14 bold") \
    X(BRFONT_FIXEDMEDIUM, 8, "Courier New 16") \
    X(BRFONT_FIXEDMEDIUMHEAVY, 9, "Courier New 16 heavy (weight 900)") \
    X(BRFONT_FIXEDLARGE, 10, "Courier New 18") \
    X(BRFONT_FIXEDLARGEBOLD, 11, "Courier New 18 bold") \
    X(BRFONT_FIRSTHOST, 20, "The first slot BRM_SETFONT sets") \
    X(BRFONT_LAST, 127, "The last slot")

/*
 * The WM_NOTIFY codes of a virtual grid (BRM_SETVIRTUALMODE), sent to the parent with
 * wParam = the control id and lParam = the address of the record named (brintal.h); the grid waits
 * for the answer of each. Their first member is an NMHDR whose code is the value below.
 */
#define BRINTAL_VIRTUAL_NOTIFICATIONS(X) \
    X(BRN_GETDISPINFO, 1000, "BRDISPINFO: the grid asks for what mask names of a data cell; the host fills those members") \
    X(BRN_SETDISPINFO, 1001, "BRDISPINFO: an edit, a check box, a paste or a cut gives a data cell what mask names; answer nonzero to refuse it") \
    X(BRN_CACHEHINT, 1002, "BRCACHEHINT: before a paint, the rows it is about to ask for") \
    X(BRN_SORTREQUEST, 1003, "BRSORTREQUEST: sort the rows by the column and direction; the grid repaints after the answer") \
    X(BRN_FINDREQUEST, 1004, "BRFINDREQUEST: find the next data cell whose text holds the search text; answer 1 with its row and column, or 0 to let the grid scan the rows the record names")

/* What a BRDISPINFO record asks for or gives (its mask). */
#define BRINTAL_DISPINFO_MASKS(X) \
    X(BRDI_TEXT, 1, "text: GET writes a NUL-terminated text into the grid's buffer of textMax bytes; SET points to the new text") \
    X(BRDI_TYPE, 2, "type: a cell type (BRCT_*); left at -1 on GET, the cell is text when it has one and empty otherwise") \
    X(BRDI_NUMBER, 4, "number: the value of a number cell, the day serial of a date cell") \
    X(BRDI_ATTRIBUTES, 8, "justify, fcolor, bcolor, font, icon, mark, edit and restriction, preset from the default bytes")

/* The visual styles a grid is drawn in. */
#define BRINTAL_VISUAL_STYLES(X) \
    X(BRVS_CLASSIC, 0, "Raised faces of the system, Tahoma: the look of a new grid") \
    X(BRVS_MODERN, 1, "The system's visual style: flat headers, hot and sorted titles, the message font") \
    X(BRVS_MODERNDARK, 2, "The modern style in dark colours")

/* Every code table: X(table, title, the messages that take its codes). */
#define BRINTAL_CODE_TABLES(X) \
    X(BRINTAL_CELL_TYPES, "Cell types", "BRM_SETCELLTYPE, BRM_SETCOLUMNTYPE, BRM_SETROWTYPE, BRM_SETDEFAULTTYPE, BRM_GETCELLTYPE") \
    X(BRINTAL_FORMATS, "Formats", "BRM_SETCELLFORMAT, BRM_SETCOLUMNFORMAT, BRM_GETCELLFORMAT, and the style of BRM_GETDATETEXT and BRM_FORMATDATESERIAL") \
    X(BRINTAL_JUSTIFY_CODES, "Justify codes", "BRM_SETCELLJUSTIFY, BRM_SETCOLUMNJUSTIFY, BRM_SETROWJUSTIFY, BRM_SETDEFAULTJUSTIFY, BRM_GETCELLJUSTIFY") \
    X(BRINTAL_MARK_CODES, "Mark codes", "BRM_MARKCELL, BRM_SETCOLUMNMARK, BRM_SETROWMARK, BRM_SETDEFAULTMARK, BRM_GETCELLMARK") \
    X(BRINTAL_EDIT_MODES, "Edit modes", "BRM_SETCELLEDIT, BRM_SETCOLUMNEDIT, BRM_SETROWEDIT, BRM_SETDEFAULTEDIT, BRM_GETCELLEDIT") \
    X(BRINTAL_RESTRICTIONS, "Input restrictions", "BRM_SETCELLRESTRICTION, BRM_SETCOLUMNRESTRICTION, BRM_SETROWRESTRICTION, BRM_SETDEFAULTRESTRICTION, BRM_GETCELLRESTRICTION") \
    X(BRINTAL_ADVANCE_CODES, "Advance codes", "BRM_SETCELLADVANCE, BRM_SETCOLUMNADVANCE, BRM_SETROWADVANCE, BRM_SETDEFAULTADVANCE, BRM_GETCELLADVANCE") \
    X(BRINTAL_EXPORT_FLAGS, "Export flags", "BRM_EXPORTCSV") \
    X(BRINTAL_PALETTE_SLOTS, "Palette slots", "BRM_SETCELLFCOLOR, BRM_SETCELLBCOLOR and their column, row and default forms, BRM_SETGRIDLINECOLOR, BRM_SETCOLOR, BRM_GETCOLOR") \
    X(BRINTAL_FONT_SLOTS, "Font slots", "BRM_SETCELLFONT and its column, row and default forms, BRM_SETROWNUMBERFONT, BRM_SETFONT, BRM_GETFONT") \
    X(BRINTAL_VIRTUAL_NOTIFICATIONS, "Virtual-grid notifications", "BRM_SETVIRTUALMODE, BRM_SETVIRTUALROWCOUNT") \
    X(BRINTAL_DISPINFO_MASKS, "Display-information masks", "BRM_SETVIRTUALMODE (the BRDISPINFO record)") \
    X(BRINTAL_VISUAL_STYLES, "Visual styles", "BRM_SETVISUALSTYLE")

/* The constants, one enumeration per table. */
#define BRINTAL_DEFINE_CODE(name, value, text) name = value,
#define BRINTAL_DEFINE_CODE_TABLE(table, title, messages) enum { table(BRINTAL_DEFINE_CODE) table##_END_ };
BRINTAL_CODE_TABLES(BRINTAL_DEFINE_CODE_TABLE)
#undef BRINTAL_DEFINE_CODE_TABLE
#undef BRINTAL_DEFINE_CODE

/* clang-format on */

#endif /* BRINTAL_CODES_H */
