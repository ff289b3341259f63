/* headers.c - the public header compiled as C (every standard from C89), used as a host uses it. */
#include <windows.h>

#include "brintal.h"
#include "wrappers_check.h"

/* Every public code is a constant expression of the preprocessor and of the compiler. */
#if BRINTAL_VERSION_MAJOR < 1 || BRINTAL_VERSION < 0x010000
#error "version"
#endif

/* clang-format off */
static const int codes[] = {
    BRCT_FALSE, BRCT_TRUE, BRCT_TEXT, BRCT_NUMBER, BRCT_DATE, BRCT_BUTTON, BRCT_NONE,
    BRJ_LEFTTOP, BRJ_RIGHTMIDDLE, BRJ_MULTIRIGHT, BRMK_NONE, BRMK_BLINK, BRMK_HIGHLIGHT,
    BRE_READONLY, BRE_TEXT, BRE_DROPDOWN, BRE_CHECKBOX, BRE_DATEPICKER,
    BRR_ANY, BRR_SIGNEDINTEGER, BRR_DIGITS, BRR_SIGNEDDECIMAL, BRR_DECIMAL,
    BRA_STAY, BRA_RIGHT, BRA_DOWN, BRA_LEFT, BRA_UP,
    BRF_PLAIN, BRF_PERCENT, BRF_YYYYMMDD, BRF_MMDDYYYY, BRF_MDYYYY, BRF_MMMDYYYY, BRF_MMMMDYYYY,
    BRF_DDMMMYYYY, BRF_DEFAULT,
    BREX_SEPARATORMASK, BREX_TOFILE, BREX_SEPARATOR, BREX_QUIET, BREX_NOTITLES, BREX_SEPARATORCHAR(';'),
    BRC_BLACK, BRC_WHITE, BRC_HIGHLIGHT, BRC_MARKBK, BRC_MARKTEXT, BRC_TRANSPARENT, BRC_FIRSTHOST, BRC_LAST,
    BRFONT_SMALL, BRFONT_NORMAL, BRFONT_FIXEDLARGEBOLD, BRFONT_FIRSTHOST, BRFONT_LAST,
    BRN_MOUSEMOVE, BRN_ROWNUMBERCLICK, BRN_KEYCODE, BRM_SETICON, BRM_COPYCELLTEXT, BRINTAL_MESSAGE_COUNT};
/* clang-format on */

int BrintalHeaderCheckC(HWND parent, const BRKEYNOTIFY* key);

/* The returned sum is no verdict on anything; it puts each value to use, so that the compiler must
   accept the macros, the class names and the key record in plain C. The key pointer is read
   without a test and must not be null. */
int BrintalHeaderCheckC(HWND parent, const BRKEYNOTIFY* key) {
    /* CreateWindowEx and TEXT both follow UNICODE, so BRINTAL_CLASSNAME has to change its
       character type with them. */
    HWND grid =
        CreateWindowEx(0, BRINTAL_CLASSNAME, TEXT("Grid"), WS_CHILD, 0, 0, 10, 10, parent, NULL, NULL, NULL);
    /* The A and W calls fix the character type whatever UNICODE says, so each needs the class name
       of its own width. */
    HWND narrow =
        CreateWindowExA(0, BRINTAL_CLASSNAMEA, "Grid", WS_CHILD, 0, 0, 10, 10, parent, NULL, NULL, NULL);
    HWND wide =
        CreateWindowExW(0, BRINTAL_CLASSNAMEW, L"Grid", WS_CHILD, 0, 0, 10, 10, parent, NULL, NULL, NULL);
    /* The version must be a narrow string here; its first character goes into the sum. */
    const char* version = BRINTAL_VERSION_STRING;
    return BrintalCallEveryWrapper(grid) + codes[0] + key->key + (grid != narrow) + (wide != NULL) +
           version[0];
}
