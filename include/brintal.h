/* brintal.h - public interface of the Brintal grid control (window class, messages, notifications, codes). */
#ifndef BRINTAL_H
#define BRINTAL_H

#include <windows.h>

#include "brintal_messages.h"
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
 * The grid's messages: the catalogue in brintal_messages.h gives every BRM_ constant with the kinds
 * of its wParam, lParam and answer and a one-line description.
 */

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
