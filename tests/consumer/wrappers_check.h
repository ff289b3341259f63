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

/*
 * Every macro stands alone as a statement, its answer left unused, without a warning; a typed answer
 * also works as a scalar, with the type its kind names. The type is checked in C++ and from C11
 * (_Generic); C tells BOOL from int only by name, both are int.
 */
#if defined(__cplusplus)
#include <type_traits>
#define BRINTAL_CHECK_TYPE(call, type) \
    static_assert(std::is_same<decltype(call), type>::value, "answer type");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define BRINTAL_CHECK_TYPE(call, type) used += _Generic((call), type : 0);
#else
#define BRINTAL_CHECK_TYPE(call, type)
#endif
#if defined(__cplusplus)
#define BRINTAL_CHECK_USE_NONE(call) \
    call; \
    BRINTAL_CHECK_TYPE(call, void)
#else
#define BRINTAL_CHECK_USE_NONE(call) call;
#endif
#define BRINTAL_CHECK_USE_VALUE(call, type) \
    call; \
    if (call) ++used; \
    BRINTAL_CHECK_TYPE(call, type)
#define BRINTAL_CHECK_USE_NUMBER(call) BRINTAL_CHECK_USE_VALUE(call, int)
#define BRINTAL_CHECK_USE_INDEX(call) BRINTAL_CHECK_USE_VALUE(call, INT_PTR)
#define BRINTAL_CHECK_USE_COUNT(call) BRINTAL_CHECK_USE_VALUE(call, int)
#define BRINTAL_CHECK_USE_STATUS(call) BRINTAL_CHECK_USE_VALUE(call, BOOL)
#define BRINTAL_CHECK_USE_COMPARISON(call) BRINTAL_CHECK_USE_VALUE(call, int)
#define BRINTAL_CHECK_USE_SERIAL(call) BRINTAL_CHECK_USE_VALUE(call, int)
#define BRINTAL_CHECK_USE_UNSIGNED(call) BRINTAL_CHECK_USE_VALUE(call, UINT)
#define BRINTAL_CHECK_USE_COLORREF(call) BRINTAL_CHECK_USE_VALUE(call, COLORREF)
#define BRINTAL_CHECK_USE_HANDLE(call) BRINTAL_CHECK_USE_VALUE(call, HANDLE)
#define BRINTAL_CHECK_USE_DATA(call) BRINTAL_CHECK_USE_VALUE(call, ULONG_PTR)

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
