// Loading a state file all or nothing: read into a record of its own, given to the grid when whole.
#include "exchange/state_load.h"

#include <cstring>

#include "cells/structure.h"
#include "sort/sort_order.h"

namespace {

// The first line of every saved file, up to the CR that ends it.
constexpr char HeaderLine[] = "[Brintal]\r";
constexpr size_t HeaderLength = sizeof HeaderLine - 1;

bool Failed(const StateLoad& load) { return load.failure != StateLoadResult::Loaded; }

void Fail(StateLoad& load, StateLoadResult why) {
    if (!Failed(load)) load.failure = why;
}

// What a file sets besides the settings and the table.
void CopyPlaces(CGrid& to, const CGrid& from) {
    std::memcpy(to.View.Palette, from.View.Palette, sizeof to.View.Palette);
    to.Cursor.CURSORCELL = from.Cursor.CURSORCELL;
    to.Cursor.CursorRow = from.Cursor.CursorRow;
    to.View.HOMEROW = from.View.HOMEROW;
    to.View.HOMECOLUMN = from.View.HOMECOLUMN;
    to.Table.Modified = from.Table.Modified;
    to.Table.RowsReshaped = from.Table.RowsReshaped;
}

// The record starts as the grid: every setting, the default bytes, the palette and the places.
void CopyGridIntoRecord(CGrid& record, const CGrid& g, std::vector<int32_t>& given) {
    record.Table.Defaults = g.Table.Defaults;
    record.Table.StoreCeiling = g.Table.StoreCeiling;  // the file may hold what the grid may
    record.Scale.Dpi = g.Scale.Dpi;  // the file's 96-dpi lengths become pixels at the grid's DPI
    size_t count = 0;
    const SettingKey* keys = SettingKeys(count);
    given.resize(count);
    for (size_t i = 0; i < count; ++i) {
        given[i] = ReadSetting(g, keys[i].field);
        WriteSetting(record, keys[i].field, given[i]);
    }
    CopyPlaces(record, g);
}

void AddStep(StateLoad& load, const StateLoad::Step& step) { load.steps.push_back(step); }

// The settings the grid has not been given yet: those lines set since the last step, and those
// that the record's operations changed (storing a text sets the interpretation switches).
void RecordSettings(StateLoad& load) {
    size_t count = 0;
    const SettingKey* keys = SettingKeys(count);
    for (size_t i = 0; i < count; ++i) {
        const int32_t value = ReadSetting(*load.record, keys[i].field);
        if (value == load.givenSettings[i] && !SettingRead(load.reader, keys[i].key)) continue;
        AddStep(load, {StateLoad::Step::Setting, &keys[i], value, 0, 0, 0});
        load.givenSettings[i] = value;
    }
    ClearSettingsRead(load.reader);
}

// The reader's messages wait for the end of the file, each after the settings read before it.
void RecordMessage(void* context, CGrid&, uint32_t message, uint64_t wParam, int64_t lParam) {
    StateLoad& load = *static_cast<StateLoad*>(context);
    RecordSettings(load);
    AddStep(load, {StateLoad::Step::Message, nullptr, 0, message, wParam, lParam});
}

void CheckHeader(StateLoad& load, const char* data, size_t size) {
    if (load.rules != StateFileRules::WholeFile) return;
    for (size_t i = 0; i < size && load.headerMatched < HeaderLength; ++i, ++load.headerMatched) {
        if (data[i] != HeaderLine[load.headerMatched]) {
            Fail(load, StateLoadResult::NotAStateFile);
            return;
        }
    }
}

// A file of the header alone, without its CR, still begins with the header line.
bool HeaderRead(const StateLoad& load) { return load.headerMatched >= HeaderLength - 1; }

// The steps, in their order, on the grid itself.
void GiveToGrid(StateLoad& load) {
    CGrid& g = *load.grid;
    CGrid& record = *load.record;
    for (const StateLoad::Step& step : load.steps) {
        switch (step.kind) {
        case StateLoad::Step::Setting: WriteSetting(g, step.setting->field, step.value); break;
        case StateLoad::Step::Message:
            load.hooks.send(load.hooks.context, g, step.message, step.wParam, step.lParam);
            break;
        case StateLoad::Step::Table:
            // A record still reading the grid's table has left it as it was.
            if (!load.reader.tableSource) SwapTables(g, record);
            CopyPlaces(g, record);
            ForgetSortOrder(g);  // the rows are the file's now
            break;
        }
    }
}

// Runs a step of the load; memory running out in it fails the load.
template <typename Step>
void Guarded(StateLoad& load, Step step) {
    if (Failed(load)) return;
    try {
        step();
    } catch (...) {
        Fail(load, StateLoadResult::NoRoom);
    }
}

}  // namespace

void BeginStateLoad(StateLoad& load, CGrid& g, const StateHooks& hooks, StateFileRules rules) {
    load.grid = &g;
    load.hooks = hooks;
    load.rules = rules;
    Guarded(load, [&] {
        load.record.reset(new CGrid);
        CopyGridIntoRecord(*load.record, g, load.givenSettings);
        BeginStateLines(load.reader, *load.record, &g,
                        StateHooks{&load, hooks.send ? RecordMessage : nullptr});
    });
}

bool FeedStateLoad(StateLoad& load, const char* data, size_t size) {
    CheckHeader(load, data, size);
    Guarded(load, [&] {
        if (!FeedStateLines(load.reader, data, size)) Fail(load, StateLoadResult::NoRoom);
    });
    return !Failed(load);
}

StateLoadResult FinishStateLoad(StateLoad& load) {
    Guarded(load, [&] {
        FinishStateLines(load.reader);
        if (load.reader.failed) Fail(load, StateLoadResult::NoRoom);
    });
    if (load.rules == StateFileRules::WholeFile) {
        if (!HeaderRead(load)) Fail(load, StateLoadResult::NotAStateFile);
        if (!ClosingLinesRead(load.reader)) Fail(load, StateLoadResult::Truncated);
    }
    Guarded(load, [&] {
        RecordSettings(load);
        AddStep(load, {StateLoad::Step::Table, nullptr, 0, 0, 0, 0});
        EndStateLines(load.reader);
        RecordSettings(load);
    });
    if (!Failed(load)) GiveToGrid(load);
    load.record.reset();  // with the table the grid had, when it took the record's
    return load.failure;
}

StateLoadResult LoadGridStateBytes(CGrid& g, const char* data, size_t size, const StateHooks& hooks,
                                   StateFileRules rules) {
    StateLoad load;
    BeginStateLoad(load, g, hooks, rules);
    FeedStateLoad(load, data, size);
    return FinishStateLoad(load);
}
