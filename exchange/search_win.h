// The search panel's commands as the search handles them.
#pragma once

#include "cells/grid.h"

// The search panel's buttons, its label and its search box (613 to 617, 700).
void OnSearchPanelCommand(CGrid& g, int id, int code);
