// The palette a new grid starts with.
#include "cells/grid.h"

// Fills the low palette entries from fixed colours and the caller's six, then copies the button
// face into the background setting.
void PresetPalette(CGrid& g, uint32_t buttonFace, uint32_t buttonShadow, uint32_t highlight,
                   uint32_t highlightText, uint32_t tooltipBack, uint32_t tooltipText) {
    // Position is the colour's index: the defaults of GridView, 10 for the highlight and 11 for
    // its text, match highlight and highlightText here.
    const uint32_t fixed[] = {0x000000,    0xFF0000,    0x00FF00,   0xFFFF00,     0x0000FF,  0xFF00FF,
                              0x00FFFF,    0xFFFFFF,    buttonFace, buttonShadow, highlight, highlightText,
                              tooltipBack, tooltipText, 0xFFFF00,   0xC4C400,     0x000000};
    // The bound is the length of fixed, so change both together; entries 17 to 127 keep their
    // values.
    for (int i = 0; i < 17; ++i) g.View.Palette[i] = fixed[i];
    g.Settings.BACKGROUNDCOLOR = g.View.Palette[8];
}
