// The grid's child windows while a visual style draws the grid: buttons, editors and the labels.
#pragma once

#include "window/window_win.h"

// The toolbar's and the search panel's buttons are drawn by the style's painter with their hot,
// pressed and ticked states; the editors, the match-count label and the date picker get flat frames;
// the drop-down list a flat closed face. UnstyleChildren gives them back their own drawing.
void StyleChildren(CGrid& g);
void UnstyleChildren(CGrid& g);
// Whether a child shows a field the user types or reads in (the editors and the match-count label),
// which takes the editors' colours; the rest stands on a panel.
bool IsEditorSurface(const CGrid& g, HWND child);
