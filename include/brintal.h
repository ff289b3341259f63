/* brintal.h - public interface of the Brintal grid control (window class, messages, notifications, codes). */
#ifndef BRINTAL_H
#define BRINTAL_H

#include <windows.h>

#include "brintal_version.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The window class that loading brintal.dll registers, for both character sets; BRINTAL_CLASSNAME
 * follows UNICODE as the system's class names do. The class is one class whatever the name's
 * character set: cell texts are always 8-bit text in the ANSI code page (see docs/messages.md).
 */
#define BRINTAL_CLASSNAMEA "BRINTAL"
#define BRINTAL_CLASSNAMEW L"BRINTAL"
#ifdef UNICODE
#define BRINTAL_CLASSNAME BRINTAL_CLASSNAMEW
#else
#define BRINTAL_CLASSNAME BRINTAL_CLASSNAMEA
#endif

/*
 * The message catalogue: number, name (without the BRM_ prefix) and the name the grid's
 * handler is known by. This list is the single definition of the grid's messages; the
 * BRM_ constants below and the grid's own routing are both expanded from it.
 * wParam and lParam of each message are described in the reference documentation.
 */
#define BRINTAL_MESSAGES(X) \
    X( 1025, SETICON,                             SetIcon) \
    X( 1026, SETCELLICON,                         SetCellIcon) \
    X( 1027, SETROWHEIGHT,                        SetRowHeight) \
    X( 1028, SETCELLFONT,                         SetCellFont) \
    X( 1029, SETCELLFCOLOR,                       SetCellFColor) \
    X( 1030, SETCELLBCOLOR,                       SetCellBColor) \
    X( 1031, SETGRIDTITLEHEIGHT,                  SetGridTitleHeight) \
    X( 1032, SETCELLJUSTIFY,                      SetCellJustify) \
    X( 1033, CRC32,                               Crc32) \
    X( 1034, ENABLEEDITBUTTON,                    EnableEditButton) \
    X( 1035, ENABLESEARCHBUTTON,                  EnableSearchButton) \
    X( 1036, SHOWTOOLBAR,                         ShowToolbar) \
    X( 1037, SHOWEDIT,                            ShowEdit) \
    X( 1038, SHOWSEARCH,                          ShowSearch) \
    X( 1039, SETGRAYBGONLOSTFOCUS,                SetGrayBgOnLostFocus) \
    X( 1040, ALLOCATEROWS,                        AllocateRows) \
    X( 1041, SETROWAUTOINCREASESIZE,              SetRowAutoIncreaseSize) \
    X( 1042, APPENDROW,                           AppendRow) \
    X( 1043, DELETEROW,                           DeleteRow) \
    X( 1044, COMPACT,                             Compact) \
    X( 1045, SUMRANGE,                            SumRange) \
    X( 1046, GETRANGESUM,                         GetRangeSum) \
    X( 1047, SHOWTITLE,                           ShowTitle) \
    X( 1048, SETALLOWSORTING,                     SetAllowSorting) \
    X( 1049, SETALLOWCOLUMNREORDERING,            SetAllowColumnReordering) \
    X( 1050, SELECTCOLUMN,                        SelectColumn) \
    X( 1051, SETCOLUMNS,                          SetColumns) \
    X( 1052, SETROWNUMBERSWIDTH,                  SetRowNumbersWidth) \
    X( 1053, SETDEFAULTBCOLOR,                    SetDefaultBColor) \
    X( 1054, SETGRIDLINECOLOR,                    SetGridLineColor) \
    X( 1055, SETCELLTEXT,                         SetCellText) \
    X( 1056, SETCOLUMNWIDTH,                      SetColumnWidth) \
    X( 1057, INSERTROW,                           InsertRow) \
    X( 1058, SHOWROWNUMBERS,                      ShowRowNumbers) \
    X( 1059, GETROWS,                             GetRows) \
    X( 1060, REFRESH,                             Refresh) \
    X( 1061, SETDEFAULTFCOLOR,                    SetDefaultFColor) \
    X( 1062, SETDEFAULTFONT,                      SetDefaultFont) \
    X( 1063, SETMERGEROWS,                        SetMergeRows) \
    X( 1064, SETDEFAULTJUSTIFY,                   SetDefaultJustify) \
    X( 1065, SETCELLTYPE,                         SetCellType) \
    X( 1066, SETCELLFORMAT,                       SetCellFormat) \
    X( 1067, SETCOLUMNFORMAT,                     SetColumnFormat) \
    X( 1068, SETCOLUMNTYPE,                       SetColumnType) \
    X( 1069, SETCOLUMNJUSTIFY,                    SetColumnJustify) \
    X( 1070, SETCOLUMNFONT,                       SetColumnFont) \
    X( 1071, GETCELLINDEX,                        GetCellIndex) \
    X( 1072, ENABLEMERGEBUTTON,                   EnableMergeButton) \
    X( 1073, SETSHOWCURSORONLOSTFOCUS,            SetShowCursorOnLostFocus) \
    X( 1074, CLEARGRID,                           ClearGrid) \
    X( 1075, ENABLEROWNUMBERSBUTTON,              EnableRowNumbersButton) \
    X( 1076, GETFIXEDCOLUMNS,                     GetFixedColumns) \
    X( 1077, SETCOLUMNFCOLOR,                     SetColumnFColor) \
    X( 1078, SETLEFTINDENT,                       SetLeftIndent) \
    X( 1079, SETRIGHTINDENT,                      SetRightIndent) \
    X( 1080, SETCOLUMNICONSPACE,                  SetColumnIconSpace) \
    X( 1081, GETROWHEIGHT,                        GetRowHeight) \
    X( 1082, SETALLOWCOLUMNRESIZING,              SetAllowColumnResizing) \
    X( 1083, GETCOLUMNWIDTH,                      GetColumnWidth) \
    X( 1084, SETCOLUMNBCOLOR,                     SetColumnBColor) \
    X( 1085, SELECTROW,                           SelectRow) \
    X( 1086, SETSHOWCURSOR,                       SetShowCursor) \
    X( 1087, SETCELLEDIT,                         SetCellEdit) \
    X( 1088, GETCELLEDIT,                         GetCellEdit) \
    X( 1089, GETCURSORCELL,                       GetCursorCell) \
    X( 1090, AUTOSIZEALLCOLUMNS,                  AutoSizeAllColumns) \
    X( 1091, SETCOLUMNTITLEHEIGHT,                SetColumnTitleHeight) \
    X( 1092, GETEDITCELL,                         GetEditCell) \
    X( 1093, GOTOCELL,                            GotoCell) \
    X( 1094, MARKCELL,                            MarkCell) \
    X( 1095, MARKMATCHES,                         MarkMatches) \
    X( 1096, SETMARKTEXT,                         SetMarkText) \
    X( 1097, SETENABLETOOLBARTOGGLE,              SetEnableToolbarToggle) \
    X( 1098, SETHIGHLIGHTCURSORROW,               SetHighlightCursorRow) \
    X( 1099, SETHIGHLIGHTCURSORROWINFIXEDCOLUMNS, SetHighlightCursorRowInFixedColumns) \
    X( 1100, GETCELLROW,                          GetCellRow) \
    X( 1101, GETCELLCOLUMN,                       GetCellColumn) \
    X( 1102, GETCELLTEXT,                         GetCellText) \
    X( 1103, SETDEFAULTEDIT,                      SetDefaultEdit) \
    X( 1104, SETCOLUMNEDIT,                       SetColumnEdit) \
    X( 1105, SETSHOWGRIDLINES,                    SetShowGridLines) \
    X( 1106, SETALLOWROWSIZING,                   SetAllowRowSizing) \
    X( 1107, GETGRIDWIDTH,                        GetGridWidth) \
    X( 1108, SETCOLUMNORDER,                      SetColumnOrder) \
    X( 1109, ENABLEEXPORTBUTTON,                  EnableExportButton) \
    X( 1110, ENABLEPRINTBUTTON,                   EnablePrintButton) \
    X( 1111, SETSHOWHSCROLL,                      SetShowHScroll) \
    X( 1112, SETSHOWVSCROLL,                      SetShowVScroll) \
    X( 1113, SETAUTOVSCROLL,                      SetAutoVScroll) \
    X( 1114, SETAUTOHSCROLL,                      SetAutoHScroll) \
    X( 1115, EXPORTCSV,                           ExportCsv) \
    X( 1116, COMPARECELLS,                        CompareCells) \
    X( 1117, GETEDITTEXT,                         GetEditText) \
    X( 1118, SETEDITTEXT,                         SetEditText) \
    X( 1119, COMPARECELLTEXT,                     CompareCellText) \
    X( 1120, GETMOUSEROW,                         GetMouseRow) \
    X( 1121, GETMOUSECOLUMN,                      GetMouseColumn) \
    X( 1122, SETCURSORCELL,                       SetCursorCell) \
    X( 1123, SETCURSORFOLLOWMOUSE,                SetCursorFollowMouse) \
    X( 1124, GETVISIBLEROWS,                      GetVisibleRows) \
    X( 1125, GETHOMEROW,                          GetHomeRow) \
    X( 1126, SETHOMEROW,                          SetHomeRow) \
    X( 1127, SETAUTOSIZECOLUMNONEDIT,             SetAutoSizeColumnOnEdit) \
    X( 1131, STARTTIMER,                          StartTimer) \
    X( 1132, STOPTIMER,                           StopTimer) \
    X( 1133, SORTASCENDING,                       SortAscending) \
    X( 1134, SORTDESCENDING,                      SortDescending) \
    X( 1135, GETCOLUMNS,                          GetColumns) \
    X( 1137, GETCELLTYPE,                         GetCellType) \
    X( 1138, GETCELLJUSTIFY,                      GetCellJustify) \
    X( 1139, GETCELLFCOLOR,                       GetCellFColor) \
    X( 1140, GETCELLBCOLOR,                       GetCellBColor) \
    X( 1141, GETCELLFONT,                         GetCellFont) \
    X( 1142, GETCELLMARK,                         GetCellMark) \
    X( 1143, GETCELLICON,                         GetCellIcon) \
    X( 1144, SETROWTYPE,                          SetRowType) \
    X( 1145, SETROWJUSTIFY,                       SetRowJustify) \
    X( 1146, SETROWFCOLOR,                        SetRowFColor) \
    X( 1147, SETROWBCOLOR,                        SetRowBColor) \
    X( 1148, SETROWFONT,                          SetRowFont) \
    X( 1149, SETROWMARK,                          SetRowMark) \
    X( 1150, SETROWICON,                          SetRowIcon) \
    X( 1151, SETROWEDIT,                          SetRowEdit) \
    X( 1152, SETSEARCHEACHKEYSTROKE,              SetSearchEachKeystroke) \
    X( 1153, RESETDROPDOWN,                       ResetDropDown) \
    X( 1154, ADDDROPDOWNITEM,                     AddDropDownItem) \
    X( 1155, SETCHANGEMARKONCURSOR,               SetChangeMarkOnCursor) \
    X( 1156, SETCOLUMNICON,                       SetColumnIcon) \
    X( 1157, SETCOLUMNMARK,                       SetColumnMark) \
    X( 1158, SETDEFAULTTYPE,                      SetDefaultType) \
    X( 1159, SETDEFAULTMARK,                      SetDefaultMark) \
    X( 1160, SETDEFAULTICON,                      SetDefaultIcon) \
    X( 1161, SETSECONDARYSORTCOLUMN,              SetSecondarySortColumn) \
    X( 1162, GETLASTTITLEDOUBLECLICK,             GetLastTitleDoubleClick) \
    X( 1163, GETCURSORROW,                        GetCursorRow) \
    X( 1164, GETCURSORCOLUMN,                     GetCursorColumn) \
    X( 1165, GETCELLRECORDSIZE,                   GetCellRecordSize) \
    X( 1166, GETCELLDOUBLE,                       GetCellDouble) \
    X( 1167, SETCELLDOUBLE,                       SetCellDouble) \
    X( 1168, SETDEFAULTNUMWIDTH,                  SetDefaultNumWidth) \
    X( 1169, SETDEFAULTNUMPRECISION,              SetDefaultNumPrecision) \
    X( 1170, SETCELLNUMWIDTH,                     SetCellNumWidth) \
    X( 1171, SETCOLUMNNUMWIDTH,                   SetColumnNumWidth) \
    X( 1172, SETROWNUMWIDTH,                      SetRowNumWidth) \
    X( 1173, SETCELLNUMPRECISION,                 SetCellNumPrecision) \
    X( 1174, SETCOLUMNNUMPRECISION,               SetColumnNumPrecision) \
    X( 1175, SETROWNUMPRECISION,                  SetRowNumPrecision) \
    X( 1176, SETCELLINT,                          SetCellInt) \
    X( 1177, GETCELLINT,                          GetCellInt) \
    X( 1178, SETCOLUMNINTERPRETBOOL,              SetColumnInterpretBool) \
    X( 1179, SETCOLUMNINTERPRETNUMERIC,           SetColumnInterpretNumeric) \
    X( 1181, SETCOLOR,                            SetColor) \
    X( 1182, GETCOLOR,                            GetColor) \
    X( 1183, SETFONT,                             SetFont) \
    X( 1184, GETFONT,                             GetFont) \
    X( 1185, SETPRINTPOINTSIZE,                   SetPrintPointSize) \
    X( 1186, GETALLOCATEDROWS,                    GetAllocatedRows) \
    X( 1187, GETCAPACITY,                         GetCapacity) \
    X( 1189, GETINSTANCESIZE,                     GetInstanceSize) \
    X( 1190, PRINT,                               Print) \
    X( 1191, SETCELLDATA,                         SetCellData) \
    X( 1192, GETCELLDATA,                         GetCellData) \
    X( 1193, SETALTERNATEROWCOLORS,               SetAlternateRowColors) \
    X( 1195, GETBUILD,                            GetBuild) \
    X( 1196, SAVESTATE,                           SaveState) \
    X( 1197, LOADSTATE,                           LoadState) \
    X( 1198, GETCELLTEXTLENGTH,                   GetCellTextLength) \
    X( 1199, AUTOSIZECOLUMN,                      AutoSizeColumn) \
    X( 1200, GETMODIFIED,                         GetModified) \
    X( 1201, SETCOLUMNINTERPRETDATES,             SetColumnInterpretDates) \
    X( 1202, SETCELLDATE,                         SetCellDate) \
    X( 1203, SETCELLDATESERIAL,                   SetCellDateSerial) \
    X( 1204, GETDATESERIAL,                       GetDateSerial) \
    X( 1205, FORMATDATESERIAL,                    FormatDateSerial) \
    X( 1206, GETTODAY,                            GetToday) \
    X( 1207, SETDATE,                             SetDate) \
    X( 1208, SETDATESERIAL,                       SetDateSerial) \
    X( 1209, GETDATETEXT,                         GetDateText) \
    X( 1210, TESTDATE,                            TestDate) \
    X( 1211, GETYEAR,                             GetYear) \
    X( 1212, GETMONTH,                            GetMonth) \
    X( 1213, GETDAY,                              GetDay) \
    X( 1214, GETWEEKDAY,                          GetWeekday) \
    X( 1215, SERIALWEEKDAY,                       SerialWeekday) \
    X( 1216, GETWEEKDAYNAME,                      GetWeekdayName) \
    X( 1217, GETWEEKDAYABBR,                      GetWeekdayAbbr) \
    X( 1218, GETDAYOFYEAR,                        GetDayOfYear) \
    X( 1219, GETWEEK,                             GetWeek) \
    X( 1220, SERIALDAYOFYEAR,                     SerialDayOfYear) \
    X( 1221, SERIALWEEK,                          SerialWeek) \
    X( 1222, GETBUTTONCELL,                       GetButtonCell) \
    X( 1223, SETSELECTCOLUMNONCLICK,              SetSelectColumnOnClick) \
    X( 1224, SETRAISEDCORNER,                     SetRaisedCorner) \
    X( 1225, SETLOSTFOCUSHIGHLIGHTCOLOR,          SetLostFocusHighlightColor) \
    X( 1226, SETSEARCHGOTOFIRST,                  SetSearchGotoFirst) \
    X( 1227, GETSELECTEDROW,                      GetSelectedRow) \
    X( 1228, GETSELECTEDCOLUMN,                   GetSelectedColumn) \
    X( 1229, COPYCELL,                            CopyCell) \
    X( 1230, GETCOLUMNORDER,                      GetColumnOrder) \
    X( 1231, GETCOLUMNPOSITION,                   GetColumnPosition) \
    X( 1232, GETPOSITIONCOLUMN,                   GetPositionColumn) \
    X( 1233, HOMEROWDOWN,                         HomeRowDown) \
    X( 1234, HOMEROWUP,                           HomeRowUp) \
    X( 1235, HOMECOLUMNRIGHT,                     HomeColumnRight) \
    X( 1236, HOMECOLUMNLEFT,                      HomeColumnLeft) \
    X( 1237, SETBACKGROUNDBITMAP,                 SetBackgroundBitmap) \
    X( 1238, ALLOWCOPY,                           AllowCopy) \
    X( 1239, ALLOWCUT,                            AllowCut) \
    X( 1240, ALLOWPASTE,                          AllowPaste) \
    X( 1241, ALLOWPASTEADDROWS,                   AllowPasteAddRows) \
    X( 1242, SETCELLRESTRICTION,                  SetCellRestriction) \
    X( 1243, SETROWRESTRICTION,                   SetRowRestriction) \
    X( 1244, SETCOLUMNRESTRICTION,                SetColumnRestriction) \
    X( 1245, SETDEFAULTRESTRICTION,               SetDefaultRestriction) \
    X( 1246, GETCELLRESTRICTION,                  GetCellRestriction) \
    X( 1247, SETROWNUMBERFONT,                    SetRowNumberFont) \
    X( 1248, SETBACKGROUNDCOLOR,                  SetBackgroundColor) \
    X( 1249, GETCELLFORMAT,                       GetCellFormat) \
    X( 1250, CONTEXTMENU,                         ContextMenu) \
    X( 1251, SETSTRETCHCOLUMNTITLE,               SetStretchColumnTitle) \
    X( 1252, SETTINTSELECTION,                    SetTintSelection) \
    X( 1253, GETCELLADVANCE,                      GetCellAdvance) \
    X( 1254, SETCELLADVANCE,                      SetCellAdvance) \
    X( 1255, SETCOLUMNADVANCE,                    SetColumnAdvance) \
    X( 1256, SETROWADVANCE,                       SetRowAdvance) \
    X( 1257, SETDEFAULTADVANCE,                   SetDefaultAdvance) \
    X( 1258, GETCELLINTVALUE,                     GetCellIntValue) \
    X( 1259, GETROWNUMBERSWIDTH,                  GetRowNumbersWidth) \
    X( 1260, SETFILLCOLUMN,                       SetFillColumn) \
    X( 1261, GETROWAUTOINCREASESIZE,              GetRowAutoIncreaseSize) \
    X( 1262, SETTINTCOLOR,                        SetTintColor) \
    X( 1263, SETTINTALPHA,                        SetTintAlpha) \
    X( 1264, GETSELECTIONTOP,                     GetSelectionTop) \
    X( 1265, GETSELECTIONBOTTOM,                  GetSelectionBottom) \
    X( 1266, GETSELECTIONLEFT,                    GetSelectionLeft) \
    X( 1267, GETSELECTIONRIGHT,                   GetSelectionRight) \
    X( 1268, GETSELECTIONACTIVE,                  GetSelectionActive) \
    X( 2024, BEEP,                                Beep) \
    X(11125, COPYCELLTEXT,                        CopyCellText)

