// Messages of cell values and display formats: texts, types, numbers, formats and the range sum.
#include <cstring>

#include "cells/format.h"
#include "cells/store.h"
#include "cells/values.h"
#include "module/shell.h"

namespace {

// Decodes the raw WPARAM and LPARAM of the cell value and format messages and passes them to the
// store. Setters for a single cell call the store directly, while column and row setters turn
// their argument into a run of cells and share ApplyToRun, which checks the value once for the
// whole run. Numbers travel through host pointers, read by ReadHostValue and written by
// WriteHostValue. Setters answer 0 whether or not the value was taken, so the host cannot tell a
// refusal from the result.
const char* TextArg(LPARAM lParam) { return reinterpret_cast<const char*>(lParam); }
int LowByte(LPARAM value) { return static_cast<int>(value & 0xFF); }

using CellSetter = void (*)(CGrid&, int64_t, int);

// Row and column variants: walk the run when the value is in range, then mark the grid modified.
LRESULT ApplyToRun(CGrid& g, const CellRun& run, int64_t value, int64_t limit, CellSetter set) {
    // A refused value or an empty run leaves both the cells and Modified untouched. The run
    // includes its last index, and the check comes before the first write, so a run is never left
    // half set because of its value.
    if (value < 0 || value > limit || run.first > run.last) return 0;
    for (int64_t i = run.first; i <= run.last; i += run.step) set(g, i, static_cast<int>(value));
    g.Modified = 1;
    return 0;
}

LRESULT ApplyToColumn(CGrid& g, WPARAM column, int64_t value, int64_t limit, CellSetter set) {
    return ApplyToRun(g, ColumnDataCells(g, SignedArgument(column)), value, limit, set);
}

LRESULT ApplyToRow(CGrid& g, WPARAM row, int64_t value, int64_t limit, CellSetter set) {
    return ApplyToRun(g, RowDataCells(g, SignedArgument(row)), value, limit, set);
}

LRESULT SetDefaultByte(CGrid& g, WPARAM value, uint8_t& field) {
    // Only the low byte counts: 0x105 stores 5, while 200 exceeds 127 and leaves the field and
    // Modified as they were.
    const WPARAM v = value & 0xFF;
    if (v <= 127) {
        field = static_cast<uint8_t>(v);
        g.Modified = 1;
    }
    return 0;
}

LRESULT SetInterpretFlag(CGrid& g, WPARAM column, LPARAM flag, int32_t ColumnFlagSet::*member) {
    // The column is unsigned here, so a negative number from the host arrives as a huge one and
    // fails the upper bound. The size check also keeps the index inside ColumnFlags should it hold
    // fewer entries than COLUMNS suggests.
    if (column >= 1 && column <= static_cast<WPARAM>(g.COLUMNS) && column < g.ColumnFlags.size())
        g.ColumnFlags[column].*member = flag != 0 ? 1 : 0;
    return 0;
}

LRESULT CopyTextOut(CGrid& g, WPARAM wParam, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer) return 0;
    const char* text = CellText(g, SignedArgument(wParam));
    if (!text) text = "";
    // The copy includes the terminating zero. The message carries no buffer size, so the host must
    // provide room for the text plus one byte.
    std::memcpy(buffer, text, std::strlen(text) + 1);
    return 0;
}

// A number from the host's pointer; a pointer that cannot be read turns the cell into a text
// cell naming the error instead.
template <typename T>
bool ReadHostValue(CGrid& g, int64_t index, LPARAM lParam, const char* error, T& value) {
    const void* source = reinterpret_cast<const void*>(lParam);
    if (IsBadReadPtr(source, sizeof(T))) {
        SetCellText(g, index, error);
        SetCellType(g, index, 2);
        return false;
    }
    // Copying bytes instead of dereferencing means the host's pointer need not be aligned for T.
    std::memcpy(&value, source, sizeof(T));
    return true;
}

