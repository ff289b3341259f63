/* wrappers_check.h - calls every typed macro once with arguments of the types its kinds name. */
#ifndef BRINTAL_WRAPPERS_CHECK_H
#define BRINTAL_WRAPPERS_CHECK_H

/* The argument each kind is given; a kind without one here fails the build. */
#define BRINTAL_CHECK_ARG_IGNORED
#define BRINTAL_CHECK_ARG_SWITCH , on
#define BRINTAL_CHECK_ARG_FLAG , on
#define BRINTAL_CHECK_ARG_CELL , cell
#define BRINTAL_CHECK_ARG_ROW , row
#define BRINTAL_CHECK_ARG_COLUMN , column
#define BRINTAL_CHECK_ARG_POSITION , position
#define BRINTAL_CHECK_ARG_COUNT , count
#define BRINTAL_CHECK_ARG_STEPS , count
#define BRINTAL_CHECK_ARG_NUMBER , number
#define BRINTAL_CHECK_ARG_INT32 , small
#define BRINTAL_CHECK_ARG_BYTE , small
#define BRINTAL_CHECK_ARG_TABLEINDEX , small
#define BRINTAL_CHECK_ARG_SERIAL , small
#define BRINTAL_CHECK_ARG_COLORREF , colour
#define BRINTAL_CHECK_ARG_HANDLE , font
#define BRINTAL_CHECK_ARG_TEXT , text
#define BRINTAL_CHECK_ARG_BUFFER , buffer
#define BRINTAL_CHECK_ARG_BUFFERSIZE , count
#define BRINTAL_CHECK_ARG_DOUBLEIN , &real
#define BRINTAL_CHECK_ARG_DOUBLEOUT , &real
#define BRINTAL_CHECK_ARG_INTIN , &whole
#define BRINTAL_CHECK_ARG_INTOUT , &whole
#define BRINTAL_CHECK_ARG_INTARRAYIN , order
#define BRINTAL_CHECK_ARG_INTARRAYOUT , order
#define BRINTAL_CHECK_ARG_COLUMNCOUNTS , 3, 2
#define BRINTAL_CHECK_ARG_FLAGS , flags
#define BRINTAL_CHECK_ARG_DATA , data

/* How each answer kind is used: a typed answer must work as a scalar. */
#define BRINTAL_CHECK_USE_NONE(call) call;
#define BRINTAL_CHECK_USE_NUMBER(call) \
    if (call) ++used;
#define BRINTAL_CHECK_USE_INDEX(call) \
    if (call) ++used;
#define BRINTAL_CHECK_USE_COUNT(call) \
    if (call) ++used;
#define BRINTAL_CHECK_USE_STATUS(call) \
    if (call) ++used;
#define BRINTAL_CHECK_USE_COMPARISON(call) \
    if (call) ++used;
#define BRINTAL_CHECK_USE_SERIAL(call) \
    if (call) ++used;
#define BRINTAL_CHECK_USE_UNSIGNED(call) \
    if (call) ++used;
#define BRINTAL_CHECK_USE_COLORREF(call) \
    if (call) ++used;
#define BRINTAL_CHECK_USE_HANDLE(call) \
    if (call) ++used;
#define BRINTAL_CHECK_USE_DATA(call) \
    if (call) ++used;

/* The argument list is expanded before the macro name meets it, so its commas separate arguments. */
#define BRINTAL_CHECK_APPLY(macro, arguments) macro arguments
#define BRINTAL_CHECK_CALL(number, name, handler, folder, w, l, answer, description) \
    BRINTAL_CHECK_USE_##answer( \
        BRINTAL_CHECK_APPLY(Brintal_##handler, (grid BRINTAL_CHECK_ARG_##w BRINTAL_CHECK_ARG_##l)))

static int BrintalCallEveryWrapper(HWND grid) {
    int used = 0;
    BOOL on = TRUE;
    INT_PTR cell = 4, row = 1, column = 2, position = 1, count = 3, number = 5;
    int small = 2, whole = 0;
    COLORREF colour = 0x030201;
    HFONT font = NULL;
    const char* text = "text";
    char buffer[64];
    double real = 1.5;
    int order[8] = {0};
    UINT flags = BREX_TOFILE | BREX_QUIET;
    ULONG_PTR data = 7;
    BRINTAL_MESSAGES(BRINTAL_CHECK_CALL)
    return used;
}

#undef BRINTAL_CHECK_CALL
#undef BRINTAL_CHECK_APPLY

#endif /* BRINTAL_WRAPPERS_CHECK_H */
