/* The public header compiles as C for hosts, with <windows.h> only. */
#include <windows.h>

#include "brintal.h"

typedef char header_count_check[BRINTAL_MESSAGE_COUNT == 250 ? 1 : -1];
typedef char header_key_record_check[sizeof(BRKEYNOTIFY) == 40 ? 1 : -1];

/* Every macro, as a statement and as a value; the file is compiled with every warning as an error. */
#include "wrappers_check.h"

int BrintalHeaderCheckMacros(HWND grid);

int BrintalHeaderCheckMacros(HWND grid) { return BrintalCallEveryWrapper(grid); }
