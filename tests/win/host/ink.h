// Where a capture differs from its background: the ink of text, glyphs and lines.
#pragma once

#include "host.h"

// A box of pixels, right and bottom exclusive; empty when no pixel was found.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The smallest box around every pixel of the area whose colour is not the background.
InkBox FindInk(const Capture& c, const RECT& area, COLORREF background);
InkBox FindInk(const Capture& c, COLORREF background);  // the whole capture
// How many pixels of the area are not the background.
int CountInk(const Capture& c, const RECT& area, COLORREF background);