#define BRINTAL_DEFINE_MESSAGE(number, name, handler) BRM_##name = number,
enum BrintalMessage { BRINTAL_MESSAGES(BRINTAL_DEFINE_MESSAGE) BRM_LAST_PLUS_ONE_ };
#undef BRINTAL_DEFINE_MESSAGE

/* Number of messages in the catalogue. */
#define BRINTAL_MESSAGE_COUNT 239

/*
 * Notification codes, sent to the parent as WM_COMMAND with
 * wParam = MAKEWPARAM(control id & 0xFFFF, code) and lParam = the grid window.
 * BRN_TITLEDBLCLK, BRN_ENDEDIT and BRN_DROPDOWN are sent (the grid waits for the parent);
 * every other code is posted.
 */
#define BRINTAL_NOTIFICATIONS(X) \
    X( 1, MOUSEMOVE) \
    X( 2, TITLEDBLCLK) \
    X( 3, CURSORMOVED) \
    X( 4, ENDEDIT) \
    X( 5, RBUTTONDOWN) \
    X( 6, DROPDOWN) \
    X( 7, INSERTKEY) \
    X( 8, DELETEKEY) \
    X( 9, F1) \
    X(10, F2) \
    X(11, F3) \
    X(12, F4) \
    X(13, F5) \
    X(14, F6) \
    X(15, F7) \
    X(16, F8) \
    X(17, CELLCHANGED) \
    X(18, READONLYDBLCLK) \
    X(19, FIXEDDBLCLK) \
    X(20, SORTED) \
    X(21, BUTTONUP) \
    X(22, CELLCLICK) \
    X(23, COLUMNMOVED) \
    X(24, PASTED) \
    X(25, SETFOCUS) \
    X(26, KILLFOCUS) \
    X(27, ROWNUMBERCLICK)

