// The attribute messages: each one names a family and a member of the attribute table.
#include "cells/attributes.h"
#include "cells/column_defaults.h"
#include "render/render_win.h"
#include "window/handlers_win.h"
#include "window/window_win.h"

// handler, family, member
#define ATTRIBUTE_MESSAGES(X) \
    X(SetCellJustify, Cell, AttrJustify) \
    X(SetCellFColor, Cell, AttrFColor) \
    X(SetCellBColor, Cell, AttrBColor) \
    X(SetCellFont, Cell, AttrFont) \
    X(SetCellIcon, Cell, AttrIcon) \
    X(MarkCell, Cell, AttrMark) \
    X(SetCellEdit, Cell, AttrEdit) \
    X(SetCellRestriction, Cell, AttrRestriction) \
    X(SetCellAdvance, Cell, AttrAdvance) \
    X(GetCellJustify, Get, AttrJustify) \
    X(GetCellFColor, Get, AttrFColor) \
    X(GetCellBColor, Get, AttrBColor) \
    X(GetCellFont, Get, AttrFont) \
    X(GetCellIcon, Get, AttrIcon) \
    X(GetCellMark, Get, AttrMark) \
    X(GetCellEdit, Get, AttrEdit) \
    X(GetCellRestriction, Get, AttrRestriction) \
    X(GetCellAdvance, Get, AttrAdvance) \
    X(SetColumnJustify, Column, AttrJustify) \
    X(SetColumnFColor, Column, AttrFColor) \
    X(SetColumnBColor, Column, AttrBColor) \
    X(SetColumnFont, Column, AttrFont) \
    X(SetColumnIcon, Column, AttrIcon) \
    X(SetColumnMark, Column, AttrMark) \
    X(SetColumnEdit, Column, AttrEdit) \
    X(SetColumnRestriction, Column, AttrRestriction) \
    X(SetColumnAdvance, Column, AttrAdvance) \
    X(SetRowJustify, Row, AttrJustify) \
    X(SetRowFColor, Row, AttrFColor) \
    X(SetRowBColor, Row, AttrBColor) \
    X(SetRowFont, Row, AttrFont) \
    X(SetRowIcon, Row, AttrIcon) \
    X(SetRowMark, Row, AttrMark) \
    X(SetRowEdit, Row, AttrEdit) \
    X(SetRowRestriction, Row, AttrRestriction) \
    X(SetRowAdvance, Row, AttrAdvance) \
    X(SetDefaultJustify, Default, AttrJustify) \
    X(SetDefaultFColor, Default, AttrFColor) \
    X(SetDefaultBColor, Default, AttrBColor) \
    X(SetDefaultFont, Default, AttrFont) \
    X(SetDefaultIcon, Default, AttrIcon) \
    X(SetDefaultMark, Default, AttrMark) \
    X(SetDefaultEdit, Default, AttrEdit) \
    X(SetDefaultRestriction, Default, AttrRestriction) \
    X(SetDefaultAdvance, Default, AttrAdvance) \
    X(SetDefaultType, Default, AttrType)

namespace {
// The catalogue's kinds have decoded the arguments: the per-cell value arrives as its low byte, the
// column and row values as the catalogue says (low byte or the whole number), the default as the
// low byte of wParam.
void Cell(CGrid& g, CellAttribute a, int64_t index, int value) { SetCellAttribute(g, a, index, value); }
void Cell(CGrid& g, CellAttribute a, int64_t index, Unused) { SetCellAttribute(g, a, index, 0); }
void Column(CGrid& g, CellAttribute a, int64_t column, int64_t value) {
    SetColumnAttribute(g, a, column, value);
}
void Row(CGrid& g, CellAttribute a, int64_t row, int64_t value) { SetRowAttribute(g, a, row, value); }
void Default(CGrid& g, CellAttribute a, int value, Unused) {
    SetDefaultAttribute(g, a, static_cast<uint64_t>(value));
}
int64_t Get(CGrid& g, CellAttribute a, int64_t index, Unused) { return GetCellAttribute(g, a, index); }
}  // namespace

#define DEFINE_ATTRIBUTE_HANDLER(handler, family, member) \
    Signature##handler::Result On##handler(CGrid& g, Signature##handler::W w, Signature##handler::L l) { \
        return family(g, member, w, l); \
    }
ATTRIBUTE_MESSAGES(DEFINE_ATTRIBUTE_HANDLER)
#undef DEFINE_ATTRIBUTE_HANDLER

void OnSetGridLineColor(CGrid& g, int colour, Unused) {
    if (colour < PaletteSize) g.Settings.GRIDLINECOLOR = static_cast<uint8_t>(colour);
}

// The search panel's "Mark text" box shows the same state.
void OnSetMarkText(CGrid& g, bool on, Unused) {
    g.Settings.MARKTEXT = on;
    TickButton(ChildWindow(g, SlotSearchButtonFirst), g.Settings.MARKTEXT);
    RefreshRows(g);
}

// Off forgets what the columns remembered: switched on again, they start with nothing.
int64_t OnSetColumnDefaults(CGrid& g, bool on, Unused) {
    const int64_t previous = g.Settings.COLUMNDEFAULTS;
    g.Settings.COLUMNDEFAULTS = on;
    if (!on) ForgetColumnDefaults(g);
    return previous;
}
