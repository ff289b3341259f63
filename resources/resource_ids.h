/* resource_ids.h: numeric ids of Brintal's toolbar icons and pointer shapes, shared by brintal.rc and the C++
 * code. */
#ifndef BRINTAL_RESOURCE_IDS_H
#define BRINTAL_RESOURCE_IDS_H

/* Plain decimal numbers so the same lines work for rc.exe, windres and C/C++. */

/* Toolbar icons (ICON resources) */
#define IDI_TOOLBAR_EDIT 101
#define IDI_TOOLBAR_SEARCH 102
#define IDI_TOOLBAR_SORTASC 103
#define IDI_TOOLBAR_SORTDESC 104
#define IDI_TOOLBAR_SECONDARY 105
#define IDI_TOOLBAR_MOVELEFT 106
#define IDI_TOOLBAR_MOVERIGHT 107
#define IDI_TOOLBAR_MERGE 109
#define IDI_TOOLBAR_ROWNUMBERS 110
#define IDI_TOOLBAR_EXPORT 114
#define IDI_TOOLBAR_ABOUT 116
#define IDI_TOOLBAR_PRINT 120

/* Pointer shapes (CURSOR resources); prefixed so they never collide with the system IDC_ names */
#define IDC_BRINTAL_COLRESIZE 111
#define IDC_BRINTAL_ROWRESIZE 112
#define IDC_BRINTAL_MOVE 113

#endif /* BRINTAL_RESOURCE_IDS_H */
