// The stack of panels above the grid: the top of each panel and the height of all that are shown.
#include "render/panel_stack.h"

#include <algorithm>

namespace {

// The height a panel takes: its height while it is shown, else none.
int64_t ShownHeight(const CGrid& g, int panel) {
    switch (panel) {
    case PanelTitle: return g.Settings.SHOWTITLE ? g.Settings.GRIDTITLEHEIGHT : 0;
    case PanelToolbar: return g.Settings.SHOWTOOLBAR ? g.Settings.TOOLBARHEIGHT : 0;
    case PanelEdit: return g.Settings.SHOWEDIT ? g.Settings.EDITPANELHEIGHT : 0;
    case PanelSearch: return g.Settings.SHOWSEARCH ? g.Settings.SEARCHPANELHEIGHT : 0;
    case PanelAbout: return g.Settings.SHOWABOUT ? g.Settings.ABOUTPANELHEIGHT : 0;
    default: return 0;
    }
}

}  // namespace

int32_t PanelTop(const CGrid& g, GridPanel panel) {
    int64_t top = 0;  // the heights come from the host and the state file: their sum may pass 32 bits
    for (int above = PanelTitle; above < panel; ++above) top += ShownHeight(g, above);
    return static_cast<int32_t>(std::clamp<int64_t>(top, INT32_MIN, INT32_MAX));
}
