// The handlers every message of a grid goes to: the typed handlers of the catalogue, with the one place
// where wParam and lParam are decoded by kind, and the handlers of the standard window messages.
#pragma once

#include <windows.h>

#include <cstdint>

#include "brintal.h"
#include "cells/grid.h"
#include "dates/serial.h"

// An argument the message does not read.
struct Unused {};

// The two counts that BRM_SETCOLUMNS packs into its wParam.
struct ColumnCounts {
    int32_t columns;
    int32_t visible;
};

// Argument<kind>::Type is what a handler receives for an argument of that kind; Read decodes the
// argument's 64 bits and applies every check that belongs to the kind.
template <BrintalArgumentKind Kind>
struct Argument;

#define SIGNED_ARGUMENT(kind) \
    template <> \
    struct Argument<BRARG_##kind> { \
        using Type = int64_t; \
        static Type Read(uint64_t raw) { return static_cast<int64_t>(raw); } \
    };
SIGNED_ARGUMENT(CELL)
SIGNED_ARGUMENT(ROW)
SIGNED_ARGUMENT(COLUMN)
SIGNED_ARGUMENT(POSITION)
SIGNED_ARGUMENT(COUNT)
SIGNED_ARGUMENT(NUMBER)
SIGNED_ARGUMENT(BUFFERSIZE)
#undef SIGNED_ARGUMENT

// A count of rows or positions to move by, cut to what a 32-bit position can move, so that adding
// it to a position cannot wrap.
template <>
struct Argument<BRARG_STEPS> {
    using Type = int64_t;
    static Type Read(uint64_t raw) {
        constexpr int64_t most = int64_t{1} << 32;
        const int64_t n = static_cast<int64_t>(raw);
        return n < -most ? -most : n > most ? most : n;
    }
};

// A 64-bit position result kept inside low..high.
inline int32_t ClampPosition(int64_t p, int32_t low, int32_t high) {
    return static_cast<int32_t>(p < low ? low : p > high ? high : p);
}

template <>
struct Argument<BRARG_IGNORED> {
    using Type = Unused;
    static Type Read(uint64_t) { return {}; }
};
template <>
struct Argument<BRARG_SWITCH> {
    using Type = bool;
    static Type Read(uint64_t raw) { return raw == 1; }
};
template <>
struct Argument<BRARG_FLAG> {
    using Type = bool;
    static Type Read(uint64_t raw) { return raw != 0; }
};
template <>
struct Argument<BRARG_INT32> {
    using Type = int32_t;
    static Type Read(uint64_t raw) { return static_cast<int32_t>(static_cast<uint32_t>(raw)); }
};
template <>
struct Argument<BRARG_BYTE> {
    using Type = int;
    static Type Read(uint64_t raw) { return static_cast<int>(raw & 0xFF); }
};
// Table indexes compare as unsigned: a negative argument is out of range like one above 127.
template <>
struct Argument<BRARG_TABLEINDEX> {
    using Type = int;  // 0..127, or -1 out of range
    static Type Read(uint64_t raw) {
        return raw < static_cast<uint64_t>(PaletteSize) ? static_cast<int>(raw) : -1;
    }
};
template <>
struct Argument<BRARG_SERIAL> {
    using Type = int32_t;  // a valid day serial, or 0
    static Type Read(uint64_t raw) {
        const int64_t serial = static_cast<int64_t>(raw);
        return IsValidSerial(serial) ? static_cast<int32_t>(serial) : 0;
    }
};
template <>
struct Argument<BRARG_COLORREF> {
    using Type = uint32_t;
    static Type Read(uint64_t raw) { return static_cast<uint32_t>(raw); }
};
// Handles and addresses taken as they are.
template <typename Pointer>
struct Address {
    using Type = Pointer;
    static Type Read(uint64_t raw) { return reinterpret_cast<Pointer>(static_cast<uintptr_t>(raw)); }
};
template <>
struct Argument<BRARG_HANDLE> : Address<void*> {};
template <>
struct Argument<BRARG_TEXT> : Address<const char*> {};
template <>
struct Argument<BRARG_BUFFER> : Address<char*> {};
template <>
struct Argument<BRARG_INTARRAYIN> : Address<const int32_t*> {};
template <>
struct Argument<BRARG_INTARRAYOUT> : Address<int32_t*> {};

// Addresses of numbers: null when the bytes cannot be read (or written).
template <typename T>
struct ReadableNumber {
    using Type = const T*;
    static Type Read(uint64_t raw) {
        const T* p = Address<const T*>::Read(raw);
        return IsBadReadPtr(p, sizeof(T)) ? nullptr : p;
    }
};
template <typename T>
struct WritableNumber {
    using Type = T*;
    static Type Read(uint64_t raw) {
        T* p = Address<T*>::Read(raw);
        return IsBadWritePtr(p, sizeof(T)) ? nullptr : p;
    }
};
template <>
struct Argument<BRARG_DOUBLEIN> : ReadableNumber<double> {};
template <>
struct Argument<BRARG_DOUBLEOUT> : WritableNumber<double> {};
template <>
struct Argument<BRARG_INTIN> : ReadableNumber<int32_t> {};
template <>
struct Argument<BRARG_INTOUT> : WritableNumber<int32_t> {};

