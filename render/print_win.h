// Printing: the pages of the whole grid on a printer context, inside a document the caller started,
// and the fonts its texts are printed in.
#pragma once

#include <string>
#include <vector>

#include "render/painting_win.h"

// Every band and page; false as soon as the printer refuses to start or finish a page.
bool PrintPages(CGrid& g, HDC dc);

// The fonts of printed texts. On paper the system's font linking cannot be counted on (a printer
// driver that takes its glyphs from the selected font alone, as Wine's does, prints a box for each
// character the font lacks), so in UTF-8 mode a text with characters the print font has no glyph
// for is printed in a face that has them: one the system links behind the print font's face or
// behind Tahoma (the face of the grid's own fonts), else any installed face. In ANSI mode every
// text is printed in the print font, as always.
class PaperFonts {
public:
    // The print font is the one selected in dc now.
    PaperFonts(HDC dc, TextMode mode);
    ~PaperFonts();
    PaperFonts(const PaperFonts&) = delete;
    PaperFonts& operator=(const PaperFonts&) = delete;
    // Selects into the DC the font text is printed and measured in.
    void SelectFor(const char* text);

private:
    struct Face {
        std::wstring name;
        HFONT font = nullptr;  // made when first tried
    };
    // The characters of text the selected font has no glyph for.
    size_t Missing(const std::wstring& text);
    void FindFaces();
    HFONT FontOf(Face& face);
    void Use(HGDIOBJ font);

    HDC dc_;
    TextMode mode_;
    HGDIOBJ base_;
    HGDIOBJ selected_;
    LOGFONTW logFont_ = {};
    std::vector<Face> faces_;
    bool facesFound_ = false;
    size_t lastChosen_ = SIZE_MAX;  // the face the last text needing another took, tried first
};