// A number to the host's pointer; a pointer that cannot be written only beeps.
template <typename T>
LRESULT WriteHostValue(LPARAM lParam, T value) {
    // T is deduced from the value passed in, so the type of the caller's expression decides how
    // many bytes are written to the host. Changing that type changes the message's contract.
    void* target = reinterpret_cast<void*>(lParam);
    if (IsBadWritePtr(target, sizeof(T))) {
        MessageBeep(0);
        return 0;
    }
    std::memcpy(target, &value, sizeof(T));
    return 0;
}

}  // namespace

LRESULT OnSetCellText(CGrid& g, WPARAM wParam, LPARAM lParam) {
    const int64_t index = SignedArgument(wParam);
    // The text is stored before the title is measured below, so that the measurement sees the new
    // one. For other cells, or with the title hidden, the short-circuit skips the measurement.
    SetCellText(g, index, TextArg(lParam));
    // A taller title moves everything below it.
    if (index == 0 && g.SHOWTITLE && MeasureGridTitle(g)) InvalidateRect(GridWindow(g), nullptr, TRUE);
    return 0;
}

LRESULT OnGetCellText(CGrid& g, WPARAM wParam, LPARAM lParam) { return CopyTextOut(g, wParam, lParam); }

LRESULT OnCopyCellText(CGrid& g, WPARAM wParam, LPARAM lParam) { return CopyTextOut(g, wParam, lParam); }

LRESULT OnGetCellTextLength(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t index = SignedArgument(wParam);
    if (index < 1 || !IsCellInStore(g, index)) return 0;
    // The length leaves out the terminating zero, so a buffer for the same cell needs one byte
    // more.
    return static_cast<LRESULT>(std::strlen(CellText(g, index)));
}

LRESULT OnCompareCells(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return CompareTexts(CellText(g, SignedArgument(wParam)), CellText(g, static_cast<int64_t>(lParam)));
}

LRESULT OnCompareCellText(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return CompareTexts(CellText(g, SignedArgument(wParam)), TextArg(lParam));
}

LRESULT OnSetCellType(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // Bits above the low byte are dropped: 0x102 sets type 2.
    SetCellType(g, SignedArgument(wParam), LowByte(lParam));
    return 0;
}

LRESULT OnSetColumnType(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return ApplyToColumn(g, wParam, LowByte(lParam), MaxCellFieldValue, SetCellType);
}

LRESULT OnSetRowType(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // The whole lParam is checked against the limit here, whereas the column message keeps only
    // its low byte: 0x102 is tested as 258 here and as 2 there.
    return ApplyToRow(g, wParam, lParam, MaxCellFieldValue, SetCellType);
}

LRESULT OnGetCellType(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t index = SignedArgument(wParam);
    // Outside the store the grid's default type answers, so the result does not show whether the
    // cell exists.
    return IsCellInStore(g, index) ? g.Cells[index].CELLTYPE : g.Defaults.DEFAULTTYPE;
}

LRESULT OnSetCellDouble(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // Left uninitialised on purpose of the call below: it has a value only when ReadHostValue
    // returns true, so it must not be used outside that branch.
    double number;
    if (ReadHostValue(g, SignedArgument(wParam), lParam, "<Error lParam not double*>", number))
        SetCellDouble(g, SignedArgument(wParam), number);
    return 0;
}

LRESULT OnSetCellInt(CGrid& g, WPARAM wParam, LPARAM lParam) {
    int32_t number;
    if (ReadHostValue(g, SignedArgument(wParam), lParam, "<Error lParam not int*>", number))
        SetCellInteger(g, SignedArgument(wParam), number);
    return 0;
}

LRESULT OnGetCellDouble(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return WriteHostValue(lParam, CellNumber(g, SignedArgument(wParam)));
}

