// The system's list view in report mode with the demo's table, the look the grid's modern style is
// compared with.
#pragma once

#include <windows.h>

// A themed report-mode list view child of host (common controls 6, through an activation context
// made from the demo's own manifest resource) with the orders, sorted by region, one row selected.
HWND CreateOrdersListView(HWND host, HINSTANCE instance);
