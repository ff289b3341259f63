// Where a capture differs from its background: the ink of text, glyphs and lines.
#include "ink.h"

#include <algorithm>

namespace {

// Calls visit(x, y) for each pixel of the area, clipped to the capture, that is not the background.
template <typename Visit>
void ForEachInkPixel(const Capture& c, const RECT& area, COLORREF background, Visit visit) {
    const int top = std::max(0, static_cast<int>(area.top)),
              bottom = std::min(c.height, static_cast<int>(area.bottom));
    const int left = std::max(0, static_cast<int>(area.left)),
              right = std::min(c.width, static_cast<int>(area.right));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (c.At(x, y) != background) visit(x, y);
}

}  // namespace

InkBox FindInk(const Capture& c, const RECT& area, COLORREF background) {
    InkBox box;
    bool found = false;
    ForEachInkPixel(c, area, background, [&](int x, int y) {
        if (!found) box = {x, y, x + 1, y + 1};
        found = true;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
    });
    return box;
}

InkBox FindInk(const Capture& c, COLORREF background) {
    return FindInk(c, RECT{0, 0, c.width, c.height}, background);
}

int CountInk(const Capture& c, const RECT& area, COLORREF background) {
    int n = 0;
    ForEachInkPixel(c, area, background, [&n](int, int) { ++n; });
    return n;
}