#define BRINTAL_DEFINE_NOTIFICATION(code, name) BRN_##name = code,
enum BrintalNotification { BRINTAL_NOTIFICATIONS(BRINTAL_DEFINE_NOTIFICATION) BRN_LAST_PLUS_ONE_ };
#undef BRINTAL_DEFINE_NOTIFICATION

/* Cell types (BRM_SETCELLTYPE, BRM_GETCELLTYPE). 6 to 126 show nothing. */
#define BRCT_FALSE   0   /* boolean false: an unticked check box */
#define BRCT_TRUE    1   /* boolean true: a ticked check box */
#define BRCT_TEXT    2
#define BRCT_NUMBER  3
#define BRCT_DATE    4
#define BRCT_BUTTON  5
#define BRCT_NONE    127 /* no content */

/* Justify codes (BRM_SETCELLJUSTIFY and family): horizontal x vertical, then multi-line. */
#define BRJ_LEFTTOP        0
#define BRJ_LEFTMIDDLE     1
#define BRJ_LEFTBOTTOM     2
#define BRJ_CENTERTOP      3
#define BRJ_CENTERMIDDLE   4
#define BRJ_CENTERBOTTOM   5
#define BRJ_RIGHTTOP       6
#define BRJ_RIGHTMIDDLE    7
#define BRJ_RIGHTBOTTOM    8
#define BRJ_MULTILEFT      9
#define BRJ_MULTICENTER    10
#define BRJ_MULTIRIGHT     11

