/* The catalogue header compiles as C without any other header. */
#include "brintal_messages.h"

typedef char catalogue_count_check[BRINTAL_MESSAGE_COUNT == 250 ? 1 : -1];
typedef char catalogue_number_check[BRM_SETCOLUMNS == 1051 ? 1 : -1];
