// Applies the lines of a state file one by one to the record a load builds, as they come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cells/grid.h"
#include "exchange/state_codec.h"
#include "exchange/state_keys.h"

// The window side of loading: the messages through which the grid applies some settings (panels,
// toolbar, columns). A load sends them to the grid once the whole file has applied, each after
// the settings read before it; without them only the fields are set.
struct StateHooks {
    void* context = nullptr;
    void (*send)(void* context, CGrid& g, uint32_t message, uint64_t wParam, int64_t lParam) = nullptr;
};

// The reading state of one load: pending column counts and the current cell.
struct StateReader {
    CGrid* grid = nullptr;  // the record the lines are applied to
    // While set, the record's table is a stand-in and the lines read this grid's table; the first
    // line that changes the table copies it into the record (the columns line takes only its title).
    const CGrid* tableSource = nullptr;
    StateHooks hooks;
    LineAssembler lines;
    bool failed = false;  // a line names an index the store cannot hold, or memory ran out
    bool lineOpen = false;  // the line being applied has no CR after it (the file ended in it)
    uint8_t closingLines = 0;  // bit k: line 501 + k was read whole
    int32_t pendingColumns = 0;
    int32_t pendingVisibleColumns = 0;
    int64_t currentCell = -1;  // -1: no current cell, cell lines are dropped
    int32_t cellJustify = -1;  // the current cell's 403 value, -1 while it has none
    int32_t rowStep = 0;  // ROWAUTOINCREASESIZE once the load ends (key 101 sets it)
    uint64_t refusalsBefore = 0;  // the record's StoreRefusals when the load began
    std::vector<int32_t> positionOfColumn;  // inverse of COLUMNORDER, empty until key 310 needs it
    // The columns are defined once, when the first line that needs them arrives (or at the end),
    // so that repeated definitions cannot make the load cost their size many times over.
    bool columnsPending = false;
    bool columnsDefined = false;
    int32_t pendingFixedColumns = 0;
    // A setting's message goes out the first time its key is read; later lines of the same key
    // only keep their value, sent once at the end if it differs from the one sent.
    std::vector<int64_t> sentSetting, heldSetting;  // by key; NoSetting where there is none
    std::vector<uint8_t> settingRead;  // by key: a line set it since ClearSettingsRead
    std::string cellText;  // the text of the current text line, unescaped
    // The current cell as its text line left it, when that line rendered a number or a date; a
    // type line that finds the cell so would render the same text again. Only a number line may
    // come between (it changes nothing but CELLDNUM, which the comparison sees).
    bool rendered = false;
    GridCell renderedCell = {};
    // The columns' remembered defaults the file gives (keys 651 up), for the table once the whole
    // file is read; and those of the grid's own table while a line copied it before the columns
    // were made anew (they come back at the end).
    std::vector<ColumnDefaultSet> columnDefaults;  // by column number, as the file gives them
    std::vector<ColumnDefaultSet> keptColumnDefaults;
};

// Starts applying lines to record. With tableSource the lines read that grid's table until they
// change it (see StateReader); record's settings must be tableSource's by then.
void BeginStateLines(StateReader& reader, CGrid& record, const CGrid* tableSource, const StateHooks& hooks);
// False once the load has failed: the rest of the file changes nothing.
bool FeedStateLines(StateReader& reader, const char* data, size_t size);
// Applies a last line without CR LF and defines the columns still pending.
void FinishStateLines(StateReader& reader);
// Sends the settings held back and gives the record its growth step back.
void EndStateLines(StateReader& reader);
// One split line through the operations of its key.
void ApplyStateLine(StateReader& reader, const StateLine& line);
// True when the lines 501 to 503, which every save writes last, were all read whole.
bool ClosingLinesRead(const StateReader& reader);
// True when a line set the setting of key since the last ClearSettingsRead.
bool SettingRead(const StateReader& reader, int key);
void ClearSettingsRead(StateReader& reader);