/* Mark codes (BRM_MARKCELL and family). */
#define BRMK_NONE       0
#define BRMK_BLINK      1 /* text and background swap on every other blink tick */
#define BRMK_HIGHLIGHT  2 /* palette 16 on palette 15 */

/* Edit modes (BRM_SETCELLEDIT and family); other values behave as read-only. */
#define BRE_READONLY    0
#define BRE_TEXT        1
#define BRE_DROPDOWN    2
#define BRE_CHECKBOX    3
#define BRE_DATEPICKER  4

/* Input restrictions (BRM_SETCELLRESTRICTION and family); 5 and above accept anything. */
#define BRR_ANY            0
#define BRR_SIGNEDINTEGER  1 /* digits, optional leading + or - */
#define BRR_DIGITS         2
#define BRR_SIGNEDDECIMAL  3 /* digits, optional sign, at most one '.' */
#define BRR_DECIMAL        4 /* digits, at most one '.' */

/* Cursor advance after a committed edit (BRM_SETCELLADVANCE and family). */
#define BRA_STAY   0
#define BRA_RIGHT  1
#define BRA_DOWN   2
#define BRA_LEFT   3
#define BRA_UP     4

/*
 * Format codes (BRM_SETCELLFORMAT and family). A number cell is plain for every code but
 * BRF_PERCENT; a date cell takes the layout named, shown here for 5 January 2020; codes
 * above BRF_DDMMMYYYY lay dates out as BRF_MMDDYYYY.
 */
