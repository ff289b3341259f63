// How stored texts are interpreted, shared by the core and the message tests.
#pragma once

// With every interpretation switch of the column on. A number of 0 means the text leaves the
// cell's number as it was (0 in a fresh cell).
struct InterpretationCase {
    const char* text;
    int type;  // 0 false, 1 true, 2 text, 3 number, 4 date
    double number;
    const char* shown;
    int justify;
    bool yearFromClock = false;  // no year in the text: the values are those of 2024
};

inline const InterpretationCase InterpretationCases[] = {
    {"1234.5", 3, 1234.5, "1234.50", 7},
    {"+7", 3, 7, "7.00", 7},
    {"-0.25", 3, -0.25, "-0.25", 7},
    {".5", 3, 0.5, "0.50", 7},
    {"-", 3, 0, "0.00", 7},
    {".", 3, 0, "0.00", 7},
    {"007", 3, 7, "7.00", 7},
    {"1,000", 2, 0, "1,000", 1},
    {"1e5", 2, 0, "1e5", 1},
    {"12 ", 2, 0, "12 ", 1},
    {"1-2", 2, 0, "1-2", 1},
    {"1..2", 2, 0, "1..2", 1},
    {"+-1", 2, 0, "+-1", 1},
    {"true", 1, 0, "true", 1},
    {"FALSE", 0, 0, "FALSE", 1},
    {"FaLsE", 0, 0, "FaLsE", 1},
    {"TRUE.", 2, 0, "TRUE.", 1},
    {"TRU", 2, 0, "TRU", 1},
    {"TRUEE", 2, 0, "TRUEE", 1},
    {"FALSEY", 2, 0, "FALSEY", 1},
    {"false positive", 2, 0, "false positive", 1},
    {"2020-12-25", 4, 153762, "December 25, 2020", 7},
    {"25-dec-2020", 4, 153762, "December 25, 2020", 7},
    {"12/5", 4, 155203, "December 5, 2024", 7, true},
    {"abc", 2, 0, "abc", 1},
};
