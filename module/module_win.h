// What the files of the control module share: the window procedure, the class, creation and destruction.
#pragma once

#include <windows.h>

#include "cells/grid.h"

// The window's procedures. The class has the Unicode one, so that a grid is created with its title
// whole; creation then gives the window the ANSI one, which takes every text as bytes as a grid always
// did. In UTF-8 mode the window has the Unicode one, which converts the window text and typed
// characters from UTF-16.
LRESULT CALLBACK GridWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK GridWindowProcWide(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Gives the window the procedure of its text mode, unless the host has subclassed it.
void UseProcedureOfTextMode(CGrid& g);
// Registers the global window class; a failed registration is ignored.
void RegisterGridClass();
LRESULT OnWindowCreate(HWND hwnd, const CREATESTRUCTW& cs);
LRESULT OnWindowDestroy(CGrid& g);
// The standard messages with a text as the Unicode procedure takes them, in UTF-16.
LRESULT OnWindowSetTextWide(CGrid& g, WPARAM wParam, LPARAM lParam);
LRESULT OnWindowGetTextWide(CGrid& g, WPARAM wParam, LPARAM lParam);
LRESULT OnWindowGetTextLengthWide(CGrid& g, WPARAM wParam, LPARAM lParam);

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