#define BRF_PLAIN       0   /* numbers: "%*.*f" with the cell's width and precision */
#define BRF_PERCENT     1   /* numbers: the value times 100, then "%" */
#define BRF_YYYYMMDD    0   /* dates: 2020/01/05 */
#define BRF_MMDDYYYY    1   /* dates: 01/05/2020 */
#define BRF_MDYYYY      2   /* dates: 1/5/2020 */
#define BRF_MMMDYYYY    3   /* dates: Jan 5, 2020 */
#define BRF_MMMMDYYYY   4   /* dates: January 5, 2020 */
#define BRF_DDMMMYYYY   5   /* dates: 05-Jan-2020 */
#define BRF_DEFAULT     4   /* the format of new cells */

/*
 * Flags of BRM_EXPORTCSV (wParam). lParam names the file when BREX_TOFILE is set.
 * BREX_SEPARATORCHAR(';') chooses another separator than the comma.
 */
#define BREX_SEPARATORMASK 0x0000FFFF /* the separator character, read with BREX_SEPARATOR */
#define BREX_TOFILE        0x00010000 /* write to the file named by lParam, without the save dialog */
#define BREX_SEPARATOR     0x00020000 /* use the separator in the low 16 bits instead of ',' */
#define BREX_QUIET         0x00040000 /* no "Export Complete" box */
#define BREX_NOTITLES      0x00080000 /* leave out the column titles */
#define BREX_SEPARATORCHAR(c) (BREX_SEPARATOR | ((c) & 0xFF)) /* the low byte is the one written */

