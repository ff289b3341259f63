// Fuzzes the interpretation of stored text: date templates, numbers and booleans, and their rendering.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cells/format.h"
#include "cells/store.h"
#include "cells/values.h"
#include "dates/clock.h"
#include "dates/interpret.h"
#include "dates/serial.h"

namespace {

// A fixed clock: two-digit and missing years must not depend on the day the fuzzer runs.
CalendarDate FixedToday() { return CalendarDate{2090, 6, 15}; }
const DateClock Clock = {FixedToday, FixedToday};

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetDateClock(&Clock);
    // First byte: format, width and precision of the cell; the rest is the text.
    const uint8_t control = size ? data[0] : 0;
    const std::string text(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0);
    const char* t = text.c_str();  // stops at an embedded NUL, as a message text does

    const int32_t serial = InterpretDateText(t);
    Check(serial == 0 || IsValidSerial(serial));
    if (serial) {
        // A date's canonical form reads back as the same date.
        char canonical[11];
        Check(FormatDateSerial(serial, canonical) == 1);
        Check(InterpretDateText(canonical) == serial);
    }

    CGrid g;
    g.Settings.ROWAUTOINCREASESIZE = 2;  // a small store: the fuzzer makes one grid per input
    const int64_t cell = 6;
    if (!EnsureCell(g, cell)) return 0;
    g.Table.Cells[cell].CELLFORMAT = control % 7;
    g.Table.Cells[cell].CELLWIDTH = control & 0x7F;
    g.Table.Cells[cell].CELLPRECISION = static_cast<uint8_t>((control * 37) & 0x7F);
    SetCellText(g, cell, t);
    const GridCell& c = g.Table.Cells[cell];
    const char* stored = CellText(g, cell);
    Check(stored != nullptr);
    if (!*t) return 0;
    const bool numeric = IsNumericText(t);
    if (numeric) {
        Check(c.CELLTYPE == 3);
        Check(std::string(stored) == NumberText(c));
    } else if (serial) {
        Check(c.CELLTYPE == 4 && c.CELLDNUM == serial);
    } else if (BooleanOfText(t) != BooleanText::None) {
        Check(c.CELLTYPE <= 1 && std::strcmp(stored, t) == 0);
    } else {
        Check(c.CELLTYPE == 2 && std::strcmp(stored, t) == 0);
    }
    // Any number renders whole under every format the cell can take.
    for (int type : {3, 4}) SetCellType(g, cell, type);
    return 0;
}
