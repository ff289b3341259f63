// The UI Automation element of a node of the table.
#pragma once

#include "access/accessible_win.h"
#include "access/uia_win.h"

// A new element for a node of the link's grid, counted once; null when memory runs out.
IRawElementProviderSimple* NewUiaElement(AccessLink* link, const TableNode& node);
// Raises a UI Automation event on a node's element while UI Automation clients listen.
void RaiseUiaEvent(AccessLink* link, const TableNode& node, EVENTID event);
