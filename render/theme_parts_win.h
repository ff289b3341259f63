// Pictures of the system's visual-style parts, drawn once and copied after.
#pragma once

#include <windows.h>

#include <uxtheme.h>

#include <vector>

// The system's drawing of a part costs far more than a copy of its pixels: a part is drawn once
// for its theme, part, state, size and backdrop colour into a picture of its own, and each later
// draw of the same copies that picture. Pictures of large parts are not kept.
class ThemePartPictures {
public:
    ThemePartPictures() = default;
    ~ThemePartPictures() { Clear(); }
    ThemePartPictures(const ThemePartPictures&) = delete;
    ThemePartPictures& operator=(const ThemePartPictures&) = delete;

    // Fills rc with the backdrop and draws the part over it, as DrawThemeBackground would there.
    void Draw(HTHEME theme, HDC dc, int part, int state, const RECT& rc, COLORREF backdrop);
    // Forgets every picture (the theme handles they were drawn with are closing).
    void Clear();

private:
    struct Picture {
        HTHEME theme;
        int part, state, width, height;
        COLORREF backdrop;
        HDC dc;
        HBITMAP bitmap;
        HGDIOBJ old;
    };
    const Picture* Find(HTHEME theme, int part, int state, int width, int height, COLORREF backdrop) const;
    const Picture* Make(HTHEME theme, HDC like, int part, int state, int width, int height,
                        COLORREF backdrop);
    std::vector<Picture> pictures_;
};

// The colour of a pixel the part will cover, as its backdrop; CLR_INVALID where the context shows
// none (then the part is drawn directly).
COLORREF BackdropAt(HDC dc, const RECT& rc);
