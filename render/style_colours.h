// The visual styles a grid may be drawn in and the colours of each, with the contrast of text on them.
#pragma once

#include <cstdint>

// BRM_SETVISUALSTYLE's codes.
enum VisualStyle : int32_t { StyleClassic = 0, StyleModern = 1, StyleModernDark = 2 };
constexpr int32_t LastVisualStyle = StyleModernDark;

// Colours are colour values as the palette holds them: red in the low byte.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

// The preset palette entries 0 to 16 (the ones no host sets), and what a style does with each.
constexpr int PresetEntries = 17;
// An entry the style keeps as the grid's palette has it.
constexpr uint32_t KeptEntry = 0xFF000000u;
// An entry shown in black or white, whichever reads better on the highlight behind it (entry 11).
constexpr uint32_t ReadableEntry = 0xFE000000u;

// The system colours a style starts from.
struct SystemColours {
    uint32_t window, windowText, highlight;
};

// Everything a style paints in besides the cells' own colours. A hand-drawn surface (no visual style
// of the system, or the dark one) takes the face, line and mark colours; a themed one only the text.
struct StyleColours {
    uint32_t entry[PresetEntries];  // KeptEntry, ReadableEntry or the colour shown for the entry
    uint32_t background;  // the area no cell covers, while BACKGROUNDCOLOR is palette entry 8's
    uint32_t panel, panelLine;  // the panels' surface and the line under each
    uint32_t header, headerHot, headerPressed, headerLine, sortArrow;  // column titles, row numbers
    uint32_t button, buttonHot, buttonPressed, buttonBorder;  // button cells and the panels' buttons
    uint32_t checkBorder, checkFill, checkMark;  // a check box: unticked border and fill; ticked
    uint32_t editor, editorBorder;  // the editors' surface (behind their text, entry 0) and frame
    uint32_t accent;  // the cursor frame, a ticked box, the hot border of a button
    uint32_t hover;  // what the cell under the pointer is tinted toward (BRM_SETHOVERTINT)
    int32_t hoverWeight;  // 0..256: how far the cell's background goes toward it
};

// The colours of a modern style (light or dark) on a system with these colours.
StyleColours ColoursOfStyle(int32_t style, const SystemColours& system);

// Relative luminance of a colour (0 black to 1 white) and the contrast ratio of two colours,
// 1 to 21, as accessibility guidelines measure legibility.
double Luminance(uint32_t colour);
double ContrastRatio(uint32_t a, uint32_t b);
// Black or white, whichever contrasts more with the background.
uint32_t ReadableTextOn(uint32_t background);
// c moved toward target by weight/256.
uint32_t MixColours(uint32_t c, uint32_t target, int32_t weight);
