// Cell attributes: one table of members drives the per-cell, column, row, default and getter families.
#pragma once

#include "cells/grid.h"

enum CellAttribute {
    AttrJustify,
    AttrFColor,
    AttrBColor,
    AttrFont,
    AttrIcon,
    AttrMark,
    AttrEdit,
    AttrRestriction,
    AttrAdvance,
    AttrType,  // only its default is set here; typed cells are set by the value operations
    CellAttributeCount
};

// Which part of the message argument a setter takes as its value.
enum AttributeArgument : uint8_t { LowByte, WholeArgument };

// What a per-cell setter does with its value.
enum CellSetterRule : uint8_t {
    RefuseOutOfRange,  // grows the store and sets Modified, stores only values in range
    DefaultOutOfRange,  // stores the default byte in place of a value out of range
    CheckBeforeGrowing,  // a value out of range does nothing at all
    StoreOne,  // the argument is ignored; the cell gets 1
    NoCellSetter
};

struct RangeRule {
    AttributeArgument argument;
    int32_t max;  // values 0..max are accepted
    bool setsModified;
};

struct AttributeMember {
    uint8_t GridCell::*field;  // its default byte is DefaultByteOf(field)
    CellSetterRule cellRule;
    int32_t cellMax;
    RangeRule column;
    RangeRule row;
    bool rowZeroIsTitleRow;  // row 0 names the column titles rather than every data row
    int32_t defaultMax;
    int32_t answerOutsideStore;  // -1: the default byte
};

const AttributeMember& AttributeOf(CellAttribute a);

// wParam-style index or column/row number and the raw lParam or wParam as the message gave them.
void SetCellAttribute(CGrid& g, CellAttribute a, int64_t index, int64_t argument);
void SetColumnAttribute(CGrid& g, CellAttribute a, int64_t column, int64_t argument);
void SetRowAttribute(CGrid& g, CellAttribute a, int64_t row, int64_t argument);
void SetDefaultAttribute(CGrid& g, CellAttribute a, uint64_t argument);
int32_t GetCellAttribute(const CGrid& g, CellAttribute a, int64_t index);