/*
 * Palette slots (colour indexes of BRM_SETCELLFCOLOR, BRM_SETCOLOR and the others). 0 to 16 are
 * preset and fixed, 17 to 19 are fixed at 0, 20 to 127 are the host's (BRM_SETCOLOR).
 */
#define BRC_BLACK          0   /* default text */
#define BRC_BLUE           1
#define BRC_GREEN          2
#define BRC_CYAN           3
#define BRC_RED            4
#define BRC_MAGENTA        5
#define BRC_YELLOW         6
#define BRC_WHITE          7   /* default cell background */
#define BRC_BUTTONFACE     8   /* system colour, read at creation; initial grid background */
#define BRC_BUTTONSHADOW   9   /* system colour; default grid lines */
#define BRC_HIGHLIGHT      10  /* system colour; highlighted cells, tint (BRM_SETTINTCOLOR) */
#define BRC_HIGHLIGHTTEXT  11  /* system colour; text of highlighted cells */
#define BRC_INFOBK         12  /* system tooltip background colour */
#define BRC_INFOTEXT       13  /* system tooltip text colour */
#define BRC_AQUA           14  /* the same cyan as BRC_CYAN */
#define BRC_MARKBK         15  /* dark cyan: background of BRMK_HIGHLIGHT cells */
#define BRC_MARKTEXT       16  /* black: text of BRMK_HIGHLIGHT cells */
#define BRC_TRANSPARENT    17  /* as a background: no background, the grid's own shows */
#define BRC_FIRSTHOST      20  /* first slot BRM_SETCOLOR may set */
#define BRC_LAST           127

