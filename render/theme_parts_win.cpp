// The kept pictures of the visual style's parts: made on first use, copied after, the oldest let go.
#include "render/theme_parts_win.h"

#include "render/painting_win.h"

namespace {

// Draws a theme part once into a memory bitmap and copies that bitmap on later calls with the same
// theme, part, state, size and backdrop. Draw looks for a kept picture, makes one if there is
// none, and draws straight to the target when the part is too large, the backdrop is unknown or
// the picture cannot be made. Pictures stand in order of making, so the front one is let go first.
constexpr size_t MostPictures = 24;  // two GDI objects each
// A part of 512 by 512 is exactly at the limit and is still kept.
constexpr int64_t LargestPicture = 256 * 1024;  // pixels

void DrawDirectly(HTHEME theme, HDC dc, int part, int state, const RECT& rc, COLORREF backdrop) {
    if (backdrop != CLR_INVALID) FillSolid(dc, rc.left, rc.top, rc.right, rc.bottom, backdrop);
    DrawThemeBackground(theme, dc, part, state, &rc, nullptr);
}

}  // namespace

void ThemePartPictures::Draw(HTHEME theme, HDC dc, int part, int state, const RECT& rc, COLORREF backdrop) {
    const int width = rc.right - rc.left, height = rc.bottom - rc.top;
    if (width <= 0 || height <= 0) return;
    // The product is taken in 64 bits so that a huge rectangle cannot overflow and pass as small.
    if (backdrop == CLR_INVALID || static_cast<int64_t>(width) * height > LargestPicture) {
        DrawDirectly(theme, dc, part, state, rc, backdrop);
        return;
    }
    const Picture* p = Find(theme, part, state, width, height, backdrop);
    if (!p) p = Make(theme, dc, part, state, width, height, backdrop);
    if (!p) {
        DrawDirectly(theme, dc, part, state, rc, backdrop);
        return;
    }
    // The copy is opaque and carries the backdrop with it, which is why the backdrop belongs to
    // the key.
    BitBlt(dc, rc.left, rc.top, width, height, p->dc, 0, 0, SRCCOPY);
}

const ThemePartPictures::Picture* ThemePartPictures::Find(HTHEME theme, int part, int state, int width,
                                                          int height, COLORREF backdrop) const {
    for (const Picture& p : pictures_)
        if (p.theme == theme && p.part == part && p.state == state && p.width == width &&
            p.height == height && p.backdrop == backdrop)
            return &p;
    return nullptr;
}

const ThemePartPictures::Picture* ThemePartPictures::Make(HTHEME theme, HDC like, int part, int state,
                                                          int width, int height, COLORREF backdrop) {
    HDC dc = CreateCompatibleDC(like);
    // The bitmap is made to match the target, since a fresh memory context would give a monochrome
    // one.
    HBITMAP bitmap = dc ? CreateCompatibleBitmap(like, width, height) : nullptr;
    if (!bitmap) {
        if (dc) DeleteDC(dc);
        return nullptr;
    }
    const HGDIOBJ old = SelectObject(dc, bitmap);
    DrawDirectly(theme, dc, part, state, {0, 0, width, height}, backdrop);
    // This goes by age, not by last use. Erasing shifts the rest, so pointers from earlier calls
    // no longer hold.
    if (pictures_.size() >= MostPictures) {
        const Picture& oldest = pictures_.front();
        SelectObject(oldest.dc, oldest.old);
        DeleteObject(oldest.bitmap);
        DeleteDC(oldest.dc);
        pictures_.erase(pictures_.begin());
    }
    pictures_.push_back({theme, part, state, width, height, backdrop, dc, bitmap, old});
    return &pictures_.back();
}

void ThemePartPictures::Clear() {
    for (const Picture& p : pictures_) {
        // The original bitmap goes back in first, because a bitmap still selected into a context
        // cannot be deleted.
        SelectObject(p.dc, p.old);
        DeleteObject(p.bitmap);
        DeleteDC(p.dc);
    }
    pictures_.clear();
}

// GetPixel answers CLR_INVALID for a point outside the clipping region.
COLORREF BackdropAt(HDC dc, const RECT& rc) { return GetPixel(dc, rc.left, rc.top); }
