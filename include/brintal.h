/* brintal.h - public interface of the Brintal grid control (window class, messages, notifications, codes). */
#ifndef BRINTAL_H
#define BRINTAL_H

#include <stddef.h>
#include <windows.h>

#include "brintal_codes.h"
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
 * of its wParam, lParam and answer and a one-line description; brintal_macros.h wraps each in a
 * typed macro (Brintal_SetCellText(hwnd, cell, text)). The notifications (BRN_) and every code
 * the messages take are in brintal_codes.h. docs/messages.md is the reference of all of them.
 */

/*
 * The record the grid posts with WM_NOTIFY (wParam = control id, lParam = its address) for
 * every key it does not consume. Its first 24 bytes are an NMHDR. The record is shared by
 * all grids of the process: a later key may overwrite it before the parent reads it.
 */
typedef struct BRKEYNOTIFY {
    HWND hwndFrom; /* the grid window */
    UINT_PTR idFrom; /* the control id, low 32 bits zero-extended */
    UINT code; /* BRN_KEYCODE */
    UINT reserved;
    INT ctrl; /* 1 while a Ctrl key was down */
    INT shift; /* 1 while a Shift key was down */
    INT alt; /* 1 while an Alt key was down */
    INT key; /* virtual-key code */
} BRKEYNOTIFY;

/*
 * The records of a virtual grid's WM_NOTIFY notifications (BRM_SETVIRTUALMODE; codes
 * BRN_GETDISPINFO to BRN_FINDREQUEST in brintal_codes.h). Rows count from 1, columns from 1.
 * Their layout is fixed, so that hosts in any language can declare them.
 */
typedef struct BRDISPINFO {
    NMHDR hdr; /* code BRN_GETDISPINFO or BRN_SETDISPINFO */
    INT_PTR row; /* data row, from 1 */
    int column; /* column number, from 1 */
    UINT mask; /* what is asked or given: BRDI_TEXT, BRDI_TYPE, BRDI_NUMBER, BRDI_ATTRIBUTES */
    char* text; /* GET: the grid's buffer of textMax bytes, the host writes a NUL-terminated text; SET: the
                   new text */
    int textMax;
    int type; /* cell type */
    double number;
    unsigned char justify, fcolor, bcolor, font, icon, mark, edit,
        restriction; /* preset from the column and the defaults */
} BRDISPINFO;
typedef struct BRCACHEHINT {
    NMHDR hdr; /* code BRN_CACHEHINT, before each paint */
    INT_PTR firstRow, lastRow;
} BRCACHEHINT;
typedef struct BRSORTREQUEST {
    NMHDR hdr; /* code BRN_SORTREQUEST */
    int column; /* the column to sort by */
    int ascending; /* 1 ascending, 0 descending */
    int secondary; /* the column that orders rows the first one ties, 0 for none */
} BRSORTREQUEST;
typedef struct BRFINDREQUEST {
    NMHDR hdr; /* code BRN_FINDREQUEST */
    const char* text; /* the search text: a match holds it, ASCII letters compared without case */
    INT_PTR row; /* in: the cell the search starts after (row 0: before the first row); out: the match */
    int column; /* in: with row; out: the match */
    int direction; /* 1 forward, -1 backward */
    INT_PTR firstRow, lastRow; /* the rows the grid scans itself after an answer of 0; preset to every row */
} BRFINDREQUEST;

#ifdef __cplusplus
}
#endif

#include "brintal_macros.h"

#if defined(__cplusplus) && __cplusplus >= 201103L
static_assert(sizeof(void*) != 8 || sizeof(BRKEYNOTIFY) == 40, "key record size");
static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, code) == 16, "key record code");
static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, ctrl) == 24, "key record ctrl");
static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, key) == 36, "key record key");
static_assert(sizeof(void*) != 8 || sizeof(BRDISPINFO) == 72, "display record size");
static_assert(sizeof(void*) != 8 || offsetof(BRDISPINFO, number) == 56, "display record number");
static_assert(sizeof(void*) != 8 || sizeof(BRCACHEHINT) == 40, "cache hint size");
static_assert(sizeof(void*) != 8 || sizeof(BRSORTREQUEST) == 40, "sort request size");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(sizeof(void*) != 8 || sizeof(BRKEYNOTIFY) == 40, "key record size");
_Static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, code) == 16, "key record code");
_Static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, ctrl) == 24, "key record ctrl");
_Static_assert(sizeof(void*) != 8 || offsetof(BRKEYNOTIFY, key) == 36, "key record key");
_Static_assert(sizeof(void*) != 8 || sizeof(BRDISPINFO) == 72, "display record size");
_Static_assert(sizeof(void*) != 8 || offsetof(BRDISPINFO, number) == 56, "display record number");
_Static_assert(sizeof(void*) != 8 || sizeof(BRCACHEHINT) == 40, "cache hint size");
_Static_assert(sizeof(void*) != 8 || sizeof(BRSORTREQUEST) == 40, "sort request size");
#endif

#endif /* BRINTAL_H */
