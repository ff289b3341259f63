// What the files of the control module share: the window procedure, the class, creation and destruction.
#pragma once

#include <windows.h>

#include "cells/grid.h"

LRESULT CALLBACK GridWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Registers the global window class; a failed registration is ignored.
void RegisterGridClass();
LRESULT OnWindowCreate(HWND hwnd, const CREATESTRUCTA& cs);
LRESULT OnWindowDestroy(CGrid& g);

// Fonts 0 to 11: the grid's own at its DPI, or made from the host's font while it has one.
void CreateGridFonts(CGrid& g);
void DeleteGridFonts(CGrid& g);
// The panel font and the cell font to the children that show them.
void GiveChildrenFonts(CGrid& g);
// New fonts for the grid and its children (after a change of DPI or of the host's font).
void RenewGridFonts(CGrid& g);
// The toolbar buttons' icons at the grid's DPI, and their release with the window.
void GiveToolbarIcons(CGrid& g);
void ReleaseToolbarIcons(CGrid& g);
