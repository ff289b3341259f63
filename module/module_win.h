// What the files of the control module share: the window procedure, the class, creation and destruction.
#pragma once

#include <windows.h>

#include "cells/grid.h"

LRESULT CALLBACK GridWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Registers the global window class; a failed registration is ignored.
void RegisterGridClass();
LRESULT OnWindowCreate(HWND hwnd, const CREATESTRUCTA& cs);
LRESULT OnWindowDestroy(CGrid& g);
