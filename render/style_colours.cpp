// The colours of the modern styles, and the luminance and contrast arithmetic that keeps text legible.
#include "render/style_colours.h"

#include <cmath>

namespace {

// The light style keeps the palette as it is, with lighter grid lines; its surfaces follow the
// window colour as a themed list view does.
StyleColours LightColours(const SystemColours& s) {
    StyleColours c = {};
    for (uint32_t& e : c.entry) e = KeptEntry;
    c.entry[9] = Rgb(226, 226, 226);  // grid lines
    c.entry[11] = ReadableEntry;
    c.background = s.window;
    c.panel = Rgb(243, 243, 243);
    c.panelLine = Rgb(229, 229, 229);
    c.header = s.window;
    c.headerHot = Rgb(229, 243, 255);
    c.headerPressed = Rgb(204, 232, 255);
    c.headerLine = Rgb(229, 229, 229);
    c.sortArrow = Rgb(96, 96, 96);
    c.button = Rgb(253, 253, 253);
    c.buttonHot = Rgb(240, 246, 252);
    c.buttonPressed = Rgb(229, 235, 241);
    c.buttonBorder = Rgb(204, 204, 204);
    c.checkBorder = Rgb(118, 118, 118);
    c.checkFill = s.window;
    c.checkMark = Rgb(255, 255, 255);
    c.editor = s.window;
    c.editorBorder = Rgb(190, 190, 190);
    c.accent = s.highlight;
    c.hover = Rgb(229, 243, 255);
    c.hoverWeight = 192;
    return c;
}

// The dark style gives every preset entry a colour of its own: texts light enough to read on the
// dark surfaces (at least 4.5:1), backgrounds dark, the marks' pair still legible.
StyleColours DarkColours() {
    StyleColours c = {};
    const uint32_t text = Rgb(240, 240, 240), surface = Rgb(32, 32, 32), raised = Rgb(43, 43, 43);
    const uint32_t entries[PresetEntries] = {
        text,  // 0 default text, panel text
        Rgb(120, 180, 255),  // 1 blue
        Rgb(110, 220, 110),  // 2 green
        Rgb(90, 220, 230),  // 3 cyan
        Rgb(255, 120, 120),  // 4 red
        Rgb(240, 130, 240),  // 5 magenta
        Rgb(240, 220, 100),  // 6 yellow
        surface,  // 7 default cell background
        raised,  // 8 face
        Rgb(66, 66, 66),  // 9 grid lines
        KeptEntry,  // 10 the tint and highlight: the grid's (the system's or the host's)
        ReadableEntry,  // 11 highlight text
        raised,  // 12 tooltip background
        text,  // 13 tooltip text
        Rgb(90, 220, 230),  // 14 cyan
        Rgb(0, 100, 104),  // 15 background of mark 2
        text,  // 16 text of mark 2
    };
    for (int i = 0; i < PresetEntries; ++i) c.entry[i] = entries[i];
    c.background = surface;
    c.panel = raised;
    c.panelLine = Rgb(58, 58, 58);
    c.header = raised;
    c.headerHot = Rgb(61, 61, 61);
    c.headerPressed = Rgb(76, 76, 76);
    c.headerLine = Rgb(70, 70, 70);
    c.sortArrow = Rgb(200, 200, 200);
    c.button = Rgb(55, 55, 55);
    c.buttonHot = Rgb(66, 66, 66);
    c.buttonPressed = Rgb(46, 46, 46);
    c.buttonBorder = Rgb(90, 90, 90);
    c.checkBorder = Rgb(170, 170, 170);
    c.checkFill = surface;
    c.checkMark = Rgb(0, 0, 0);
    c.editor = Rgb(25, 25, 25);
    c.editorBorder = Rgb(110, 110, 110);
    c.accent = Rgb(96, 205, 255);
    c.hover = Rgb(255, 255, 255);
    c.hoverWeight = 24;
    return c;
}

double Linear(uint32_t byte) {
    const double v = byte / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

uint32_t MixByte(uint32_t c, uint32_t t, int32_t weight) {
    const int32_t from = static_cast<int32_t>(c), to = static_cast<int32_t>(t);
    return static_cast<uint32_t>(from + (to - from) * weight / 256);
}

}  // namespace

StyleColours ColoursOfStyle(int32_t style, const SystemColours& system) {
    return style == StyleModernDark ? DarkColours() : LightColours(system);
}

double Luminance(uint32_t colour) {
    return 0.2126 * Linear(colour & 0xFF) + 0.7152 * Linear(colour >> 8 & 0xFF) +
           0.0722 * Linear(colour >> 16 & 0xFF);
}

double ContrastRatio(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

uint32_t ReadableTextOn(uint32_t background) {
    const uint32_t black = Rgb(0, 0, 0), white = Rgb(255, 255, 255);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

uint32_t MixColours(uint32_t c, uint32_t target, int32_t weight) {
    if (weight < 0) weight = 0;
    if (weight > 256) weight = 256;
    return Rgb(MixByte(c & 0xFF, target & 0xFF, weight), MixByte(c >> 8 & 0xFF, target >> 8 & 0xFF, weight),
               MixByte(c >> 16 & 0xFF, target >> 16 & 0xFF, weight));
}