LRESULT OnGetCellInt(CGrid& g, WPARAM wParam, LPARAM lParam) {
    const int64_t index = SignedArgument(wParam);
    // A cell outside the store still writes to the host, giving it 0 instead of leaving its
    // variable unchanged.
    return WriteHostValue(lParam, IsCellInStore(g, index) ? TruncateToInt32(g.Cells[index].CELLDNUM) : 0);
}

LRESULT OnGetCellIntValue(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t index = SignedArgument(wParam);
    // Gives the same number as OnGetCellInt, but as the message result, so the host needs no
    // pointer.
    return IsCellInStore(g, index) ? TruncateToInt32(g.Cells[index].CELLDNUM) : 0;
}

LRESULT OnSumRange(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // Corners beyond the store only bound the walk; they are never cut to 32 bits.
    SumRange(g, SignedArgument(wParam), SignedArgument(lParam));
    // The answer is 0 whatever the sum is; the message result does not carry it.
    return 0;
}

LRESULT OnSetColumnInterpretNumeric(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return SetInterpretFlag(g, wParam, lParam, &ColumnFlagSet::Numeric);
}

LRESULT OnSetColumnInterpretBool(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return SetInterpretFlag(g, wParam, lParam, &ColumnFlagSet::Boolean);
}

LRESULT OnSetColumnInterpretDates(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return SetInterpretFlag(g, wParam, lParam, &ColumnFlagSet::Dates);
}

LRESULT OnSetCellFormat(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // No limit is checked at this point: a low byte from 128 to 255 goes on to SetCellFormat,
    // while the column message refuses it.
    SetCellFormat(g, SignedArgument(wParam), LowByte(lParam));
    return 0;
}

LRESULT OnSetColumnFormat(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // The low byte is taken before the limit is tested: 0x17F becomes 127 and is applied, 0x180
    // becomes 128 and changes no cell.
    return ApplyToColumn(g, wParam, LowByte(lParam), 127, SetCellFormat);
}

LRESULT OnGetCellFormat(CGrid& g, WPARAM wParam, LPARAM) {
    const int64_t index = SignedArgument(wParam);
    return IsCellInStore(g, index) ? g.Cells[index].CELLFORMAT : g.Defaults.DEFAULTFORMAT;
}

LRESULT OnSetCellNumWidth(CGrid& g, WPARAM wParam, LPARAM lParam) {
    SetCellNumWidth(g, SignedArgument(wParam), LowByte(lParam));
    return 0;
}

LRESULT OnSetColumnNumWidth(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return ApplyToColumn(g, wParam, LowByte(lParam), 127, SetCellNumWidth);
}

LRESULT OnSetRowNumWidth(CGrid& g, WPARAM wParam, LPARAM lParam) {
    // Unlike the row type message, this one cuts lParam to its low byte first, so 0x105 sets a
    // width of 5 across the row.
    return ApplyToRow(g, wParam, LowByte(lParam), 127, SetCellNumWidth);
}

LRESULT OnSetCellNumPrecision(CGrid& g, WPARAM wParam, LPARAM lParam) {
    SetCellNumPrecision(g, SignedArgument(wParam), LowByte(lParam));
    return 0;
}

LRESULT OnSetColumnNumPrecision(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return ApplyToColumn(g, wParam, LowByte(lParam), 127, SetCellNumPrecision);
}

LRESULT OnSetRowNumPrecision(CGrid& g, WPARAM wParam, LPARAM lParam) {
    return ApplyToRow(g, wParam, LowByte(lParam), 127, SetCellNumPrecision);
}

LRESULT OnSetDefaultNumWidth(CGrid& g, WPARAM wParam, LPARAM) {
    return SetDefaultByte(g, wParam, g.Defaults.DEFAULTNUMWIDTH);
}

LRESULT OnSetDefaultNumPrecision(CGrid& g, WPARAM wParam, LPARAM) {
    // The field goes by reference, so SetDefaultByte writes the grid's default directly. No cell
    // is visited here.
    return SetDefaultByte(g, wParam, g.Defaults.DEFAULTNUMPRECISION);
}
