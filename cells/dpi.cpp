// The grid's lengths at its DPI: carrying the given lengths from one DPI to another.
#include "cells/dpi.h"

#include <algorithm>

namespace {

// The settings that are lengths the host or the user gives (or the paint measures), in the order
// of GridScale::Settings.
int32_t GridSettings::*const ScaledSettings[] = {
    &GridSettings::ROWHEIGHT,       &GridSettings::GRIDTITLEHEIGHT,  &GridSettings::COLUMNTITLEHEIGHT,
    &GridSettings::LEFTINDENT,      &GridSettings::RIGHTINDENT,      &GridSettings::DROPDOWNHEIGHT,
    &GridSettings::ROWNUMBERSWIDTH, &GridSettings::ABOUTPANELHEIGHT,
};
constexpr size_t ScaledSettingCount = sizeof ScaledSettings / sizeof ScaledSettings[0];

// Rows taller than any screen are cut as the row-height message cuts them.
constexpr int32_t TallestRow = 32767;

// The length's record, renewed when the length is no longer what the record gave it: then it was
// set anew at the DPI the grid had.
GivenLength& Recorded(GivenLength& record, int32_t pixels, int32_t dpi) {
    if (record.dpi == 0 || record.pixels != pixels) record = {pixels, dpi, pixels};
    return record;
}

// The length carried to the new DPI from the DPI it was given at.
int32_t Carry(GivenLength& record, int32_t pixels, int32_t oldDpi, int32_t newDpi) {
    GivenLength& r = Recorded(record, pixels, oldDpi);
    r.pixels = ScaleLength(r.value, r.dpi, newDpi);
    return r.pixels;
}

// The 96-dpi length of pixels at the grid's DPI, from its record while that still holds.
int32_t At96(const GivenLength* record, int32_t pixels, int32_t dpi) {
    if (record && record->dpi != 0 && record->pixels == pixels)
        return ScaleLength(record->value, record->dpi, BaseDpi);
    return ScaleLength(pixels, dpi, BaseDpi);
}

size_t IndexOfSetting(int32_t GridSettings::*member) {
    for (size_t i = 0; i < ScaledSettingCount; ++i)
        if (ScaledSettings[i] == member) return i;
    return ScaledSettingCount;
}

}  // namespace

int32_t ScaleLength(int64_t length, int32_t fromDpi, int32_t toDpi) {
    if (fromDpi <= 0 || fromDpi == toDpi)
        return static_cast<int32_t>(std::clamp<int64_t>(length, INT32_MIN, INT32_MAX));
    const int64_t product = length * toDpi;  // |length| < 2^32 and DPIs below 2^11: no overflow
    const int64_t half = fromDpi / 2;
    const int64_t scaled = product >= 0 ? (product + half) / fromDpi : -((-product + half) / fromDpi);
    return static_cast<int32_t>(std::clamp<int64_t>(scaled, INT32_MIN, INT32_MAX));
}

bool RescaleToDpi(CGrid& g, int32_t dpi) {
    const int32_t old = g.Scale.Dpi;
    if (dpi < LowestDpi || dpi > HighestDpi || dpi == old) return false;
    g.Scale.Settings.resize(ScaledSettingCount);
    for (size_t i = 0; i < ScaledSettingCount; ++i) {
        int32_t& setting = g.Settings.*ScaledSettings[i];
        setting = Carry(g.Scale.Settings[i], setting, old, dpi);
    }
    g.Settings.ROWHEIGHT = std::clamp(g.Settings.ROWHEIGHT, 1, TallestRow);
    std::vector<int32_t>& widths = g.Table.COLUMNWIDTH;
    g.Scale.ColumnWidths.resize(widths.size());
    for (size_t c = 1; c < widths.size(); ++c)
        widths[c] = Carry(g.Scale.ColumnWidths[c], widths[c], old, dpi);
    g.View.FillColumnWidth = Carry(g.Scale.FillColumnWidth, g.View.FillColumnWidth, old, dpi);
    // The panels' heights are the grid's own: taken at the new DPI.
    g.Settings.TOOLBARHEIGHT = LengthAtDpi(ToolbarHeight, dpi);
    g.Settings.EDITPANELHEIGHT = LengthAtDpi(EditPanelHeight, dpi);
    g.Settings.SEARCHPANELHEIGHT = LengthAtDpi(SearchPanelHeight, dpi);
    g.Scale.Dpi = dpi;
    return true;
}

bool IsScaledSetting(int32_t GridSettings::*member) { return IndexOfSetting(member) < ScaledSettingCount; }

int32_t SettingAt96(const CGrid& g, int32_t GridSettings::*member) {
    const size_t i = IndexOfSetting(member);
    const GivenLength* record = i < g.Scale.Settings.size() ? &g.Scale.Settings[i] : nullptr;
    return At96(record, g.Settings.*member, g.Scale.Dpi);
}

int32_t ColumnWidthAt96(const CGrid& g, int32_t column) {
    if (column < 0 || static_cast<size_t>(column) >= g.Table.COLUMNWIDTH.size()) return 0;
    const GivenLength* record =
        static_cast<size_t>(column) < g.Scale.ColumnWidths.size() ? &g.Scale.ColumnWidths[column] : nullptr;
    return At96(record, g.Table.COLUMNWIDTH[column], g.Scale.Dpi);
}