/*
 * Font slots (BRM_SETCELLFONT and the others). 0 to 11 are made by the grid (Tahoma and
 * Courier New, height in pixels), 12 to 19 stay empty, 20 to 127 are the host's (BRM_SETFONT;
 * the grid never deletes them).
 */
#define BRFONT_SMALL           0   /* Tahoma 12: panels, buttons, the drop-down list */
#define BRFONT_SMALLBOLD       1   /* Tahoma 12 bold */
#define BRFONT_NORMAL          2   /* Tahoma 14: the default cell font and the edit boxes */
#define BRFONT_NORMALBOLD      3   /* Tahoma 14 bold */
#define BRFONT_LARGE           4   /* Tahoma 18 */
#define BRFONT_LARGEBOLD       5   /* Tahoma 18 bold */
#define BRFONT_FIXED           6   /* Courier New 14 */
#define BRFONT_FIXEDBOLD       7   /* Courier New 14 bold */
#define BRFONT_FIXEDMEDIUM     8   /* Courier New 16 */
#define BRFONT_FIXEDMEDIUMHEAVY 9  /* Courier New 16 heavy (weight 900) */
#define BRFONT_FIXEDLARGE      10  /* Courier New 18 */
#define BRFONT_FIXEDLARGEBOLD  11  /* Courier New 18 bold */
#define BRFONT_FIRSTHOST       20  /* first slot BRM_SETFONT may set */
#define BRFONT_LAST            127

