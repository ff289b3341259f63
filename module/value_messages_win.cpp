// Messages of cell values and display formats: texts, types, numbers, formats and the range sum.
#include <cstring>

#include "cells/column_defaults.h"
#include "cells/format.h"
#include "cells/store.h"
#include "cells/values.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

namespace {

using CellSetter = void (*)(CGrid&, int64_t, int);

// Row and column variants: walk the run when the value is in range, then mark the grid modified.
void ApplyToRun(CGrid& g, const CellRun& run, int64_t value, int64_t limit, CellSetter set) {
    if (value < 0 || value > limit || run.first > run.last) return;
    for (int64_t i = run.first; i <= run.last; i += run.step) set(g, i, static_cast<int>(value));
    g.Table.Modified = 1;
}

// A value the cells take is also remembered for the column while column defaults are on.
void ApplyToColumn(CGrid& g, int64_t column, int64_t value, int64_t limit, CellSetter set,
                   uint8_t GridCell::*field) {
    if (value >= 0 && value <= limit && value <= MaxCellFieldValue)
        RememberColumnByte(g, column, field, static_cast<int>(value));
    ApplyToRun(g, ColumnDataCells(g, column), value, limit, set);
}

void ApplyToRow(CGrid& g, int64_t row, int64_t value, int64_t limit, CellSetter set) {
    ApplyToRun(g, RowDataCells(g, row), value, limit, set);
}

void SetDefaultByte(CGrid& g, int value, uint8_t& field) {
    if (value <= 127) {
        field = static_cast<uint8_t>(value);
        g.Table.Modified = 1;
    }
}

void SetInterpretFlag(CGrid& g, int64_t column, bool on, int32_t ColumnFlagSet::*member) {
    if (column < 1 || column > g.Table.COLUMNS || static_cast<uint64_t>(column) >= g.Table.ColumnFlags.size())
        return;
    g.Table.ColumnFlags[column].*member = on ? 1 : 0;
    RememberColumnSwitch(g, column, member, on);
}

// What the text getters copy out, and so what the length message measures: the cell's text, the
// grid title's for cell 0, the empty text outside the store.
const char* TextGiven(const CGrid& g, int64_t index) {
    const char* text = CellText(g, index);
    return text ? text : "";
}

void CopyTextOut(CGrid& g, int64_t index, char* buffer) {
    if (!buffer) return;
    const char* text = TextGiven(g, index);
    std::memcpy(buffer, text, std::strlen(text) + 1);
}

// A number from the host's pointer; a pointer that cannot be read (null from its decoder) turns the
// cell into a text cell naming the error instead.
template <typename T>
bool ReadHostValue(CGrid& g, int64_t index, const T* source, const char* error, T& value) {
    if (!source) {
        SetCellText(g, index, error);
        SetCellType(g, index, 2);
        return false;
    }
    std::memcpy(&value, source, sizeof(T));
    return true;
}

// A number to the host's pointer; a pointer that cannot be written only beeps.
template <typename T>
void WriteHostValue(T* target, T value) {
    if (!target) {
        MessageBeep(0);
        return;
    }
    std::memcpy(target, &value, sizeof(T));
}

}  // namespace

void OnSetCellText(CGrid& g, int64_t index, const char* text) {
    SetCellText(g, index, text);
    AnnounceCell(g, EVENT_OBJECT_VALUECHANGE, index);
    // A taller title moves everything below it.
    if (index == 0 && g.Settings.SHOWTITLE && MeasureGridTitle(g))
        InvalidateRect(GridWindow(g), nullptr, TRUE);
}

void OnGetCellText(CGrid& g, int64_t index, char* buffer) { CopyTextOut(g, index, buffer); }

void OnCopyCellText(CGrid& g, int64_t index, char* buffer) { CopyTextOut(g, index, buffer); }

// A buffer of this length plus 1 holds what the text getters copy, for the grid title too.
int64_t OnGetCellTextLength(CGrid& g, int64_t index, Unused) {
    return static_cast<int64_t>(std::strlen(TextGiven(g, index)));
}

int64_t OnCompareCells(CGrid& g, int64_t a, int64_t b) {
    return CompareTexts(CellText(g, a), CellText(g, b));
}

int64_t OnCompareCellText(CGrid& g, int64_t index, const char* text) {
    return CompareTexts(CellText(g, index), text);
}

void OnSetCellType(CGrid& g, int64_t index, int type) { SetCellType(g, index, type); }

