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

#ifdef __cplusplus
}
#endif

#include "brintal_macros.h"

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
