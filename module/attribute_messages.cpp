// The attribute messages: each one names a family and a member of the attribute table.
#include "cells/attributes.h"
#include "module/shell.h"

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
// How each family reads its arguments: cell index, column and row are signed wParam; the value is
// lParam, except for the defaults, whose value is wParam.
LRESULT Cell(CGrid& g, CellAttribute a, WPARAM w, LPARAM l) {
    // The index and the value both go through SignedArgument before the table sees them, so a
    // negative number in either parameter reaches SetCellAttribute as a negative number.
    SetCellAttribute(g, a, SignedArgument(w), SignedArgument(l));
    // The reply is 0 whatever the table did with the value; a sender that needs to know has to
    // read the attribute back through the matching Get message.
    return 0;
}
LRESULT Column(CGrid& g, CellAttribute a, WPARAM w, LPARAM l) {
    SetColumnAttribute(g, a, SignedArgument(w), SignedArgument(l));
    return 0;
}
LRESULT Row(CGrid& g, CellAttribute a, WPARAM w, LPARAM l) {
    SetRowAttribute(g, a, SignedArgument(w), SignedArgument(l));
    return 0;
}
// The one setter family without an index. Its value is handed on as the raw unsigned wParam,
// without SignedArgument, and lParam is ignored.
LRESULT Default(CGrid& g, CellAttribute a, WPARAM w, LPARAM) {
    SetDefaultAttribute(g, a, w);
    return 0;
}
LRESULT Get(CGrid& g, CellAttribute a, WPARAM w, LPARAM) { return GetCellAttribute(g, a, SignedArgument(w)); }
}  // namespace

// Works only while the five family functions share one parameter list, since the family name is
// pasted in as the function to call. X(SetCellFont, Cell, AttrFont) becomes OnSetCellFont, whose
// body is return Cell(g, AttrFont, w, l).
#define DEFINE_ATTRIBUTE_HANDLER(handler, family, member) \
    LRESULT On##handler(CGrid& g, WPARAM w, LPARAM l) { return family(g, member, w, l); }
// AttrType is listed for the Default family alone, so no cell, column, row or Get handler for it
// comes out of this expansion.
ATTRIBUTE_MESSAGES(DEFINE_ATTRIBUTE_HANDLER)
#undef DEFINE_ATTRIBUTE_HANDLER

LRESULT OnSetGridLineColor(CGrid& g, WPARAM wParam, LPARAM) {
    // Only the low byte counts: 261 (0x105) is read as colour 5.
    const WPARAM color = wParam & 0xFF;
    // An index of PaletteSize or more leaves the current line colour as it was, and the reply is
    // still 0.
    if (color < PaletteSize) g.GRIDLINECOLOR = static_cast<uint8_t>(color);
    return 0;
}

// The search panel's "Mark text" box shows the same state.
LRESULT OnSetMarkText(CGrid& g, WPARAM wParam, LPARAM) {
    // Exactly 1 switches marking on; any other number, 2 for instance, switches it off.
    g.MARKTEXT = wParam == 1;
    // BM_SETCHECK changes the tick without raising BN_CLICKED, so this does not come back as a
    // click on the box.
    SendMessageA(ChildWindow(g, SlotSearchButtonFirst), BM_SETCHECK, g.MARKTEXT ? BST_CHECKED : BST_UNCHECKED, 0);
    RefreshRows(g);
    return 0;
}