void OnSetColumnType(CGrid& g, int64_t column, int type) {
    ApplyToColumn(g, column, type, MaxCellFieldValue, SetCellType, &GridCell::CELLTYPE);
}

void OnSetRowType(CGrid& g, int64_t row, int64_t type) {
    ApplyToRow(g, row, type, MaxCellFieldValue, SetCellType);
}

int64_t OnGetCellType(CGrid& g, int64_t index, Unused) {
    return IsCellInStore(g, index) ? g.Table.Cells[index].CELLTYPE : g.Table.Defaults.DEFAULTTYPE;
}

void OnSetCellDouble(CGrid& g, int64_t index, const double* source) {
    double number;
    if (ReadHostValue(g, index, source, "<Error lParam not double*>", number)) {
        SetCellDouble(g, index, number);
        AnnounceCell(g, EVENT_OBJECT_VALUECHANGE, index);
    }
}

void OnSetCellInt(CGrid& g, int64_t index, const int32_t* source) {
    int32_t number;
    if (ReadHostValue(g, index, source, "<Error lParam not int*>", number)) {
        SetCellInteger(g, index, number);
        AnnounceCell(g, EVENT_OBJECT_VALUECHANGE, index);
    }
}

void OnGetCellDouble(CGrid& g, int64_t index, double* target) {
    WriteHostValue(target, CellNumber(g, index));
}

void OnGetCellInt(CGrid& g, int64_t index, int32_t* target) {
    WriteHostValue(target, IsCellInStore(g, index) ? TruncateToInt32(g.Table.Cells[index].CELLDNUM) : 0);
}

int64_t OnGetCellIntValue(CGrid& g, int64_t index, Unused) {
    return IsCellInStore(g, index) ? TruncateToInt32(g.Table.Cells[index].CELLDNUM) : 0;
}

// Corners beyond the store only bound the walk; they are never cut to 32 bits.
void OnSumRange(CGrid& g, int64_t first, int64_t last) { SumRange(g, first, last); }

void OnSetColumnInterpretNumeric(CGrid& g, int64_t column, bool on) {
    SetInterpretFlag(g, column, on, &ColumnFlagSet::Numeric);
}

void OnSetColumnInterpretBool(CGrid& g, int64_t column, bool on) {
    SetInterpretFlag(g, column, on, &ColumnFlagSet::Boolean);
}

void OnSetColumnInterpretDates(CGrid& g, int64_t column, bool on) {
    SetInterpretFlag(g, column, on, &ColumnFlagSet::Dates);
}

void OnSetCellFormat(CGrid& g, int64_t index, int format) { SetCellFormat(g, index, format); }

void OnSetColumnFormat(CGrid& g, int64_t column, int format) {
    ApplyToColumn(g, column, format, 127, SetCellFormat, &GridCell::CELLFORMAT);
}

int64_t OnGetCellFormat(CGrid& g, int64_t index, Unused) {
    return IsCellInStore(g, index) ? g.Table.Cells[index].CELLFORMAT : g.Table.Defaults.DEFAULTFORMAT;
}

void OnSetCellNumWidth(CGrid& g, int64_t index, int width) { SetCellNumWidth(g, index, width); }

void OnSetColumnNumWidth(CGrid& g, int64_t column, int width) {
    ApplyToColumn(g, column, width, 127, SetCellNumWidth, &GridCell::CELLWIDTH);
}

void OnSetRowNumWidth(CGrid& g, int64_t row, int width) { ApplyToRow(g, row, width, 127, SetCellNumWidth); }

void OnSetCellNumPrecision(CGrid& g, int64_t index, int decimals) { SetCellNumPrecision(g, index, decimals); }

void OnSetColumnNumPrecision(CGrid& g, int64_t column, int decimals) {
    ApplyToColumn(g, column, decimals, 127, SetCellNumPrecision, &GridCell::CELLPRECISION);
}

void OnSetRowNumPrecision(CGrid& g, int64_t row, int decimals) {
    ApplyToRow(g, row, decimals, 127, SetCellNumPrecision);
}

void OnSetDefaultNumWidth(CGrid& g, int width, Unused) {
    SetDefaultByte(g, width, g.Table.Defaults.DEFAULTNUMWIDTH);
}

void OnSetDefaultNumPrecision(CGrid& g, int decimals, Unused) {
    SetDefaultByte(g, decimals, g.Table.Defaults.DEFAULTNUMPRECISION);
}
