// What a client may do to a cell, the same for every accessibility interface: select it, do its
// default action, give it a value. Each holds the grid's record across the work (the host may
// destroy the grid while it hears of it) and answers CO_E_OBJNOTCONNECTED when it did.
#pragma once

#include <windows.h>

#include <string>

#include "access/accessible_table.h"

enum CellSelecting : unsigned { TakeCellFocus = 1, TakeCellSelection = 2, ExtendCellSelection = 4 };
HRESULT SelectCellFor(CGrid& g, const TableNode& cell, unsigned how);
// DISP_E_MEMBERNOTFOUND for a cell without the action.
HRESULT RunCellAction(CGrid& g, const TableNode& cell, CellAction action);
// The text stored as a user's edit stores it (BRN_CELLCHANGED); refused for a read-only cell.
HRESULT StoreValueFor(CGrid& g, const TableNode& cell, const std::string& text);
