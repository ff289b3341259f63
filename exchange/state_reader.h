// Reads a state file line by line and applies each line to the grid as it comes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cells/grid.h"
#include "exchange/state_codec.h"

// The window side of loading: settings that the grid applies through its own messages (panels,
// toolbar, columns). Without it the reader stores those values in the fields itself.
struct StateHooks {
    void* context = nullptr;
    void (*send)(void* context, CGrid& g, uint32_t message, uint64_t wParam, int64_t lParam) = nullptr;
};

// The reading state of one load: pending column counts and the current cell.
struct StateReader {
    CGrid* grid = nullptr;
    StateHooks hooks;
    LineAssembler lines;
    int32_t pendingColumns = 0;
    int32_t pendingVisibleColumns = 0;
    int64_t currentCell = -1;  // -1: no current cell, cell lines are dropped
    int64_t cellAllowance = 0;  // cell indexes the file may address are below this
    int32_t cellJustify = -1;  // the current cell's 403 value, -1 while it has none
    int32_t rowStep = 0;  // ROWAUTOINCREASESIZE once the load ends (key 101 sets it)
    std::vector<int32_t> positionOfColumn;  // inverse of COLUMNORDER, empty until key 310 needs it
    // The columns are defined once, when the first line that needs them arrives (or at the end),
    // so that repeated definitions cannot make the load cost their size many times over.
    bool columnsPending = false;
    bool columnsDefined = false;
    int32_t pendingFixedColumns = 0;
    // A setting's message goes out the first time its key is read; later lines of the same key
    // only keep their value, sent once at the end if it differs from the one sent.
    std::vector<int64_t> sentSetting, heldSetting;  // by key; NoSetting where there is none
    std::string cellText;  // the text of the current text line, unescaped
    // The current cell as its text line left it, when that line rendered a number or a date; a
    // type line that finds the cell so would render the same text again. Only a number line may
    // come between (it changes nothing but CELLDNUM, which the comparison sees).
    bool rendered = false;
    GridCell renderedCell = {};
};

// sizeHint is the file's size in bytes: it bounds how far the file may grow the store.
void BeginStateLoad(StateReader& reader, CGrid& g, const StateHooks& hooks, uint64_t sizeHint);
void FeedStateBytes(StateReader& reader, const char* data, size_t size);
// Applies a last line without CR LF and gives the grid its growth step back.
void FinishStateLoad(StateReader& reader);
// Ends a load that stopped part way (out of memory): the grid gets its growth step back.
void AbandonStateLoad(StateReader& reader);
// One split line through the operations of its key.
void ApplyStateLine(StateReader& reader, const StateLine& line);

// The whole of a file held in memory.
void LoadGridStateBytes(CGrid& g, const char* data, size_t size, const StateHooks& hooks = {});