/*
 * The record the grid posts with WM_NOTIFY (wParam = control id, lParam = its address) for
 * every key it does not consume. Its first 24 bytes are an NMHDR. The record is shared by
 * all grids of the process: a later key may overwrite it before the parent reads it.
 */
typedef struct BRKEYNOTIFY {
    HWND hwndFrom;       /* the grid window */
    UINT_PTR idFrom;     /* the control id, low 32 bits zero-extended */
    UINT code;           /* BRN_KEYCODE */
    UINT reserved;
    INT ctrl;            /* 1 while a Ctrl key was down */
    INT shift;           /* 1 while a Shift key was down */
    INT alt;             /* 1 while an Alt key was down */
    INT key;             /* virtual-key code */
} BRKEYNOTIFY;

#define BRN_KEYCODE 258

#ifdef __cplusplus
}
#endif

#if defined(__cplusplus) && __cplusplus >= 201103L
static_assert(sizeof(void*) != 8 || sizeof(BRKEYNOTIFY) == 40, "key record size");
static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, code) == 16, "key record code");
static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, ctrl) == 24, "key record ctrl");
static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, key) == 36, "key record key");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(sizeof(void*) != 8 || sizeof(BRKEYNOTIFY) == 40, "key record size");
_Static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, code) == 16, "key record code");
_Static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, ctrl) == 24, "key record ctrl");
_Static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, key) == 36, "key record key");
#endif

#endif /* BRINTAL_H */