template <>
struct Argument<BRARG_COLUMNCOUNTS> {
    using Type = ColumnCounts;
    static Type Read(uint64_t raw) {
        return {static_cast<int32_t>(raw & 0xFFFF), static_cast<int32_t>((raw >> 16) & 0xFFFF)};
    }
};
template <>
struct Argument<BRARG_FLAGS> {
    using Type = uint32_t;
    static Type Read(uint64_t raw) { return static_cast<uint32_t>(raw); }
};
template <>
struct Argument<BRARG_DATA> {
    using Type = uint64_t;
    static Type Read(uint64_t raw) { return raw; }
};

// What a handler returns for an answer kind; the router turns it into the message result.
template <BrintalAnswerKind Kind>
struct Answer {
    using Type = int64_t;  // numbers, indexes, counts, status, comparisons, serials
};
template <>
struct Answer<BRANS_NONE> {
    using Type = void;  // the router answers 0
};
template <>
struct Answer<BRANS_UNSIGNED> {
    using Type = uint32_t;  // zero-extended
};
template <>
struct Answer<BRANS_COLORREF> {
    using Type = uint32_t;
};
template <>
struct Answer<BRANS_HANDLE> {
    using Type = void*;
};
template <>
struct Answer<BRANS_DATA> {
    using Type = uint64_t;
};

inline LRESULT MessageResult(int64_t value) { return static_cast<LRESULT>(value); }
inline LRESULT MessageResult(uint32_t value) { return static_cast<LRESULT>(value); }
inline LRESULT MessageResult(uint64_t value) { return static_cast<LRESULT>(value); }
inline LRESULT MessageResult(void* value) { return reinterpret_cast<LRESULT>(value); }

template <BrintalArgumentKind Kind>
using ArgumentType = typename Argument<Kind>::Type;
template <BrintalAnswerKind Kind>
using AnswerType = typename Answer<Kind>::Type;

// The handler of every catalogue message, typed by its kinds: Signature<handler> names the types.
#define DECLARE_GRID_HANDLER(number, name, handler, folder, wkind, lkind, answer, text) \
    struct Signature##handler { \
        using W = ArgumentType<BRARG_##wkind>; \
        using L = ArgumentType<BRARG_##lkind>; \
        using Result = AnswerType<BRANS_##answer>; \
    }; \
    Signature##handler::Result On##handler(CGrid& g, Signature##handler::W, Signature##handler::L);
BRINTAL_MESSAGES(DECLARE_GRID_HANDLER)
#undef DECLARE_GRID_HANDLER

// A handler of a message whose behaviour is not built yet: it answers 0.
#define PENDING_HANDLER(handler) \
    Signature##handler::Result On##handler(CGrid&, Signature##handler::W, Signature##handler::L) { \
        return Signature##handler::Result(); \
    }

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_DPICHANGED_AFTERPARENT
#define WM_DPICHANGED_AFTERPARENT 0x02E3
#endif

// Standard window messages the grid handles itself, with the name of their handler.
#define GRID_WINDOW_MESSAGES(X) \
    X(WM_SIZE, Size) \
    X(WM_PAINT, Paint) \
    X(WM_PRINTCLIENT, PrintClient) \
    X(WM_PRINT, Print) \
    X(WM_ERASEBKGND, EraseBackground) \
    X(WM_SETFOCUS, SetFocus) \
    X(WM_KILLFOCUS, KillFocus) \
    X(WM_SETTEXT, SetText) \
    X(WM_GETTEXT, GetText) \
    X(WM_GETTEXTLENGTH, GetTextLength) \
    X(WM_KEYDOWN, KeyDown) \
    X(WM_GETDLGCODE, GetDlgCode) \
    X(WM_CHAR, Char) \
    X(WM_NOTIFY, Notify) \
    X(WM_COMMAND, Command) \
    X(WM_TIMER, Timer) \
    X(WM_HSCROLL, HScroll) \
    X(WM_VSCROLL, VScroll) \
    X(WM_MOUSEWHEEL, MouseWheel) \
    X(WM_MOUSEMOVE, MouseMove) \
    X(WM_LBUTTONDOWN, LButtonDown) \
    X(WM_LBUTTONUP, LButtonUp) \
    X(WM_LBUTTONDBLCLK, LButtonDblClk) \
    X(WM_RBUTTONDOWN, RButtonDown) \
    X(WM_SETCURSOR, SetCursor) \
    X(WM_CAPTURECHANGED, CaptureChanged) \
    X(WM_CANCELMODE, CancelMode) \
    X(WM_MOUSELEAVE, MouseLeave) \
    X(WM_THEMECHANGED, ThemeChanged) \
    X(WM_CTLCOLOREDIT, CtlColorEdit) \
    X(WM_CTLCOLORLISTBOX, CtlColorListBox) \
    X(WM_CTLCOLORSTATIC, CtlColorStatic) \
    X(WM_CTLCOLORBTN, CtlColorButton) \
    X(WM_SETFONT, SetFont) \
    X(WM_GETFONT, GetFont) \
    X(WM_DPICHANGED, DpiChanged) \
    X(WM_DPICHANGED_AFTERPARENT, DpiChangedAfterParent) \
    X(WM_GETOBJECT, GetObject)

// The standard window messages' handlers take the raw arguments.
#define DECLARE_WINDOW_HANDLER(message, handler) \
    LRESULT OnWindow##handler(CGrid& g, WPARAM wParam, LPARAM lParam);
GRID_WINDOW_MESSAGES(DECLARE_WINDOW_HANDLER)
#undef DECLARE_WINDOW_HANDLER
