// BRM_SETVISUALSTYLE: the style's painter and children (render/), and the fonts of the style.
#include "module/module_win.h"
#include "render/render_win.h"
#include "render/style_colours.h"
#include "window/handlers_win.h"

int64_t OnSetVisualStyle(CGrid& g, int64_t style, Unused) {
    // The style shown answers: a state file sets the field before it sends this message.
    const int64_t previous = ShownVisualStyle(g);
    if (style < StyleClassic || style > LastVisualStyle || style == previous) return previous;
    UseVisualStyle(g, static_cast<int32_t>(style));
    // The classic look has fonts of its own; the modern styles share theirs.
    if ((previous == StyleClassic) != (g.Settings.VISUALSTYLE == StyleClassic)) RenewGridFonts(g);
    return previous;
}
