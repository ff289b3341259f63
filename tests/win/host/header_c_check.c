/* The public header compiles as C for hosts, with <windows.h> only. */
#include <windows.h>

#include "brintal.h"

typedef char header_count_check[BRINTAL_MESSAGE_COUNT == 240 ? 1 : -1];
typedef char header_key_record_check[sizeof(BRKEYNOTIFY) == 40 ? 1 : -1];
